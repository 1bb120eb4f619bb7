#include "components/pages/cardio-workout-page/metrics-grid.list-model.h"

#include "components/pages/cardio-workout-page/interval-format.h"
#include "models/services/model-services.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

struct MetricLook {
    const char *labelKey;
    const char *unit;
    const char *icon;
};

MetricLook lookOf(MetricColor kind)
{
    switch (kind) {
    case MetricColor::power: return {"app.cardioWorkout.power", "W", "flash_on"};
    case MetricColor::cadence: return {"app.cardioWorkout.cadence", "RPM", "speed"};
    case MetricColor::speed: return {"app.cardioWorkout.speed", "km/h", "directions_bike"};
    case MetricColor::heartRate: return {"app.cardioWorkout.heartRate", "BPM", "favorite"};
    case MetricColor::calories: return {"app.cardioWorkout.calories", "kcal", "local_fire_department"};
    case MetricColor::duration: return {"app.cardioWorkout.duration", "min", "timer"};
    case MetricColor::distance: return {"app.cardioWorkout.distance", "km", "straighten"};
    case MetricColor::energy: return {nullptr, "kcal", "local_fire_department"};
    }
    return {nullptr, "", ""};
}

QString fixed(double value, int decimals)
{
    // Halves away from zero, which QString::number does not promise.
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::round(value * scale) / scale, 'f', decimals);
}

} // namespace

MetricsGridModel::MetricsGridModel(QObject *parent) : QAbstractListModel(parent), m_committed(initialOrder())
{
    m_shown = availableOf(m_committed);
}

std::vector<MetricColor> MetricsGridModel::initialOrder()
{
    return {MetricColor::power,    MetricColor::cadence,   MetricColor::speed,    MetricColor::duration,
            MetricColor::distance, MetricColor::heartRate, MetricColor::calories, MetricColor::energy};
}

int MetricsGridModel::columnsFor(double width)
{
    return std::clamp(int(std::floor((width + 12) / 152)), 2, 4);
}

int MetricsGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QHash<int, QByteArray> MetricsGridModel::roleNames() const
{
    return {{KindRole, "kind"}, {LabelRole, "label"}, {ValueRole, "value"},
            {UnitRole, "unit"}, {IconRole, "icon"},   {DimmedRole, "dimmed"}};
}

QVariant MetricsGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const MetricColor kind = m_shown[std::size_t(index.row())];
    const MetricLook look = lookOf(kind);
    switch (role) {
    case KindRole: return int(kind);
    case LabelRole:
        return look.labelKey ? QString::fromStdString(services::text(look.labelKey)) : QStringLiteral("Energy");
    case ValueRole: return valueOf(kind);
    case UnitRole: return QString::fromLatin1(look.unit);
    case IconRole: return QString::fromLatin1(look.icon);
    case DimmedRole: {
        // The tile of the kind being dragged, wherever the tentative order has put it.
        if (!dragging())
            return false;
        const std::vector<MetricColor> committed = availableOf(m_committed);
        return std::size_t(m_draggedPosition) < committed.size() && committed[std::size_t(m_draggedPosition)] == kind;
    }
    default: return {};
    }
}

QString MetricsGridModel::valueOf(MetricColor kind) const
{
    const std::optional<FtmsWorkoutDataPoint> &latest = m_readings.latest;
    const auto whole = [](const std::optional<int64_t> &value) { return QString::number(value.value_or(0)); };
    switch (kind) {
    case MetricColor::power: return whole(latest ? latest->power : std::nullopt);
    case MetricColor::cadence: return whole(latest ? latest->cadence : std::nullopt);
    case MetricColor::speed: return fixed(latest && latest->speed ? *latest->speed : 0.0, 1);
    case MetricColor::heartRate: return QString::number(m_readings.heartRate.value_or(0));
    case MetricColor::calories: return QString::number(m_readings.calories.value_or(0));
    case MetricColor::duration: {
        const int64_t seconds =
            latest && latest->elapsedTime ? *latest->elapsedTime : m_readings.durationMs.value_or(0) / 1000;
        return QString::fromStdString(cardio::formatMmSs(seconds));
    }
    case MetricColor::distance: return fixed(m_readings.distanceKm.value_or(0.0), 2);
    case MetricColor::energy: return whole(latest ? latest->totalEnergy : std::nullopt);
    }
    return {};
}

bool MetricsGridModel::isAvailable(MetricColor kind) const
{
    switch (kind) {
    case MetricColor::heartRate: return m_readings.heartRate.has_value();
    case MetricColor::calories: return m_readings.calories.has_value();
    case MetricColor::energy: return m_readings.latest && m_readings.latest->totalEnergy.has_value();
    default: return true;
    }
}

std::vector<MetricColor> MetricsGridModel::availableOf(const std::vector<MetricColor> &order) const
{
    std::vector<MetricColor> shown;
    std::copy_if(order.begin(), order.end(), std::back_inserter(shown), [this](MetricColor kind) { return isAvailable(kind); });
    return shown;
}

void MetricsGridModel::showOrder()
{
    const std::vector<MetricColor> shown = availableOf(m_tentative ? *m_tentative : m_committed);
    if (shown == m_shown) {
        if (!m_shown.empty())
            emit dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    if (std::is_permutation(shown.begin(), shown.end(), m_shown.begin(), m_shown.end())) {
        // Moves, so that the tile carrying the drag lives on while the others make way.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (m_shown[i] == shown[i])
                continue;
            const std::size_t from = std::size_t(std::find(m_shown.begin() + long(i), m_shown.end(), shown[i]) - m_shown.begin());
            beginMoveRows({}, int(from), int(from), {}, int(i));
            std::rotate(m_shown.begin() + long(i), m_shown.begin() + long(from), m_shown.begin() + long(from) + 1);
            endMoveRows();
        }
        emit dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    beginResetModel();
    m_shown = shown;
    endResetModel();
}

void MetricsGridModel::setReadings(LiveReadings readings)
{
    m_readings = std::move(readings);
    showOrder();
}

void MetricsGridModel::resetOrder()
{
    m_committed = initialOrder();
    m_tentative.reset();
    m_draggedPosition = -1;
    showOrder();
    emit dragChanged();
}

void MetricsGridModel::startDrag(int position)
{
    if (position < 0 || position >= rowCount())
        return;
    m_draggedPosition = position;
    emit dragChanged();
    showOrder();
}

void MetricsGridModel::dragOver(int hovered)
{
    if (!dragging() || hovered == m_draggedPosition)
        return;
    // Always from the committed order, so that a drag across several tiles does not compound.
    const std::vector<MetricColor> committedShown = availableOf(m_committed);
    if (hovered < 0 || std::size_t(hovered) >= committedShown.size() ||
        std::size_t(m_draggedPosition) >= committedShown.size())
        return;
    const MetricColor dragged = committedShown[std::size_t(m_draggedPosition)];
    const MetricColor target = committedShown[std::size_t(hovered)];
    std::vector<MetricColor> order = m_committed;
    const auto at = std::find(m_committed.begin(), m_committed.end(), target) - m_committed.begin();
    order.erase(std::find(order.begin(), order.end(), dragged));
    order.insert(order.begin() + at, dragged);
    m_tentative = std::move(order);
    showOrder();
}

void MetricsGridModel::finishDrag()
{
    if (m_tentative)
        m_committed = *m_tentative;
    m_tentative.reset();
    m_draggedPosition = -1;
    emit dragChanged();
    showOrder();
}

} // namespace movara
