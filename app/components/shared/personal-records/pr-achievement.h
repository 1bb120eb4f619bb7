#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"
#include "utils/preset-status-utils.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One personal record of a preset, labelled and ranked for a card. Immutable.
class PrAchievement {
public:
    PrAchievement(std::shared_ptr<const ExercisePreset> preset, PersonalRecord record, std::string label,
                  int priority);

    const ExercisePreset &preset() const { return *m_preset; }
    const PersonalRecord &record() const { return m_record; }
    /// The kind of record in the current language.
    const std::string &label() const { return m_label; }
    /// Rank among the achievements of one preset, higher first.
    int priority() const { return m_priority; }

    /// The level's name for a record of a level, else the preset's name.
    std::string exerciseName() const;
    /// The record's value as the card's large text, in the display unit for weights.
    std::string headlineValue() const;
    /// The set behind the record ("12 × 20kg"), when the record carries it.
    std::optional<std::string> subtitle() const;

private:
    std::optional<std::string> progressionName() const;

    std::shared_ptr<const ExercisePreset> m_preset;
    PersonalRecord m_record;
    std::string m_label;
    int m_priority;
};

/// Appends the achievements of one preset's records to out, in a fixed order by kind. With matchWorkoutId,
/// only records set in that workout count.
void collectAchievementsFromPrs(const std::shared_ptr<const ExercisePreset> &preset, const PersonalRecords &records,
                                std::vector<PrAchievement> &out,
                                const std::optional<std::string> &matchWorkoutId = std::nullopt);

/// Finds the preset of a status group's id; null when it is unknown.
using PresetLookup = std::function<std::shared_ptr<const ExercisePreset>(const std::string &presetId)>;

/// The newest records: per preset, the best two of its latest workout; presets by that workout's time,
/// newest first, at most 30 of them.
std::vector<PrAchievement> collectRecentAchievements(const PresetStatusGroups &groups, const PresetLookup &lookup);

} // namespace movara
