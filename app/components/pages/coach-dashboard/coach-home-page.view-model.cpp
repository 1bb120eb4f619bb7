#include "components/pages/coach-dashboard/coach-home-page.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/when-done.h"


namespace movara::coaching {

namespace {

/// A count that failed, or was given up, is no count: the card shows 0.
QFuture<int64_t> countOrZero(const std::function<QFuture<int64_t>()> &count)
{
    if (!count)
        return QtFuture::makeReadyFuture<int64_t>(0);
    return count().then([](QFuture<int64_t> done) -> int64_t {
        try {
            return done.resultCount() > 0 ? done.result() : 0;
        } catch (const std::exception &) {
            return 0;
        }
    });
}

} // namespace

CoachHomePageViewModel::CoachHomePageViewModel(CoachHomePageServices services, QObject *currentWorkout, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_currentWorkout(currentWorkout)
{
    if (m_currentWorkout)
        m_currentWorkout->setParent(this);
    m_activities = new ClientActivitiesWidgetViewModel(m_services.activities, std::nullopt, this);
    loadCounts();
}

void CoachHomePageViewModel::loadCounts()
{
    // Both counts are asked for at once and shown together; a reload keeps the shown numbers meanwhile.
    QList<QFuture<int64_t>> counts{countOrZero(m_services.totalUserCount), countOrZero(m_services.newUsersCount)};
    const int generation = ++m_countsGeneration;
    whenDone(
        this, QtFuture::whenAll(counts.begin(), counts.end()),
        [this, generation](const QList<QFuture<int64_t>> &counts) {
            if (generation != m_countsGeneration)
                return;
            m_totalCount = counts.value(0).isValid() && counts[0].resultCount() ? counts[0].result() : 0;
            m_newCount = counts.value(1).isValid() && counts[1].resultCount() ? counts[1].result() : 0;
            m_statsLoading = false;
            emit changed();
        },
        [this, generation](const std::exception &) {
            if (generation != m_countsGeneration)
                return;
            m_statsLoading = false;
            emit changed();
        });
}

CoachHomePageViewModel::~CoachHomePageViewModel() = default;

QString CoachHomePageViewModel::activeClientsText() const
{
    return m_statsLoading ? QStringLiteral("000") : QString::number(m_totalCount);
}

QString CoachHomePageViewModel::newClientsText() const
{
    return m_statsLoading ? QStringLiteral("00") : QString::number(m_newCount);
}

QVariantList CoachHomePageViewModel::devMenuEntries() const
{
    auto *texts = Texts::instance().coaching()->home();
    const auto entry = [](const char *value, const QString &label, const char *icon) {
        return QVariantMap{{QStringLiteral("value"), QString::fromLatin1(value)},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("icon"), QString::fromLatin1(icon)}};
    };
    return {entry("create_org", texts->createOrganization(), "domain_add"),
            entry("bulk_preset", texts->bulkPreset(), "auto_awesome"), entry("flush", texts->flush(), "send"),
            entry("Test Event", texts->testEvent(), "science"), entry("admin", texts->admin(), "admin_panel_settings")};
}

void CoachHomePageViewModel::inviteClient()
{
    if (m_services.inviteClient)
        m_services.inviteClient();
}

void CoachHomePageViewModel::chooseDevMenuEntry(const QString &value)
{
    if (!isAdmin())
        return;
    const std::function<void()> *action = nullptr;
    if (value == QLatin1String("create_org"))
        action = &m_services.openCreateOrganization;
    else if (value == QLatin1String("bulk_preset"))
        action = &m_services.openBulkPresetCreation;
    else if (value == QLatin1String("flush"))
        action = &m_services.flushAnalytics;
    else if (value == QLatin1String("Test Event"))
        action = &m_services.sendTestEvent;
    else if (value == QLatin1String("admin"))
        action = &m_services.openAdmin;
    if (action && *action)
        (*action)();
}

} // namespace movara::coaching
