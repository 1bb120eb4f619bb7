#pragma once

#include "blocs/program-page.state.h"
#include "models/content/program/program.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class CommonDialogs;
class EquipmentSelectionPageViewModel;
class ScheduleViewViewModel;
class SelectedRoutinePreviewViewModel;
struct ProgramRouteArgs;

/// One coach-made program as its users see it: the picture, name and description, "Start Program", and the
/// tabs of its schedules and lectures. A program with schedules gets a `ProgramPageState` of its own for
/// the schedule tab, which shows the chosen schedule with the schedule view.
class ProgramPageViewModel : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("components/pages/manage-schedule-page/schedule-view.view-model.h")
    Q_MOC_INCLUDE("components/pages/manage-schedule-page/selected-routine-preview.view-model.h")
    Q_MOC_INCLUDE("components/pages/equipment-selection-page/equipment-selection.page.h")
    QML_ELEMENT
    QML_UNCREATABLE("The router makes the program page's model.")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    /// The wide layout's app bar title: the name, "Loading..." without one.
    Q_PROPERTY(QString appBarTitle READ appBarTitle NOTIFY changed)
    /// The markdown shown under the name; empty shows none.
    Q_PROPERTY(QString description READ description NOTIFY changed)
    /// The program's picture, else the default header picture.
    Q_PROPERTY(QString headerImageUrl READ headerImageUrl NOTIFY changed)
    Q_PROPERTY(QStringList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(bool showTabBar READ showTabBar NOTIFY changed)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY changed)
    /// What the current tab shows: "schedule", "lectures", or "" without tabs.
    Q_PROPERTY(QString currentTabKind READ currentTabKind NOTIFY changed)
    /// The load failure's message, shown with "Try again".
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    /// The schedule selector's label: the current schedule's title, "Select Schedule" without one or when the
    /// chosen schedule was not found.
    Q_PROPERTY(QString scheduleLabel READ scheduleLabel NOTIFY scheduleChanged)
    /// The chosen schedule does not exist or is not the user's to read: the tab says so instead of the view.
    Q_PROPERTY(bool scheduleNotFound READ scheduleNotFound NOTIFY scheduleChanged)
    Q_PROPERTY(bool showScheduleSelector READ showScheduleSelector NOTIFY changed)
    Q_PROPERTY(bool showEquipmentSelector READ showEquipmentSelector CONSTANT)
    /// The equipment sheet's picker while the sheet is open; null otherwise. What is chosen there changes
    /// neither the program nor its schedule.
    Q_PROPERTY(movara::EquipmentSelectionPageViewModel *equipmentSelection READ equipmentSelection NOTIFY equipmentSelectionChanged)
    Q_PROPERTY(bool hasCurrentSchedule READ hasCurrentSchedule NOTIFY scheduleChanged)
    /// The schedule tab's view; null for a program without schedules.
    Q_PROPERTY(movara::ScheduleViewViewModel *scheduleView READ scheduleView NOTIFY changed)
    /// The preview of the day tapped in the schedule, in a sheet; null while none is open.
    Q_PROPERTY(movara::SelectedRoutinePreviewViewModel *preview READ preview NOTIFY previewChanged)
    /// A day with a routine takes most of the window's height, a rest day less.
    Q_PROPERTY(double previewHeightFactor READ previewHeightFactor NOTIFY previewChanged)
    /// The schedule sheet's rows: maps with "id", "title" and "selected", in the program's order; a title is
    /// the cached schedule's, else the one read when the page showed, else "Untitled Schedule".
    Q_PROPERTY(QVariantList scheduleChoices READ scheduleChoices NOTIFY scheduleChanged)
    Q_PROPERTY(bool starting READ starting NOTIFY startingChanged)
    /// A coach's way to the editor of a program the coach may change.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    /// The lectures tab's section (drawn by the knowledge pages' LecturesGroup); null without lectures.
    Q_PROPERTY(QObject *lecturesGroup READ lecturesGroup NOTIFY changed)
public:
    enum class Status { Waiting, NotFound, Failed, Shown };
    Q_ENUM(Status)

    struct Services {
        /// The cached program, else its document; none when there is no such program.
        std::function<QFuture<std::optional<Program>>(const std::string &id)> getProgram;
        std::function<std::unique_ptr<ProgramPageState>(ProgramPageState::Options options)> makeState;
        /// The cached schedule under an id, without reading; null when the cache has none.
        std::function<SchedulePtr(const std::string &id)> getScheduleStatusSync;
        /// The cached schedule, else read; null for none.
        std::function<QFuture<SchedulePtr>(const std::string &id)> getScheduleStatus;
        /// The started schedules of the user.
        std::function<std::vector<SchedulePtr>(const std::string &uid)> schedulesOfUser;
        std::function<QFuture<void>(const SchedulePtr &schedule)> storeSchedule;
        /// Makes the started copy of a schedule for a user.
        std::function<SequentialSchedule(const SequentialSchedule &source, const std::string &uid)> startScheduleForUser;
        std::function<std::string()> newId;
        std::function<std::optional<std::string>()> signedInUid;
        /// The user's organisation, where the started copy is kept; none for a user of no organisation.
        std::function<std::optional<std::string>()> currentOrganizationId;
        CommonDialogs *dialogs = nullptr;
        /// The schedule view's clock, snack bars and coach check.
        std::function<int64_t()> nowMs;
        std::function<void(const QString &message)> showSnackbar;
        std::function<bool()> isCoach;
        /// Opens a schedule's page ("/schedule/<id>").
        std::function<void(const std::string &id)> openSchedule;
        /// Replaces this page by the program list.
        std::function<void()> openProgramList;
        std::function<void()> closePage;
        /// Opens the program's editor ("/content/programs/<id>/edit").
        std::function<void(const std::string &programId)> openEditor;
        /// The lectures section over the program's lecture ids, owned by the page's model.
        std::function<QObject *(const std::vector<std::string> &lectureIds, QObject *parent)> makeLecturesGroup;
        /// The preview of the state's selected day, owned by `parent`.
        std::function<SelectedRoutinePreviewViewModel *(ProgramPageState &state, bool showCompletedWorkouts, QObject *parent)>
            makePreview;
        /// The default header picture's address.
        QString defaultHeaderImage;
    };

    ProgramPageViewModel(Services services, const ProgramRouteArgs &args, QObject *parent = nullptr);
    ~ProgramPageViewModel() override;

    Status status() const { return m_status; }
    QString name() const;
    QString appBarTitle() const;
    QString description() const;
    QString headerImageUrl() const;
    QStringList tabs() const;
    bool showTabBar() const { return tabs().size() > 1; }
    int currentTab() const { return m_currentTab; }
    QString currentTabKind() const;
    QString errorText() const { return m_errorText; }
    QString scheduleLabel() const;
    bool scheduleNotFound() const { return m_state && m_state->scheduleNotFound(); }
    bool showScheduleSelector() const { return !scheduleIds().empty(); }
    bool showEquipmentSelector() const { return true; }
    EquipmentSelectionPageViewModel *equipmentSelection() const { return m_equipmentSelection; }
    /// Opens the picker on the built-in gym preset's equipment, with Done and the discard question.
    Q_INVOKABLE void openEquipmentSelection();
    bool hasCurrentSchedule() const;
    ScheduleViewViewModel *scheduleView() const { return m_scheduleView; }
    SelectedRoutinePreviewViewModel *preview() const { return m_preview; }
    double previewHeightFactor() const { return m_previewHeightFactor; }
    /// Opens the preview of the selected day; the schedule view calls it for a tapped day.
    void showSelectedRoutinePreview(bool showCompletedWorkouts);
    Q_INVOKABLE void closePreview();
    /// The sheet is a bottom sheet in narrow windows and a side panel in wide ones.
    Q_INVOKABLE static bool isBottomSheet(double windowWidth);
    QVariantList scheduleChoices() const;
    bool starting() const { return m_starting; }
    /// A coach of the program's organisation, or its creator; the shipped catalogue's programs are nobody's to edit.
    bool canEdit() const;
    QObject *lecturesGroup() const { return m_lecturesGroup; }

    const std::optional<Program> &program() const { return m_program; }
    ProgramPageState *scheduleState() const { return m_state.get(); }

    Q_INVOKABLE void selectTab(int index);
    Q_INVOKABLE void chooseSchedule(const QString &id);
    Q_INVOKABLE void retry();
    Q_INVOKABLE void findPrograms();
    Q_INVOKABLE void back();
    Q_INVOKABLE void editProgram();
    /// "Start Program": signed in, asks first when the user already follows this program.
    Q_INVOKABLE void startProgram(bool isRedo = false);

signals:
    void changed();
    void scheduleChanged();
    void startingChanged();
    /// A schedule of the sheet was chosen: the sheet closes.
    void scheduleChosen();
    void equipmentSelectionChanged();
    void previewChanged();

private:
    EquipmentSelectionPageViewModel *m_equipmentSelection = nullptr;
    enum class TabKind { schedule, lectures };
    std::vector<TabKind> tabKinds() const;
    std::vector<std::string> scheduleIds() const;
    void load();
    void show(std::optional<Program> program);
    void readScheduleTitles();
    void startSignedIn(const std::string &uid, bool isRedo);
    SchedulePtr runningCopy(const std::string &uid) const;
    QFuture<SchedulePtr> sourceSchedule() const;
    void runStart(const std::string &uid);
    void setStarting(bool starting);

    Services m_services;
    std::optional<std::string> m_programId;
    /// The schedule last chosen: the state shows a placeholder of its own id until the chosen one has loaded.
    std::optional<std::string> m_chosenScheduleId;
    /// The titles of the program's schedules as read when the page showed, for the sheet's rows where the
    /// schedule cache holds none (the relational back end keeps no cache).
    std::map<std::string, QString> m_readTitles;
    std::optional<Program> m_program;
    QObject *m_lecturesGroup = nullptr;
    Status m_status = Status::Waiting;
    int m_currentTab = 0;
    QString m_errorText;
    bool m_starting = false;
    std::unique_ptr<ProgramPageState> m_state;
    ScheduleViewViewModel *m_scheduleView = nullptr;
    SelectedRoutinePreviewViewModel *m_preview = nullptr;
    double m_previewHeightFactor = 0.8;
};

} // namespace movara
