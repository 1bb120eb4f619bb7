#include "components/pages/workout-log-page/sections/cardio-workout-summary.h"

#include "components/pages/workout-log-page/sections/workout-log-sections.h"
#include "components/shared/cardio/metric-stat-card.h"
#include "i18n/translations.generated.h"
#include "utils/utils.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

QString cardioSummaryFixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

/// A value cut towards zero to a whole number. Products such as 0.57 * 1000 = 569.9999999999999 are taken
/// as the whole number they stand for rather than one below it.
long long cardioSummaryWhole(double value)
{
    return static_cast<long long>(std::trunc(value + (value < 0 ? -1e-9 : 1e-9)));
}

} // namespace

double cardioChartValueOf(CardioChartKind kind, const FtmsWorkoutDataPoint &point)
{
    switch (kind) {
    case CardioChartKind::speed:
        return point.speed.value_or(0);
    case CardioChartKind::power:
        return static_cast<double>(point.power.value_or(0));
    case CardioChartKind::cadence:
        return static_cast<double>(point.cadence.value_or(0));
    case CardioChartKind::distance:
        return point.distance.value_or(0);
    case CardioChartKind::resistance:
        return static_cast<double>(point.resistanceLevel.value_or(0));
    case CardioChartKind::heartRate:
        return static_cast<double>(point.heartRate.value_or(0));
    }
    return 0;
}

std::vector<CardioMetricCardLook> cardioMetricCards(const std::optional<Workout> &workout)
{
    const auto *texts = currentTree().app()->cardioWorkout();
    QString duration;
    // A workout missing either time has no duration to show: counting up to now would show a made-up one.
    if (workout && workout->startedAt && workout->finishedAt)
        duration = QString::fromStdString(secondsToHHMMSS(std::max<int64_t>(0, *workout->finishedAt - *workout->startedAt) / 1000));
    else
        duration = QStringLiteral("\u2014");
    const auto metric = [&](auto read) { return workout ? read(*workout) : decltype(read(*workout)){}; };
    const double distance = metric([](const Workout &w) { return w.totalDistance(); });
    const double averagePower = metric([](const Workout &w) { return w.averagePower(); });
    const int64_t maxPower = metric([](const Workout &w) { return w.maxPower(); });
    const double averageSpeed = metric([](const Workout &w) { return w.averageSpeed(); });
    const double maxSpeed = metric([](const Workout &w) { return w.maxSpeed(); });
    const double averageCadence = metric([](const Workout &w) { return w.averageCadence(); });
    const int64_t maxCadence = metric([](const Workout &w) { return w.maxCadence(); });
    std::vector<CardioMetricCardLook> cards = {
        {texts->duration(), duration, QString(), QStringLiteral("timer"), MetricColors::Duration},
        {texts->distance(), cardioSummaryFixed(distance, 2), QStringLiteral("km"), QStringLiteral("straighten"),
         MetricColors::Distance},
        {texts->avgPower(), QString::number(std::llround(averagePower)), QStringLiteral("W"), QStringLiteral("bolt"),
         MetricColors::Power},
        {texts->maxPower(), QString::number(maxPower), QStringLiteral("W"), QStringLiteral("flash_on"),
         MetricColors::Power},
        {texts->avgSpeed(), cardioSummaryFixed(averageSpeed, 1), QStringLiteral("km/h"), QStringLiteral("speed"),
         MetricColors::Speed},
        {texts->maxSpeed(), cardioSummaryFixed(maxSpeed, 1), QStringLiteral("km/h"), QStringLiteral("rocket_launch"),
         MetricColors::Speed},
        {texts->avgCadence(), QString::number(std::llround(averageCadence)), QStringLiteral("RPM"),
         QStringLiteral("sync"), MetricColors::Cadence},
        {texts->maxCadence(), QString::number(maxCadence), QStringLiteral("RPM"), QStringLiteral("sync"),
         MetricColors::Cadence},
    };
    // The heart rate the live page showed, where the machine or a strap measured one.
    if (const auto average = workout ? workout->averageHeartRate() : std::nullopt) {
        const auto *heart = currentTree().coaching()->cardioSummary();
        cards.push_back({heart->avgHeartRate(), QString::number(std::llround(*average)), QStringLiteral("BPM"),
                         QStringLiteral("favorite"), MetricColors::HeartRate});
        cards.push_back({heart->maxHeartRate(), QString::number(workout->maxHeartRate().value_or(0)), QStringLiteral("BPM"),
                         QStringLiteral("favorite"), MetricColors::HeartRate});
    }
    return cards;
}

std::string cardioChartAxisLabel(CardioChartKind kind, double value)
{
    if (kind == CardioChartKind::distance)
        return value < 1 ? std::to_string(cardioSummaryWhole(value * 1000))
                         : cardioSummaryFixed(value, 2).toStdString();
    return std::to_string(cardioSummaryWhole(value));
}

std::string cardioChartPointLabel(CardioChartKind kind, double value)
{
    switch (kind) {
    case CardioChartKind::speed:
        return cardioSummaryFixed(value, 1).toStdString() + " km/h";
    case CardioChartKind::power:
        return std::to_string(cardioSummaryWhole(value)) + " W";
    case CardioChartKind::cadence:
        return std::to_string(cardioSummaryWhole(value)) + " RPM";
    case CardioChartKind::distance:
        return cardioSummaryFixed(value, 2).toStdString() + " km";
    case CardioChartKind::resistance:
        return "Level " + std::to_string(cardioSummaryWhole(value));
    case CardioChartKind::heartRate:
        return std::to_string(cardioSummaryWhole(value)) + " BPM";
    }
    return {};
}

QString CardioChartLook::axisLabel(double value) const
{
    return QString::fromStdString(cardioChartAxisLabel(kind, value));
}

QString CardioChartLook::pointLabel(double value) const
{
    return QString::fromStdString(cardioChartPointLabel(kind, value));
}

std::vector<CardioChartLook> cardioCharts(const std::optional<Workout> &workout)
{
    std::vector<CardioChartLook> charts;
    if (!workout || !workout->dataPoints || workout->dataPoints->empty())
        return charts;
    const auto &points = *workout->dataPoints;
    const auto *texts = currentTree().app()->cardioWorkout();
    const auto add = [&](CardioChartKind kind, const QString &title, const char *icon, QRgb light, QRgb dark) {
        CardioChartLook chart;
        chart.kind = kind;
        chart.title = title;
        chart.icon = QString::fromLatin1(icon);
        chart.lightColor = QColor::fromRgba(light);
        chart.darkColor = QColor::fromRgba(dark);
        for (const FtmsWorkoutDataPoint &point : points)
            chart.values.append(cardioChartValueOf(kind, point));
        charts.push_back(std::move(chart));
    };
    add(CardioChartKind::speed, texts->speedOverTime(), "speed", 0xFF9C27B0, 0xFFAB47BC);
    add(CardioChartKind::power, texts->powerOverTime(), "flash_on", 0xFFFF9800, 0xFFFFB74D);
    add(CardioChartKind::cadence, texts->cadenceOverTime(), "sync", 0xFF2196F3, 0xFF42A5F5);
    add(CardioChartKind::distance, texts->distanceOverTime(), "straighten", 0xFF00BCD4, 0xFF26C6DA);
    if (std::any_of(points.begin(), points.end(), [](const FtmsWorkoutDataPoint &p) { return p.resistanceLevel.has_value(); }))
        add(CardioChartKind::resistance, QStringLiteral("Resistance"), "fitness_center", 0xFFF44336, 0xFFEF5350);
    if (std::any_of(points.begin(), points.end(), [](const FtmsWorkoutDataPoint &p) { return p.heartRate.has_value(); }))
        add(CardioChartKind::heartRate, currentTree().coaching()->cardioSummary()->heartRateOverTime(), "favorite",
            0xFFE91E63, 0xFFF06292);
    return charts;
}

CardioWorkoutSummaryModel::CardioWorkoutSummaryModel(QObject *parent) : QObject(parent)
{
    setWorkout(std::nullopt);
}

void CardioWorkoutSummaryModel::setWorkout(const std::optional<Workout> &workout)
{
    for (const CardioChartLook &chart : m_charts)
        if (chart.model)
            chart.model->deleteLater();
    m_cards = cardioMetricCards(workout);
    m_charts = cardioCharts(workout);
    m_dataPoints = workout && workout->dataPoints ? *workout->dataPoints : std::vector<FtmsWorkoutDataPoint>{};
    for (CardioChartLook &chart : m_charts) {
        const CardioChartKind kind = chart.kind;
        chart.model = new FtmsWorkoutChartModel(
            m_dataPoints, [kind](const FtmsWorkoutDataPoint &point) { return cardioChartValueOf(kind, point); },
            [kind](double value) { return QString::fromStdString(cardioChartAxisLabel(kind, value)); },
            [kind](double value) { return QString::fromStdString(cardioChartPointLabel(kind, value)); }, this);
    }
    emit changed();
}

void CardioWorkoutSummaryModel::setWorkoutJson(const QVariant &workoutJson)
{
    m_workoutJson = workoutJson;
    setWorkout(workoutFromVariant(workoutJson));
}

void CardioWorkoutSummaryModel::setThreadJson(const QVariant &threadJson)
{
    const std::optional<WorkoutThread> thread = workoutThreadFromVariant(threadJson);
    setWorkout(thread ? thread->workout : std::nullopt);
}

QVariantList CardioWorkoutSummaryModel::cards() const
{
    QVariantList cards;
    for (const CardioMetricCardLook &card : m_cards)
        cards.append(QVariant::fromValue(card));
    return cards;
}

QVariantList CardioWorkoutSummaryModel::charts() const
{
    QVariantList charts;
    for (const CardioChartLook &chart : m_charts)
        charts.append(QVariant::fromValue(chart));
    return charts;
}

} // namespace movara
