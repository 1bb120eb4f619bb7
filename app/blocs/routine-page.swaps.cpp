#include "blocs/routine-page.state.h"

#include "blocs/content-helpers.h"
#include "blocs/preset-cache.interface.h"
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

/// No cached presets: the preset handed in is applied as it is.
class SwapsNoPresets : public PresetCache {
public:
    QFuture<std::shared_ptr<ExercisePreset>> getPreset(const std::string &) override
    {
        return QtFuture::makeReadyFuture(std::shared_ptr<ExercisePreset>());
    }
    std::shared_ptr<ExercisePreset> getCachedPreset(const std::string &) const override { return nullptr; }
};

} // namespace

std::optional<ExerciseRoutineList> copiedExercises(const std::optional<ExerciseRoutineList> &exercises)
{
    if (!exercises)
        return std::nullopt;
    ExerciseRoutineList copies;
    for (const auto &exercise : *exercises) {
        const auto written = exerciseToJson(exercise.get());
        if (!written)
            continue;
        try {
            if (auto copy = exerciseFromJson(*written))
                copies.push_back(std::move(copy));
        } catch (const std::exception &) {
            // An alternative that cannot be read back is dropped.
        }
    }
    return copies;
}

QFuture<void> swapExerciseOfRoutine(Routine &routine, const BaseExerciseRoutine &oldExercise, BaseExerciseRoutine newExercise,
                                    const std::optional<ExercisePreset> &preset, const PresetCache *presets)
{
    try {
        // A copy: for a routine that is not adjustable the accessor's list is a cached copy that is dropped below.
        ExerciseRoutineList list = routine.exercises();
        SupersetExerciseRoutine *superset = nullptr;
        std::optional<size_t> position;
        for (auto &entry : list) {
            auto *candidate = entry.as<SupersetExerciseRoutine>();
            if (!candidate)
                continue;
            for (size_t i = 0; i < candidate->exercises.size(); ++i) {
                if (candidate->exercises[i] && candidate->exercises[i]->id == oldExercise.id) {
                    superset = candidate;
                    position = i;
                    break;
                }
            }
            if (superset)
                break;
        }
        if (!superset) {
            for (size_t i = 0; i < list.size(); ++i) {
                if (list[i] && list[i]->id == oldExercise.id) {
                    position = i;
                    break;
                }
            }
        }
        if (!position)
            throw std::runtime_error("Exercise not found in routine");

        if (preset) {
            static const SwapsNoPresets kNoPresets;
            newExercise = content::applyPresetSync(presets ? *presets : kNoPresets, newExercise, *preset);
            const auto &behavior = newExercise.behavior;
            const std::optional<std::string> repRange = behavior ? behavior->repRange : std::nullopt;
            const std::optional<std::string> metric = behavior ? behavior->repRangeMetric : std::nullopt;
            newExercise.id = preset->id + repRange.value_or("-");
            newExercise.exerciseStatusId =
                preset->exerciseStatusId.value_or("null") + "-" + repRange.value_or("null") + metric.value_or("null");
            newExercise.sets = oldExercise.sets;
            newExercise.minSets = oldExercise.minSets;
            newExercise.maxSets = oldExercise.maxSets;
            newExercise.behavior = oldExercise.behavior;
            ExerciseTimings timings;
            if (preset->exerciseTimings) {
                timings.holdDown = preset->exerciseTimings->holdDown;
                timings.positives = preset->exerciseTimings->positives;
                timings.hold = preset->exerciseTimings->hold;
                timings.negatives = preset->exerciseTimings->negatives;
            }
            if (oldExercise.exerciseTimings)
                timings.rest = oldExercise.exerciseTimings->rest;
            newExercise.exerciseTimings = timings;
        }
        newExercise.alternativeExercises = copiedExercises(oldExercise.alternativeExercises);

        if (superset)
            superset->exercises[*position] = std::move(newExercise);
        else
            list[*position] = std::move(newExercise);
        routine.clearExercisesCopy();
        routine.storedExercises = std::move(list);
        return QtFuture::makeReadyFuture();
    } catch (...) {
        return QtFuture::makeExceptionalFuture(std::current_exception());
    }
}

bool RoutinePageState::createdBySignedInUser() const
{
    const auto uid = m_services.signedInUid();
    return m_routine && m_routine->creatorUid && uid && *m_routine->creatorUid == *uid;
}

AbilityConfig *RoutinePageState::abilityConfigFor(const BaseExerciseRoutine &exercise) const
{
    if (!m_program || !m_routine)
        return nullptr;
    auto *phases = m_program->workingPhases();
    if (!phases)
        return nullptr;
    const std::string &routineId = m_routine->id;
    const auto phase = std::find_if(phases->begin(), phases->end(), [&routineId](const SchedulePhase &candidate) {
        return std::any_of(candidate.schedule.begin(), candidate.schedule.end(),
                           [&routineId](const ScheduleEntry &day) { return day.routineId == routineId; });
    });
    if (phase == phases->end() || !phase->abilityConfig || !phase->abilityConfig->categories)
        return nullptr;
    for (auto &category : *phase->abilityConfig->categories) {
        if (!category.abilities)
            continue;
        for (auto &ability : *category.abilities)
            if (exercise.mainAbility && ability.key == exercise.mainAbility)
                return &ability;
    }
    log().severe("Ability not found in abilityConfig");
    return nullptr;
}

std::optional<AbilityConfig> RoutinePageState::getAbilityConfigForExercise(const BaseExerciseRoutine &exercise) const
{
    if (const AbilityConfig *config = abilityConfigFor(exercise))
        return *config;
    return std::nullopt;
}

std::optional<ProgramAbility> RoutinePageState::getProgramAbilityForExercise(const BaseExerciseRoutine &exercise) const
{
    if (!m_program || !m_program->programConfig)
        return std::nullopt;
    for (const auto &category : m_program->programConfig->categories.value_or(std::vector<ProgramAbilityCategory>{}))
        for (const auto &ability : category.abilities.value_or(std::vector<ProgramAbility>{}))
            if (exercise.mainAbility && ability.key == exercise.mainAbility)
                return ability;
    log().severe("Ability not found in abilityConfig");
    return std::nullopt;
}

QFuture<bool> RoutinePageState::handleMissingEquipment(const BaseExerciseRoutine &newExercise)
{
    if (!newExercise.equipment)
        return QtFuture::makeReadyFuture(true);
    SchedulePtr schedule = m_programPageState && m_programPageState->schedule() ? m_programPageState->schedule() : m_program;
    Json *questionnaire = schedule && schedule->questionnaire ? &*schedule->questionnaire : m_services.userQuestionnaire();
    if (!questionnaire)
        return QtFuture::makeReadyFuture(true);
    const auto available = m_services.getEquipment(*questionnaire);
    std::vector<std::string> missing;
    for (const auto &name : *newExercise.equipment)
        if (!available || std::find(available->begin(), available->end(), name) == available->end())
            missing.push_back(name);
    if (missing.empty())
        return QtFuture::makeReadyFuture(true);
    std::string names;
    for (const auto &name : missing)
        names += (names.empty() ? "" : ", ") + name;
    PageDialog dialog{services::text("workout.missingEquipmentTitle"),
                      services::text("workout.missingEquipmentMessage", {{"equipments", names}}),
                      {{services::text("app.general.cancel"), 0, PageDialogAction::Style::plain},
                       {services::text("app.general.continueText"), 1, PageDialogAction::Style::primaryText}},
                      std::nullopt};
    // The schedule is held so that the answers stay valid while the dialog is open.
    return m_services.ui->showDialog(dialog).then([schedule, questionnaire, missing](const std::optional<int> &answer) {
        if (answer != std::optional<int>(1))
            return false;
        // Changed in memory only: the answers reach the back end with the next rebuild of the program.
        if (questionnaire->is_object() && questionnaire->contains("equipment") && (*questionnaire)["equipment"].is_object()) {
            Json &list = (*questionnaire)["equipment"]["equipment"];
            if (!list.is_array())
                list = Json::array();
            for (const auto &name : missing)
                list.push_back(name);
        }
        return true;
    });
}

QFuture<void> RoutinePageState::swapInScope(const BaseExerciseRoutine &oldExercise, const BaseExerciseRoutine &newExercise,
                                            const std::optional<ExercisePreset> &preset, const std::string &scope)
{
    if (scope == "program") {
        if (m_program && m_program->exercisePreferenceStatus) {
            if (auto &statuses = m_program->exercisePreferenceStatus->statuses)
                for (auto &[key, preference] : *statuses)
                    if (oldExercise.abilityKey && key == *oldExercise.abilityKey)
                        preference.selectedOption = newExercise.presetId;
            ScheduleAdjustment adjustment;
            adjustment.exercisePreferenceStatus = m_program->exercisePreferenceStatus;
            return adjustSchedule(std::move(adjustment));
        }
        AbilityConfig *config = abilityConfigFor(oldExercise);
        if (!config)
            throw std::runtime_error("Ability not found in abilityConfig");
        const std::string wanted = newExercise.presetId.value_or(newExercise.id);
        const auto &options = config->options.value_or(std::vector<ExercisePreset>{});
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&wanted](const ExercisePreset &candidate) { return candidate.id == wanted; });
        if (option == options.end())
            throw std::runtime_error("Option not found in abilityConfig");
        auto &selected = config->selectedOptions;
        if (!selected)
            selected.emplace();
        selected->push_back(option->id);
        const std::string removed = oldExercise.presetId.value_or(oldExercise.id);
        selected->erase(std::remove(selected->begin(), selected->end(), removed), selected->end());
        config->isManuelSelection = true;
        return adjustSchedule();
    }

    const int spinner = m_services.ui->showSpinner("");
    QFuture<void> swapped = swapExerciseOfRoutine(*m_routine, oldExercise, newExercise, preset);
    m_services.ui->closeSpinner(spinner);
    swapped.waitForFinished(); // settled at once; rethrows its failure
    if (scope == "workout")
        return swapped;
    if (createdBySignedInUser())
        return m_services.editRoutine(m_routine).then([](const RoutinePtr &) {});
    PageDialog alert{services::text("routine.swapSessionOnlyTitle"), services::text("routine.swapSessionOnlyDescription"),
                     {{services::text("app.general.okay"), 0, PageDialogAction::Style::primaryAccent}},
                     std::nullopt};
    return m_services.ui->showDialog(alert).then([](const std::optional<int> &) {});
}

QFuture<void> RoutinePageState::swapExercise(const BaseExerciseRoutine &oldExercise, const BaseExerciseRoutine &newExercise,
                                             const std::optional<ExercisePreset> &preset, const std::optional<std::string> &scope)
{
    if (!m_routine || m_routine->isSkeleton)
        return QtFuture::makeReadyFuture();
    auto promise = startedPromise<void>();
    const auto fail = [this, promise](const std::exception &error) {
        m_services.reportCaughtException("Error in swapExercise", error.what(), true);
        log().severe(std::string("Error in swapExercise: ") + error.what());
        m_services.ui->closeTop();
        m_services.ui->showErrorDialog(error.what(), "");
        promise->finish();
    };
    const BaseExerciseRoutine oldCopy = oldExercise;
    const BaseExerciseRoutine newCopy = newExercise;
    const std::string chosenScope = scope.value_or("routine");
    whenDone(this, futureOf([&] { return handleMissingEquipment(newExercise); }),
             [this, promise, fail, oldCopy, newCopy, preset, chosenScope](bool goOn) {
                 if (!goOn) {
                     promise->finish(); // the swap page stays open
                     return;
                 }
                 whenDone(this, futureOf([&] { return swapInScope(oldCopy, newCopy, preset, chosenScope); }),
                          [this, promise] {
                              m_services.ui->closeTop();
                              promise->finish();
                          },
                          fail);
             },
             fail);
    return promise->future();
}

QFuture<void> RoutinePageState::swapSupersetExercise(const SupersetExerciseRoutine &oldSuperset,
                                                     const SupersetExerciseRoutine &newSuperset)
{
    if (!m_routine || m_routine->isSkeleton || oldSuperset.id == newSuperset.id || !m_routine->storedExercises)
        return QtFuture::makeReadyFuture();
    const auto &stored = *m_routine->storedExercises;
    const auto at = std::find_if(stored.begin(), stored.end(),
                                 [&oldSuperset](const ValuePtr<ExerciseRoutine> &entry) { return entry && entry->id == oldSuperset.id; });
    if (at == stored.end())
        return QtFuture::makeReadyFuture();
    SupersetExerciseRoutine replacement = newSuperset;
    replacement.alternativeExercises = copiedExercises(oldSuperset.alternativeExercises);
    m_routine->replaceExercise(static_cast<size_t>(at - stored.begin()), std::move(replacement));
    m_routine->clearExercisesCopy();
    if (!createdBySignedInUser()) {
        notify();
        return QtFuture::makeReadyFuture();
    }
    return thenFor<void>(this, futureOf([this] { return m_services.editRoutine(m_routine); }),
                         [this](const RoutinePtr &) { notify(); });
}

} // namespace movara
