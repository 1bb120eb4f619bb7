#pragma once

#include "components/content-cards/schedule-records.h"
#include "components/pages/manage-schedule-page/active-schedules-for-template.list-model.h"
#include "components/pages/manage-schedule-page/schedule-options.view-model.h"
#include "models/user.model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace movara {

class ProgramPageState;

/// The body of the schedule editor: which blocks the edited schedule shows (the client it belongs to, the
/// template it was started from, the clients who run a coach's own template, the routine library), where
/// they go at the window's width, and the loading of the client and the template for their cards.
class EditScheduleViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The schedule page's model makes the editor's body model.")
    Q_PROPERTY(bool scheduleNotFound READ scheduleNotFound NOTIFY changed)
    Q_PROPERTY(bool isSkeleton READ isSkeleton NOTIFY changed)
    /// The schedule's title, or "Program Name" without one.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool canEditTitle READ canEditTitle NOTIFY changed)
    Q_PROPERTY(movara::ScheduleRecord record READ record NOTIFY changed)
    Q_PROPERTY(QString programId READ programId NOTIFY changed)
    Q_PROPERTY(bool reorderMode READ reorderMode NOTIFY changed)
    Q_PROPERTY(bool showChangesWarning READ showChangesWarning NOTIFY changed)
    /// A schedule that is no template (not merely without the flag) shows its upcoming days and calendar;
    /// every other one the full schedule.
    Q_PROPERTY(bool showUpcoming READ showUpcoming NOTIFY changed)
    Q_PROPERTY(bool showCalendar READ showCalendar NOTIFY changed)
    Q_PROPERTY(bool showFullSchedule READ showFullSchedule NOTIFY changed)

    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed)
    Q_PROPERTY(bool showClientPanel READ showClientPanel NOTIFY changed)
    Q_PROPERTY(bool showClientBlockInline READ showClientBlockInline NOTIFY changed)
    Q_PROPERTY(bool showClientsPanel READ showClientsPanel NOTIFY changed)
    Q_PROPERTY(bool showClientsInline READ showClientsInline NOTIFY changed)
    Q_PROPERTY(bool showLibraryPanel READ showLibraryPanel NOTIFY changed)

    Q_PROPERTY(QString clientName READ clientName NOTIFY clientChanged)
    Q_PROPERTY(QString clientEmail READ clientEmail NOTIFY clientChanged)
    Q_PROPERTY(QString clientImageUrl READ clientImageUrl NOTIFY clientChanged)
    Q_PROPERTY(bool canOpenClient READ canOpenClient NOTIFY changed)
    Q_PROPERTY(TemplateState templateState READ templateState NOTIFY templateChanged)
    /// The template's title, or "Template Name" without one.
    Q_PROPERTY(QString templateTitle READ templateTitle NOTIFY templateChanged)
    Q_PROPERTY(movara::ScheduleRecord templateRecord READ templateRecord NOTIFY templateChanged)

    Q_PROPERTY(movara::ScheduleOptionsViewModel *options READ options CONSTANT)
    /// The template's clients; null until an own template is shown.
    Q_PROPERTY(movara::ActiveSchedulesForTemplateListModel *clients READ clients NOTIFY clientsChanged)
    /// The routine library's page and model; empty until the library is first shown.
    Q_PROPERTY(QUrl libraryPage READ libraryPage NOTIFY libraryChanged)
    Q_PROPERTY(QObject *library READ library NOTIFY libraryChanged)
    /// The list's rows are wrapped into drag sources by the view (the routine list page); the coach's
    /// library makes its own rows draggable.
    Q_PROPERTY(bool libraryWrapsRows READ libraryWrapsRows NOTIFY libraryChanged)
public:
    enum class TemplateState { None, Loading, NotFound, Found };
    Q_ENUM(TemplateState)

    struct RoutineLibrary {
        QUrl page;
        QObject *model = nullptr;
        bool wrapsRows = false;
    };

    struct Services {
        std::function<std::optional<std::string>()> signedInUid;
        /// The signed-in user's document says coach.
        std::function<bool()> isCoach;
        std::function<bool()> isCoachingPlatform;
        /// Null for none.
        std::function<QFuture<SchedulePtr>(const std::string &id)> getScheduleStatus;
        /// None when none is found; never fails.
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        std::function<void(const std::string &uid)> openClientPage;
        /// The editor on another schedule, not editing.
        std::function<void(const SchedulePtr &schedule)> openSchedule;
        ScheduleOptionsViewModel::Services options;
        /// The list's currentTemplate and openSchedule are this model's.
        ActiveSchedulesForTemplateListModel::Services clients;
        /// Makes the library's model with the given parent; none leaves the panel empty.
        std::function<RoutineLibrary(QObject *parent)> makeRoutineLibrary;
    };

    EditScheduleViewModel(ProgramPageState &state, Services services, QObject *parent = nullptr);
    ~EditScheduleViewModel() override;

    bool scheduleNotFound() const;
    bool isSkeleton() const;
    QString title() const;
    bool canEditTitle() const;
    ScheduleRecord record() const;
    QString programId() const;
    bool reorderMode() const;
    bool showChangesWarning() const;
    bool showUpcoming() const;
    bool showCalendar() const { return showUpcoming(); }
    bool showFullSchedule() const { return !showUpcoming(); }

    /// The edited schedule has an owner and the signed-in user is a coach.
    bool isClientView() const;
    /// The coaching platform's template that the signed-in user created, outside editing.
    bool isOwnTemplate() const;
    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);
    /// Side panels start at 1200 pixels.
    bool isWide() const;
    bool showClientPanel() const;
    bool showClientBlockInline() const;
    bool showClientsPanel() const;
    bool showClientsInline() const;
    bool showLibraryPanel() const;

    QString clientName() const;
    QString clientEmail() const;
    QString clientImageUrl() const;
    bool canOpenClient() const;
    TemplateState templateState() const { return m_templateState; }
    QString templateTitle() const;
    ScheduleRecord templateRecord() const;

    ScheduleOptionsViewModel *options() const { return m_options; }
    ActiveSchedulesForTemplateListModel *clients() const { return m_clients; }
    QUrl libraryPage() const { return m_library.page; }
    QObject *library() const { return m_library.model; }
    bool libraryWrapsRows() const { return m_library.wrapsRows; }

    Q_INVOKABLE void openClient();
    Q_INVOKABLE void openTemplate();
    /// The calendar's edit button: the same as the options' editing switch.
    Q_INVOKABLE void calendarEdit();

signals:
    void changed();
    void clientChanged();
    void templateChanged();
    void clientsChanged();
    void libraryChanged();

private:
    SchedulePtr schedule() const;
    /// Loads what the blocks now shown need and was not loaded for this schedule yet.
    void refresh();
    void loadClient(const std::string &uid);
    void loadTemplate(const std::string &id);

    ProgramPageState &m_state;
    Services m_services;
    ScheduleOptionsViewModel *m_options = nullptr;
    ActiveSchedulesForTemplateListModel *m_clients = nullptr;
    RoutineLibrary m_library;
    double m_windowWidth = 0;
    std::optional<std::string> m_clientUid;
    std::optional<User> m_client;
    std::optional<std::string> m_templateId;
    TemplateState m_templateState = TemplateState::None;
    SchedulePtr m_template;
};

} // namespace movara
