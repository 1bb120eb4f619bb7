#pragma once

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
};

} // namespace movara
