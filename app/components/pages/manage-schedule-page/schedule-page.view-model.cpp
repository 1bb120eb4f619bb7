#include "components/pages/manage-schedule-page/schedule-page.view-model.h"

#include "components/pages/ai-assistant-page/assistant-page-context.h"

#include "auto_router/client-routes.h"
#include "components/content-cards/program-page-day-host.h"
#include "components/content-cards/schedule-records.h"
#include "components/shared/layout/breakpoints.h"
#include "components/pages/manage-schedule-page/edit-program-dialog.view-model.h"
#include "components/pages/manage-schedule-page/personal-program-page.view-model.h"
#include "components/pages/manage-schedule-page/program-calendar-widget.view-model.h"
#include "components/pages/manage-schedule-page/program-volume.view-model.h"
#include "components/pages/manage-schedule-page/skip-to-day-explanation.h"
#include "components/pages/manage-schedule-page/schedule-calendar.view-model.h"
#include "components/pages/manage-schedule-page/schedule-view.view-model.h"
#include "components/pages/manage-schedule-page/selected-routine-preview.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "models/chat-message.model.h"
#include "models/services/model-services.h"
#include "models/workout-thread.model.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/then-for.h"

namespace movara {

namespace {

constexpr const char *kProvisionalPrefix = "provisional-";

SchedulePtr schedulePageCopy(const std::shared_ptr<const Schedule> &schedule)
{
    const auto *sequential = dynamic_cast<const SequentialSchedule *>(schedule.get());
    return sequential ? std::make_shared<SequentialSchedule>(*sequential) : nullptr;
}

ProgramPageState::Options schedulePageOptions(const ScheduleRouteArgs &args, bool personal)
{
    ProgramPageState::Options options;
    options.id = args.id;
    options.originalSchedule = schedulePageCopy(args.schedule);
    if (!personal) {
        options.editMode = args.initialIsEditing;
        options.reorderMode = args.initialIsEditing;
        return options;
    }
    if (args.tempQuestionnaire) {
        Json answers = Json::object();
        for (const auto &[key, value] : *args.tempQuestionnaire)
            answers[key] = value;
        options.questionnaire = std::move(answers);
    }
    if (args.onSave)
        options.onSave = [onSave = args.onSave](const SchedulePtr &schedule) { return onSave(*schedule); };
    options.isProvisional = true;
    options.isQuestionnaireResult = args.isResult;
    return options;
}

} // namespace

SchedulePageViewModel::SchedulePageViewModel(Services services, const ScheduleRouteArgs &args, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_isPersonalProgramPage(args.id == Schedule::kPersonalProgramId),
      m_isAdjustment(args.isAdjustment)
{
    m_state = m_services.makeState(schedulePageOptions(args, m_isPersonalProgramPage));
    connect(m_state.get(), &ProgramPageState::changed, this, &SchedulePageViewModel::changed);
    // A page made before the chosen language's texts arrived (or open during a switch) speaks it at once.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &SchedulePageViewModel::changed);
    m_dayHost = new ProgramPageDayHost(*m_state, [this] { showSelectedRoutinePreview(true); }, this);
    makeAssistantPageContext();
    const auto now = m_services.nowMs ? m_services.nowMs : std::function<int64_t()>([] { return services::nowMs(); });
    ScheduleViewViewModel::Services view;
    view.nowMs = now;
    view.dialogs = m_services.dialogs;
    view.showSnackbar = m_services.showSnackbar;
    view.isCoach = m_services.isCoach;
    view.showSelectedRoutinePreview = [this](bool showCompleted) { showSelectedRoutinePreview(showCompleted); };
    view.openScheduleBuilder = m_services.openScheduleBuilder;
    m_scheduleView = new ScheduleViewViewModel(*m_state, std::move(view), this);
    ScheduleCalendarViewModel::Services calendar;
    calendar.nowMs = now;
    calendar.timeZone = QTimeZone::systemTimeZone();
    calendar.locale = QLocale();
    calendar.fetchWorkoutThreadUntilTimestamp = m_services.fetchWorkoutThreadUntilTimestamp;
    calendar.showSelectedRoutinePreview = [this](bool showCompleted) { showSelectedRoutinePreview(showCompleted); };
    calendar.openWorkoutLog = m_services.openWorkoutLog;
    m_calendar = new ScheduleCalendarViewModel(*m_state, std::move(calendar), this);
    {
        ProgramCalendarWidgetViewModel::Services widget;
        if (CommonDialogs *dialogs = m_services.dialogs) {
            widget.explainSkipToDay = [dialogs] { return showSkipToDayDialogExplanation(*dialogs); };
            widget.showSpinnerWhile = [dialogs](const QString &message, std::function<QFuture<void>()> work) {
                return dialogs->showSpinnerWhile(futureOf(work), SpinnerOptions{message, {}, false});
            };
        }
        m_calendarWidget = new ProgramCalendarWidgetViewModel(*m_state, std::move(widget), this);
    }
    {
        PersonalProgramPageViewModel::Services personal;
        personal.nowMs = now;
        personal.showSnackbar = m_services.showSnackbar;
        if (m_services.dialogs)
            personal.showError = [dialogs = m_services.dialogs](const QString &error, const QString &message) {
                dialogs->showErrorDialog(error, message);
            };
        personal.openSupport = m_services.openSupport;
        personal.openNutrition = m_services.openNutrition;
        personal.openProgramSettings = m_services.openProgramSettings;
        personal.openAdvancedConfigurations = m_services.openAdvancedConfigurations;
        personal.languageCode = m_services.languageCode;
        personal.closeTopRoute = m_services.closeTopRoute;
        personal.reminder = m_services.reminder;
        m_personalProgram = new PersonalProgramPageViewModel(*m_state, std::move(personal), this);
    }
    ProgramVolumeViewModel::Services volume;
    volume.getPreset = m_services.getPreset;
    if (m_isPersonalProgramPage)
        m_muscleGroupHeatmap = new ProgramVolumeViewModel(*m_state, ProgramVolumeViewModel::Source::abilities, volume, this);
    else
        m_programVolume = new ProgramVolumeViewModel(*m_state, ProgramVolumeViewModel::Source::routines, volume, this);
    if (!m_isPersonalProgramPage) {
        EditScheduleViewModel::Services editor = m_services.editor;
        if (!editor.options.showSpinnerWhile && m_services.dialogs)
            editor.options.showSpinnerWhile = [dialogs = m_services.dialogs](const QString &message,
                                                                             std::function<QFuture<void>()> work) {
                return dialogs->showSpinnerWhile(futureOf(work), SpinnerOptions{message, {}, false});
            };
        if (!editor.options.showError && m_services.dialogs)
            editor.options.showError = [dialogs = m_services.dialogs](const QString &error) {
                (void)dialogs->showErrorDialog(error);
            };
        if (!editor.clients.showError)
            editor.clients.showError = editor.options.showError;
        if (!editor.options.showSnackbar)
            editor.options.showSnackbar = m_services.showSnackbar;
        m_editor = new EditScheduleViewModel(*m_state, std::move(editor), this);
    }
}

SchedulePageViewModel::~SchedulePageViewModel()
{
    // The preview, the day host and the schedule views hold the state: they go first.
    delete m_preview;
    delete m_dayHost;
    delete m_scheduleView;
    delete m_calendar;
    delete m_calendarWidget;
    delete m_personalProgram;
    delete m_muscleGroupHeatmap;
    delete m_programVolume;
    delete m_editProgramDialog;
    delete m_editor;
    m_state->dispose();
}

QString SchedulePageViewModel::title() const
{
    // The loading placeholder's title is no program's: it stays in place while nothing is found.
    const SchedulePtr schedule = m_state->schedule();
    if (schedule && schedule->isSkeleton != true && schedule->title && !schedule->title->empty())
        return QString::fromStdString(*schedule->title);
    return Texts::instance().program()->personalProgram();
}

QString SchedulePageViewModel::editorTitle() const
{
    return Texts::instance().program()->editSchedulePage()->title();
}

QString SchedulePageViewModel::cycleText() const
{
    const SchedulePtr schedule = m_state->schedule();
    if (!schedule || schedule->isStarted != true || schedule->scheduleRounds.value_or(0) <= 0)
        return {};
    return QStringLiteral(" %1. %2").arg(*schedule->scheduleRounds + 1).arg(Texts::instance().program()->cycle());
}

bool SchedulePageViewModel::showEditButton() const
{
    const SchedulePtr schedule = m_state->schedule();
    return m_state->editMode() && schedule && schedule->isSkeleton != true;
}

bool SchedulePageViewModel::isLoading() const
{
    const SchedulePtr schedule = m_state->schedule();
    return !m_state->scheduleNotFound() && (!schedule || schedule->isSkeleton == true);
}

QString SchedulePageViewModel::bottomBarText() const
{
    // The bar is reached only from the personal page, whose route carries the adjustment flag.
    return (m_isAdjustment ? Texts::instance().program()->updateProgram() : Texts::instance().program()->startProgram())
        .toUpper();
}

bool SchedulePageViewModel::showDoneButton() const
{
    const SchedulePtr schedule = m_state->schedule();
    return (schedule && schedule->startedAt) || (m_services.isCoachingPlatform && m_services.isCoachingPlatform());
}

QString SchedulePageViewModel::startText() const
{
    return Texts::instance().app()->general()->start();
}

QVariantList SchedulePageViewModel::menuEntries() const
{
    QVariantList entries;
    const SchedulePtr schedule = m_state->schedule();
    auto *texts = Texts::instance().program();
    if (schedule && schedule->isPersonalProgram())
        entries.append(QVariantMap{{QStringLiteral("key"), QStringLiteral("reset")},
                                   {QStringLiteral("text"), texts->resetProgram()},
                                   {QStringLiteral("icon"), QStringLiteral("replay_circle_filled")},
                                   {QStringLiteral("destructive"), false}});
    entries.append(QVariantMap{{QStringLiteral("key"), QStringLiteral("delete")},
                               {QStringLiteral("text"), texts->deleteProgram()},
                               {QStringLiteral("icon"), QStringLiteral("delete")},
                               {QStringLiteral("destructive"), true}});
    return entries;
}

QString SchedulePageViewModel::assistantTitle() const
{
    return Texts::instance().program()->schedulePage()->programAssistant();
}

QString SchedulePageViewModel::assistantContextLabel() const
{
    const SchedulePtr schedule = m_state->schedule();
    return Texts::instance().program()->schedulePage()->contextAwareOfSchedule(
        schedule && schedule->title ? QString::fromStdString(*schedule->title) : QString());
}

QVariantList SchedulePageViewModel::dayCards() const
{
    QVariantList cards;
    const SchedulePtr schedule = m_state->schedule();
    const std::vector<SchedulePhase> *phases = m_state->displayedPhases();
    if (!schedule || schedule->isSkeleton == true || !phases || phases->empty())
        return cards;
    const int64_t current = schedule->currentPhaseIndex;
    const size_t phaseIndex = current >= 0 && current < static_cast<int64_t>(phases->size()) ? static_cast<size_t>(current) : 0;
    const auto &days = (*phases)[phaseIndex].schedule;
    for (size_t index = 0; index < days.size(); ++index) {
        if (!days[index].routineId)
            continue;
        // The card selects its day by these places, which a schedule that is not started has not linked.
        ScheduleEntry day = days[index];
        day.phaseIndex = static_cast<int64_t>(phaseIndex);
        day.entryIndex = static_cast<int64_t>(index);
        const ScheduleDayRecord record(day);
        cards.append(QVariantMap{{QStringLiteral("key"), record.cardKey()},
                                 {QStringLiteral("routineId"), record.routineId()},
                                 {QStringLiteral("entry"), QVariant::fromValue(record)},
                                 {QStringLiteral("dateText"), QString()}});
    }
    return cards;
}

bool SchedulePageViewModel::showCalendar() const
{
    const SchedulePtr schedule = m_state->schedule();
    return schedule && schedule->isSkeleton != true && schedule->startedAt.has_value();
}

bool SchedulePageViewModel::useHorizontalView(double windowWidth)
{
    return !breakpoints::isSmallScreen(windowWidth);
}

bool SchedulePageViewModel::isBottomSheet(double windowWidth)
{
    return adaptiveSheetIsBottomSheet(windowWidth);
}

QObject *SchedulePageViewModel::previewObject() const
{
    return m_preview;
}

ProgramDayHost *SchedulePageViewModel::dayHost() const
{
    return m_dayHost;
}

bool SchedulePageViewModel::hasProgram() const
{
    const SchedulePtr schedule = m_state->schedule();
    return schedule && schedule->isSkeleton != true && !m_state->scheduleNotFound();
}

void SchedulePageViewModel::requestSave()
{
    // Saving while loading or after nothing was found would store the placeholder as the program.
    if (!hasProgram())
        return;
    auto *texts = Texts::instance().program();
    whenDone(
        this, m_services.dialogs->showConfirmDialog(texts->overrideCurrentProgram(), texts->saveChanges()),
        [this](std::optional<bool> confirmed) {
            // The save shows its own spinner and messages and closes the page; nobody waits for it here.
            if (confirmed == true)
                leaveRunning(this, futureOf([&] { return m_state->save(); }).then([](bool) {}), "Saving the program");
        },
        [](const std::exception &error) { log().severe(std::string("The save question failed: ") + error.what()); });
}

QFuture<bool> SchedulePageViewModel::confirmOverwrite()
{
    return chainFor<bool>(this, futureOf([&] { return m_state->isOverwritingProgram(); }), [this](bool overwriting) {
        if (!overwriting)
            return QtFuture::makeReadyFuture(true);
        auto *texts = Texts::instance().program();
        return m_services.dialogs
            ->showAlertDialog(texts->overwriteProgramWarning(), texts->overwriteProgramConfirm(),
                              {DialogButton{texts->cancel(), DialogButtonStyle::Plain, false},
                               DialogButton{texts->continueText(), DialogButtonStyle::SecondaryAccent, true}})
            .then([](const QVariant &answer) { return answer.isValid() && answer.toBool(); });
    });
}

void SchedulePageViewModel::startProgram()
{
    if (!hasProgram())
        return;
    whenDone(
        this, confirmOverwrite(),
        [this](bool confirmed) {
            if (confirmed)
                leaveRunning(this, futureOf([&] { return m_state->save(); }).then([](bool) {}), "Saving the program");
        },
        [](const std::exception &error) { log().severe(std::string("The overwrite check failed: ") + error.what()); });
}

QFuture<bool> SchedulePageViewModel::saveAndAwait()
{
    return futureOf([&] { return m_state->save(false); });
}

QFuture<bool> SchedulePageViewModel::confirmLeave()
{
    if (!m_state->hasChanges() || m_state->isSaved())
        return QtFuture::makeReadyFuture(true);
    auto *dialog = Texts::instance().program()->unsavedChangesDialog();
    // The editor names the texts itself, the personal page takes the dialog's own; they are the same texts.
    return chainFor<bool>(this, m_services.dialogs->showUnsavedChangesDialog(dialog->message(), dialog->title()),
                          [this](std::optional<bool> answer) -> QFuture<bool> {
                              if (!answer)
                                  return QtFuture::makeReadyFuture(false);
                              if (*answer)
                                  return saveAndAwait();
                              discardAndLeave();
                              return QtFuture::makeReadyFuture(true);
                          });
}

void SchedulePageViewModel::discardAndLeave()
{
    const SchedulePtr schedule = m_state->schedule();
    if (!m_isPersonalProgramPage && schedule && schedule->isProvisional == true && schedule->id)
        leaveRunning(this, futureOf([&] { return m_services.deleteScheduleStatus(*schedule, schedule->uid); }),
                     "Deleting the provisional schedule");
    m_services.showSnackbar(Texts::instance().program()->programChangesDiscarded());
}

void SchedulePageViewModel::leave()
{
    whenDone(
        this, confirmLeave(),
        [this](bool go) {
            if (go)
                m_services.closePage();
        },
        [](const std::exception &error) { log().severe(std::string("Leaving the schedule failed: ") + error.what()); });
}

void SchedulePageViewModel::finishEditing()
{
    if (!hasProgram())
        return;
    const SchedulePtr schedule = m_state->schedule();
    const bool coaching = m_services.isCoachingPlatform && m_services.isCoachingPlatform();
    // The coaching platform edits programs without running them; everywhere else saving starts the schedule.
    if (schedule && !coaching)
        schedule->startIfNotStarted();
    whenDone(this, saveAndAwait(), [this](bool saved) {
        if (saved)
            m_services.closePage();
    }, [](const std::exception &) {
        // The state has shown the failure; the page stays with its edits.
    });
}

void SchedulePageViewModel::menuAction(const QString &key)
{
    if (key == QLatin1String("delete")) {
        leaveRunning(this, futureOf([&] { return m_state->onDeleteSchedule(); }), "Deleting the schedule");
        return;
    }
    if (key != QLatin1String("reset"))
        return;
    const SchedulePtr schedule = m_state->schedule();
    whenDone(
        this,
        futureOf([&] {
            return m_services.runQuestionnaire(schedule ? schedule->uid : std::nullopt,
                                               schedule ? schedule->questionnaire : std::nullopt);
        }),
        [this](bool newProgram) {
            if (newProgram)
                m_services.goHome();
        },
        [](const std::exception &error) { log().warning(std::string("The questionnaire ended: ") + error.what()); });
}

void SchedulePageViewModel::showSelectedRoutinePreview(bool showCompletedWorkouts)
{
    if (!m_services.makePreview)
        return;
    delete m_preview;
    m_preview = m_services.makePreview(*m_state, showCompletedWorkouts, this);
    m_previewHeightFactor = m_state->selectedRoutineId() ? 0.8 : 0.4;
    if (m_preview)
        connect(m_preview, &SelectedRoutinePreviewViewModel::closeRequested, this, &SchedulePageViewModel::closePreview);
    emit previewChanged();
}

EditProgramDialogViewModel *SchedulePageViewModel::editProgramDialog() const
{
    return m_editProgramDialog;
}

void SchedulePageViewModel::openEditProgramDialog()
{
    const SchedulePtr schedule = m_state->schedule();
    if (!schedule || m_editProgramDialog)
        return;
    m_editProgramDialog = new EditProgramDialogViewModel(schedule, this);
    // Queued: the dialog takes itself down first (a popup torn down in the middle of its own closing breaks
    // the window's next press), and its model goes once its handlers have returned.
    connect(
        m_editProgramDialog, &EditProgramDialogViewModel::finished, this,
        [this] {
            if (!m_editProgramDialog)
                return;
            m_editProgramDialog->deleteLater();
            m_editProgramDialog = nullptr;
            emit editProgramDialogChanged();
            m_state->notifyListeners();
        },
        Qt::QueuedConnection);
    emit editProgramDialogChanged();
}

void SchedulePageViewModel::closePreview()
{
    if (!m_preview)
        return;
    // The sheet may close from the preview's own handler: the model goes once that has returned.
    m_preview->deleteLater();
    m_preview = nullptr;
    emit previewChanged();
}

void SchedulePageViewModel::makeAssistantPageContext()
{
    QPointer<SchedulePageViewModel> self(this);
    AssistantPageContext::Parts parts;
    if (m_isPersonalProgramPage) {
        // The program page's state answers for itself through the conversation it registered.
        parts.provider = [self] {
            return QtFuture::makeReadyFuture(self ? self->assistantContext().toStdString() : std::string("{}"));
        };
    } else {
        parts.provider = [self]() -> QFuture<std::string> {
            if (!self)
                return QtFuture::makeReadyFuture(std::string("{}"));
            return self->editorAssistantContext().then([](const QString &context) { return context.toStdString(); });
        };
        parts.handler = [self](ChatMessage &message) {
            if (self)
                self->handleEditorAssistantMessage(message);
        };
        parts.label = [self] { return self ? self->assistantContextLabel() : QString(); };
    }
    m_assistantPageContext = new AssistantPageContext(std::move(parts), this);
}

QString SchedulePageViewModel::assistantContext() const
{
    const SchedulePtr schedule = m_state->schedule();
    if (!schedule || schedule->isSkeleton == true)
        return QStringLiteral("{}");
    return QString::fromStdString(schedule->toJsonForAI().dump());
}

QFuture<QString> SchedulePageViewModel::editorAssistantContext()
{
    const SchedulePtr schedule = m_state->schedule();
    if (!schedule)
        return QtFuture::makeReadyFuture(QStringLiteral("{}"));
    const std::string oldId = schedule->id.value_or("");
    if (schedule->isProvisional != true && !oldId.starts_with(kProvisionalPrefix)) {
        const std::string newId = kProvisionalPrefix + oldId;
        schedule->id = newId;
        schedule->isProvisional = true;
        if (m_services.replaceInAssistantHistory)
            m_services.replaceInAssistantHistory(oldId, newId);
    }
    return thenFor<QString>(this, futureOf([&] { return m_services.updateScheduleStatus(schedule, false); }),
                            [schedule] {
                                return QStringLiteral("User is currently editing the schedule with id %1 and name %2")
                                    .arg(QString::fromStdString(schedule->id.value_or("")),
                                         QString::fromStdString(schedule->title.value_or("")));
                            });
}

void SchedulePageViewModel::handleEditorAssistantMessage(const ChatMessage &message)
{
    const SchedulePtr schedule = m_state->schedule();
    if (!message.isProgram() || !schedule || !schedule->id)
        return;
    whenDone(
        this, futureOf([&] { return m_services.getScheduleStatus(*schedule->id); }),
        [this](const SchedulePtr &found) {
            if (found)
                m_state->updateProgram(found);
        },
        [](const std::exception &error) {
            log().severe(std::string("The assistant's schedule could not be read: ") + error.what());
        });
}

} // namespace movara
