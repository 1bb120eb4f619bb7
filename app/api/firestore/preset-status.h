#pragma once

// The document routines of a user's exercise statuses: the per-preset status groups under
// "Users"/uid/"PresetStatuses" and the older per-program groups under "Users"/uid/"ExerciseStatusGroups".

#include "models/content/routine-workout/exercises/exercise-status/exercise-status-group.model.h"
#include "models/content/routine-workout/exercises/exercise-status/preset-status-group.model.h"

#include <QFuture>

#include <optional>
#include <string>
#include <vector>

namespace movara::firestore {

/// The group of the preset; none when it is not stored. A failure is logged and passed on.
QFuture<std::optional<PresetStatusGroup>> fetchPresetStatus(const std::string &uid, const std::string &presetId);
/// Replaces the stored group under its id. A failure is logged and not passed on.
QFuture<void> updatePresetStatus(const std::string &uid, const PresetStatusGroup &group);
/// The 25 groups with the latest records, newest first; a document without "id" gets its document id. A
/// failure is logged and gives none.
QFuture<std::vector<PresetStatusGroup>> fetchRecentPresetStatuses(const std::string &uid);
/// Every group of the user; a failure is logged and gives none.
QFuture<std::vector<PresetStatusGroup>> fetchAllPresetStatuses(const std::string &uid);
/// The personal program's group ("PersonalProgramExerciseStatusGroup"), searched for NaN and infinite
/// numbers first; none when missing. A failure is passed on.
QFuture<std::optional<ExerciseStatusGroup>> fetchExerciseStatusGroup(const std::string &uid);
/// Every older per-program group of the user; a failure is passed on.
QFuture<std::vector<ExerciseStatusGroup>> fetchExerciseStatusGroups(const std::string &uid);

} // namespace movara::firestore
