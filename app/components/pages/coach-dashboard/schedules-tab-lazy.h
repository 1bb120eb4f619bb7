#pragma once

#include "models/schedule/sequential-schedule.model.h"
#include "models/user.model.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace movara {
class DataConnectLazyListViewModel;
class IListFeedback;
struct ListRow;
namespace dataconnect {
template <typename T> struct PaginatedResult;
} // namespace dataconnect
} // namespace movara

namespace movara::coaching {

class RefreshCounter;

using SchedulePage = dataconnect::PaginatedResult<SchedulePtr>;

/// Where the program library loads from and what its rows do.
struct SchedulesLibraryServices {
    std::function<QFuture<SchedulePage>(int64_t limit, int64_t offset, bool ascending)> fetchTemplates;
    std::function<QFuture<SchedulePage>(int64_t limit, int64_t offset, bool ascending)> fetchOrganization;
    std::function<QFuture<SchedulePage>(int64_t limit, int64_t offset, bool ascending)> fetchWithoutEmbedding;
    std::function<QFuture<SchedulePage>(const std::string &query, int64_t limit, int64_t offset, bool ascending)> search;
    /// The owner of a client's program; none when not found.
    std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
    /// The schedule page on the program; settles when it closes.
    std::function<QFuture<void>(SchedulePtr schedule, bool initialIsEditing)> openScheduleEditPage;
    std::function<QFuture<void>(const SequentialSchedule &schedule)> deleteSchedule;
    /// Asks the question with "This cannot be undone"; true when confirmed.
    std::function<QFuture<bool>(const QString &title)> confirmDelete;
    /// Runs the deletion under the progress dialog.
    std::function<QFuture<void>(QFuture<void> work)> showSpinnerWhile;
    std::function<void(const QString &error)> showErrorDialog;
    IListFeedback *listFeedback = nullptr;
    /// The signed-in user is an administrator: only they see the developer's filter of programs without a
    /// search embedding.
    std::function<bool()> isAdmin;
};

/// The row of a program: the title (or "Untitled") with the "Provisional" pill, the owner ("Template" for
/// a template, else the client's name, else the uid) and the creation time.
ListRow scheduleRow(const SchedulePtr &schedule, const std::optional<User> &owner);

/// The organisation's programs as a paged, searchable table: templates only at the start, all programs or
/// those without a search embedding by the filter chips (the latter wins), searches over all of them.
/// As a picker a row tap hands the program back and there is no create, no row menu and no selection.
class SchedulesTabLazyViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the program library.")
    Q_MOC_INCLUDE("components/shared/lists/lazy-list.view-model.h")
    Q_PROPERTY(movara::DataConnectLazyListViewModel *list READ list CONSTANT)
    Q_PROPERTY(bool showTemplatesOnly READ showTemplatesOnly NOTIFY filtersChanged)
    Q_PROPERTY(bool missingEmbedding READ missingEmbedding NOTIFY filtersChanged)
    Q_PROPERTY(bool showsMissingEmbedding READ showsMissingEmbedding CONSTANT)
    Q_PROPERTY(bool isSelectionDialog READ isSelectionDialog CONSTANT)
    /// The list's identity: a new one when a filter changes.
    Q_PROPERTY(QString listKey READ listKey NOTIFY filtersChanged)
public:
    SchedulesTabLazyViewModel(SchedulesLibraryServices services, bool isSelectionDialog,
                              std::function<void(const SchedulePtr &)> onScheduleSelected, QObject *parent = nullptr);
    ~SchedulesTabLazyViewModel() override;

    DataConnectLazyListViewModel *list() const { return m_list; }
    bool showTemplatesOnly() const { return m_showTemplatesOnly; }
    bool missingEmbedding() const { return m_missingEmbedding; }
    bool showsMissingEmbedding() const { return m_services.isAdmin && m_services.isAdmin(); }
    bool isSelectionDialog() const { return m_isSelectionDialog; }
    QString listKey() const;

    Q_INVOKABLE void setShowTemplatesOnly(bool on);
    /// Only an administrator's list follows it.
    Q_INVOKABLE void setMissingEmbedding(bool on);
    /// "Create Schedule": a new template in the schedule page; the table reloads when it closes.
    Q_INVOKABLE void createSchedule();
    QFuture<void> create();
    /// Asks, deletes behind the progress dialog and reloads; a failure shows the error dialog.
    QFuture<void> deleteSchedule(const SchedulePtr &schedule);

signals:
    void filtersChanged();

private:
    QFuture<SchedulePage> fetch(int64_t limit, int64_t offset, bool ascending) const;

    SchedulesLibraryServices m_services;
    bool m_isSelectionDialog = false;
    std::function<void(const SchedulePtr &)> m_onScheduleSelected;
    bool m_showTemplatesOnly = true;
    bool m_missingEmbedding = false;
    RefreshCounter *m_refresh = nullptr;
    DataConnectLazyListViewModel *m_list = nullptr;
};

} // namespace movara::coaching
