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

/// Several exercises done one after the other for a number of rounds, in either form (Family).
/// The rounds (`sets`) come with the form.
template <typename Family> class SupersetExercise : public Family {
public:
    std::optional<std::string> note;
    std::optional<bool> isCombinedExercise;
    std::optional<bool> isWarmup;
    std::optional<std::string> createdBy;
    /// The members, in order; never null.
    std::vector<ValuePtr<Family>> exercises;

    Family &firstMember() const
    {
        if (exercises.empty())
            throw std::out_of_range("No element");
        return *exercises.front();
    }

    /// The members themselves.
    std::vector<Family *> children() override { return memberPointers(exercises); }
    /// The members' durations added up; an empty superset has none and fails.
    int64_t getExerciseDuration() const override
    {
        firstMember();
        int64_t total = 0;
        for (const auto &member : exercises)
            total += member->getExerciseDuration();
        return total;
    }

protected:
    /// The group's own keys, the same in both forms, in written order; the members and rounds are the form's.
    static const json::FieldTable<SupersetExercise> &supersetFields()
    {
        static const json::FieldTable<SupersetExercise> table = {
            json::field("note", &SupersetExercise::note), json::field("createdBy", &SupersetExercise::createdBy),
            json::field("isCombinedExercise", &SupersetExercise::isCombinedExercise),
            json::field("isWarmup", &SupersetExercise::isWarmup)};
        return table;
    }
    void readSupersetFields(const Json &j) { json::readFields(j, *this, supersetFields()); }
    /// The group's own keys and its transformations.
    void writeSupersetFields(Json &j) const
    {
        json::writeFields(j, *this, supersetFields());
        json::put(j, "exerciseTransformations", exerciseTransformationToJson(this->exerciseTransformations));
    }
};

} // namespace movara
