#pragma once

#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"
#include "models/content/routine-workout/exercises/exercise-status/preset-status-group.model.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseRoutine;
class BaseExerciseWorkout;
class ExerciseBehavior;
class ExercisePreset;
class Schedule;
class WorkoutThread;

/// The cached or stored preset status groups of one athlete, by preset id.
using PresetStatusGroups = std::map<std::string, PresetStatusGroup>;

/// The key a slot's status is stored under in its preset's group: its exercise status id, else its preset id.
std::optional<std::string> exerciseStatusKeyOf(const ExercisePreset &exercise);
/// The key of the exercise's preset group: its preset id, else its own id.
std::string presetKeyOf(const ExercisePreset &exercise);

/// Whether a performed exercise has anything to remember: a logged repetition or weight, or a progression.
bool hasStatusToUpdate(const BaseExerciseWorkout &exercise);

/// The status after the performed exercise: its progression and sets, its note's entry, the goal texts of the
/// exercise and its progressions. A stored status keeps its progress and its older note entry.
ExerciseStatus updateExerciseStatus(const BaseExerciseWorkout &exercise, std::optional<ExerciseStatus> stored);

/// "3x30 Sec." or "12 Reps": what the behaviour asks for to progress; none without a goal or rep range.
std::optional<std::string> getGoalDescription(const ExerciseBehavior &behavior,
                                              const std::optional<std::string> &metricLabel);

/// What mastering the exercise asks for: the goal of its last progression, by that progression's behaviour
/// (else the exercise's) and unit; none without progressions or without a goal or rep range.
std::optional<std::string> masteryGoalDescription(BaseExerciseRoutine &exercise);

/// Raises the schedule's progress of the exercise (or of the progression of a window's first set) to the best
/// window mean reached by the performed sets; progress never drops.
void updateProgressPercentage(BaseExerciseWorkout &exercise, Schedule &schedule);

/// The status of the slot in the group: under its exercise status id, else its preset id, else the group's
/// first status; none without a group or statuses.
std::optional<ExerciseStatus> getExerciseStatusForExercise(const PresetStatusGroup *group, const ExercisePreset &exercise);

/// Carries the weights (converted to the display unit) and bands of last time's sets into the new sets, set by
/// set; sets beyond last time's take its last set.
void applyPreviousSets(BaseExerciseWorkout &exercise, const ExerciseStatus &status);

/// The preset id that an older per-program status key begins with: the part before "ExerciseStatus", or the
/// whole key.
std::string presetIdOfLegacyStatusKey(const std::string &key);

/// Merges one status of an older per-program group into the preset groups, under its full key. A status
/// already there is replaced only by one whose last timestamped set is strictly later.
void mergeLegacyStatus(PresetStatusGroups &groups, const std::string &key, const ExerciseStatus &status);

/// Replays the finished workouts, in the given order, into the groups' personal records; groups are created
/// for presets that have none. Exercise statuses are not touched.
void replayWorkoutsIntoGroups(std::vector<WorkoutThread> &threads, PresetStatusGroups &groups);

} // namespace movara
