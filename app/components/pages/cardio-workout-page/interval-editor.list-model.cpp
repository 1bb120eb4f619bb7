#include "components/pages/cardio-workout-page/interval-editor.list-model.h"

#include "components/pages/cardio-workout-page/interval-format.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

using cardio::numberOf;

Json defaultEndValue(IntervalEndType type)
{
    switch (type) {
    case IntervalEndType::time: return 60;
    case IntervalEndType::distance: return 1000;
    case IntervalEndType::work: return 50;
    }
    return 60;
}

Json defaultTargetValue(IntervalTargetType type)
{
    switch (type) {
    case IntervalTargetType::resistance: return 5;
    case IntervalTargetType::power: return 100;
    case IntervalTargetType::speed: return 8.0;
    case IntervalTargetType::incline: return 1.0;
    }
    return 0;
}

bool isDecimal(IntervalTargetType type)
{
    return type == IntervalTargetType::speed || type == IntervalTargetType::incline;
}

QString targetUnit(IntervalTargetType type)
{
    switch (type) {
    case IntervalTargetType::resistance: return QStringLiteral("Lvl");
    case IntervalTargetType::power: return QStringLiteral("W");
    case IntervalTargetType::speed: return QStringLiteral("km/h");
    case IntervalTargetType::incline: return QStringLiteral("%");
    }
    return {};
}

std::vector<IntervalEndType> offeredEnds(CardioType type)
{
    if (type == CardioType::running)
        return {IntervalEndType::time, IntervalEndType::distance};
    return {IntervalEndType::time, IntervalEndType::distance, IntervalEndType::work};
}

std::vector<IntervalTargetType> offeredTargets(CardioType type)
{
    if (type == CardioType::running)
        return {IntervalTargetType::speed, IntervalTargetType::incline};
    return {IntervalTargetType::resistance, IntervalTargetType::power};
}

/// How a row names its target, a free interval included.
std::string targetLabel(const std::optional<IntervalTargetType> &type)
{
    return type ? cardio::targetTypeName(*type) : "Free";
}

QVariantMap option(int value, const std::string &text)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), QString::fromStdString(text)}};
}

QString numberText(double value, bool decimal)
{
    if (!decimal)
        return QString::number(std::llround(value));
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

int64_t wholeSeconds(const CardioInterval &interval)
{
    return std::llround(numberOf(interval.endValue));
}

} // namespace

IntervalEditorModel::IntervalEditorModel(QObject *parent) : QAbstractListModel(parent) {}

int IntervalEditorModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QHash<int, QByteArray> IntervalEditorModel::roleNames() const
{
    return {{KeyRole, "key"},
            {NumberRole, "number"},
            {EndTypeRole, "endType"},
            {EndTypeOptionsRole, "endTypeOptions"},
            {EndTypeTextRole, "endTypeText"},
            {EndValueTextRole, "endValueText"},
            {EndUnitRole, "endUnit"},
            {MinutesRole, "minutes"},
            {SecondsRole, "seconds"},
            {TargetTypeRole, "targetType"},
            {TargetTypeOptionsRole, "targetTypeOptions"},
            {TargetTypeTextRole, "targetTypeText"},
            {TargetValueTextRole, "targetValueText"},
            {TargetUnitRole, "targetUnit"},
            {TargetDecimalRole, "targetDecimal"},
            {CapabilityWarningRole, "capabilityWarning"}};
}

QVariant IntervalEditorModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !validRow(index.row()))
        return {};
    const CardioInterval &interval = m_intervals[std::size_t(index.row())];
    switch (role) {
    case KeyRole: return QVariant::fromValue<qint64>(m_keys[std::size_t(index.row())]);
    case NumberRole: return index.row() + 1;
    case EndTypeRole: return int(interval.endType);
    case EndTypeOptionsRole: return endTypeOptions(interval);
    case EndTypeTextRole: return QString::fromStdString(cardio::endTypeName(interval.endType));
    case EndValueTextRole: return numberText(numberOf(interval.endValue), false);
    case EndUnitRole: return interval.endType == IntervalEndType::work ? QStringLiteral("kJ") : QStringLiteral("m");
    case MinutesRole: return QString::number(wholeSeconds(interval) / 60);
    case SecondsRole: return QString::number(wholeSeconds(interval) % 60);
    case TargetTypeRole: return interval.targetType ? int(*interval.targetType) : int(NoTarget);
    case TargetTypeOptionsRole: return targetTypeOptions(interval);
    case TargetTypeTextRole: return QString::fromStdString(targetLabel(interval.targetType));
    case TargetValueTextRole: {
        if (!interval.targetType)
            return QString();
        // A saved row may name a target without its value: the field offers the default, the interval keeps none.
        const Json value = interval.targetValue.value_or(defaultTargetValue(*interval.targetType));
        return numberText(numberOf(value), isDecimal(*interval.targetType));
    }
    case TargetUnitRole: return interval.targetType ? targetUnit(*interval.targetType) : QString();
    case TargetDecimalRole: return interval.targetType && isDecimal(*interval.targetType);
    case CapabilityWarningRole: return warnsCapability(interval);
    default: return {};
    }
}

QString IntervalEditorModel::summary() const
{
    return m_intervals.empty() ? QString() : QString::fromStdString(cardio::intervalsSummary(m_intervals));
}

CardioInterval IntervalEditorModel::defaultIntervalFor(CardioType type)
{
    CardioInterval interval;
    interval.endType = IntervalEndType::time;
    interval.endValue = 60;
    interval.targetType = offeredTargets(type).front();
    interval.targetValue = defaultTargetValue(*interval.targetType);
    return interval;
}

void IntervalEditorModel::replaceProgram(const std::vector<CardioInterval> &intervals)
{
    beginResetModel();
    m_intervals = intervals;
    m_keys.clear();
    for (std::size_t i = 0; i < m_intervals.size(); ++i)
        m_keys.push_back(m_nextKey++);
    endResetModel();
    emit programChanged();
}

void IntervalEditorModel::setCardioType(CardioType type)
{
    if (type == m_cardioType)
        return;
    m_cardioType = type;
    if (!m_intervals.empty())
        emit dataChanged(index(0), index(count() - 1), {EndTypeOptionsRole, TargetTypeOptionsRole});
}

void IntervalEditorModel::setCapabilities(const std::optional<FtmsDeviceCapabilities> &capabilities)
{
    if (capabilities == m_capabilities)
        return;
    m_capabilities = capabilities;
    if (!m_intervals.empty())
        emit dataChanged(index(0), index(count() - 1), {CapabilityWarningRole});
}

void IntervalEditorModel::addInterval()
{
    beginInsertRows({}, count(), count());
    m_intervals.push_back(defaultIntervalFor(m_cardioType));
    m_keys.push_back(m_nextKey++);
    endInsertRows();
    commit();
}

void IntervalEditorModel::duplicateInterval(int row)
{
    if (!validRow(row))
        return;
    const CardioInterval copy = m_intervals[std::size_t(row)];
    beginInsertRows({}, row + 1, row + 1);
    m_intervals.insert(m_intervals.begin() + row + 1, copy);
    m_keys.insert(m_keys.begin() + row + 1, m_nextKey++);
    endInsertRows();
    emit dataChanged(index(row + 1), index(count() - 1), {NumberRole});
    commit();
}

void IntervalEditorModel::removeInterval(int row)
{
    if (!validRow(row))
        return;
    beginRemoveRows({}, row, row);
    m_intervals.erase(m_intervals.begin() + row);
    m_keys.erase(m_keys.begin() + row);
    endRemoveRows();
    if (row < count())
        emit dataChanged(index(row), index(count() - 1), {NumberRole});
    commit();
}

void IntervalEditorModel::moveInterval(int from, int to)
{
    if (!validRow(from) || to < 0 || to > count())
        return;
    const int target = from < to ? to - 1 : to;
    if (target == from)
        return;
    // Qt's move names the row before which the moved row lands, as the reported index does.
    beginMoveRows({}, from, from, {}, to);
    CardioInterval moved = std::move(m_intervals[std::size_t(from)]);
    const int64_t key = m_keys[std::size_t(from)];
    m_intervals.erase(m_intervals.begin() + from);
    m_keys.erase(m_keys.begin() + from);
    m_intervals.insert(m_intervals.begin() + target, std::move(moved));
    m_keys.insert(m_keys.begin() + target, key);
    endMoveRows();
    emit dataChanged(index(std::min(from, target)), index(std::max(from, target)), {NumberRole});
    commit();
}

void IntervalEditorModel::setEndType(int row, int endType)
{
    if (!validRow(row) || endType < Time || endType > Work)
        return;
    const auto type = IntervalEndType(endType);
    CardioInterval interval = m_intervals[std::size_t(row)];
    if (interval.endType == type)
        return;
    interval.endType = type;
    interval.endValue = defaultEndValue(type);
    update(row, std::move(interval));
}

void IntervalEditorModel::setEndValueText(int row, const QString &text)
{
    if (!validRow(row))
        return;
    const std::optional<double> value = cardio::parseTypedNumber(text.toStdString(), false);
    if (!value)
        return;
    CardioInterval interval = m_intervals[std::size_t(row)];
    interval.endValue = std::llround(*value);
    update(row, std::move(interval));
}

void IntervalEditorModel::setMinutesText(int row, const QString &text)
{
    if (!validRow(row))
        return;
    const std::optional<double> minutes = text.isEmpty() ? 0.0 : cardio::parseTypedNumber(text.toStdString(), false);
    if (!minutes)
        return;
    CardioInterval interval = m_intervals[std::size_t(row)];
    interval.endValue = std::llround(*minutes) * 60 + wholeSeconds(interval) % 60;
    update(row, std::move(interval));
}

bool IntervalEditorModel::setSecondsText(int row, const QString &text)
{
    if (!validRow(row))
        return false;
    const std::optional<double> seconds = text.isEmpty() ? 0.0 : cardio::parseTypedNumber(text.toStdString(), false);
    if (!seconds || *seconds > 59)
        return false;
    CardioInterval interval = m_intervals[std::size_t(row)];
    interval.endValue = wholeSeconds(interval) / 60 * 60 + std::llround(*seconds);
    update(row, std::move(interval));
    return true;
}

void IntervalEditorModel::setTargetType(int row, int targetType)
{
    if (!validRow(row) || targetType < NoTarget || targetType > Incline)
        return;
    const std::optional<IntervalTargetType> type =
        targetType == NoTarget ? std::nullopt : std::optional(IntervalTargetType(targetType));
    CardioInterval interval = m_intervals[std::size_t(row)];
    if (interval.targetType == type)
        return;
    interval.targetType = type;
    interval.targetValue = type ? std::optional(defaultTargetValue(*type)) : std::nullopt;
    update(row, std::move(interval));
}

void IntervalEditorModel::setTargetValueText(int row, const QString &text)
{
    if (!validRow(row))
        return;
    CardioInterval interval = m_intervals[std::size_t(row)];
    if (!interval.targetType)
        return;
    const bool decimal = isDecimal(*interval.targetType);
    const std::optional<double> value = cardio::parseTypedNumber(text.toStdString(), decimal);
    if (!value)
        return;
    interval.targetValue = decimal ? Json(*value) : Json(std::llround(*value));
    update(row, std::move(interval));
}

void IntervalEditorModel::update(int row, CardioInterval interval)
{
    m_intervals[std::size_t(row)] = std::move(interval);
    emit dataChanged(index(row), index(row));
    commit();
}

void IntervalEditorModel::commit()
{
    emit programChanged();
    emit edited(m_intervals);
}

QVariantList IntervalEditorModel::endTypeOptions(const CardioInterval &interval) const
{
    std::vector<IntervalEndType> ends = offeredEnds(m_cardioType);
    // A row keeps showing a type its machine does not offer, as loaded or chosen before the kind changed.
    if (std::find(ends.begin(), ends.end(), interval.endType) == ends.end())
        ends.push_back(interval.endType);
    QVariantList options;
    for (IntervalEndType end : ends)
        options.append(option(int(end), cardio::endTypeName(end)));
    return options;
}

QVariantList IntervalEditorModel::targetTypeOptions(const CardioInterval &interval) const
{
    std::vector<IntervalTargetType> targets = offeredTargets(m_cardioType);
    if (interval.targetType && std::find(targets.begin(), targets.end(), *interval.targetType) == targets.end())
        targets.push_back(*interval.targetType);
    QVariantList options{option(NoTarget, targetLabel(std::nullopt))};
    for (IntervalTargetType target : targets)
        options.append(option(int(target), cardio::targetTypeName(target)));
    return options;
}

bool IntervalEditorModel::warnsCapability(const CardioInterval &interval) const
{
    if (!interval.targetType || !m_capabilities)
        return false;
    switch (*interval.targetType) {
    case IntervalTargetType::resistance: return !m_capabilities->supportsResistanceTarget;
    case IntervalTargetType::power: return !m_capabilities->supportsPowerTarget;
    case IntervalTargetType::speed: return !m_capabilities->supportsSpeedTarget;
    case IntervalTargetType::incline: return !m_capabilities->supportsInclineTarget;
    }
    return false;
}

} // namespace movara
