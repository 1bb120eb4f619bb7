#include "blocs/exercise-swap.flow.h"

#include "blocs/routine-page.state.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/schedule/ability-categorie-config.model.h"
#include "models/schedule/ability-config-group.model.h"
#include "models/schedule/program-config-models/program-ability-category.model.h"
#include "models/schedule/schedule-phase.model.h"
#include "models/services/model-services.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "players/base-exercise.player.a.h"
#include "players/superset-exercise.player.h"
#include "players/workout.player.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

bool contains(const std::vector<std::string> &list, const std::string &id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

/// The ability's configuration in a phase's group, searched across its categories.
AbilityConfig *configIn(SchedulePhase &phase, const std::string &key)
{
    if (!phase.abilityConfig || !phase.abilityConfig->categories)
        return nullptr;
    for (auto &category : *phase.abilityConfig->categories) {
        if (!category.abilities)
            continue;
        for (auto &ability : *category.abilities)
            if (ability.key == key)
                return &ability;
    }
    return nullptr;
}

QString text(const char *key)
{
    return QString::fromStdString(services::text(key));
}

} // namespace

std::optional<std::string> chooseNewOption(const std::vector<std::string> &selection,
                                           const std::vector<std::string> &previous)
{
    for (const auto &id : selection)
        if (!contains(previous, id))
            return id;
    if (selection.empty())
        return std::nullopt;
    return selection.back();
}

void removeAbilityExercisesFromWorkout(WorkoutPlayer &workoutPlayer, const std::optional<std::string> &abilityKey)
{
    if (!abilityKey)
        return;
    for (int index = static_cast<int>(workoutPlayer.exercisePlayers().size()) - 1; index >= 0; --index) {
        auto *player = dynamic_cast<BaseExercisePlayer *>(workoutPlayer.exercisePlayers()[static_cast<size_t>(index)].get());
        if (!player)
            continue;
        BaseExerciseWorkout &exercise = player->baseExercise();
        const bool anyCompleted = std::any_of(exercise.sets.begin(), exercise.sets.end(),
                                              [](ExerciseSet &set) { return set.isCompleted(); });
        if (exercise.mainAbility == abilityKey && !anyCompleted)
            workoutPlayer.removeExercise(index);
    }
}

bool selectWarmupForAllWorkouts(SequentialSchedule &program, const std::string &runningId, const std::string &pickedId)
{
    if (!program.warmupConfigs)
        return false;
    for (auto &config : *program.warmupConfigs) {
        const auto &blocks = config.exercises.value_or(std::vector<SupersetExerciseRoutine>{});
        if (std::none_of(blocks.begin(), blocks.end(),
                         [&runningId](const SupersetExerciseRoutine &block) { return block.id == runningId; }))
            continue;
        std::vector<std::string> selected = config.selectedOptions.value_or(std::vector<std::string>{});
        if (!contains(selected, pickedId))
            selected.push_back(pickedId);
        selected.erase(std::remove(selected.begin(), selected.end(), runningId), selected.end());
        config.selectedOptions = std::move(selected);
        return true;
    }
    return false;
}

/// Everything taken when the swap was started, kept for the page's callback.
struct ExerciseSwapFlow::Context {
    QPointer<BaseExercisePlayer> player;
    EmptyManualSelection emptyManual = EmptyManualSelection::invalid;
    SchedulePtr program;
    std::optional<std::string> phaseId;
    std::optional<std::vector<std::string>> equipment;
    std::optional<AbilityConfig> abilityConfig;
    std::optional<ProgramAbility> programAbility;
    /// Which phase of the working list each configuration handed to the ability page came from.
    std::vector<size_t> phaseIndexes;
    std::vector<std::string> previousSelection;
    std::string optionKey;

    BaseExercisePlayer &livePlayer() const
    {
        if (!player)
            throw std::runtime_error("The exercise is no longer in the workout");
        return *player;
    }
};

ExerciseSwapFlow::ExerciseSwapFlow(Services services, IExerciseSwapPages &pages, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_pages(pages)
{
}

QFuture<void> ExerciseSwapFlow::start(BaseExercisePlayer &player, EmptyManualSelection emptyManual)
{
    auto context = std::make_shared<Context>();
    context->player = &player;
    context->emptyManual = emptyManual;
    const Workout &workout = player.workoutPlayer().workout;
    context->phaseId = workout.phaseId;
    const std::string programId = workout.programId.value_or(Schedule::kPersonalProgramId);

    QPromise<void> opened;
    QFuture<void> done = opened.future();
    auto promise = std::make_shared<QPromise<void>>(std::move(opened));
    promise->start();
    whenDone(
        this, m_services.getScheduleStatus(programId),
        [this, context, promise, routineId = workout.routineId](const SchedulePtr &program) {
            context->program = program;
            if (BaseExercisePlayer *running = context->player; program && running) {
                const BaseExerciseWorkout &exercise = running->baseExercise();
                if (program->questionnaire) {
                    if (auto names = m_services.getEquipment(*program->questionnaire))
                        context->equipment = std::move(names);
                } else {
                    Json none = Json::object();
                    context->equipment = m_services.getEquipment(none);
                }
                context->abilityConfig =
                    program->getAbilityConfigForExercise(exercise.mainAbility, context->phaseId, routineId);
                if (exercise.mainAbility)
                    context->programAbility = program->getProgramAbilityForExercise(*exercise.mainAbility);
            }
            if (context->player)
                openFor(context);
            promise->finish();
        },
        [this, promise](const std::exception &error) {
            fail(std::string("Could not swap exercise: ") + error.what());
            promise->finish();
        });
    return done;
}

void ExerciseSwapFlow::openFor(const std::shared_ptr<Context> &context)
{
    if (context->abilityConfig)
        openAbilitySwap(context);
    else if (!context->programAbility)
        openRoutineSwap(context);
    else
        openProgramSwap(context);
}

void ExerciseSwapFlow::openAbilitySwap(const std::shared_ptr<Context> &context)
{
    context->previousSelection = context->abilityConfig->selectedOptions.value_or(std::vector<std::string>{});
    const std::string key = context->abilityConfig->key.value_or("");
    std::vector<AbilityConfig> configs;
    if (auto *phases = context->program->workingPhases()) {
        for (size_t i = 0; i < phases->size(); ++i) {
            SchedulePhase &phase = (*phases)[i];
            // A phase without a group has nothing to swap in; it is left out and keeps its place by index.
            if (!phase.abilityConfig)
                continue;
            const AbilityConfig *config = configIn(phase, key);
            if (!config) {
                fail("Could not swap exercise: the ability " + key + " is not configured in every phase");
                return;
            }
            configs.push_back(*config);
            context->phaseIndexes.push_back(i);
        }
    }
    m_pages.openAbilitySwap(std::move(configs), context->equipment.value_or(std::vector<std::string>{}),
                            [this, context](std::vector<AbilityConfig> edited, std::vector<std::string> equipment) {
                                applyAbilitySwap(context, std::move(edited), std::move(equipment));
                            });
}

void ExerciseSwapFlow::applyAbilitySwap(const std::shared_ptr<Context> &context, std::vector<AbilityConfig> configs,
                                        std::vector<std::string> equipment)
{
    try {
        SequentialSchedule &program = *context->program;
        // The changes go onto copies: the cached program keeps its choice until the swap has succeeded.
        std::vector<SchedulePhase> phases = program.workingPhases() ? *program.workingPhases() : std::vector<SchedulePhase>{};
        std::optional<AbilityConfig> changed;
        for (size_t n = 0; n < configs.size() && n < context->phaseIndexes.size(); ++n) {
            SchedulePhase &phase = phases[context->phaseIndexes[n]];
            if (!phase.abilityConfig || !phase.abilityConfig->categories)
                continue;
            for (auto &category : *phase.abilityConfig->categories) {
                if (!category.abilities)
                    continue;
                for (auto &ability : *category.abilities) {
                    if (ability.key == configs[n].key) {
                        ability = configs[n];
                        changed = configs[n];
                    }
                }
            }
        }
        Json questionnaire = program.questionnaire.value_or(Json::object());
        if (!questionnaire.is_object())
            questionnaire = Json::object();
        if (!questionnaire.contains("equipment") || !questionnaire["equipment"].is_object())
            questionnaire["equipment"] = Json::object();
        questionnaire["equipment"]["equipment"] = equipment;

        auto commit = [context, phases, questionnaire]() mutable {
            SequentialSchedule &target = *context->program;
            if (auto *working = target.workingPhases())
                *working = std::move(phases);
            target.questionnaire = std::move(questionnaire);
            context->livePlayer().workoutPlayer().shouldUpdateProgram = true;
        };
        if (!changed) {
            commit();
            m_pages.closeSwapPage();
            return;
        }
        const std::vector<std::string> selection = changed->selectedOptions.value_or(std::vector<std::string>{});
        if (selection.empty()) {
            if (changed->isManuelSelection.value_or(false) &&
                context->emptyManual == EmptyManualSelection::removeAbility) {
                WorkoutPlayer &workoutPlayer = context->livePlayer().workoutPlayer();
                commit();
                removeAbilityExercisesFromWorkout(workoutPlayer, changed->key);
                m_pages.closeSwapPage();
                return;
            }
            m_pages.showErrorDialog(text("workout.belowExerciseOptions.invalidSelection"));
            return;
        }
        const std::string chosen = *chooseNewOption(selection, context->previousSelection);
        whenDone(
            this, m_services.getPreset(chosen),
            [this, context, chosen, commit](const std::shared_ptr<ExercisePreset> &preset) {
                if (!preset) {
                    fail("Could not swap exercise: the preset " + chosen + " was not found");
                    return;
                }
                swapThenCommit(context, *preset, commit);
            },
            [this](const std::exception &error) { fail(std::string("Could not swap exercise: ") + error.what()); });
    } catch (const std::exception &error) {
        fail(std::string("Could not swap exercise: ") + error.what());
    }
}

void ExerciseSwapFlow::openProgramSwap(const std::shared_ptr<Context> &context)
{
    const ProgramAbility &ability = *context->programAbility;
    const SchedulePhase *phase = context->phaseId ? context->program->getPhaseById(*context->phaseId) : nullptr;
    const std::optional<std::string> phaseId = phase ? phase->id : std::nullopt;
    const bool ownEntry = phaseId && ability.selectedOptions && json::entry(*ability.selectedOptions, *phaseId);
    const bool hasDefault = ability.selectedOptions && json::entry(*ability.selectedOptions, "default");
    // Without the workout's phase only a selection for every phase can be edited.
    if (!ownEntry && !phase && !hasDefault) {
        m_pages.showErrorDialog(text("workout.belowExerciseOptions.phaseNotFound"));
        return;
    }
    context->optionKey = ownEntry ? *phaseId : std::string("default");
    if (ability.selectedOptions)
        if (const auto *previous = json::entry(*ability.selectedOptions, context->optionKey))
            context->previousSelection = *previous;
    m_pages.openProgramSwap(ability, context->equipment.value_or(std::vector<std::string>{}), context->optionKey,
                            context->program,
                            [this, context](ProgramAbility edited, std::vector<std::string> equipment) {
                                applyProgramSwap(context, std::move(edited), std::move(equipment));
                            });
}

void ExerciseSwapFlow::applyProgramSwap(const std::shared_ptr<Context> &context, ProgramAbility ability,
                                        std::vector<std::string> equipment)
{
    try {
        SequentialSchedule &program = *context->program;
        std::optional<Json> questionnaire = program.questionnaire;
        // Only an equipment answer that exists is rewritten here.
        if (questionnaire && questionnaire->is_object() && questionnaire->contains("equipment") &&
            (*questionnaire)["equipment"].is_object())
            (*questionnaire)["equipment"]["equipment"] = equipment;
        std::optional<ProgramConfig> config = program.programConfig;
        if (config && config->categories)
            for (auto &category : *config->categories)
                if (category.abilities)
                    for (auto &entry : *category.abilities)
                        if (entry.key == ability.key)
                            entry = ability;

        std::vector<std::string> selection;
        if (ability.selectedOptions)
            if (const auto *chosen = json::entry(*ability.selectedOptions, context->optionKey))
                selection = *chosen;
        const auto chosen = chooseNewOption(selection, context->previousSelection);
        if (!chosen) {
            m_pages.showErrorDialog(text("workout.belowExerciseOptions.invalidSelection"));
            return;
        }
        const auto &options = ability.options.value_or(std::vector<ExercisePreset>{});
        const auto preset = std::find_if(options.begin(), options.end(),
                                         [&chosen](const ExercisePreset &option) { return option.id == *chosen; });
        if (preset == options.end()) {
            fail("Could not swap exercise: the option " + *chosen + " is not among the ability's options");
            return;
        }
        swapThenCommit(context, *preset, [context, questionnaire, config]() mutable {
            SequentialSchedule &target = *context->program;
            target.questionnaire = std::move(questionnaire);
            target.programConfig = std::move(config);
            context->livePlayer().workoutPlayer().shouldUpdateProgram = true;
        });
    } catch (const std::exception &error) {
        fail(std::string("Could not swap exercise: ") + error.what());
    }
}

void ExerciseSwapFlow::swapThenCommit(const std::shared_ptr<Context> &context, ExercisePreset preset,
                                      std::function<void()> commit)
{
    QFuture<void> swapped = failedOnThrow([&] { return context->livePlayer().swapExercise(BaseExerciseRoutine(), preset); });
    whenDone(
        this, swapped,
        [this, commit]() {
            commit();
            m_pages.closeSwapPage();
        },
        [this](const std::exception &error) { fail(std::string("Could not swap exercise: ") + error.what()); });
}

void ExerciseSwapFlow::openRoutineSwap(const std::shared_ptr<Context> &context)
{
    m_pages.openRoutineSwap(context->livePlayer().baseExercise(), context->equipment.value_or(std::vector<std::string>{}),
                            [this, context](BaseExerciseRoutine exercise, std::optional<ExercisePreset> preset,
                                            std::optional<std::string> scope) {
                                applyRoutineSwap(context, std::move(exercise), std::move(preset), std::move(scope));
                            });
}

void ExerciseSwapFlow::applyRoutineSwap(const std::shared_ptr<Context> &context, BaseExerciseRoutine exercise,
                                        std::optional<ExercisePreset> preset, std::optional<std::string> scope)
{
    try {
        BaseExercisePlayer &player = context->livePlayer();
        // The routine's entry is found by the running exercise's id, which the swap replaces.
        BaseExerciseRoutine oldExercise;
        oldExercise.id = player.baseExercise().id;
        // Applying a library preset asks the program for its prescription: the user waits under a spinner.
        QFuture<void> swapped = m_pages.showSpinnerWhile(player.swapExercise(exercise, preset));
        whenDone(
            this, swapped,
            [this, context, scope, oldExercise, exercise, preset]() {
                m_pages.closeSwapPage();
                if (scope == std::optional<std::string>("routine"))
                    saveIntoRoutine(context, oldExercise, exercise, preset);
            },
            [this](const std::exception &error) { fail(std::string("Could not swap exercise: ") + error.what()); });
    } catch (const std::exception &error) {
        fail(std::string("Could not swap exercise: ") + error.what());
    }
}

void ExerciseSwapFlow::saveIntoRoutine(const std::shared_ptr<Context> &context, const BaseExerciseRoutine &oldExercise,
                                       BaseExerciseRoutine exercise, std::optional<ExercisePreset> preset)
{
    BaseExercisePlayer *player = context->player;
    const std::optional<std::string> routineId = player ? player->workoutPlayer().workout.routineId : std::nullopt;
    if (!routineId)
        return;
    whenDone(
        this, m_services.getRoutine(*routineId),
        [this, oldExercise, exercise, preset](const std::shared_ptr<Routine> &routine) {
            if (!routine)
                return;
            const auto uid = m_services.signedInUid();
            // Another's routine (a coach's, the catalogue's) is not the user's to rewrite: the swap stays
            // in this workout.
            if (!uid || routine->creatorUid != uid) {
                m_pages.showSnackbar(text("workout.belowExerciseOptions.swapForThisWorkoutOnly"));
                return;
            }
            const std::string &id = oldExercise.id;
            auto *planned = dynamic_cast<BaseExerciseRoutine *>(
                routine->getExerciseFirstWhere([&id](const ExerciseRoutine &candidate) { return candidate.id == id; }));
            // The routine no longer plans the exercise: the swap stays in this workout.
            if (!planned)
                return;
            // A throw here would end in the discarded continuation's future, unseen: the search above also
            // finds exercises among a group's alternatives, which the routine's swap cannot replace.
            try {
                QFuture<void> replaced = swapExerciseOfRoutine(*routine, BaseExerciseRoutine(*planned), exercise, preset);
                replaced.waitForFinished(); // settled at once; rethrows "Exercise not found in routine"
            } catch (const std::exception &error) {
                fail(std::string("Could not save the swap: ") + error.what());
                return;
            }
            whenDone(
                this, m_services.editRoutine(routine), [](const std::shared_ptr<Routine> &) {},
                [this](const std::exception &error) { fail(std::string("Could not save the swap: ") + error.what()); });
        },
        [this](const std::exception &error) { fail(std::string("Could not save the swap: ") + error.what()); });
}

void ExerciseSwapFlow::swapSuperset(SupersetExercisePlayer &player, SupersetExerciseRoutine picked, bool forAllWorkouts)
{
    QPointer<SupersetExercisePlayer> running = &player;
    auto swap = [this, running, picked]() mutable {
        if (!running)
            return;
        try {
            running->swapExercise(picked);
            m_pages.closeSwapPage();
            m_pages.showSnackbar(text("workout.belowExerciseOptions.exerciseSwapped"));
        } catch (const std::exception &error) {
            log().severe(std::string("Error swapping superset exercise: ") + error.what());
            m_pages.showSnackbar(text("workout.belowExerciseOptions.errorSwappingExercise"));
        }
    };
    if (!forAllWorkouts) {
        swap();
        return;
    }
    const std::string programId = player.workoutPlayer().workout.programId.value_or(Schedule::kPersonalProgramId);
    const std::string runningId = player.exercise().id;
    whenDone(
        this, m_services.getScheduleStatus(programId),
        [running, runningId, picked, swap](const SchedulePtr &program) mutable {
            // A choice that cannot be saved leaves the program as it is; the block is still swapped.
            if (program && running && selectWarmupForAllWorkouts(*program, runningId, picked.id))
                running->workoutPlayer().shouldUpdateProgram = true;
            else
                log().severe("Error swapping superset exercise: the warm-up is not among the program's choices");
            swap();
        },
        [swap](const std::exception &error) mutable {
            log().severe(std::string("Error swapping superset exercise: ") + error.what());
            swap();
        });
}

void ExerciseSwapFlow::selectAlternative(SupersetExercisePlayer &player)
{
    QPointer<SupersetExercisePlayer> running = &player;
    const std::string programId = player.workoutPlayer().workout.programId.value_or(Schedule::kPersonalProgramId);
    whenDone(
        this, m_services.getScheduleStatus(programId),
        [this, running](const SchedulePtr &program) {
            if (!running)
                return;
            const std::string id = running->exercise().id;
            std::vector<SupersetExerciseRoutine> alternatives;
            if (program && program->warmupConfigs)
                for (const auto &config : *program->warmupConfigs) {
                    const auto &blocks = config.exercises.value_or(std::vector<SupersetExerciseRoutine>{});
                    if (std::any_of(blocks.begin(), blocks.end(),
                                    [&id](const SupersetExerciseRoutine &block) { return block.id == id; })) {
                        alternatives = blocks;
                        break;
                    }
                }
            // The page shows the running block as the current one among the candidates.
            std::optional<SupersetExerciseRoutine> block;
            try {
                block = SupersetExerciseRoutine::fromExerciseWorkout(running->supersetExercise());
            } catch (const std::exception &error) {
                return fail(std::string("Error swapping superset exercise: ") + error.what());
            }
            m_pages.openSupersetSwap(std::move(*block), std::move(alternatives),
                                     [this, running](SupersetExerciseRoutine picked, bool forAllWorkouts) {
                                         if (running)
                                             swapSuperset(*running, std::move(picked), forAllWorkouts);
                                     });
        },
        [this](const std::exception &error) { fail(std::string("Error swapping superset exercise: ") + error.what()); });
}

void ExerciseSwapFlow::fail(const std::string &message)
{
    log().severe(message);
    m_pages.showErrorDialog(QString::fromStdString(message));
}

} // namespace movara
