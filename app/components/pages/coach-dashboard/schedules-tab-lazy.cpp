#include "components/pages/coach-dashboard/schedules-tab-lazy.h"

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <QDateTime>
#include <QVariantMap>

#include <map>
#include <memory>

namespace movara::coaching {

namespace {

auto *scheduleTexts()
{
    return Texts::instance().coaching()->schedules();
}

/// The access layer orders by creation time only: without a sort the newest come first.
bool scheduleSortAscending(const std::optional<SortConfig> &sort)
{
    return sort ? sort->ascending : false;
}

QString ownerName(const User &user, const std::string &uid)
{
    if (user.username && !user.username->empty())
        return QString::fromStdString(*user.username);
    if (user.email && !user.email->empty())
        return QString::fromStdString(*user.email);
    return QString::fromStdString(uid);
}

/// The page's rows once the owners of its client programs are known; an owner not found shows the uid.
QFuture<ListPage> withOwners(const SchedulePage &page, const std::function<QFuture<std::optional<User>>(const std::string &)> &getUser)
{
    auto owners = std::make_shared<std::map<std::string, std::optional<User>>>();
    QList<QFuture<void>> lookups;
    for (const SchedulePtr &schedule : page.items) {
        if (!schedule || !schedule->uid || owners->count(*schedule->uid) || !getUser)
            continue;
        const std::string uid = *schedule->uid;
        (*owners)[uid] = std::nullopt;
        lookups.append(getUser(uid)
                           .then([owners, uid](const std::optional<User> &user) { (*owners)[uid] = user; })
                           .onFailed([] {}));
    }
    const auto rows = [page, owners] {
        ListPage made;
        for (const SchedulePtr &schedule : page.items) {
            std::optional<User> owner;
            if (schedule && schedule->uid)
                owner = (*owners)[*schedule->uid];
            made.rows.push_back(scheduleRow(schedule, owner));
        }
        made.totalCount = page.totalCount;
        made.hasMore = page.hasMore;
        return made;
    };
    if (lookups.isEmpty())
        return QtFuture::makeReadyFuture(rows());
    return QtFuture::whenAll(lookups.begin(), lookups.end()).then([rows](const QList<QFuture<void>> &) { return rows(); });
}

} // namespace

ListRow scheduleRow(const SchedulePtr &schedule, const std::optional<User> &owner)
{
    auto *texts = scheduleTexts();
    const SequentialSchedule &s = *schedule;
    QVariantList chips;
    if (s.isProvisional == true)
        chips.append(QVariantMap{{QStringLiteral("label"), texts->provisional()}});
    // The relational store's title is never null: an untitled program comes back with an empty one.
    const bool titled = s.title && !s.title->empty();
    const QVariantMap name{{QStringLiteral("text"), titled ? QString::fromStdString(*s.title) : texts->untitled()},
                           {QStringLiteral("emphasised"), true},
                           {QStringLiteral("inline"), true},
                           {QStringLiteral("chips"), chips}};
    QString ownerText;
    QVariantMap leading;
    if (!s.uid) {
        ownerText = texts->template_();
        leading = {{QStringLiteral("icon"), QStringLiteral("description")}};
    } else {
        ownerText = owner ? ownerName(*owner, *s.uid) : QString::fromStdString(*s.uid);
        const QString picture = owner && owner->userImageUrl && !owner->userImageUrl->empty()
                                    ? QString::fromStdString(*owner->userImageUrl)
                                    : QString::fromStdString(services::defaultAvatarUrl());
        leading = {{QStringLiteral("avatar"), picture}};
    }
    const QString created = s.createdAt ? dateToDateAndTime(QDateTime::fromMSecsSinceEpoch(*s.createdAt)) : QStringLiteral("-");
    return ListRow{QString::fromStdString(s.id.value_or("")), {name, ownerText, created}, leading, schedule};
}

SchedulesTabLazyViewModel::SchedulesTabLazyViewModel(SchedulesLibraryServices services, bool isSelectionDialog,
                                                     std::function<void(const SchedulePtr &)> onScheduleSelected,
                                                     QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_isSelectionDialog(isSelectionDialog),
      m_onScheduleSelected(std::move(onScheduleSelected)), m_refresh(new RefreshCounter(this))
{
    auto *texts = scheduleTexts();
    LazyListConfiguration c;
    // The flags are read when a page is fetched, so a chip's change reaches the next page at once.
    c.fetchPage = [this](int size, int64_t offset, std::optional<SortConfig> sort) {
        return fetch(size, offset, scheduleSortAscending(sort)).then([getUser = m_services.getUser](const SchedulePage &page) {
            return withOwners(page, getUser);
        }).unwrap();
    };
    c.searchPage = [this](const QString &query, int size, int64_t offset, std::optional<SortConfig> sort) {
        return m_services.search(query.toStdString(), size, offset, scheduleSortAscending(sort))
            .then([getUser = m_services.getUser](const SchedulePage &page) { return withOwners(page, getUser); })
            .unwrap();
    };
    c.createPlaceholder = [] {
        return scheduleRow(std::make_shared<SequentialSchedule>(SequentialSchedule::skeleton()), std::nullopt);
    };
    c.pageSize = 50;
    c.searchDebounceMs = 500;
    c.searchHint = texts->searchHint();
    c.itemLabel = texts->itemLabel();
    c.emptyTitle = texts->emptyTitle();
    c.emptyIcon = QStringLiteral("calendar_today");
    c.noResultsTitle = texts->noResultsTitle();
    c.hasToolbarLeading = true;
    c.columns = {{texts->columnName(), QStringLiteral("title"), true, 2},
                 {texts->columnUser(), std::nullopt, false, 1},
                 {texts->columnCreated(), QStringLiteral("createdAt"), false, 1}};
    c.onItemTap = [this](const ListRow &row) {
        const auto schedule = std::any_cast<SchedulePtr>(row.item);
        if (m_onScheduleSelected) {
            m_onScheduleSelected(schedule);
            return;
        }
        if (m_services.openScheduleEditPage)
            (void)m_services.openScheduleEditPage(schedule, true);
    };
    c.enableSelection = !m_isSelectionDialog;
    if (!m_isSelectionDialog) {
        c.actions.push_back({QStringLiteral("visibility"), texts->view(), [this](const ListRow &row) {
                                 if (m_services.openScheduleEditPage)
                                     (void)m_services.openScheduleEditPage(std::any_cast<SchedulePtr>(row.item), false);
                             }});
        c.actions.push_back({QStringLiteral("delete"), texts->deleteSchedule(),
                             [this](const ListRow &row) { (void)deleteSchedule(std::any_cast<SchedulePtr>(row.item)); }});
        c.massDeleteTitle = texts->massDeleteTitle();
        c.massDeleteMessage = texts->massDeleteText();
        c.onMassDelete = [this](const std::vector<ListRow> &rows) {
            QList<QFuture<void>> deletions;
            for (const ListRow &row : rows)
                deletions.append(m_services.deleteSchedule(*std::any_cast<SchedulePtr>(row.item)));
            return QtFuture::whenAll(deletions.begin(), deletions.end()).then([](const QList<QFuture<void>> &done) {
                // The kit reloads afterwards; a failure reaches its error dialog.
                for (QFuture<void> deletion : done)
                    deletion.waitForFinished();
            });
        };
    }
    m_list = new DataConnectLazyListViewModel(std::move(c), *m_services.listFeedback, this);
    connect(m_refresh, &RefreshCounter::bumped, m_list, &DataConnectLazyListViewModel::onRefreshNotified);
}

SchedulesTabLazyViewModel::~SchedulesTabLazyViewModel() = default;

QString SchedulesTabLazyViewModel::listKey() const
{
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("schedules_list_") + flag(m_showTemplatesOnly) + QLatin1Char('_') + flag(m_missingEmbedding);
}

QFuture<SchedulePage> SchedulesTabLazyViewModel::fetch(int64_t limit, int64_t offset, bool ascending) const
{
    if (m_missingEmbedding)
        return m_services.fetchWithoutEmbedding(limit, offset, ascending);
    if (m_showTemplatesOnly)
        return m_services.fetchTemplates(limit, offset, ascending);
    return m_services.fetchOrganization(limit, offset, ascending);
}

void SchedulesTabLazyViewModel::setShowTemplatesOnly(bool on)
{
    if (on == m_showTemplatesOnly)
        return;
    m_showTemplatesOnly = on;
    emit filtersChanged();
    m_refresh->bump();
}

void SchedulesTabLazyViewModel::setMissingEmbedding(bool on)
{
    if (on == m_missingEmbedding || (on && !showsMissingEmbedding()))
        return;
    m_missingEmbedding = on;
    emit filtersChanged();
    m_refresh->bump();
}

void SchedulesTabLazyViewModel::createSchedule()
{
    (void)create();
}

QFuture<void> SchedulesTabLazyViewModel::create()
{
    if (m_isSelectionDialog || !m_services.openScheduleEditPage)
        return QtFuture::makeReadyFuture();
    auto schedule = std::make_shared<SequentialSchedule>(SequentialSchedule::createTemplate());
    QFuture<void> closed = m_services.openScheduleEditPage(schedule, true);
    // The new template is stored only if the schedule page saved it; the table reloads either way.
    whenDone(this, closed, [this] { m_refresh->bump(); }, [this](const std::exception &) { m_refresh->bump(); });
    return closed;
}

QFuture<void> SchedulesTabLazyViewModel::deleteSchedule(const SchedulePtr &schedule)
{
    if (!schedule || !m_services.confirmDelete || !m_services.deleteSchedule)
        return QtFuture::makeReadyFuture();
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    whenDone(
        this, m_services.confirmDelete(scheduleTexts()->deleteTitle()),
        [this, schedule, done](bool confirmed) {
            if (!confirmed) {
                done->finish();
                return;
            }
            QFuture<void> work = m_services.deleteSchedule(*schedule);
            if (m_services.showSpinnerWhile)
                work = m_services.showSpinnerWhile(std::move(work));
            whenDone(
                this, work,
                [this, done] {
                    m_refresh->bump();
                    done->finish();
                },
                [this, done](const std::exception &error) {
                    if (m_services.showErrorDialog)
                        m_services.showErrorDialog(QString::fromUtf8(error.what()));
                    done->finish();
                });
        },
        [done](const std::exception &) { done->finish(); });
    return done->future();
}

} // namespace movara::coaching
