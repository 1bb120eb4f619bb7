#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-metrics.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-type.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/ftms-workout-data-point.model.h"
#include "models/content/routine-workout/workout-routine.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseWorkout;
class Routine;

/// A performed or running workout: the copy of the routine it was started from, the program day it was
/// started for, its times, the logged exercises with their sets, the player's position, and the data of
/// cardio and follow-along workouts.
class Workout : public WorkoutRoutine {
public:
    std::optional<int64_t> startedForProgramPhaseIndex;
    std::optional<int64_t> startedForRoutineDayIndex;
    std::optional<std::string> startedForRoutineDayId;
    std::optional<int64_t> startedForSchedulePhaseDayIndex;
    std::optional<std::string> routineId;
    std::optional<std::string> routineName;
    /// Epoch milliseconds. finishedAt may have been moved to the end of the start day; then
    /// uncorrectedFinishedAt keeps the real finish.
    std::optional<int64_t> startedAt;
    std::optional<int64_t> finishedAt;
    std::optional<int64_t> uncorrectedFinishedAt;
    std::optional<std::string> note;
    std::optional<CardioType> cardioType;
    /// Machine samples in arrival order.
    CardioMetrics::DataPoints dataPoints;
    std::optional<std::string> deviceType;
    /// Kilometres.
    std::optional<double> distance;
    /// While samples arrive, not stored: the machine's own distance (metres) at which `distance` was 0.
    std::optional<double> machineDistanceOrigin;
    std::optional<std::vector<CardioInterval>> intervals;
    std::optional<int64_t> currentIntervalIndex;
    /// The player's position; a read leaves them unset when the stored workout has none.
    std::optional<int64_t> currentExercise = 0;
    std::optional<int64_t> currentRound = 0;
    /// Whole seconds into the follow-along video.
    std::optional<int64_t> playbackTime;
    /// The logged exercises; none means not loaded.
    std::optional<ExerciseWorkoutList> storedExercises;

    /// "id" and "name" are required; any value of the wrong JSON type, or an unknown cardio type, fails the
    /// whole read. A broken exercise entry is logged and dropped.
    /// The keys, in written order.
    static const json::FieldTable<Workout> kFields;
    static Workout fromJson(const Json &j);
    Json toJson() const override;

    /// The placeholder shown while the real workout loads.
    static Workout skeleton();
    /// A workout started now from the routine: its texts, thumbnail and follow-along data, and a log with
    /// one open set per planned set of every exercise that takes part. A circuit with rounds gives each
    /// exercise that many sets. Fails with std::invalid_argument for an exercise kind it cannot log.
    static Workout fromRoutine(Routine &routine);
    /// A new cardio workout on a machine of the kind; it starts with its first sample.
    static Workout startCardioWorkout(CardioType type);

    /// The stored list itself; when not loaded, an empty list whose changes are lost.
    ExerciseWorkoutList &exercises();
    bool exercisesLoaded() const { return storedExercises.has_value(); }
    /// The base exercises in effect: superset members in order, the selected member of an alternatives group.
    std::vector<BaseExerciseWorkout *> getCurrentBaseExercises();
    /// The share of completed sets of the exercises that are not warm-ups, 0 to 1.
    double progress();
    /// None before the start; runs on with the clock until the workout is finished.
    std::optional<int64_t> durationInMs() const;
    std::optional<std::string> thumbnail();

    /// Records a machine sample received now (see CardioMetrics).
    void addFtmsDataPoint(FtmsWorkoutDataPoint sample);
    int64_t maxCadence() const { return metrics().maxCadence(); }
    int64_t maxPower() const { return metrics().maxPower(); }
    double maxSpeed() const { return metrics().maxSpeed(); }
    double averageCadence() const { return metrics().averageCadence(); }
    double averagePower() const { return metrics().averagePower(); }
    double averageSpeed() const { return metrics().averageSpeed(); }
    double totalDistance() const { return metrics().totalDistance(); }
    std::optional<int64_t> maxHeartRate() const { return metrics().maxHeartRate(); }
    std::optional<double> averageHeartRate() const { return metrics().averageHeartRate(); }

private:
    CardioMetrics metrics() const;
    /// The list entries that hold the base exercises in effect, so that they can be read or taken out.
    std::vector<ValuePtr<ExerciseWorkout> *> currentBaseExerciseSlots();

    ExerciseWorkoutList m_notLoaded;
};

} // namespace movara
