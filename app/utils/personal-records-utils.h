#pragma once

#include "models/content/routine-workout/exercises/exercise-status/personal-record.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/resistance-band-value.model.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

class BaseExerciseWorkout;
class ExerciseSet;
class PersonalRecords;
class PresetStatusGroup;

/// Raises the group's personal records with what the performed exercise beat (strictly), and notes which
/// kind of records were computed and when the newest record was set. Records never get worse, so replaying
/// the same exercise again changes nothing. Reading a set's completion clears its auto-fill marks.
void updatePersonalRecords(BaseExerciseWorkout &exercise, PresetStatusGroup &group);

/// The newest "achievedAt" among every record held; none when there is no record.
std::optional<int64_t> latestAchievedAtIn(const PersonalRecords &records);

/// The classifications and keys that the records are filed under; the set record labels use them too.
namespace personalRecords {

/// A set that may make a record: completed, and neither a warm-up nor merely auto-filled.
bool isCandidate(ExerciseSet &set);
/// "left", "right" or "bilateral".
std::string sideOf(const ExerciseSet &set);
/// Kilograms of a value logged in the unit; without a unit the device's unit is meant.
double toKg(const std::optional<std::string> &unit, double value);
/// The progression id, "|side:" and the side, "|band:" and the band's wire name or "none".
std::string progressionKey(const std::string &progressionId, const std::string &side,
                           std::optional<ResistanceBandValue> band);
/// The weight rounded to a multiple of 2.5 kg, halves away from zero.
double roundToBucket(double kilograms);
/// The weight bucket with one decimal, "|side:" and the side: "62.5|side:bilateral".
std::string weightBucketKey(const std::string &side, double kilograms);
/// Where the progression stands in the exercise's list; -1 when it is none or not in the list.
int progressionPosition(const BaseExerciseWorkout &exercise, const std::optional<std::string> &progressionId);
/// "1", "2-3", "4-7", "8-12" or "12+" by the whole repetitions.
std::string repRangeBucket(double reps);
/// A new record of the set: its time (now without one), workout, entry and set ids, repetitions, weight in
/// kilograms with the unit as logged, and band.
PersonalRecord makeRecord(const BaseExerciseWorkout &exercise, PrMetric metric, const ExerciseSet &set,
                          const std::string &side, double value,
                          const std::optional<std::string> &progressionId = std::nullopt,
                          const std::optional<std::string> &repRangeBucket = std::nullopt);

} // namespace personalRecords

} // namespace movara
