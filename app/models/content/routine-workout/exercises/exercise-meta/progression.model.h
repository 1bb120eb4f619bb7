#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// One level of a preset: an easier or harder variation of the same exercise, itself a complete preset.
class Progression : public ExercisePreset {
public:
    std::optional<bool> copiedExerciseValues;
    std::optional<int64_t> progressionGoal;
    std::optional<std::string> progressionPath;
    std::optional<std::string> hint;

    /// Reads as the preset does, but keeps the legacy preview fields without making an attachment.
    static Progression fromJson(const Json &j);
    Json toJson() const override;

    /// The preset's keys, then the level's own.
    static const json::FieldTable<Progression> &progressionFields();

protected:
    /// The preset's keys and then the level's own, for the kinds built on a level.
    void readProgressionFields(const Json &j);
    void writeProgressionFields(Json &j) const;
};

} // namespace movara
