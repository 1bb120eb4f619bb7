#include "blocs/routine-page.state.h"

#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"

#include "models/services/model-services.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

void evolutionsAddOnce(std::optional<std::vector<std::string>> &set, const std::string &id)
{
    if (!set)
        set.emplace();
    if (std::find(set->begin(), set->end(), id) == set->end())
        set->push_back(id);
}

/// The members of a superset or an alternatives group; none for any other kind.
ExerciseRoutineList *evolutionsGroupMembers(ExerciseRoutine &exercise)
{
    if (auto *superset = dynamic_cast<SupersetExerciseRoutine *>(&exercise))
        return &superset->exercises;
    if (auto *alternatives = dynamic_cast<AlternativesExerciseRoutine *>(&exercise))
        return &alternatives->exercises;
    return nullptr;
}

/// A copy of `added` after each entry whose id is `anchorId`.
ExerciseRoutineList evolutionsInsertedAfter(const ExerciseRoutineList &list, const std::string &anchorId,
                                            const ValuePtr<ExerciseRoutine> &added)
{
    ExerciseRoutineList out;
    for (const auto &entry : list) {
        out.push_back(entry);
        if (entry && entry->id == anchorId)
            out.push_back(added);
    }
    return out;
}

} // namespace

void executeEvolutionForSchedule(Schedule &schedule, const std::string &evolutionId, bool reverse)
{
    evolutionsAddOnce(reverse ? schedule.removedExerciseEvolutionIds : schedule.addedExerciseEvolutionIds, evolutionId);
    if (!schedule.fulfilledExerciseEvolutionsLiteralIds || !schedule.evolutions)
        return;
    const auto evolution = std::find_if(schedule.evolutions->begin(), schedule.evolutions->end(),
                                        [&evolutionId](const ExerciseEvolutionNew &e) { return e.id == evolutionId; });
    if (evolution == schedule.evolutions->end())
        return;
    auto &fulfilled = *schedule.fulfilledExerciseEvolutionsLiteralIds;
    for (const auto &when : evolution->when.value_or(std::vector<ExerciseEvolutionWhenNew>{})) {
        if (!when.id)
            continue;
        if (reverse)
            fulfilled.erase(std::remove(fulfilled.begin(), fulfilled.end(), *when.id), fulfilled.end());
        else
            evolutionsAddOnce(schedule.fulfilledExerciseEvolutionsLiteralIds, *when.id);
    }
}

RoutinePtr applyEvolutionActionsLocally(const RoutinePtr &userRoutine, const RoutinePtr &freshRoutine,
                                        const BaseExerciseRoutine &exercise, const ExerciseEvolution &evolution,
                                        const std::function<void(const std::string &, const Json &)> &logEvent)
{
    if (logEvent)
        logEvent("Apply Evolution Locally", Json{{"routineId", userRoutine->id},
                                                 {"newRoutineId", freshRoutine->id},
                                                 {"exerciseId", exercise.id},
                                                 {"evolutionId", evolution.id.value_or("null")}});
    // The edits go into the stored list itself, so that the save that follows writes them whatever copy the
    // routine's accessor would hand out.
    if (!userRoutine->storedExercises)
        userRoutine->storedExercises = ExerciseRoutineList{};
    userRoutine->clearExercisesCopy();
    ExerciseRoutineList &list = *userRoutine->storedExercises;
    RoutinePtr result;
    const std::string &anchorId = exercise.id;

    for (const auto &action : evolution.actions.value_or(std::vector<ExerciseTransformAction>{})) {
        const std::string targetId = action.removeExerciseId.value_or(anchorId);
        const std::string type = action.type.value_or("");
        if (type == "add") {
            ExerciseRoutine *found = nullptr;
            if (action.exercise) {
                const std::string addedId = action.exercise->id;
                found = freshRoutine->getExerciseFirstWhere([&addedId](const ExerciseRoutine &e) { return e.id == addedId; });
            }
            if (!found) {
                result = freshRoutine;
                continue;
            }
            ValuePtr<ExerciseRoutine> added;
            if (const auto written = exerciseToJson(found))
                added = exerciseFromJson(*written);
            if (!added) {
                result = freshRoutine;
                continue;
            }
            ExerciseRoutineList next;
            for (const auto &entry : list) {
                next.push_back(entry);
                if (!entry)
                    continue;
                if (ExerciseRoutineList *members = evolutionsGroupMembers(*next.back())) {
                    *members = evolutionsInsertedAfter(*members, anchorId, added);
                    if (entry->id == anchorId)
                        next.push_back(added);
                } else if (entry->id == anchorId) {
                    next.push_back(added);
                }
            }
            list = std::move(next);
        } else if (type == "unlock") {
            ExerciseRoutine *own = userRoutine->getExerciseFirstWhere([&anchorId](const ExerciseRoutine &e) { return e.id == anchorId; });
            if (!own)
                continue;
            own->prerequisiteFulfilled = true;
            if (own->exerciseEvolutions) {
                auto &evolutions = *own->exerciseEvolutions;
                evolutions.erase(std::remove_if(evolutions.begin(), evolutions.end(),
                                                [&evolution](const ExerciseEvolution &e) { return e.id == evolution.id; }),
                                 evolutions.end());
            }
        } else if (type == "remove") {
            ExerciseRoutineList next;
            for (auto &entry : list) {
                if (!entry) {
                    next.push_back(std::move(entry));
                    continue;
                }
                if (ExerciseRoutineList *members = evolutionsGroupMembers(*entry)) {
                    members->erase(std::remove_if(members->begin(), members->end(),
                                                  [&targetId](const ValuePtr<ExerciseRoutine> &m) { return m && m->id == targetId; }),
                                   members->end());
                    if (entry->id == targetId)
                        continue;
                } else {
                    const auto *base = entry.as<BaseExerciseRoutine>();
                    const bool byPreset = base && action.removeExerciseId && base->presetId == action.removeExerciseId;
                    if (entry->id == targetId || byPreset)
                        continue;
                }
                next.push_back(std::move(entry));
            }
            list = std::move(next);
        }
    }
    return result ? result : userRoutine;
}

QFuture<void> RoutinePageState::resetAdjustments()
{
    if (!m_program)
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("Program is null")));
    return thenFor<void>(this, futureOf([this] { return m_services.resetToPreviousRoutineIds(m_program); }),
                         [this](const SchedulePtr &schedule) {
                             m_program = schedule;
                             leaveRunning(this, refreshSelectedRoutinePreview(), "Refreshing the routine");
                         });
}

QFuture<bool> RoutinePageState::executeEvolutionNew(const std::string &evolutionId, bool reverse)
{
    if (!m_routine || m_routine->isSkeleton)
        return QtFuture::makeReadyFuture(false);
    auto promise = startedPromise<bool>();
    const auto fail = [this, promise](const std::exception &error) {
        m_services.reportCaughtException("Error in executeEvolution", error.what(), true);
        m_services.ui->closeTop();
        log().severe(std::string("Error in executeEvolution: ") + error.what());
        m_services.ui->showErrorDialog(services::text("workout.adjustRoutineError"), "");
        promise->addResult(false);
        promise->finish();
    };
    if (!m_program) {
        fail(std::runtime_error("Program is null"));
        return promise->future();
    }
    executeEvolutionForSchedule(*m_program, evolutionId, reverse);
    whenDone(this, futureOf([this] { return adjustSchedule(); }),
             [promise] {
                 promise->addResult(true);
                 promise->finish();
             },
             fail);
    return promise->future();
}

QFuture<bool> RoutinePageState::executeEvolution(const ExerciseEvolution &evolution, const BaseExerciseRoutine &exercise,
                                                 bool reverse)
{
    if (!m_routine || m_routine->isSkeleton || !m_program)
        return QtFuture::makeReadyFuture(false);
    if (evolution.id) {
        auto &applied = m_program->appliedExerciseEvolutionIds;
        if (reverse) {
            if (applied)
                applied->erase(std::remove(applied->begin(), applied->end(), *evolution.id), applied->end());
        } else {
            evolutionsAddOnce(applied, *evolution.id);
        }
    }

    struct Run {
        SchedulePtr personal;
        std::vector<Routine> edited;
        std::optional<Json> result;
        std::optional<int> spinner;
    };
    auto run = std::make_shared<Run>();
    auto promise = startedPromise<bool>();
    const ExerciseEvolution evolutionCopy = evolution;
    const BaseExerciseRoutine exerciseCopy = exercise;
    const auto fail = [this, promise, run](const std::exception &error) {
        // The progress dialog is the top route while it is shown.
        if (run->spinner)
            m_services.ui->closeSpinner(*run->spinner);
        else
            m_services.ui->closeTop();
        m_services.reportCaughtException("Error in executeEvolution", error.what(), true);
        log().severe(std::string("Error in executeEvolution: ") + error.what());
        m_services.ui->showErrorDialog(services::text("workout.adjustRoutineError"), "");
        promise->addResult(false);
        promise->finish();
    };
    const auto finish = [this, promise, run] {
        if (run->spinner)
            m_services.ui->closeSpinner(*run->spinner);
        run->spinner.reset();
        const auto done = [this, promise, run] {
            if (m_programPageState && m_program && run->result && run->result->contains("schedule") &&
                (*run->result)["schedule"].is_object())
                m_programPageState->initSchedule(SequentialSchedule::fromJson((*run->result)["schedule"]));
            promise->addResult(true);
            promise->finish();
        };
        whenDone(this, futureOf([this] { return m_services.getRoutine(m_routine->id, true, true); }),
                 [this, done](const RoutinePtr &routine) {
                     if (routine)
                         setRoutine(routine);
                     done();
                 },
                 [done](const std::exception &) { done(); });
    };
    // The edited routines are repaired side by side; one that fails is logged and the others go on.
    const auto repair = [this, run, evolutionCopy, exerciseCopy, finish] {
        std::vector<QFuture<RoutinePtr>> loads;
        for (const Routine &edited : run->edited)
            loads.push_back(futureOf([&] { return m_services.getRoutine(edited.id, true, true); }));
        whenDone(this, QtFuture::whenAll(loads.begin(), loads.end()),
                 [this, run, evolutionCopy, exerciseCopy, finish](const QList<QFuture<RoutinePtr>> &fresh) {
                     std::vector<QFuture<RoutinePtr>> saves;
                     try {
                         for (size_t i = 0; i < run->edited.size(); ++i) {
                             const QFuture<RoutinePtr> &load = fresh[static_cast<qsizetype>(i)];
                             if (load.isCanceled() || load.resultCount() == 0 || !load.result())
                                 continue;
                             const RoutinePtr toSave = applyEvolutionActionsLocally(
                                 std::make_shared<Routine>(run->edited[i]), load.result(), exerciseCopy, evolutionCopy,
                                 m_services.logEvent);
                             saves.push_back(futureOf([&] { return m_services.editRoutine(toSave); }));
                         }
                     } catch (const std::exception &error) {
                         log().severe(std::string("Error applying evolutions locally: ") + error.what());
                         m_services.reportCaughtException("Error applying evolutions locally", error.what(), true);
                     }
                     whenDone(this, QtFuture::whenAll(saves.begin(), saves.end()),
                              [this, finish](const QList<QFuture<RoutinePtr>> &saved) {
                                  for (auto save : saved) {
                                      try {
                                          save.waitForFinished();
                                      } catch (const std::exception &error) {
                                          log().severe(std::string("Error applying evolutions locally: ") + error.what());
                                          m_services.reportCaughtException("Error applying evolutions locally", error.what(), true);
                                      }
                                  }
                                  finish();
                              },
                              [finish](const std::exception &) { finish(); });
                 },
                 [finish](const std::exception &) { finish(); });
    };
    whenDone(this, futureOf([this] { return m_services.getPersonalProgram(); }),
             [this, run, exerciseCopy, evolutionCopy, reverse, fail, repair](const SchedulePtr &personal) {
                 run->personal = personal;
                 if (personal && personal->exercisePreferenceStatus && personal->exercisePreferenceStatus->statuses)
                     for (auto &[key, preference] : *personal->exercisePreferenceStatus->statuses)
                         if (exerciseCopy.abilityKey && key == *exerciseCopy.abilityKey)
                             preference.selectedOption.reset();
                 m_services.logEvent("Execute Evolution", Json{{"evolutionId", evolutionCopy.id.value_or("null")},
                                                               {"exerciseId", exerciseCopy.id},
                                                               {"reverse", reverse}});
                 run->spinner = m_services.ui->showSpinner(services::text("workout.updatingProgram"));
                 whenDone(this, futureOf([this] { return m_services.fetchUserUpdatedRoutines(); }),
                          [this, run, fail, repair](std::vector<Routine> edited) {
                              run->edited = std::move(edited);
                              if (!m_routine->exerciseStatusGroupId) {
                                  return fail(std::runtime_error("Routine has no exerciseStatusGroupId"));
                              }
                              ScheduleAdjustment adjustment;
                              if (run->personal)
                                  adjustment.exercisePreferenceStatus = run->personal->exercisePreferenceStatus;
                              whenDone(this, futureOf([&] { return m_services.adjustSchedule(std::move(adjustment)); }),
                                       [run, fail, repair](const Json &result) {
                                           if (result.is_null()) {
                                               return fail(std::runtime_error("no result"));
                                           }
                                           run->result = result;
                                           repair();
                                       },
                                       fail);
                          },
                          fail);
             },
             fail);
    return promise->future();
}

} // namespace movara
