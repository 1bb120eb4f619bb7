#include "components/pages/coach-dashboard/schedules-tab-refactored.h"

#include "components/pages/coach-dashboard/content-library-actions.h"
#include "components/pages/coach-dashboard/content-library-cells.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/lists/generic-list.view-model.h"
#include "i18n/translations.generated.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <QDateTime>

namespace movara::coaching {

namespace {

const SchedulePtr &scheduleOf(const ListRow &row)
{
    return std::any_cast<const SchedulePtr &>(row.item);
}

QString createdDateText(const SequentialSchedule &schedule)
{
    if (!schedule.createdAt)
        return Texts::instance().coaching()->schedulePicker()->unknown();
    return dateToDateString(QDateTime::fromMSecsSinceEpoch(*schedule.createdAt));
}

} // namespace

QFuture<void> openScheduleEditPage(const ContentLibraryServices &services, const std::optional<std::string> &scheduleId,
                                   std::shared_ptr<const SequentialSchedule> schedule, bool isDuplicating, bool initialIsEditing)
{
    if (!services.openScheduleEditPage)
        return QtFuture::makeReadyFuture();
    const std::optional<std::string> id = schedule && schedule->id ? schedule->id : scheduleId;
    return services.openScheduleEditPage(id, std::move(schedule), isDuplicating, initialIsEditing);
}

QFuture<void> openSchedulePage(const ContentLibraryServices &services, const std::string &scheduleId)
{
    return openScheduleEditPage(services, scheduleId, nullptr, false, false);
}

SchedulesTabRefactoredViewModel::SchedulesTabRefactoredViewModel(ContentLibraryServices services, QSet<QString> initialSelectedIds,
                                                                 std::function<void(const QSet<QString> &)> onSelectionChanged,
                                                                 QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    auto *texts = Texts::instance().coaching()->schedulePicker();
    const auto rowOf = [this](const SchedulePtr &schedule) {
        ListRow row;
        row.id = QString::fromStdString(schedule->id.value_or(""));
        row.cells = {QVariantMap{{QStringLiteral("text"), schedule->title ? QString::fromStdString(*schedule->title)
                                                                          : Texts::instance().coaching()->schedulePicker()->untitled()},
                                 {QStringLiteral("emphasised"), true}},
                     clientCell(*schedule), scheduleCompletionText(*schedule), createdDateText(*schedule)};
        row.item = schedule;
        return row;
    };
    GenericListConfiguration c;
    c.getItems = [this, rowOf] {
        std::vector<ListRow> rows;
        if (m_services.cachedSchedules)
            for (const SchedulePtr &schedule : m_services.cachedSchedules())
                if (schedule)
                    rows.push_back(rowOf(schedule));
        return rows;
    };
    c.isLoaded = [this] { return m_services.schedulesLoaded && m_services.schedulesLoaded(); };
    c.createPlaceholder = [] {
        ListRow row;
        row.cells = {SequentialSchedule::skeleton().title ? QString::fromStdString(*SequentialSchedule::skeleton().title) : QString(),
                     QString(), QString(), QString()};
        return row;
    };
    c.matchesSearch = [](const ListRow &row, const QString &query) {
        const auto &title = scheduleOf(row)->title;
        return title && QString::fromStdString(*title).toLower().contains(query);
    };
    c.compare = [](const ListRow &a, const ListRow &b, const QString &key) {
        return compareSchedules(*scheduleOf(a), *scheduleOf(b), key);
    };
    c.searchHint = texts->searchHint();
    c.itemLabel = texts->itemLabel();
    c.emptyTitle = texts->emptyTitle();
    c.noResultsTitle = texts->noResults();
    c.hasEmptyAction = true;
    c.columns = {{texts->columnTitle(), QStringLiteral("title"), true, 2},
                 {texts->columnClient(), QStringLiteral("client"), false, 1},
                 {texts->columnCompletion(), QStringLiteral("completion"), false, 1},
                 {texts->columnCreatedAt(), QStringLiteral("createdAt"), false, 1}};
    c.actions = {{QStringLiteral("edit"), texts->edit(),
                  [this](const ListRow &row) { openScheduleEditPage(m_services, scheduleOf(row)->id, nullptr, false, true); }},
                 {QStringLiteral("content_copy"), texts->duplicate(),
                  [this](const ListRow &row) { openScheduleEditPage(m_services, scheduleOf(row)->id, nullptr, true, true); }},
                 {QStringLiteral("delete"), texts->delete_(), [this](const ListRow &row) {
                      const SchedulePtr schedule = scheduleOf(row);
                      // The list follows the cache's stream; nothing to reload.
                      confirmThenRun(this, *m_services.dialogs, Texts::instance().coaching()->schedulePicker()->deleteTitle(),
                                     [this, schedule] { return m_services.deleteSchedule(*schedule, schedule->uid); }, {});
                  }}};
    c.showMassActions = false;
    c.initialSelection = std::move(initialSelectedIds);
    c.onSelectionChanged = std::move(onSelectionChanged);
    m_list = new GenericListViewModel(std::move(c), *m_services.listFeedback, this);
    if (m_services.scheduleChanges)
        m_services.scheduleChanges(this, [this] { m_list->rebuild(); });
}

SchedulesTabRefactoredViewModel::~SchedulesTabRefactoredViewModel() = default;

QVariant SchedulesTabRefactoredViewModel::clientCell(const SequentialSchedule &schedule)
{
    auto *texts = Texts::instance().coaching()->schedulePicker();
    if (!schedule.uid)
        return QVariantMap{{QStringLiteral("text"), texts->template_()}, {QStringLiteral("emphasised"), true}};
    const QString uid = QString::fromStdString(*schedule.uid);
    const auto known = m_owners.constFind(uid);
    if (known == m_owners.constEnd() && !m_loadingOwners.contains(uid) && m_services.getUser) {
        m_loadingOwners.insert(uid);
        // The list asks for its rows while it rebuilds: an owner that arrives rebuilds it later, never
        // from within.
        const auto arrived = [this, uid](std::optional<User> user) {
            m_loadingOwners.remove(uid);
            m_owners.insert(uid, std::move(user));
            QMetaObject::invokeMethod(
                this, [this] { if (m_list) m_list->rebuild(); }, Qt::QueuedConnection);
        };
        whenDone(
            this, m_services.getUser(*schedule.uid), [arrived](const std::optional<User> &user) { arrived(user); },
            [arrived](const std::exception &) { arrived(std::nullopt); });
    }
    const auto found = m_owners.constFind(uid); // the load may have answered at once
    const std::optional<User> owner = found == m_owners.constEnd() ? std::nullopt : *found;
    const QString name = owner && owner->username ? QString::fromStdString(*owner->username) : texts->unknown();
    const QString picture = QString::fromStdString(owner && owner->userImageUrl ? *owner->userImageUrl
                                                                                : User::skeleton().userImageUrl.value_or(""));
    return QVariantMap{{QStringLiteral("custom"), QStringLiteral("client")},
                       {QStringLiteral("text"), name},
                       {QStringLiteral("avatar"), picture}};
}

QVariantMap SchedulesTabRefactoredViewModel::texts() const
{
    auto *texts = Texts::instance().coaching()->schedulePicker();
    return {{QStringLiteral("create"), texts->create()}, {QStringLiteral("createFirst"), texts->createFirst()}};
}

void SchedulesTabRefactoredViewModel::createSchedule()
{
    auto schedule = std::make_shared<const SequentialSchedule>(SequentialSchedule::createTemplate());
    (void)openScheduleEditPage(m_services, schedule->id, schedule, false, true);
}

} // namespace movara::coaching
