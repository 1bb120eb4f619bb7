#include "components/shared/leads/leads-events-list.view-model.h"

#include "components/shared/leads/lead-rows.list-model.h"

#include "i18n/translations.generated.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <algorithm>
#include <iterator>

namespace movara {

namespace {

auto *leadTexts()
{
    return Texts::instance().coaching()->leadsEvents();
}

std::string lowered(const std::string &text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

QString timeText(const std::optional<int64_t> &epochMs)
{
    return epochMs ? dateToDateAndTime(QDateTime::fromMSecsSinceEpoch(*epochMs)) : QStringLiteral("-");
}

constexpr QRgb kGreen = 0xFF4CAF50;
constexpr QRgb kTeal = 0xFF009688;
constexpr QRgb kGrey = 0xFF9E9E9E;

} // namespace

const std::vector<std::string> &leadListEventTypes()
{
    // The server's sign-up and first-workouts events, then the ones the App writes itself.
    static const std::vector<std::string> types{"signup", "first_3_workouts_completed", "workout_finished",
                                                "program_created", "program_saved"};
    return types;
}

QColor leadListEventColor(const std::string &type)
{
    const std::string key = lowered(type);
    if (key == "signup")
        return QColor::fromRgba(kGreen);
    if (key == "first_3_workouts_completed")
        return QColor::fromRgba(kTeal);
    return QColor::fromRgba(kGrey);
}

QString leadItemEventIcon(const std::optional<std::string> &type)
{
    const std::string key = type ? lowered(*type) : std::string();
    if (key == "signup")
        return QStringLiteral("person_add");
    if (key == "first_3_workouts_completed")
        return QStringLiteral("emoji_events");
    return QStringLiteral("event");
}

QColor leadItemEventColor(const std::optional<std::string> &type)
{
    return leadListEventColor(type.value_or(""));
}

std::vector<Lead> filterLeads(const std::vector<Lead> &leads, const LeadFilters &filters, int64_t nowMs)
{
    std::vector<Lead> kept;
    kept.reserve(leads.size());
    for (const Lead &lead : leads) {
        if (!filters.eventTypes.empty()) {
            if (!lead.latestUpdateEvent)
                continue;
            const std::string type = lowered(*lead.latestUpdateEvent);
            if (std::find(filters.eventTypes.begin(), filters.eventTypes.end(), type) == filters.eventTypes.end())
                continue;
        }
        if (filters.read && *filters.read != lead.latestUpdateSeen.value_or(false))
            continue;
        if (filters.olderThanOneHour && lead.latestUpdateDate && *lead.latestUpdateDate > nowMs - 3'600'000)
            continue;
        if (filters.terminated && *filters.terminated != lead.terminatedStatus.has_value())
            continue;
        kept.push_back(lead);
    }
    return kept;
}

std::vector<std::pair<std::string, int>> eventTypeDistribution(const std::vector<Lead> &leads)
{
    std::vector<std::pair<std::string, int>> counts;
    for (const Lead &lead : leads) {
        const std::string key = lead.latestUpdateEvent.value_or("unknown");
        const auto found = std::find_if(counts.begin(), counts.end(), [&](const auto &entry) { return entry.first == key; });
        if (found == counts.end())
            counts.emplace_back(key, 1);
        else
            ++found->second;
    }
    std::stable_sort(counts.begin(), counts.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    return counts;
}

QString eventChartLabel(const std::string &key)
{
    const QString text = QString::fromStdString(key);
    return text.size() > 8 ? text.left(6) + QStringLiteral("..") : text;
}

QString formatLeadDateRange(const QDate &oldest, const QDate &current, const QDate &today)
{
    const auto dayMonth = [](const QDate &date) { return QStringLiteral("%1/%2").arg(date.day()).arg(date.month()); };
    if (oldest == current) {
        if (current == today)
            return leadTexts()->today();
        return dayMonth(current) + QStringLiteral("/%1").arg(current.year());
    }
    return dayMonth(oldest) + QStringLiteral(" - ") + (current == today ? leadTexts()->today() : dayMonth(current));
}

LeadListItemViewModel::LeadListItemViewModel(Lead lead, bool initiallyExpanded, Services services, QObject *parent)
    : QObject(parent), m_lead(std::move(lead)), m_initiallyExpanded(initiallyExpanded), m_services(std::move(services)),
      m_seen(m_lead.latestUpdateSeen.value_or(false)), m_contacted(m_lead.contactedAtEvent.has_value()),
      m_contactEvent(m_lead.contactedAtEvent), m_terminatedStatus(m_lead.terminatedStatus)
{
}

QString LeadListItemViewModel::title() const
{
    if (m_lead.email)
        return QString::fromStdString(*m_lead.email);
    if (m_lead.id)
        return QString::fromStdString(*m_lead.id);
    return leadTexts()->unknown();
}

QString LeadListItemViewModel::idLine() const
{
    return m_lead.email && m_lead.id ? QString::fromStdString(*m_lead.id) : QString();
}

QString LeadListItemViewModel::eventText() const
{
    return m_lead.latestUpdateEvent ? QString::fromStdString(*m_lead.latestUpdateEvent) : leadTexts()->unknown();
}

QString LeadListItemViewModel::contactedText() const
{
    return m_contacted ? leadTexts()->contactedAt(QString::fromStdString(m_contactEvent.value_or(""))) : QString();
}

QString LeadListItemViewModel::terminatedText() const
{
    return m_terminatedStatus ? QString::fromStdString(*m_terminatedStatus) : QString();
}

QString LeadListItemViewModel::updateText() const
{
    return timeText(m_lead.latestUpdateDate);
}

QVariantList LeadListItemViewModel::events() const
{
    QVariantList list;
    if (!m_lead.lifecycleEvents)
        return list;
    for (const LifecycleEvent &event : *m_lead.lifecycleEvents) {
        // Shown as plain text, never as markup: the properties are whatever the writer put there.
        const QString properties = event.properties && event.properties->is_object() && !event.properties->empty()
                                       ? QString::fromStdString(event.properties->dump(2))
                                       : QString();
        list.append(QVariantMap{{QStringLiteral("type"), QString::fromStdString(event.type)},
                                {QStringLiteral("icon"), leadItemEventIcon(event.type)},
                                {QStringLiteral("color"), leadItemEventColor(event.type)},
                                {QStringLiteral("time"), timeText(event.date)},
                                {QStringLiteral("properties"), properties}});
    }
    return list;
}

void LeadListItemViewModel::markAsRead()
{
    (void)markRead();
}

QFuture<void> LeadListItemViewModel::markRead()
{
    if (!m_lead.id || !m_services.markLeadAsSeen)
        return QtFuture::makeReadyFuture();
    QFuture<void> marked = m_services.markLeadAsSeen(*m_lead.id);
    whenDone(this, marked, [this] {
        m_seen = true;
        emit seenChanged();
    }, [](const std::exception &) {});
    return marked;
}

void LeadListItemViewModel::openClientPage()
{
    (void)openClient();
}

QFuture<void> LeadListItemViewModel::openClient()
{
    const auto notFound = [this] {
        if (m_services.showSnackbar)
            m_services.showSnackbar(leadTexts()->userNotFound());
    };
    if (!m_lead.id || !m_services.getUser) {
        notFound();
        return QtFuture::makeReadyFuture();
    }
    if (!m_seen) {
        if (m_services.markLeadAsSeen)
            (void)m_services.markLeadAsSeen(*m_lead.id).onFailed([] {});
        m_seen = true;
        emit seenChanged();
    }
    QFuture<std::optional<User>> found = m_services.getUser(*m_lead.id);
    whenDone(this, found, [this, notFound](const std::optional<User> &user) {
        if (user && m_services.openClient)
            m_services.openClient(*user);
        else
            notFound();
    }, [notFound](const std::exception &) { notFound(); });
    return found.then([](const std::optional<User> &) {}).onFailed([] {});
}

LeadsEventsListViewModel::LeadsEventsListViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)),
      m_rowsModel(new LeadRowsListModel([this](int index) { return rowAt(index); }, this))
{
    // Connected before any view, so the rows are current when a view reads the other properties.
    connect(this, &LeadsEventsListViewModel::changed, this, &LeadsEventsListViewModel::syncRows);
    refresh();
}

QDate LeadsEventsListViewModel::today() const
{
    const int64_t now = m_services.nowMs ? m_services.nowMs() : QDateTime::currentMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(now).toLocalTime().date();
}

void LeadsEventsListViewModel::refresh()
{
    m_currentDay = today();
    m_oldestLoadedDay = m_currentDay;
    fetchLeadsForDay(m_currentDay, false);
}

void LeadsEventsListViewModel::loadPreviousDay()
{
    // A day is added only onto a loaded range: while the range itself is replaced there is none yet.
    if (m_isLoading || m_isLoadingMore)
        return;
    // One calendar day back, so that a day of 23 or 25 hours is neither skipped nor loaded twice.
    m_oldestLoadedDay = m_oldestLoadedDay.addDays(-1);
    fetchLeadsForDay(m_oldestLoadedDay, true);
}

void LeadsEventsListViewModel::fetchLeadsForDay(const QDate &day, bool append)
{
    const int64_t generation = append ? m_generation : ++m_generation;
    (append ? m_isLoadingMore : m_isLoading) = true;
    if (!append)
        m_isLoadingMore = false;
    m_error.reset();
    emit changed();
    whenDone(
        this, m_services.fetchLeadsForDay(QDateTime(day, QTime(0, 0))),
        // Taken by value and moved on: a day can bring thousands of leads, each with its history.
        [this, generation, append](std::vector<Lead> leads) {
            if (generation != m_generation)
                return;
            if (append) {
                m_leads.insert(m_leads.end(), std::make_move_iterator(leads.begin()), std::make_move_iterator(leads.end()));
                m_isLoadingMore = false;
            } else {
                m_leads = std::move(leads);
                for (auto &[id, row] : m_rows)
                    row->deleteLater();
                m_rows.clear();
                m_isLoading = false;
            }
            refilter();
        },
        [this, generation](const std::exception &error) {
            if (generation != m_generation)
                return;
            m_error = error.what();
            m_isLoading = false;
            m_isLoadingMore = false;
            emit changed();
        });
}

void LeadsEventsListViewModel::refilter()
{
    m_shown = filterLeads(m_leads, m_filters, m_services.nowMs ? m_services.nowMs() : QDateTime::currentMSecsSinceEpoch());
    m_distribution = eventTypeDistribution(m_shown);
    ++m_shownVersion;
    emit changed();
}

QObject *LeadsEventsListViewModel::rowAt(int index)
{
    if (index < 0 || size_t(index) >= m_shown.size())
        return nullptr;
    const Lead &lead = m_shown[size_t(index)];
    const std::string key = lead.id ? *lead.id : "#" + std::to_string(index);
    auto found = m_rows.find(key);
    if (found == m_rows.end())
        found = m_rows.emplace(key, new LeadListItemViewModel(lead, false, m_services.item, this)).first;
    return found->second;
}

void LeadsEventsListViewModel::syncRows()
{
    const bool showsRows = !m_isLoading && !m_error;
    m_rowsModel->show(showsRows ? int(m_shown.size()) : 0, m_shownVersion);
}

QString LeadsEventsListViewModel::headerText() const
{
    const size_t shown = filteredLeads().size();
    QString text = formatLeadDateRange(m_oldestLoadedDay, m_currentDay, today()) + QStringLiteral(" · ") + QString::number(shown);
    if (shown != m_leads.size())
        text += QStringLiteral(" / ") + QString::number(m_leads.size());
    return text + QLatin1Char(' ') + leadTexts()->leads();
}

QString LeadsEventsListViewModel::filterButtonText() const
{
    if (m_filters.eventTypes.empty())
        return leadTexts()->allEvents();
    QStringList names;
    for (const std::string &type : m_filters.eventTypes)
        names.append(QString::fromStdString(type));
    return names.join(QStringLiteral(", "));
}

QVariantList LeadsEventsListViewModel::eventTypeOptions() const
{
    QVariantList options;
    for (const std::string &type : leadListEventTypes()) {
        const bool checked = std::find(m_filters.eventTypes.begin(), m_filters.eventTypes.end(), type) != m_filters.eventTypes.end();
        options.append(QVariantMap{{QStringLiteral("type"), QString::fromStdString(type)}, {QStringLiteral("checked"), checked}});
    }
    return options;
}

void LeadsEventsListViewModel::toggleEventType(const QString &type)
{
    const std::string key = type.toLower().toStdString();
    auto &types = m_filters.eventTypes;
    const auto found = std::find(types.begin(), types.end(), key);
    if (found == types.end())
        types.push_back(key);
    else
        types.erase(found);
    refilter();
}

void LeadsEventsListViewModel::clearEventTypes()
{
    m_filters.eventTypes.clear();
    refilter();
}

int LeadsEventsListViewModel::readFilterIndex() const
{
    return m_filters.read ? (*m_filters.read ? 2 : 1) : 0;
}

void LeadsEventsListViewModel::setReadFilterIndex(int index)
{
    m_filters.read = index == 0 ? std::nullopt : std::optional<bool>(index == 2);
    refilter();
}

int LeadsEventsListViewModel::terminatedFilterIndex() const
{
    return m_filters.terminated ? (*m_filters.terminated ? 2 : 1) : 0;
}

void LeadsEventsListViewModel::setTerminatedFilterIndex(int index)
{
    m_filters.terminated = index == 0 ? std::nullopt : std::optional<bool>(index == 2);
    refilter();
}

void LeadsEventsListViewModel::setOlderThanOneHour(bool on)
{
    if (on == m_filters.olderThanOneHour)
        return;
    m_filters.olderThanOneHour = on;
    refilter();
}

bool LeadsEventsListViewModel::showsChart() const
{
    return !m_isLoading && !filteredLeads().empty();
}

QVariantList LeadsEventsListViewModel::chartBars() const
{
    QVariantList bars;
    for (const auto &[key, count] : m_distribution)
        bars.append(QVariantMap{{QStringLiteral("key"), QString::fromStdString(key)},
                                {QStringLiteral("label"), eventChartLabel(key)},
                                {QStringLiteral("count"), count},
                                {QStringLiteral("color"), leadListEventColor(key)}});
    return bars;
}

int LeadsEventsListViewModel::chartMax() const
{
    return m_distribution.empty() ? 0 : m_distribution.front().second;
}

QString LeadsEventsListViewModel::emptyText() const
{
    if (m_isLoading || m_error || !filteredLeads().empty())
        return {};
    return m_leads.empty() ? leadTexts()->noLeadsForDay() : leadTexts()->noLeadsMatch();
}

QAbstractItemModel *LeadsEventsListViewModel::rows() const
{
    return m_rowsModel;
}

QString LeadsEventsListViewModel::loadPreviousText() const
{
    const QDate previous = m_oldestLoadedDay.addDays(-1);
    return leadTexts()->loadPreviousDay(QStringLiteral("%1/%2").arg(previous.day()).arg(previous.month()));
}

} // namespace movara
