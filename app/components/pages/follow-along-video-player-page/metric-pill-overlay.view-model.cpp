#include "components/pages/follow-along-video-player-page/metric-pill-overlay.view-model.h"

#include "components/pages/follow-along-video-player-page/metric-pill.rules.h"
#include "i18n/translations.generated.h"

#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

namespace {

QVariantList rowsOf(const std::vector<followalong::MetricSpec> &metrics)
{
    QVariantList rows;
    for (const followalong::MetricSpec &metric : metrics)
        rows.append(QVariantMap{{QStringLiteral("label"), QString::fromStdString(metric.label)},
                                {QStringLiteral("value"), QString::fromStdString(metric.value)},
                                {QStringLiteral("unit"), QString::fromStdString(metric.unit)},
                                {QStringLiteral("icon"), QString::fromStdString(metric.icon)},
                                {QStringLiteral("metric"), static_cast<int>(metric.kind)}});
    return rows;
}

} // namespace

MetricPillOverlayModel::MetricPillOverlayModel(QObject *parent)
    : MetricPillOverlayModel(IFtmsConnectionState::current(), parent)
{
}

MetricPillOverlayModel::MetricPillOverlayModel(IFtmsConnectionState &connection, QObject *parent)
    : QObject(parent), m_connection(&connection)
{
    connect(m_connection, &IFtmsConnectionState::changed, this, &MetricPillOverlayModel::changed);
}

MetricPillOverlayModel::Face MetricPillOverlayModel::face() const
{
    if (!m_connection || !m_connection->isConnected())
        return Connect;
    return followalong::selectMetrics(m_connection->machineType(), m_connection->lastDataPoint()).empty() ? Connecting
                                                                                                          : Metrics;
}

QVariantList MetricPillOverlayModel::pillMetrics() const
{
    if (!m_connection || !m_connection->isConnected())
        return {};
    return rowsOf(followalong::selectMetrics(m_connection->machineType(), m_connection->lastDataPoint()));
}

QString MetricPillOverlayModel::sheetTitle() const
{
    if (!m_connection)
        return Texts::instance().app()->followAlongPlayer()->liveMetrics();
    // A machine with an empty radio name keeps its empty title.
    const std::optional<std::string> name = m_connection->deviceName();
    return name ? QString::fromStdString(*name) : Texts::instance().app()->followAlongPlayer()->liveMetrics();
}

QString MetricPillOverlayModel::machineType() const
{
    if (!m_connection)
        return {};
    return QString::fromStdString(m_connection->machineType().value_or(""));
}

QVariantList MetricPillOverlayModel::sheetMetrics() const
{
    if (!m_connection)
        return {};
    return rowsOf(followalong::allAvailableMetrics(m_connection->lastDataPoint()));
}

void MetricPillOverlayModel::disconnect()
{
    if (!m_connection || m_disconnecting)
        return;
    m_disconnecting = true;
    emit changed();
    const auto done = [this] {
        m_disconnecting = false;
        emit changed();
        emit sheetCloseRequested();
    };
    whenDone(this, m_connection->disconnect(), done, [done](const std::exception &error) {
        // The holder drops the machine either way; the sheet has nothing left to show.
        log().warning(std::string("Disconnecting the fitness machine failed: ") + error.what());
        done();
    });
}

} // namespace movara
