#pragma once

#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transformation.model.h"
#include "models/json.h"
#include "models/value-ptr.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara {

/// Several exercises of which the selected one is done, in either form (Family).
template <typename Family> class AlternativesExercise : public Family {
public:
    std::optional<std::string> note;
    std::optional<std::string> createdBy;
    /// The position of the selected member; none means 0.
    std::optional<int64_t> selectedExercise;
    std::optional<std::vector<std::string>> journeyGoalIds;
    std::optional<std::vector<std::string>> exerciseExplanations;
    std::vector<ValuePtr<Family>> exercises;

    /// The member at selectedExercise; a position outside the list fails with std::out_of_range.
    Family &getSelectedExercise() const
    {
        const int64_t index = selectedExercise.value_or(0);
        if (index < 0 || index >= static_cast<int64_t>(exercises.size()))
            throw std::out_of_range("RangeError (index): Invalid value: " + std::to_string(index));
        return *exercises[static_cast<size_t>(index)];
    }

    /// The members themselves.
    std::vector<Family *> children() override { return memberPointers(exercises); }
    int64_t getExerciseDuration() const override { return getSelectedExercise().getExerciseDuration(); }

protected:
    /// The group's own keys, the same in both forms; the members are the form's.
    void readAlternativesFields(const Json &j)
    {
        note = json::optString(j, "note");
        createdBy = json::optString(j, "createdBy");
        selectedExercise = json::optInt(j, "selectedExercise");
        journeyGoalIds = json::optStringList(j, "journeyGoalIds");
        exerciseExplanations = json::optStringList(j, "exerciseExplanations");
    }
    /// The group's own keys and its transformations.
    void writeAlternativesFields(Json &j) const
    {
        json::put(j, "note", note);
        json::put(j, "createdBy", createdBy);
        json::put(j, "selectedExercise", selectedExercise);
        json::put(j, "journeyGoalIds", journeyGoalIds);
        json::put(j, "exerciseExplanations", exerciseExplanations);
        json::put(j, "exerciseTransformations", exerciseTransformationToJson(this->exerciseTransformations));
    }
};

} // namespace movara
