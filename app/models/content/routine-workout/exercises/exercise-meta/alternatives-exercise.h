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
    /// The group's own keys, the same in both forms, in written order; the members are the form's.
    static const json::FieldTable<AlternativesExercise> &alternativesFields()
    {
        static const json::FieldTable<AlternativesExercise> table = {
            json::field("note", &AlternativesExercise::note), json::field("createdBy", &AlternativesExercise::createdBy),
            json::field("selectedExercise", &AlternativesExercise::selectedExercise),
            json::field("journeyGoalIds", &AlternativesExercise::journeyGoalIds),
            json::field("exerciseExplanations", &AlternativesExercise::exerciseExplanations)};
        return table;
    }
    void readAlternativesFields(const Json &j) { json::readFields(j, *this, alternativesFields()); }
    /// The group's own keys and its transformations.
    void writeAlternativesFields(Json &j) const
    {
        json::writeFields(j, *this, alternativesFields());
        json::put(j, "exerciseTransformations", exerciseTransformationToJson(this->exerciseTransformations));
    }
};

} // namespace movara
