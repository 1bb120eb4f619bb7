#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/schedule/ability-config.model.h"
#include "models/schedule/program-config-models/program-ability.model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExercisePlayer;
class BaseExerciseWorkout;
class SupersetExercisePlayer;
class WorkoutPlayer;

/// The new exercise of an edited selection: the first id that was not selected before, else the last id;
/// none for an empty selection.
std::optional<std::string> chooseNewOption(const std::vector<std::string> &selection,
                                           const std::vector<std::string> &previous);

/// Removes the top-level base exercises of the ability that have no completed set, from the last to the
/// first; groups stay as they are. Nothing without a key.
void removeAbilityExercisesFromWorkout(WorkoutPlayer &workoutPlayer, const std::optional<std::string> &abilityKey);

/// Puts the picked block in place of the running one in the program's warm-up choice that offers the running
/// block; false when no warm-up configuration offers it.
bool selectWarmupForAllWorkouts(SequentialSchedule &program, const std::string &runningId, const std::string &pickedId);

/// The swap pages the flow opens, and what it shows around them. Each page edits copies and answers
/// through the callback it was given; the flow closes the page once the swap succeeded and leaves it open
/// after a failure, so that the user can try again.
class IExerciseSwapPages {
public:
    virtual ~IExerciseSwapPages() = default;

    /// The edited configuration of every phase in the order handed in, and the chosen equipment.
    using AbilityApply = std::function<void(std::vector<AbilityConfig> configs, std::vector<std::string> equipment)>;
    /// Where the user wants the change: "workout", "routine" or none.
    using RoutineApply = std::function<void(BaseExerciseRoutine exercise, std::optional<ExercisePreset> preset,
                                            std::optional<std::string> scope)>;
    using ProgramApply = std::function<void(ProgramAbility ability, std::vector<std::string> equipment)>;
    /// The picked block, and whether it replaces the running one in all workouts.
    using SupersetApply = std::function<void(SupersetExerciseRoutine picked, bool forAllWorkouts)>;

    /// The ability's configuration of each phase that has one, and the equipment the program names.
    virtual void openAbilitySwap(std::vector<AbilityConfig> configs, std::vector<std::string> equipment,
                                 AbilityApply apply) = 0;
    /// A free choice from the library for the running exercise.
    virtual void openRoutineSwap(const BaseExerciseWorkout &exercise, std::vector<std::string> equipment,
                                 RoutineApply apply) = 0;
    /// The program's ability with its selection under `optionKey` (a phase id or "default").
    virtual void openProgramSwap(ProgramAbility ability, std::vector<std::string> equipment, std::string optionKey,
                                 SchedulePtr program, ProgramApply apply) = 0;
    /// The blocks that may replace the running warm-up block (its own alternatives when empty).
    virtual void openSupersetSwap(SupersetExerciseRoutine running, std::vector<SupersetExerciseRoutine> alternatives,
                                  SupersetApply apply) = 0;
    virtual void closeSwapPage() = 0;
    virtual void showErrorDialog(const QString &message) = 0;
    virtual void showSnackbar(const QString &message) = 0;
    /// A busy spinner over the page while the work runs; passes the work's outcome on.
    virtual QFuture<void> showSpinnerWhile(QFuture<void> work) = 0;
};

/// Swaps the running exercise of a workout for another one, inside the program's choice of exercises when
/// the exercise belongs to the program. Program changes are made on copies and written into the cached
/// schedule only once the exercise was swapped, and then mark the workout so that its finish adjusts the
/// program.
class ExerciseSwapFlow : public QObject {
    Q_OBJECT
public:
    struct Services {
        /// The cached schedule of the id (the same instance on every call), or none.
        std::function<QFuture<SchedulePtr>(const std::string &id)> getScheduleStatus;
        std::function<QFuture<std::shared_ptr<ExercisePreset>>(const std::string &id)> getPreset;
        std::function<QFuture<std::shared_ptr<Routine>>(const std::string &id)> getRoutine;
        std::function<QFuture<std::shared_ptr<Routine>>(const std::shared_ptr<Routine> &routine)> editRoutine;
        std::function<std::optional<std::string>()> signedInUid;
        /// The equipment names of a questionnaire; none when it names none.
        std::function<std::optional<std::vector<std::string>>(Json &questionnaire)> getEquipment;
    };

    /// What an empty selection made by hand means: the action row drops the ability from the workout; the
    /// options block takes it for an invalid selection.
    enum class EmptyManualSelection { removeAbility, invalid };

    ExerciseSwapFlow(Services services, IExerciseSwapPages &pages, QObject *parent = nullptr);

    /// Looks the program up and opens the one swap page that fits it. Settles once the page is open.
    QFuture<void> start(BaseExercisePlayer &player, EmptyManualSelection emptyManual);
    /// Swaps a block for the picked one; saved for all workouts, the program's warm-up choice follows and
    /// the finish adjusts the program. Shows the outcome; the page closes only after a swap.
    void swapSuperset(SupersetExercisePlayer &player, SupersetExerciseRoutine picked, bool forAllWorkouts);
    /// Opens the choice of another block: the program's warm-up blocks when the program offers the running
    /// one, else its own alternatives.
    void selectAlternative(SupersetExercisePlayer &player);

private:
    struct Context;

    void openFor(const std::shared_ptr<Context> &context);
    void openAbilitySwap(const std::shared_ptr<Context> &context);
    void openProgramSwap(const std::shared_ptr<Context> &context);
    void openRoutineSwap(const std::shared_ptr<Context> &context);
    void applyAbilitySwap(const std::shared_ptr<Context> &context, std::vector<AbilityConfig> configs,
                          std::vector<std::string> equipment);
    void applyProgramSwap(const std::shared_ptr<Context> &context, ProgramAbility ability,
                          std::vector<std::string> equipment);
    void applyRoutineSwap(const std::shared_ptr<Context> &context, BaseExerciseRoutine exercise,
                          std::optional<ExercisePreset> preset, std::optional<std::string> scope);
    void saveIntoRoutine(const std::shared_ptr<Context> &context, const BaseExerciseRoutine &oldExercise,
                         BaseExerciseRoutine exercise, std::optional<ExercisePreset> preset);
    /// Swaps to the preset, then runs `commit` and closes the page; any failure is shown with the page left open.
    void swapThenCommit(const std::shared_ptr<Context> &context, ExercisePreset preset, std::function<void()> commit);
    void fail(const std::string &message);

    Services m_services;
    IExerciseSwapPages &m_pages;
};

} // namespace movara
