#pragma once

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/follow-along/coach-info.model.h"
#include "models/content/routine-workout/routine-origin.h"
#include "models/content/routine-workout/workout-routine.model.h"
#include "models/file-attachment.model.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseRoutine;
class ExercisePreset;

/// A planned workout: its exercises in order, texts, owner, visibility, program placement and, for guided
/// videos, the follow-along descriptors.
class Routine : public WorkoutRoutine {
public:
    std::optional<FileAttachment> attachment;
    std::optional<int64_t> exerciseCount;
    std::optional<RoutineOrigin> routineOrigin;
    std::optional<CoachInfo> coachInfo;
    /// The stored exercises; none means not loaded.
    std::optional<ExerciseRoutineList> storedExercises;
    /// Not part of the JSON: a working copy that the user has not saved yet. The relational store keeps it in
    /// a column of its own.
    bool isProvisional = false;

    /// Reads the routine; "id" and "name" are required. A missing origin is derived from the other fields.
    static Routine fromJson(const Json &j);
    Json toJson() const override;
    static Routine skeleton();
    static Routine empty();

    /// An editor's change: the plain name, and the current language's entry when the map has one.
    void setName(const std::string &text);

    /// A copy of the stored exercises, shared by callers within 500 ms; the stored list itself for an
    /// adjustable routine; a new empty list when not loaded.
    ExerciseRoutineList &exercises();
    /// Drops the copy exercises() hands out, so that the next call copies the stored list again.
    void clearExercisesCopy() { m_copy.reset(); }
    /// Groups, and base kinds that are unlocked and not replaced.
    std::vector<ExerciseRoutine *> exercisesIncludedInWorkout();
    /// The same choice over a list already taken from exercises().
    static std::vector<ExerciseRoutine *> includedInWorkout(ExerciseRoutineList &exercises);
    /// The base exercises in effect: members of supersets, the selected member of alternatives groups.
    std::vector<BaseExerciseRoutine *> getCurrentBaseExercises();
    /// Seconds of the counted exercises; stored in calculatedDuration.
    int64_t totalDuration();
    std::optional<std::string> durationString();
    /// The whole minutes that durationString() gives, for a text in the current language.
    std::optional<int64_t> durationMinutes();
    std::vector<std::string> getAllPrimaryMuscleGroups();
    std::vector<std::string> getAllSecondaryMuscleGroups();
    std::vector<std::string> getAllPrimaryStretchedMuscleGroups();
    std::vector<std::string> getAllSecondaryStretchedMuscleGroups();
    std::vector<std::string> requiredEquipment();
    std::optional<std::string> thumbnail();
    /// The routine's own exercise (not a copy) that passes the test, searched into groups and actions.
    ExerciseRoutine *getExerciseFirstWhere(const ExerciseRoutineTest &test);
    /// Puts the exercise at index of the stored list; nothing when not loaded. The index must be in the list.
    void replaceExercise(size_t index, ValuePtr<ExerciseRoutine> exercise);
    /// Whether the signed-in user may open the routine; the back end enforces its own rules.
    bool hasAccess() const;

    /// Brings every base exercise of the stored list, members of groups at any depth included, back to the
    /// user's stored status (uid none: the signed-in user). All lookups run at once; done is called when all
    /// have answered. Failures are logged, never passed on. The routine must not be moved meanwhile; one that
    /// is destroyed, or whose list is replaced, is left alone by late answers.
    void applyPresetStatuses(const std::optional<std::string> &uid, std::function<void()> done = {});
    /// The same for the routine's own exercise with the given exercise's id.
    void applyPresetStatusToExercise(const BaseExerciseRoutine &exercise, const std::optional<std::string> &uid,
                                     std::function<void()> done = {});

private:
    struct PresetStatusPass;
    void applyPresetStatusesTo(const ExerciseRoutineList &exercises, const std::shared_ptr<PresetStatusPass> &pass);

    /// Tells late answers whether this routine still exists; a copy gets a token of its own.
    class Liveness {
    public:
        Liveness() = default;
        Liveness(const Liveness &) {}
        Liveness &operator=(const Liveness &) { return *this; }
        std::weak_ptr<void> watch() const { return m_token; }

    private:
        std::shared_ptr<char> m_token = std::make_shared<char>();
    };

    std::vector<std::string> unionOf(std::optional<std::vector<std::string>> ExercisePreset::*list);

    std::optional<ExerciseRoutineList> m_copy;
    int64_t m_copyTime = 0;
    Liveness m_liveness;
};

} // namespace movara
