#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/base-exercise.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout.h"
#include "models/value-ptr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseRoutine;
class Workout;

/// A plain exercise of a performed workout with the sets the athlete logged for it.
class BaseExerciseWorkout : public BaseExercise<ExerciseWorkout> {
public:
    /// A blank log: new ids, created now, the default behaviour and timings, no sets.
    BaseExerciseWorkout();

    /// The exercise entry the performance is stored as.
    std::optional<std::string> entryId;
    /// The workout (thread) the performance belongs to.
    std::optional<std::string> workoutThreadId;
    std::optional<std::string> workoutName;
    /// Epoch milliseconds.
    std::optional<int64_t> workoutFinishedAt;
    std::optional<std::string> routineId;
    std::optional<std::string> routineName;
    std::optional<std::string> exerciseNote;
    /// In the order performed; a per-side set is a left set directly followed by its right set.
    std::vector<ExerciseSet> sets;
    std::optional<bool> hasRecordings;
    std::optional<bool> isStandaloneSubmission;
    /// Exercises that may replace this one; they stay in the plan form.
    std::optional<std::vector<ValuePtr<ExerciseRoutine>>> alternativeExercises;

    /// Reads every key, then builds a missing behaviour from the legacy goal and moves a legacy preview.
    static BaseExerciseWorkout fromJson(const Json &j);
    Json toJson() const override;
    /// The loading placeholder; it makes no ids, behaviour or timings.
    static BaseExerciseWorkout skeleton();
    /// The log that the workout being built starts for a planned exercise of any base kind: the plan's
    /// values and level, new entry id, and one open set per planned set (a left and a right one when the
    /// exercise is done per side), each with the plan's behaviour for that set.
    static BaseExerciseWorkout fromExerciseRoutine(BaseExerciseRoutine &planned, const Workout &workout);

    /// The position of the set in play, clamped to 0..number of sets.
    int64_t currentSet() const;
    /// Stored unchanged; the players step it from the clamped value, so it may lie one past either end.
    void setCurrentSet(int64_t position) { m_currentSet = position; }
    /// The set in play, or null when every set has been passed.
    ExerciseSet *getCurrentSet();

    /// The set number of list position p, with a left and right pair counted once; -1 before the first.
    int64_t getUnilateralCorrectedSetIndex(int64_t position) const;
    /// The behaviour of the set at a list position: both sides of a pair share their plan set's entry.
    ExerciseBehavior getBehavior(std::optional<int64_t> setIndex = std::nullopt) override;
    /// The logged sets that are not the right side of a pair.
    int64_t setCount() const;

    /// Appends a planned set of the selected level: a left and a right set when the effective preset is
    /// per side.
    void addSet();
    /// Switches the level while sets are logged: open sets move to the new level, leaving a per-side level
    /// drops its open right sides, and entering one pairs the sets of the new level. An id that names no level
    /// changes nothing.
    void selectProgression(const std::string &progressionId) override;
    /// Every set of the selected level becomes a left set followed by its right copy.
    void addUnilateralSets();
    void selectPrevProgression();
    void selectNextProgression();

    /// True when every set but the right sides is completed. Asking marks completed sets as confirmed.
    bool isCompleted();
    /// Every completed set, right sides included, in order.
    std::vector<ExerciseSet *> completedSets();
    /// The completed sets done with the selected level or with none, for the averages.
    std::vector<ExerciseSet *> completedSetsOfSelectedLevel();
    /// Means over the completed sets of the selected level (or of no level); none when no set has the value.
    std::optional<double> avrgReps();
    std::optional<double> avrgOneRm();
    std::optional<double> avrgWeight();
    /// The sum of those sets' volumes; none when none has one.
    std::optional<double> totalVolume();

    std::vector<ExerciseWorkout *> children() override { return {}; }
    BaseExerciseWorkout &getBaseExercise() override { return *this; }
    std::vector<BaseExerciseWorkout *> getBaseExercises() override { return {this}; }
    /// exercisingDuration for every logged set, each side counted.
    int64_t getExerciseDuration() const override;

protected:
    struct NoDefaults {};
    /// The record before a read: nothing set, so absent keys stay unset.
    explicit BaseExerciseWorkout(NoDefaults) { isProgression.reset(); }
    /// The log form's own plain keys, in written order.
    static const json::FieldTable<BaseExerciseWorkout> kWorkoutFields;
    /// Sets every field of the log form from j, without the migrations.
    void readWorkoutFields(const Json &j);
    void writeWorkoutFields(Json &j) const;
    /// A left-side set rests for the pause between the sides.
    bool bilateralRestApplies(int64_t setIndex) const override;

private:
    int64_t m_currentSet = 0;
};

} // namespace movara
