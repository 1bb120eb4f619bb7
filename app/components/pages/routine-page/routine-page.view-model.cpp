#include "components/pages/routine-page/routine-page.view-model.h"

#include <utility>

#include "components/shared/layout/breakpoints.h"
#include "models/schedule/schedule.model.h"
#include "models/services/model-services.h"
#include "components/pages/ai-assistant-page/assistant-page-context.h"
#include "components/pages/routine-page/routine-meta.h"
#include "components/pages/routine-page/routine-exercises/warmup-exercise-preview.h"
#include "components/pages/routine-page/swap-exercise/swap-aware-routine-page-ui.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

namespace movara {

namespace {

QString routinePageText(std::string_view key)
{
    return QString::fromStdString(services::text(key));
}

QVariantMap routinePageMenuEntry(const char *key, const QString &text, const char *icon, bool enabled)
{
    return {{QStringLiteral("key"), QString::fromLatin1(key)},
            {QStringLiteral("text"), text},
            {QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("enabled"), enabled}};
}

/// A promise for lastAction, settled by whichever way the action ends.
std::shared_ptr<QPromise<void>> routinePageAction(QFuture<void> &lastAction)
{
    auto promise = startedPromise<void>();
    lastAction = promise->future();
    return promise;
}

} // namespace

RoutinePageViewModel::RoutinePageViewModel(Services services, Inputs inputs, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_inputs(std::move(inputs)), m_handedState(m_inputs.routinePageState),
      m_exercises(new RoutineExerciseListModel(this)), m_viewActions(new ExerciseViewActions(this)),
      m_snackbars(new SnackbarHost(this))
{
    m_viewActions->setStack(m_services.dialogs);
    IRoutinePageProgramPage *programPage = m_inputs.programPageState;
    std::optional<ScheduleEntry> day = m_inputs.selectedScheduleEntry;
    if (!day && programPage)
        day = programPage->selectedScheduleEntry();
    const auto programPageScheduleId = [](IProgramPageState *page) -> std::optional<std::string> {
        if (!page || !page->schedule())
            return std::nullopt;
        return page->schedule()->id;
    };

    RoutinePageState::Options options;
    if (RoutinePageState *handed = m_inputs.routinePageState) {
        options.routine = handed->routine();
        if (handed->routine())
            options.routineId = handed->routine()->id;
        options.selectedScheduleEntry = handed->selectedScheduleEntry() ? handed->selectedScheduleEntry() : day;
        options.scheduleId = programPageScheduleId(handed->programPageState());
        if (!options.scheduleId && handed->selectedScheduleEntry())
            options.scheduleId = handed->selectedScheduleEntry()->scheduleId;
        if (!options.scheduleId && day)
            options.scheduleId = day->scheduleId;
        options.programPageState = handed->programPageState();
    } else {
        options.routine = m_inputs.routine;
        options.routineId = m_inputs.routineId;
        options.scheduleId = programPageScheduleId(programPage);
        if (!options.scheduleId && day)
            options.scheduleId = day->scheduleId;
        options.selectedScheduleEntry = day;
        options.programPageState = programPage;
    }
    // The state announces the program and the statuses, not the routine it found (or did not find): the page
    // looks again once loading is done.
    QPointer<RoutinePageViewModel> self(this);
    options.fetchedRoutineCallback = [self](const RoutinePtr &) {
        if (!self)
            return;
        self->refresh();
        if (!self->m_inputs.onLoaded)
            return;
        // Queued: a routine given in memory settles while the state is still being made.
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (self && self->m_inputs.onLoaded)
                    std::exchange(self->m_inputs.onLoaded, {})(*self);
            },
            Qt::QueuedConnection);
    };
    RoutinePageState::Services stateServices = m_services.state;
    if (stateServices.ui) {
        m_swapAwareUi = std::make_unique<SwapAwareRoutinePageUi>(stateServices.ui, [self] { return self && self->closeSwapPage(); });
        stateServices.ui = m_swapAwareUi.get();
    }
    m_state = std::make_unique<RoutinePageState>(std::move(stateServices), std::move(options));
    connect(m_state.get(), &RoutinePageState::changed, this, &RoutinePageViewModel::refresh);
    m_adjustmentOptions = new RoutineAdjustmentOptionsViewModel(*m_state, m_swapAwareUi ? m_swapAwareUi.get() : m_services.state.ui,
                                                                m_services.openProgramSettings, this);

    AssistantPageContext::Parts assistant;
    assistant.provider = [self] {
        return QtFuture::makeReadyFuture(self ? self->assistantContext().toStdString() : std::string());
    };
    assistant.handler = [self](ChatMessage &message) {
        if (self)
            self->onAssistantMessage(message);
    };
    assistant.label = [self] { return self ? self->assistantLabel() : QString(); };
    m_assistantPageContext = new AssistantPageContext(std::move(assistant), this);
    if (m_services.assistant)
        m_services.assistant->ensureAssistant(kAssistantId, services::text("app.aiAssistant.routineWelcome"),
                                              [](const functions::AssistantRequest &request) { return functions::callRoutineAIAssistant(request); });
    refresh();
}

RoutinePageViewModel::~RoutinePageViewModel()
{
    m_state->dispose();
}

void RoutinePageViewModel::refresh()
{
    // A routine given in memory is settled while the state is still being made; the constructor looks then.
    if (!m_state)
        return;
    m_exercises->setRoutine(routine());
    // The map keeps its filter and selection for as long as the same routine is shown. The state fills the
    // shown routine's exercises in place after it first shows them (their presets, the user's statuses), so a
    // map made before that is made again once its muscles differ.
    if (routine() != m_anatomyRoutine || (routine() && m_routineAnatomy && !m_routineAnatomy->drawsMusclesOf(*routine()))) {
        if (m_routineAnatomy)
            m_routineAnatomy->deleteLater();
        m_anatomyRoutine = routine();
        m_routineAnatomy = routine() ? new RoutineAnatomyViewModel(*routine(), this) : nullptr;
    }
    loadAuthor();
    emit contentChanged();
}

void RoutinePageViewModel::loadAuthor()
{
    const RoutinePtr &shown = routine();
    std::optional<std::string> uid;
    if (shown && !shown->isSkeleton && shown->creatorUid && shown->creatorUid != m_services.state.signedInUid())
        uid = shown->creatorUid;
    if (uid == m_authorUid)
        return;
    m_authorUid = uid;
    if (m_author) {
        m_author.reset();
        emit authorChanged();
    }
    if (!uid || !m_services.getUser)
        return;
    whenDone(this, futureOf([&] { return m_services.getUser(uid); }),
             [this, uid](const std::optional<User> &user) {
                 // An answer for an author the page no longer shows is dropped.
                 if (uid != m_authorUid || !user)
                     return;
                 m_author = user;
                 emit authorChanged();
             },
             [](const std::exception &error) { log().warning(std::string("The routine's author was not loaded: ") + error.what()); });
}

QString RoutinePageViewModel::title() const
{
    return routine() ? QString::fromStdString(routine()->localizedName()) : QString();
}

QString RoutinePageViewModel::thumbnailUrl() const
{
    if (!routine())
        return {};
    return QString::fromStdString(routine()->thumbnail().value_or(""));
}

bool RoutinePageViewModel::showsAdjustmentOptions() const
{
    const RoutinePtr &shown = routine();
    const std::optional<ScheduleEntry> &day = m_state->selectedScheduleEntry();
    return shown && shown->programId && shown->isAdjustable != false && shown->isOffDay != true && day
           && day->isOffDay != true;
}

bool RoutinePageViewModel::isGeneratedProgramRoutine() const
{
    return routine() && routine()->isGeneratedRoutine == true && routine()->programId.has_value();
}

bool RoutinePageViewModel::showSwap() const
{
    IRoutinePageProgramPage *page = m_inputs.programPageState;
    if (!m_inputs.isCompact || !page || !page->isReorderMode())
        return false;
    const SchedulePtr program = page->schedule();
    return !(program && program->isPersonalProgram());
}

QVariantList RoutinePageViewModel::menuEntries() const
{
    QVariantList entries;
    const auto &day = m_state->selectedScheduleEntry();
    const bool completed = day && day->workoutId.has_value() && day->isMissed != true &&
                           day->workoutId != std::optional<std::string>(ScheduleEntry::kMissed);
    entries.append(completed ? routinePageMenuEntry("mark_completed", routinePageText("routine.workoutMissedMarkUncompleted"),
                                                    "check_box_outline_blank", true)
                             : routinePageMenuEntry("mark_completed", routinePageText("routine.workoutMissedMarkCompleted"),
                                                    "check", true));
    const SchedulePtr &program = m_state->program();
    const bool personal = program && program->id == std::optional<std::string>(Schedule::kPersonalProgramId);
    if (!personal) {
        entries.append(routinePageMenuEntry("edit", routinePageText("app.general.edit"), "edit", canEdit()));
        entries.append(routinePageMenuEntry("remove", routinePageText("app.general.remove"), "close", true));
    }
    entries.append(routinePageMenuEntry("fullscreen", routinePageText("routine.openWorkout"), "fullscreen", true));
    return entries;
}

QString RoutinePageViewModel::overline() const
{
    return routine() ? routineOverline(*routine()) : QString();
}

QVariantList RoutinePageViewModel::chips() const
{
    return routine() ? routineMetaChipList(*routine(), RoutineMetaSwitches::routinePage()) : QVariantList();
}

QString RoutinePageViewModel::descriptionText() const
{
    return routine() ? routineDescriptionText(*routine()) : QString();
}

QString RoutinePageViewModel::authorName() const
{
    if (!m_author)
        return {};
    return QString::fromStdString(m_author->username.value_or(" - "));
}

QString RoutinePageViewModel::authorImageUrl() const
{
    return m_author ? QString::fromStdString(m_author->userImageUrl.value_or("")) : QString();
}

QString RoutinePageViewModel::libraryText() const
{
    return m_savedInLibrary ? QStringLiteral("Workout saved to library") : QStringLiteral("Workout not saved in library");
}

QString RoutinePageViewModel::libraryActionText() const
{
    return m_savedInLibrary ? QStringLiteral("Remove") : QStringLiteral("Save");
}

QString RoutinePageViewModel::libraryActionIcon() const
{
    return m_savedInLibrary ? QStringLiteral("close") : QStringLiteral("save");
}

QString RoutinePageViewModel::programTitle() const
{
    const SchedulePtr &program = m_state->program();
    return program ? QString::fromStdString(program->title.value_or("")) : QString();
}

QStringList RoutinePageViewModel::muscleGroups() const
{
    QStringList groups;
    if (!routine())
        return groups;
    Routine &shown = *routine();
    for (const auto &list : {shown.getAllPrimaryMuscleGroups(), shown.getAllSecondaryMuscleGroups(),
                             shown.getAllPrimaryStretchedMuscleGroups(), shown.getAllSecondaryStretchedMuscleGroups()})
        for (const auto &group : list)
            if (!groups.contains(QString::fromStdString(group)))
                groups.append(QString::fromStdString(group));
    return groups;
}

namespace {

QStringList routineMuscleGroupsOf(const std::vector<std::string> &groups)
{
    QStringList list;
    for (const std::string &group : groups)
        list.append(QString::fromStdString(group));
    return list;
}

} // namespace

QStringList RoutinePageViewModel::primaryMuscleGroups() const
{
    return routine() ? routineMuscleGroupsOf(routine()->getAllPrimaryMuscleGroups()) : QStringList();
}

QStringList RoutinePageViewModel::secondaryMuscleGroups() const
{
    return routine() ? routineMuscleGroupsOf(routine()->getAllSecondaryMuscleGroups()) : QStringList();
}

QStringList RoutinePageViewModel::primaryStretchedMuscleGroups() const
{
    return routine() ? routineMuscleGroupsOf(routine()->getAllPrimaryStretchedMuscleGroups()) : QStringList();
}

QStringList RoutinePageViewModel::secondaryStretchedMuscleGroups() const
{
    return routine() ? routineMuscleGroupsOf(routine()->getAllSecondaryStretchedMuscleGroups()) : QStringList();
}

QStringList RoutinePageViewModel::equipment() const
{
    QStringList keys;
    if (routine())
        for (const auto &key : routine()->requiredEquipment())
            keys.append(QString::fromStdString(key));
    return keys;
}

QString RoutinePageViewModel::assistantLabel() const
{
    return QStringLiteral("Context aware of routine ") + title();
}

bool RoutinePageViewModel::usesCollapsingHeader(double windowWidth)
{
    return breakpoints::isMediumScreen(windowWidth);
}

bool RoutinePageViewModel::usesSideColumn(double bodyWidth)
{
    return !breakpoints::isSmallWidget(bodyWidth);
}

void RoutinePageViewModel::start()
{
    auto promise = routinePageAction(m_lastAction);
    const auto run = [this, promise] {
        whenDone(this, futureOf([this] { return m_state->onStartWorkout(); }), [promise] { promise->finish(); },
                 [promise](const std::exception &error) {
                     log().severe(std::string("The workout did not start: ") + error.what());
                     promise->finish();
                 });
    };
    IProgramPageState *programPage = m_state->programPageState();
    auto *confirming = dynamic_cast<IRoutinePageProgramPage *>(programPage);
    if (!confirming) {
        run();
        return;
    }
    whenDone(this, futureOf([confirming] { return confirming->confirmUnsavedChangesBeforeStartWorkout(); }),
             [promise, run](bool go) {
                 if (go)
                     run();
                 else
                     promise->finish();
             },
             [promise](const std::exception &error) {
                 log().severe(std::string("The program's changes were not settled: ") + error.what());
                 promise->finish();
             });
}

void RoutinePageViewModel::edit()
{
    runEdit(false);
}

void RoutinePageViewModel::runEdit(bool fromMenu)
{
    auto promise = routinePageAction(m_lastAction);
    const auto failed = [promise](const std::exception &error) {
        log().severe(std::string("Editing the routine failed: ") + error.what());
        promise->finish();
    };
    if (m_inputs.onEdit) {
        whenDone(this, futureOf([this] { return m_inputs.onEdit(); }),
                 [this, promise](const RoutinePtr &edited) {
                     if (edited)
                         setRoutineEverywhere(edited);
                     promise->finish();
                 },
                 failed);
        return;
    }
    const RoutinePtr current = routine();
    if (fromMenu || !current || !m_services.openRoutineEditor) {
        promise->finish();
        return;
    }
    const std::string id = current->id;
    whenDone(this, futureOf([&] { return m_services.openRoutineEditor(current); }),
             [this, promise, id, failed](const RoutinePtr &edited) {
                 if (edited) {
                     setRoutineEverywhere(edited);
                     promise->finish();
                     return;
                 }
                 // Closed without a routine: when it no longer exists, it was deleted in the editor.
                 whenDone(this, futureOf([&] { return m_services.getRoutine(id, false); }),
                          [this, promise](const RoutinePtr &found) {
                              if (!found && m_services.closePage)
                                  m_services.closePage();
                              promise->finish();
                          },
                          failed);
             },
             failed);
}

void RoutinePageViewModel::setRoutineEverywhere(const RoutinePtr &routine)
{
    m_state->setRoutine(routine);
    if (m_handedState)
        m_handedState->setRoutine(routine);
}

void RoutinePageViewModel::markCompleted()
{
    m_state->markCompleted();
}

void RoutinePageViewModel::menuAction(const QString &key)
{
    if (key == QLatin1String("mark_completed")) {
        markCompleted();
    } else if (key == QLatin1String("edit")) {
        runEdit(true);
    } else if (key == QLatin1String("remove")) {
        if (m_inputs.onClear)
            m_inputs.onClear();
    } else if (key == QLatin1String("fullscreen")) {
        if (m_services.openFullPage)
            m_services.openFullPage(*m_state);
        // The day's sheet stands over every page and would cover the page opened from it, which has taken over
        // the routine and the day by now.
        if (m_inputs.isCompact)
            closePreview();
    }
}

void RoutinePageViewModel::swap()
{
    IRoutinePageProgramPage *page = m_inputs.programPageState;
    if (!page)
        return;
    auto promise = routinePageAction(m_lastAction);
    const auto close = [this, promise] {
        closePreview();
        promise->finish();
    };
    whenDone(this, futureOf([page] { return page->onScheduleRoutine(); }), close, [close](const std::exception &error) {
        log().severe(std::string("Scheduling the routine failed: ") + error.what());
        close();
    });
}

void RoutinePageViewModel::closePreview()
{
    if (m_services.closePage)
        m_services.closePage();
}

void RoutinePageViewModel::findOtherWorkouts()
{
    if (m_services.openRoutineList)
        m_services.openRoutineList();
}

void RoutinePageViewModel::openDayLog()
{
    const FinishedWorkoutStatusBadge badge = dayBadge();
    if (badge.opensLog && m_services.openWorkoutLog)
        m_services.openWorkoutLog(badge.workoutId.toStdString());
}

void RoutinePageViewModel::setSavedInLibrary(bool saved)
{
    if (m_savedInLibrary == saved)
        return;
    m_savedInLibrary = saved;
    emit libraryChanged();
}

void RoutinePageViewModel::failLibrary(const char *message, const std::exception &error)
{
    if (m_services.state.reportCaughtException)
        m_services.state.reportCaughtException(message, error.what(), false);
    log().severe(std::string(message) + ": " + error.what());
    if (m_services.state.ui)
        m_services.state.ui->showErrorDialog(error.what(), "");
}

void RoutinePageViewModel::toggleLibrary()
{
    const RoutinePtr current = routine();
    if (!current)
        return;
    auto promise = routinePageAction(m_lastAction);
    if (m_savedInLibrary) {
        const std::string id = current->id;
        whenDone(this, futureOf([&] { return m_services.deleteRoutine(id); }),
                 [this, promise] {
                     setSavedInLibrary(false);
                     promise->finish();
                 },
                 [this, promise](const std::exception &error) {
                     failLibrary("Error deleting routine", error);
                     promise->finish();
                 });
        return;
    }
    whenDone(this, futureOf([&] { return m_services.saveRoutine(current); }),
             [this, promise](const RoutinePtr &) {
                 setSavedInLibrary(true);
                 promise->finish();
             },
             [this, promise](const std::exception &error) {
                 failLibrary("Error saving routine", error);
                 promise->finish();
             });
}

int RoutinePageViewModel::kindOf(const ExerciseHandle &exercise) const
{
    const ExerciseRoutine *plan = exercise.plan();
    return plan ? RoutineExerciseListModel::kindOf(*plan) : RoutineExerciseListModel::NotImplemented;
}

BaseExercisePreviewRules RoutinePageViewModel::previewRules(const ExerciseHandle &exercise, bool showEvolutions) const
{
    auto *plain = dynamic_cast<BaseExerciseRoutine *>(exercise.plan());
    if (!plain)
        return {};
    // Exercises that an ability governs are swapped through their ability preview, not replaced.
    const bool governed = m_state->getProgramAbilityForExercise(*plain).has_value() ||
                          m_state->getAbilityConfigForExercise(*plain).has_value();
    return BaseExercisePreviewRules::of(*plain, showEvolutions, governed);
}

BaseExerciseRoutine *RoutinePageViewModel::ownPlainExercise(const ExerciseHandle &exercise) const
{
    const RoutinePtr &shown = routine();
    const ExerciseRoutine *shownCopy = exercise.plan();
    if (!shown || !shownCopy)
        return nullptr;
    const std::string id = shownCopy->id;
    return dynamic_cast<BaseExerciseRoutine *>(
        shown->getExerciseFirstWhere([&id](const ExerciseRoutine &candidate) { return candidate.id == id; }));
}

void RoutinePageViewModel::toggleIncluded(const ExerciseHandle &exercise)
{
    BaseExerciseRoutine *own = ownPlainExercise(exercise);
    if (!own)
        return;
    movara::toggleIncluded(*own);
    routine()->clearExercisesCopy();
    m_state->notify();
}

ExerciseVideoLook RoutinePageViewModel::previewVideo(const ExerciseHandle &exercise) const
{
    auto *plain = dynamic_cast<BaseExerciseRoutine *>(exercise.plan());
    return plain ? ExerciseVideoLook::of(plain->getPreset()) : ExerciseVideoLook();
}

void RoutinePageViewModel::openProgressionSelection(const ExerciseHandle &exercise)
{
    BaseExerciseRoutine *own = ownPlainExercise(exercise);
    if (!own || m_progressionPage)
        return;
    ProgressionSelectionPageViewModel::Services pageServices;
    if (IRoutinePageUi *ui = m_services.state.ui) {
        pageServices.ask = [ui](const QString &title, const QString &message) {
            PageDialog dialog{title.toStdString(),
                              message.toStdString(),
                              {{services::text("app.general.cancel"), 0, PageDialogAction::Style::plain},
                               {services::text("workout.progressionSelection.selectNewProgression"), 1,
                                PageDialogAction::Style::primaryAccent}},
                              std::nullopt};
            return ui->showDialog(dialog).then([](const std::optional<int> &button) -> std::optional<bool> {
                if (!button)
                    return std::nullopt;
                return *button == 1;
            });
        };
    }
    pageServices.close = [this] { closeProgressionSelection(); };
    m_progressionPage = new ProgressionSelectionPageViewModel(ProgressionSelectionPageViewModel::Exercise::of(*own), true,
                                                              std::move(pageServices), this);
    emit progressionPageChanged();
}

void RoutinePageViewModel::closeProgressionSelection()
{
    if (!m_progressionPage)
        return;
    m_progressionPage->deleteLater();
    m_progressionPage = nullptr;
    emit progressionPageChanged();
    if (routine())
        routine()->clearExercisesCopy();
    m_state->notify();
}

void RoutinePageViewModel::openReplaceExercise(const ExerciseHandle &exercise)
{
    BaseExerciseRoutine *own = ownPlainExercise(exercise);
    IRoutinePageUi *ui = m_services.state.ui;
    if (!own || !ui || m_swapExercisePage || m_swapSupersetPage)
        return;
    SwapExerciseRoutinePageViewModel::Services swap = m_services.swap;
    swap.showDialog = [ui](const PageDialog &dialog) { return ui->showDialog(dialog); };
    const BaseExerciseRoutine old = *own;
    swap.onSwap = [this, old](const BaseExerciseRoutine &replacement, const ExercisePreset &preset,
                              const std::optional<std::string> &scope) {
        // The state writes the swap and closes this page once it is done; the list then shows the new exercise.
        m_lastAction = m_state->swapExercise(old, replacement, preset, scope);
        whenDone(this, m_lastAction, [this] { showChangedExercises(); }, [](const std::exception &) {});
    };
    swap.reportFailure = [ui, report = m_services.state.reportCaughtException](const std::string &message,
                                                                                const std::string &error) {
        log().severe(message + ": " + error);
        if (report)
            report(message, error, true);
        ui->showErrorDialog(error, "");
    };
    SwapExerciseRoutinePageViewModel::Inputs inputs;
    inputs.exercise = SwapExerciseRoutinePageViewModel::Exercise::of(*own);
    if (const auto equipment = programEquipment(m_state->program().get()))
        inputs.equipment = std::make_shared<std::vector<std::string>>(*equipment);
    m_swapExercisePage = new SwapExerciseRoutinePageViewModel(std::move(swap), std::move(inputs), this);
    emit swapPageChanged();
}

namespace {

/// The warm-up block of the handle with the blocks among its alternatives; null for any other entry.
const SupersetExerciseRoutine *swappableWarmup(const ExerciseHandle &exercise)
{
    const auto *block = dynamic_cast<const SupersetExerciseRoutine *>(exercise.plan());
    if (!block || !block->alternativeExercises)
        return nullptr;
    for (const auto &alternative : *block->alternativeExercises)
        if (dynamic_cast<const SupersetExerciseRoutine *>(alternative.get()))
            return block;
    return nullptr;
}

} // namespace

bool RoutinePageViewModel::canSwapSuperset(const ExerciseHandle &exercise) const
{
    return swappableWarmup(exercise) != nullptr;
}

void RoutinePageViewModel::openSupersetSwap(const ExerciseHandle &exercise)
{
    const SupersetExerciseRoutine *block = swappableWarmup(exercise);
    if (!block || m_swapExercisePage || m_swapSupersetPage)
        return;
    const SupersetExerciseRoutine old = *block;
    m_swapSupersetPage = new SwapSupersetExercisePageViewModel(
        old,
        // Opened without candidates, the page never offers "in all future workouts" and the swap changes
        // this routine only; the running workout's opener gives candidates and acts on that answer.
        [this, old](const SupersetExerciseRoutine &chosen, bool /*replaceInAllWorkouts*/) {
            try {
                m_lastAction = m_state->swapSupersetExercise(old, chosen);
                // The swap runs on after the page closes; its own failures are the state's to tell.
                whenDone(this, m_lastAction, [this] { showChangedExercises(); }, [](const std::exception &) {});
                closeSwapPage();
                m_snackbars->showSuccess(routinePageText("routine.warmupConfig.exerciseSwapped"));
            } catch (const std::exception &error) {
                m_services.state.reportCaughtException("Error swapping exercise", error.what(), false);
                m_snackbars->showError(routinePageText("routine.warmupConfig.errorSwappingExercise"));
            }
        },
        std::nullopt, this);
    connect(m_swapSupersetPage, &SwapSupersetExercisePageViewModel::closed, this, &RoutinePageViewModel::leaveSwapSupersetPage);
    emit swapPageChanged();
}

AbilityOptionPreviewLook RoutinePageViewModel::abilityPreview(const ExerciseHandle &exercise) const
{
    const auto *plain = dynamic_cast<const BaseExerciseRoutine *>(exercise.plan());
    if (!plain)
        return {};
    return abilityOptionPreview(m_state->program().get(), routine().get(), *plain);
}

QFuture<void> RoutinePageViewModel::regenerateProgram(const SchedulePtr &program, std::optional<std::string> spinnerMessage)
{
    ScheduleAdjustment adjustment;
    adjustment.currentSchedule = program;
    adjustment.questionnaire = program->questionnaire;
    return m_state->adjustSchedule(std::move(adjustment), std::move(spinnerMessage));
}

void RoutinePageViewModel::configureAbility(const ExerciseHandle &exercise)
{
    const auto *plain = dynamic_cast<const BaseExerciseRoutine *>(exercise.plan());
    const SchedulePtr program = m_state->program();
    if (!plain || !program)
        return;
    const AbilityOptionPreviewLook look = abilityOptionPreview(program.get(), routine().get(), *plain);
    QPointer<RoutinePageViewModel> self(this);
    if (look.variant == AbilityOptionPreviewLook::Variant::program && m_services.openProgramConfigList) {
        auto config = std::make_shared<ProgramConfig>(program->programConfig.value_or(ProgramConfig{}));
        m_editedProgramConfig = config;
        auto save = [self, program, config](const ProgramConfig &saved, const std::vector<std::string> &equipment) {
            saveProgramConfig(*program, saved, equipment);
            return self ? self->regenerateProgram(program) : QtFuture::makeReadyFuture();
        };
        m_services.openProgramConfigList(*config, *program, std::move(save),
                                         programEquipment(program.get()).value_or(std::vector<std::string>{}),
                                         look.programAbility ? look.programAbility->key : std::nullopt);
    } else if (look.variant == AbilityOptionPreviewLook::Variant::combined && m_services.openCombinedAbilityConfigList) {
        auto groups = std::make_shared<std::vector<AbilityConfigGroup>>(abilityConfigGroups(*program));
        m_editedAbilityGroups = groups;
        auto save = [self, program, groups](const std::vector<AbilityConfigGroup> &saved, const std::vector<std::string> &equipment) {
            saveAbilityConfigGroups(*program, saved, equipment);
            return self ? self->regenerateProgram(program) : QtFuture::makeReadyFuture();
        };
        m_services.openCombinedAbilityConfigList(*groups, std::move(save),
                                                 programEquipment(program.get()).value_or(std::vector<std::string>{}),
                                                 plain->mainAbility);
    }
}

void RoutinePageViewModel::swapAbilityExercise(const ExerciseHandle &exercise)
{
    const auto *plain = dynamic_cast<const BaseExerciseRoutine *>(exercise.plan());
    const SchedulePtr program = m_state->program();
    if (!plain || !program)
        return;
    const AbilityOptionPreviewLook look = abilityOptionPreview(program.get(), routine().get(), *plain);
    if (!look.visible())
        return;
    if (look.isCombined()) {
        replaceAbilityExercise(program, *plain);
        return;
    }
    if (!m_services.openSwapProgramExercise || !look.programAbility)
        return;
    const std::vector<std::string> equipment = programEquipment(program.get()).value_or(std::vector<std::string>{});
    whenDone(
        this, futureOf([&] { return m_services.openSwapProgramExercise(*look.programAbility, equipment, look.variantKey, program); }),
        [this, program](const std::optional<Services::SwappedProgramAbility> &saved) {
            if (!saved)
                return;
            saveSwappedProgramAbility(*program, saved->ability, saved->equipment);
            m_lastAction = regenerateProgram(program, services::text("program.updatingProgram"));
            whenDone(this, m_lastAction, [] {}, [this](const std::exception &error) {
                if (IRoutinePageUi *ui = m_services.state.ui)
                    ui->showErrorDialog(error.what(), "");
                m_services.state.reportCaughtException("Error updating program", error.what(), true);
                log().severe(std::string("Error updating program: ") + error.what());
            });
        },
        [](const std::exception &error) { log().warning(std::string("The exercise swap did not open: ") + error.what()); });
}

void RoutinePageViewModel::replaceAbilityExercise(const SchedulePtr &program, const BaseExerciseRoutine &exercise)
{
    if (!m_services.openSwapAbilityExercise || !exercise.mainAbility)
        return;
    const std::string mainAbility = *exercise.mainAbility;
    std::vector<AbilityConfig> configs;
    for (const AbilityConfigGroup &group : abilityConfigGroups(*program)) {
        const AbilityConfig *found = nullptr;
        if (group.categories)
            for (const auto &category : *group.categories)
                if (category.abilities && !found)
                    for (const auto &ability : *category.abilities)
                        if (ability.key == mainAbility) {
                            found = &ability;
                            break;
                        }
        // A group that lacks the ability gets a blank configuration of its key, so that each answer still
        // lands in its own group; saving it changes nothing there.
        AbilityConfig config = found ? *found : AbilityConfig{};
        if (!found)
            config.key = mainAbility;
        configs.push_back(std::move(config));
    }
    QPointer<RoutinePageViewModel> self(this);
    m_services.openSwapAbilityExercise(
        configs, programEquipment(program.get()).value_or(std::vector<std::string>{}),
        [self, program, mainAbility](const std::vector<AbilityConfig> &edited, const std::vector<std::string> &equipment,
                                     std::function<void()> closePage) {
            if (!self)
                return;
            try {
                saveReplacedAbilityConfigs(*program, mainAbility, edited, equipment);
            } catch (const std::exception &error) {
                log().severe(std::string("Could not swap exercise: ") + error.what());
                return;
            }
            self->m_lastAction = self->regenerateProgram(program);
            whenDone(
                self, self->m_lastAction, [closePage] { closePage(); },
                [](const std::exception &error) { log().severe(std::string("Could not swap exercise: ") + error.what()); });
        });
}

bool RoutinePageViewModel::showsWarmupConfigLink(const ExerciseHandle &exercise) const
{
    const auto *block = dynamic_cast<const SupersetExerciseRoutine *>(exercise.plan());
    return m_services.openWarmupConfig && block && warmupConfigIndexFor(m_state->program().get(), block->id) >= 0;
}

void RoutinePageViewModel::openWarmupConfig(const ExerciseHandle &exercise)
{
    const auto *block = dynamic_cast<const SupersetExerciseRoutine *>(exercise.plan());
    const SchedulePtr program = m_state->program();
    const int index = block ? warmupConfigIndexFor(program.get(), block->id) : -1;
    if (index < 0 || !m_services.openWarmupConfig)
        return;
    const auto fail = [this](const std::exception &error) {
        m_services.state.reportCaughtException("Error updating warmup config", error.what(), true);
        log().severe(std::string("Error updating warmup config: ") + error.what());
        m_snackbars->showError(routinePageText("routine.warmupConfig.updateError"));
    };
    const WarmupExerciseConfig shown = (*program->warmupConfigs)[size_t(index)];
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    m_lastAction = done->future();
    whenDone(
        this, futureOf([&] { return m_services.openWarmupConfig(shown); }),
        [this, program, fail, done](const std::optional<WarmupExerciseConfig> &edited) {
            if (!edited) {
                done->finish();
                return;
            }
            // The program may have been rebuilt meanwhile: the entry is found again by its id.
            if (program->warmupConfigs)
                for (WarmupExerciseConfig &config : *program->warmupConfigs)
                    if (config.id == edited->id)
                        config = *edited;
            ScheduleAdjustment adjustment;
            adjustment.currentSchedule = program;
            adjustment.questionnaire = program->questionnaire;
            whenDone(
                this, futureOf([&] { return m_state->adjustSchedule(std::move(adjustment)); }),
                [this, done] {
                    m_snackbars->showSuccess(routinePageText("routine.warmupConfig.updated"));
                    done->finish();
                },
                [fail, done](const std::exception &error) {
                    fail(error);
                    done->finish();
                });
        },
        [fail, done](const std::exception &error) {
            fail(error);
            done->finish();
        });
}

void RoutinePageViewModel::showChangedExercises()
{
    if (routine())
        routine()->clearExercisesCopy();
    m_state->notify();
}

bool RoutinePageViewModel::closeSwapPage()
{
    return closeSwapPages(true, true);
}

void RoutinePageViewModel::leaveSwapExercisePage()
{
    closeSwapPages(true, false);
}

void RoutinePageViewModel::leaveSwapSupersetPage()
{
    closeSwapPages(false, true);
}

bool RoutinePageViewModel::closeSwapPages(bool exercisePage, bool supersetPage)
{
    QObject *closing[] = {exercisePage ? m_swapExercisePage.data() : nullptr,
                          supersetPage ? m_swapSupersetPage.data() : nullptr};
    if (!closing[0] && !closing[1])
        return false;
    for (QObject *page : closing)
        if (page)
            page->deleteLater();
    if (exercisePage)
        m_swapExercisePage = nullptr;
    if (supersetPage)
        m_swapSupersetPage = nullptr;
    emit swapPageChanged();
    return true;
}

void RoutinePageViewModel::openStatistics(const ExerciseHandle &exercise)
{
    BaseExerciseRoutine *own = ownPlainExercise(exercise);
    if (!own || !m_services.openStatistics)
        return;
    const auto rules = BaseExercisePreviewRules::of(*own, true, false);
    m_services.openStatistics(rules.statisticsPresetId.toStdString(), own->getPreset());
}

QString RoutinePageViewModel::assistantContext() const
{
    const RoutinePtr &shown = routine();
    const std::string id = shown ? shown->id : std::string();
    const std::string name = shown ? shown->localizedName() : std::string();
    return QString::fromStdString("User is currently viewing the workout with id " + id + " and name " + name +
                                  ". Unless user specifies specifically to create a new workout, edit this existing "
                                  "workout with update_workout tool calls.");
}

void RoutinePageViewModel::onAssistantMessage(const ChatMessage &message)
{
    const RoutinePtr &shown = routine();
    bool touchesWorkout = false;
    try {
        touchesWorkout = message.isWorkout();
    } catch (const std::exception &error) {
        log().warning(std::string("An assistant message with unreadable tool calls: ") + error.what());
    }
    if (!touchesWorkout || !shown || shown->isSkeleton || !m_services.getRoutine)
        return;
    auto promise = routinePageAction(m_lastAction);
    const std::string id = shown->id;
    whenDone(this, futureOf([&] { return m_services.getRoutine(id, true); }),
             [this, promise](const RoutinePtr &found) {
                 if (found)
                     setRoutineEverywhere(found);
                 promise->finish();
             },
             [promise](const std::exception &error) {
                 log().warning(std::string("The routine was not read again after the assistant's change: ") + error.what());
                 promise->finish();
             });
}

} // namespace movara
