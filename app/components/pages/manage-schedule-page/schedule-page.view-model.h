#pragma once

#include "blocs/program-page.state.h"
#include "components/content-cards/program-day-host.h"
#include "components/pages/manage-schedule-page/edit-schedule-view.view-model.h"
#include "components/pages/manage-schedule-page/quick-reminder.view-model.h"
#include "components/pages/manage-schedule-page/schedule-view.view-model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class CommonDialogs;
class EditProgramDialogViewModel;
class PersonalProgramPageViewModel;
class ExercisePreset;
class ProgramVolumeViewModel;
class ProgramPageDayHost;
class ScheduleCalendarViewModel;
class ProgramCalendarWidgetViewModel;
class ScheduleViewViewModel;
class WorkoutThread;
class SelectedRoutinePreviewViewModel;
struct ChatMessage;
struct ScheduleRouteArgs;

/// One page for every schedule a user can look at: the athlete's own generated program on the personal
/// program page, every other schedule in the editor. Both frames work on a `ProgramPageState` of their own
/// that this model creates and hands to the views below (the day cards, the day preview, the routine page):
/// header texts, saving with its questions, the start/update bar, leaving with unsaved changes, the options
/// menu and the assistant's context.
class SchedulePageViewModel : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("components/pages/manage-schedule-page/schedule-calendar.view-model.h")
    Q_MOC_INCLUDE("components/pages/manage-schedule-page/program-calendar-widget.view-model.h")
    Q_MOC_INCLUDE("components/pages/manage-schedule-page/schedule-view.view-model.h")
    Q_MOC_INCLUDE("components/pages/manage-schedule-page/personal-program-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/manage-schedule-page/edit-program-dialog.view-model.h")
    Q_MOC_INCLUDE("components/pages/manage-schedule-page/program-volume.view-model.h")
    QML_ELEMENT
    QML_UNCREATABLE("The router makes the schedule page's model.")
    Q_PROPERTY(bool isPersonalProgramPage READ isPersonalProgramPage CONSTANT)
    /// The schedule's title, or "Personal Workout Program" when it has none.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// The editor's app bar title.
    Q_PROPERTY(QString editorTitle READ editorTitle NOTIFY changed)
    /// " 3. Cycle" below the title; empty without a finished cycle.
    Q_PROPERTY(QString cycleText READ cycleText NOTIFY changed)
    Q_PROPERTY(int headerHeight READ headerHeight NOTIFY changed)
    Q_PROPERTY(bool showEditButton READ showEditButton NOTIFY changed)
    Q_PROPERTY(bool scheduleNotFound READ scheduleNotFound NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool showBottomBar READ showBottomBar NOTIFY changed)
    Q_PROPERTY(QString bottomBarText READ bottomBarText NOTIFY changed)
    /// The editor's check-mark button; otherwise its "Start" button.
    Q_PROPERTY(bool showDoneButton READ showDoneButton NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    /// The options menu, read each time it opens: maps with "key", "text", "icon" and "destructive".
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY changed)
    Q_PROPERTY(QString assistantTitle READ assistantTitle NOTIFY changed)
    Q_PROPERTY(QString assistantContextLabel READ assistantContextLabel NOTIFY changed)
    /// What the page's assistant button gives its conversation: the program assistant's context on the
    /// personal program page, the editor's context, answer handler and label on the editing page.
    Q_PROPERTY(QObject *assistantPageContext READ assistantPageContext CONSTANT)
    /// The day cards' host: the page's state and this page's preview sheet.
    Q_PROPERTY(movara::ProgramDayHost *dayHost READ dayHost CONSTANT)
    /// The open day preview (a SelectedRoutinePreviewViewModel); null while its sheet is closed.
    Q_PROPERTY(QObject *preview READ previewObject NOTIFY previewChanged)
    Q_PROPERTY(double previewHeightFactor READ previewHeightFactor NOTIFY previewChanged)
    Q_PROPERTY(QObject *programPageState READ programPageStateObject CONSTANT)
    /// The days of the current phase that have a routine, as maps with "routineId" and "entry", for the
    /// day cards that stand in the bodies until the schedule views are there.
    Q_PROPERTY(QVariantList dayCards READ dayCards NOTIFY changed)
    /// The phases of the schedule, and its calendar (shown for a started schedule).
    Q_PROPERTY(movara::ScheduleViewViewModel *scheduleView READ scheduleView CONSTANT)
    Q_PROPERTY(movara::ScheduleCalendarViewModel *calendar READ calendar CONSTANT)
    /// The personal program's full-schedule block around the calendar.
    Q_PROPERTY(movara::ProgramCalendarWidgetViewModel *calendarWidget READ calendarWidget CONSTANT)
    Q_PROPERTY(bool showCalendar READ showCalendar NOTIFY changed)
    /// The running program's overview pieces (upcoming days, phase timeline) on both pages, with the
    /// personal program page's messages and hints, which only that page shows.
    Q_PROPERTY(movara::PersonalProgramPageViewModel *personalProgram READ personalProgram CONSTANT)
    /// The personal program page's heat map of the abilities' planned sets.
    Q_PROPERTY(movara::ProgramVolumeViewModel *muscleGroupHeatmap READ muscleGroupHeatmap CONSTANT)
    /// The editing page's volume of the routines on the days; null on the personal program page.
    Q_PROPERTY(movara::ProgramVolumeViewModel *programVolume READ programVolume CONSTANT)
    /// The editor's body; null on the personal program page.
    Q_PROPERTY(movara::EditScheduleViewModel *editor READ editor CONSTANT)
    /// The open rename dialog; null while it is closed.
    Q_PROPERTY(movara::EditProgramDialogViewModel *editProgramDialog READ editProgramDialog NOTIFY editProgramDialogChanged)
    /// The editor's Edit button: day planning by drag and drop and taps.
    Q_PROPERTY(bool reorderMode READ reorderMode NOTIFY changed)
public:
    static constexpr int kHeaderHeight = 100;
    static constexpr int kHeaderHeightWithCycle = 114;

    struct Services {
        std::function<std::unique_ptr<ProgramPageState>(ProgramPageState::Options options)> makeState;
        CommonDialogs *dialogs = nullptr;
        std::function<void(const QString &message)> showSnackbar;
        /// Lets the page go.
        std::function<void()> closePage;
        /// The personal program's reminder pill; none without settings.
        QuickReminderViewModel::Services reminder;
        /// Closes whatever page is on top of the navigator (a tree opened from this page).
        std::function<void()> closeTopRoute;
        /// Runs the questionnaire again; settles true when it produced a new program.
        std::function<QFuture<bool>(const std::optional<std::string> &uid, const std::optional<Json> &questionnaire)>
            runQuestionnaire;
        std::function<void()> goHome;
        std::function<bool()> isCoachingPlatform;
        std::function<QFuture<SchedulePtr>(const std::string &id)> getScheduleStatus;
        std::function<QFuture<void>(const SchedulePtr &schedule, bool finalizeSchedule)> updateScheduleStatus;
        std::function<QFuture<void>(const SequentialSchedule &schedule, const std::optional<std::string> &uid)>
            deleteScheduleStatus;
        /// Replaces an id in the general assistant's conversation; none while there is none.
        std::function<void(const std::string &from, const std::string &to)> replaceInAssistantHistory;
        /// Makes the day preview's model for the page's state and flag.
        std::function<SelectedRoutinePreviewViewModel *(ProgramPageState &state, bool showCompletedWorkouts,
                                                        QObject *parent)>
            makePreview;
        std::function<bool()> isCoach;
        /// The clock; the records' clock when none is given.
        std::function<int64_t()> nowMs;
        /// The user's finished workouts created at or after the time; none shows no finished workouts.
        std::function<QFuture<std::vector<WorkoutThread>>(int64_t from)> fetchWorkoutThreadUntilTimestamp;
        std::function<void(const WorkoutThread &thread)> openWorkoutLog;
        /// The support page, from the missing-workouts message.
        std::function<void()> openSupport;
        /// The nutrition program page, from the personal program's nutrition card.
        std::function<void(const Json &questionnaire, bool opensEditor, std::function<void(const Json &edited)> onSave)>
            openNutrition;
        /// The program adjustments, from the personal program's "Program Settings".
        std::function<void(ProgramPageState &state)> openProgramSettings;
        /// The combined ability configuration list, from the personal program's "Advanced Configurations":
        /// the phases' configurations, the chosen equipment and the save that makes the program again.
        std::function<void(std::vector<AbilityConfigGroup> &groups, std::vector<std::string> equipment,
                           std::function<QFuture<void>(const std::vector<AbilityConfigGroup> &,
                                                       const std::vector<std::string> &)>
                               save)>
            openAdvancedConfigurations;
        /// The app's language code ("en", "de", ...).
        std::function<std::string()> languageCode;
        /// A catalogue exercise through the preset cache, for the heat map's sheet; null for none.
        std::function<QFuture<std::shared_ptr<ExercisePreset>>(const std::string &id)> getPreset;
        /// The phase schedule builder for the schedule view's phases; none hides its entry.
        ScheduleViewViewModel::Services::OpenScheduleBuilder openScheduleBuilder;
        /// The editor's body; its options' spinner and error dialog default to `dialogs`.
        EditScheduleViewModel::Services editor;
    };

    SchedulePageViewModel(Services services, const ScheduleRouteArgs &args, QObject *parent = nullptr);
    ~SchedulePageViewModel() override;

    ProgramPageState &state() const { return *m_state; }
    QObject *programPageStateObject() const { return m_state.get(); }

    bool isPersonalProgramPage() const { return m_isPersonalProgramPage; }
    QString title() const;
    QString editorTitle() const;
    QString cycleText() const;
    int headerHeight() const { return cycleText().isEmpty() ? kHeaderHeight : kHeaderHeightWithCycle; }
    bool showEditButton() const;
    bool scheduleNotFound() const { return m_state->scheduleNotFound(); }
    bool isLoading() const;
    bool showBottomBar() const
    {
        return m_isPersonalProgramPage && m_state->isQuestionnaireResult() && !m_state->scheduleNotFound();
    }
    /// A program is loaded: not the placeholder, and something was found.
    bool hasProgram() const;
    QString bottomBarText() const;
    bool showDoneButton() const;
    QString startText() const;
    QVariantList menuEntries() const;
    QString assistantTitle() const;
    QString assistantContextLabel() const;
    ProgramDayHost *dayHost() const;
    SelectedRoutinePreviewViewModel *preview() const { return m_preview; }
    QObject *previewObject() const;
    double previewHeightFactor() const { return m_previewHeightFactor; }
    QVariantList dayCards() const;
    ScheduleViewViewModel *scheduleView() const { return m_scheduleView; }
    ScheduleCalendarViewModel *calendar() const { return m_calendar; }
    ProgramCalendarWidgetViewModel *calendarWidget() const { return m_calendarWidget; }
    PersonalProgramPageViewModel *personalProgram() const { return m_personalProgram; }
    EditScheduleViewModel *editor() const { return m_editor; }
    ProgramVolumeViewModel *muscleGroupHeatmap() const { return m_muscleGroupHeatmap; }
    ProgramVolumeViewModel *programVolume() const { return m_programVolume; }
    EditProgramDialogViewModel *editProgramDialog() const;
    /// Renames the schedule in a dialog; the page hears of its closing whatever the answer.
    Q_INVOKABLE void openEditProgramDialog();
    bool showCalendar() const;
    bool reorderMode() const { return m_state->isReorderMode(); }

    /// The body's two columns: every window that is not small.
    Q_INVOKABLE static bool useHorizontalView(double windowWidth);
    /// Whether the adaptive sheet opens as a bottom sheet rather than the right-hand panel.
    Q_INVOKABLE static bool isBottomSheet(double windowWidth);

    /// The header's save: asks first, then saves without waiting; the save closes the page.
    Q_INVOKABLE void requestSave();
    /// The start/update bar: saves once nothing would be overwritten or the user allows it.
    Q_INVOKABLE void startProgram();
    /// A back navigation: asks about unsaved changes first.
    Q_INVOKABLE void leave();
    /// The editor's done and start buttons.
    Q_INVOKABLE void finishEditing();
    /// Runs the options menu entry of this key.
    Q_INVOKABLE void menuAction(const QString &key);
    /// Opens the sheet of the selected day.
    Q_INVOKABLE void showSelectedRoutinePreview(bool showCompletedWorkouts = true);
    Q_INVOKABLE void closePreview();
    /// The program assistant's context: the working schedule for the assistant, "{}" without one.
    Q_INVOKABLE QString assistantContext() const;

    /// Yields true when nothing is stored under the schedule's id or the user allows overwriting it.
    QFuture<bool> confirmOverwrite();
    /// The editor assistant's context: the first call makes the schedule a provisional copy and stores it.
    QFuture<QString> editorAssistantContext();
    /// An assistant answer in the editor: a program answer reads the stored schedule again.
    void handleEditorAssistantMessage(const ChatMessage &message);
    /// What leaving settled to: the page went (true) or stays (false).
    QFuture<bool> confirmLeave();
    QObject *assistantPageContext() const { return m_assistantPageContext; }

signals:
    void changed();
    void previewChanged();
    void editProgramDialogChanged();

private:
    QFuture<bool> saveAndAwait();
    void makeAssistantPageContext();
    void discardAndLeave();

    Services m_services;
    bool m_isPersonalProgramPage = false;
    bool m_isAdjustment = false;
    QObject *m_assistantPageContext = nullptr;
    std::unique_ptr<ProgramPageState> m_state;
    ProgramPageDayHost *m_dayHost = nullptr;
    ScheduleViewViewModel *m_scheduleView = nullptr;
    ScheduleCalendarViewModel *m_calendar = nullptr;
    ProgramCalendarWidgetViewModel *m_calendarWidget = nullptr;
    PersonalProgramPageViewModel *m_personalProgram = nullptr;
    ProgramVolumeViewModel *m_muscleGroupHeatmap = nullptr;
    ProgramVolumeViewModel *m_programVolume = nullptr;
    EditScheduleViewModel *m_editor = nullptr;
    QPointer<EditProgramDialogViewModel> m_editProgramDialog;
    QPointer<SelectedRoutinePreviewViewModel> m_preview;
    double m_previewHeightFactor = 0.4;
};

} // namespace movara
