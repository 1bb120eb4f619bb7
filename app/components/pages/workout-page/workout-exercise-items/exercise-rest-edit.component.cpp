#include "components/pages/workout-page/workout-exercise-items/exercise-rest-edit.component.h"

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/schedule/program-config-models/program-config.model.h"
#include "models/schedule/schedule-phase.model.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"
#include "utils/logging.h"

#include <QPointer>

#include <memory>

namespace movara {

namespace {

struct RestEditRun {
    QPointer<BaseExercisePlayer> player;
    ExerciseRestEditServices services;
    int64_t seconds = 0;
};

void restEditFailed(const std::shared_ptr<RestEditRun> &run, const std::string &what, const std::exception &error)
{
    log().severe(what + error.what());
    if (run->services.showMessage)
        run->services.showMessage(QString::fromStdString(what + error.what()));
}

/// The prescription of the exercise's main ability in the program's current phase, if it has one.
ExercisePrescription *restEditPrescription(const SchedulePtr &schedule, const std::optional<std::string> &mainAbility)
{
    if (!schedule || !mainAbility)
        return nullptr;
    // The cached schedule is changed in memory; the finish of the workout stores the adjusted program.
    std::vector<SchedulePhase> *phases = schedule->workingPhases();
    const int64_t current = schedule->currentPhaseIndex;
    if (!phases || current < 0 || current >= static_cast<int64_t>(phases->size()))
        return nullptr;
    SchedulePhase &phase = (*phases)[static_cast<size_t>(current)];
    if (!phase.abilityConfig || !phase.abilityConfig->categories)
        return nullptr;
    for (AbilityCategorieConfig &category : *phase.abilityConfig->categories) {
        if (!category.abilities)
            continue;
        for (AbilityConfig &ability : *category.abilities) {
            if (ability.key == mainAbility)
                return ability.prescription ? &*ability.prescription : nullptr;
        }
    }
    return nullptr;
}

QFuture<void> restEditRoutine(const std::shared_ptr<RestEditRun> &run)
{
    BaseExercisePlayer *player = run->player;
    if (!player || !player->workoutPlayer().workout.routineId)
        return QtFuture::makeReadyFuture();
    const std::string routineId = *player->workoutPlayer().workout.routineId;
    const std::string exerciseId = player->baseExercise().id;
    return run->services.getRoutine(routineId)
        .then(QtFuture::Launch::Sync,
              [run, exerciseId](RoutinePtr routine) -> QFuture<void> {
                  if (!routine || !routine->storedExercises)
                      return QtFuture::makeReadyFuture();
                  ExerciseRoutine *found = getExerciseRoutineFirstWhere(
                      *routine->storedExercises, [&](const ExerciseRoutine &each) { return each.id == exerciseId; });
                  auto *base = found ? dynamic_cast<BaseExerciseRoutine *>(found) : nullptr;
                  if (!base)
                      return QtFuture::makeReadyFuture();
                  const std::optional<std::string> uid = run->services.signedInUid();
                  if (!uid || routine->creatorUid != uid) {
                      if (run->services.showMessage)
                          run->services.showMessage(QStringLiteral("The rest applies to this workout only: the routine belongs to someone else."));
                      return QtFuture::makeReadyFuture();
                  }
                  if (base->exerciseTimings)
                      base->exerciseTimings->rest = run->seconds;
                  return run->services.editRoutine(routine).then(QtFuture::Launch::Sync, [](RoutinePtr) {});
              })
        .unwrap()
        .onFailed([run](const std::exception &error) { restEditFailed(run, "Error saving the rest in the routine: ", error); });
}

QFuture<void> restEditForFuture(const std::shared_ptr<RestEditRun> &run)
{
    BaseExercisePlayer *player = run->player;
    if (!player)
        return QtFuture::makeReadyFuture();
    const std::optional<std::string> programId = player->workoutPlayer().workout.programId;
    if (!programId)
        return restEditRoutine(run);
    return run->services.getSchedule(*programId)
        .then(QtFuture::Launch::Sync,
              [run](SchedulePtr schedule) -> QFuture<void> {
                  BaseExercisePlayer *player = run->player;
                  if (!player)
                      return QtFuture::makeReadyFuture();
                  if (ExercisePrescription *prescription = restEditPrescription(schedule, player->baseExercise().mainAbility)) {
                      prescription->rest = run->seconds;
                      player->workoutPlayer().shouldUpdateProgram = true;
                      return QtFuture::makeReadyFuture();
                  }
                  return restEditRoutine(run);
              })
        .unwrap()
        .onFailed([run](const std::exception &error) { restEditFailed(run, "Error reading the program: ", error); });
}

ProgramAbility *restEditProgramAbility(const SchedulePtr &schedule, const std::optional<std::string> &mainAbility)
{
    if (!schedule || !mainAbility || !schedule->programConfig || !schedule->programConfig->categories)
        return nullptr;
    for (ProgramAbilityCategory &category : *schedule->programConfig->categories) {
        if (!category.abilities)
            continue;
        for (ProgramAbility &ability : *category.abilities) {
            if (ability.key == mainAbility)
                return &ability;
        }
    }
    return nullptr;
}

/// Writes the rest into the ability's prescription of the phase that holds the routine; false when the
/// schedule's phases do not hold it.
bool restEditProgramPrescription(SequentialSchedule &schedule, ProgramAbility &ability,
                                 const std::optional<std::string> &routineId, int64_t seconds)
{
    std::optional<std::string> phaseId;
    if (const std::vector<SchedulePhase> *phases = schedule.workingPhases()) {
        const SchedulePhase *holding = nullptr;
        for (const SchedulePhase &phase : *phases) {
            for (const ScheduleEntry &day : phase.schedule) {
                if (routineId && day.routineId == routineId) {
                    holding = &phase;
                    break;
                }
            }
            if (holding)
                break;
        }
        if (!holding)
            return false;
        phaseId = holding->id;
    }
    ExercisePrescription *prescription = phaseId ? json::entry(*ability.prescription, *phaseId) : nullptr;
    if (!prescription)
        prescription = json::entry(*ability.prescription, "default");
    if (prescription)
        prescription->rest = seconds;
    return true;
}

} // namespace

QFuture<void> editExerciseRestFromAllSets(BaseExercisePlayer &player, ExerciseRestEditServices services)
{
    auto run = std::make_shared<RestEditRun>(RestEditRun{&player, std::move(services)});
    const std::string programId =
        player.workoutPlayer().workout.programId.value_or(Schedule::kPersonalProgramId);
    return run->services.getSchedule(programId)
        .then(QtFuture::Launch::Sync,
              [run](SchedulePtr schedule) {
                  BaseExercisePlayer *player = run->player;
                  if (!player)
                      return QtFuture::makeReadyFuture();
                  ProgramAbility *ability = restEditProgramAbility(schedule, player->baseExercise().mainAbility);
                  const auto &own = player->baseExercise().exerciseTimings;
                  RestTimeDialogArgs args{own ? own->rest.value_or(0) : 0, true, std::nullopt};
                  if (ability && ability->name)
                      args.abilityName = QString::fromStdString(*ability->name);
                  return run->services.askRest(args)
                      .then(QtFuture::Launch::Sync,
                            [run, schedule, ability](std::optional<RestTimeResult> answer) -> QFuture<void> {
                                BaseExercisePlayer *player = run->player;
                                if (!player || !answer)
                                    return QtFuture::makeReadyFuture();
                                ExercisePreset &preset = player->baseExercise().getPreset();
                                if (!preset.exerciseTimings)
                                    preset.exerciseTimings = ExerciseTimings();
                                run->seconds = answer->rest;
                                preset.exerciseTimings->rest = answer->rest;
                                player->updatePlayerState();
                                if (!answer->saveForFutureWorkouts)
                                    return QtFuture::makeReadyFuture();
                                if (ability && ability->prescription) {
                                    if (restEditProgramPrescription(*schedule, *ability,
                                                                    player->workoutPlayer().workout.routineId, run->seconds))
                                        player->workoutPlayer().shouldUpdateProgram = true;
                                    return QtFuture::makeReadyFuture();
                                }
                                return restEditRoutine(run);
                            })
                      .unwrap();
              })
        .unwrap()
        .onFailed([run](const std::exception &error) { restEditFailed(run, "Error reading the program: ", error); });
}

QFuture<void> editExerciseRest(BaseExercisePlayer &player, ExerciseRestEditServices services)
{
    auto run = std::make_shared<RestEditRun>(RestEditRun{&player, std::move(services)});
    ExercisePreset &preset = player.baseExercise().getPreset();
    const int64_t initial = preset.exerciseTimings ? preset.exerciseTimings->rest.value_or(0) : 0;
    return run->services.askRest(RestTimeDialogArgs{initial, true, std::nullopt})
        .then(QtFuture::Launch::Sync,
              [run](std::optional<RestTimeResult> answer) -> QFuture<void> {
                  BaseExercisePlayer *player = run->player;
                  if (!player)
                      return QtFuture::makeReadyFuture();
                  ExercisePreset &preset = player->baseExercise().getPreset();
                  if (!preset.exerciseTimings)
                      preset.exerciseTimings = ExerciseTimings();
                  if (!answer)
                      return QtFuture::makeReadyFuture();
                  run->seconds = answer->rest;
                  preset.exerciseTimings->rest = answer->rest;
                  player->updatePlayerState();
                  if (!answer->saveForFutureWorkouts)
                      return QtFuture::makeReadyFuture();
                  return restEditForFuture(run);
              })
        .unwrap();
}

} // namespace movara
