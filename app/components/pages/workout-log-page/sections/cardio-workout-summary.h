#pragma once

#include "components/shared/cardio/ftms-workout-chart.h"
#include "models/content/routine-workout/workout.model.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One metric card of a cardio workout's summary.
class CardioMetricCardLook {
    Q_GADGET
    QML_VALUE_TYPE(cardioMetricCardLook)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    /// Empty for none.
    Q_PROPERTY(QString unit MEMBER unit CONSTANT)
    /// A Material icon name.
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    /// The MetricColors kind that colours the card.
    Q_PROPERTY(int metric MEMBER metric CONSTANT)
public:
    QString label;
    QString value;
    QString unit;
    QString icon;
    int metric = 0;

    bool operator==(const CardioMetricCardLook &) const = default;
};

/// The eight cards, two to a row: duration and distance, average and top power, speed and cadence. Without a
/// workout every value is 0; a workout without both times shows no duration.
std::vector<CardioMetricCardLook> cardioMetricCards(const std::optional<Workout> &workout);

/// The metrics plotted over a cardio workout's time.
enum class CardioChartKind { speed, power, cadence, distance, resistance, heartRate };

/// The value axis's label of a metric: whole numbers, and for distances metres below 1 km ("750"), else
/// kilometres with two decimals ("1.50").
std::string cardioChartAxisLabel(CardioChartKind kind, double value);
/// The value of a touched point with its unit: "12.3 km/h", "180 W", "85 RPM", "1.25 km", "Level 4".
std::string cardioChartPointLabel(CardioChartKind kind, double value);

/// One chart of a cardio workout's summary.
class CardioChartLook {
    Q_GADGET
    QML_VALUE_TYPE(cardioChartLook)
    Q_PROPERTY(int kind READ kindIndex CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QColor lightColor MEMBER lightColor CONSTANT)
    Q_PROPERTY(QColor darkColor MEMBER darkColor CONSTANT)
    /// The plotted value of every sample, in stored order (an absent value is 0).
    Q_PROPERTY(QVariantList values MEMBER values CONSTANT)
    /// The chart of the samples; set by the summary that shows it.
    Q_PROPERTY(movara::FtmsWorkoutChartModel *model MEMBER model CONSTANT)
public:
    CardioChartKind kind = CardioChartKind::speed;
    QString title;
    QString icon;
    QColor lightColor;
    QColor darkColor;
    QVariantList values;
    FtmsWorkoutChartModel *model = nullptr;

    int kindIndex() const { return static_cast<int>(kind); }
    Q_INVOKABLE QString axisLabel(double value) const;
    Q_INVOKABLE QString pointLabel(double value) const;
    bool operator==(const CardioChartLook &) const = default;
};

/// The charts of a workout's machine samples, in order speed, power, cadence, distance, and resistance when
/// a sample carries a resistance level; none without samples.
std::vector<CardioChartLook> cardioCharts(const std::optional<Workout> &workout);
/// The plotted value of a sample on a chart of the kind; an absent value counts 0.
double cardioChartValueOf(CardioChartKind kind, const FtmsWorkoutDataPoint &point);

/// What replaces the exercise list of a cardio or follow-along workout's log: the metric cards and the charts.
class CardioWorkoutSummaryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// CardioMetricCardLook values, row by row.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    /// CardioChartLook values.
    Q_PROPERTY(QVariantList charts READ charts NOTIFY changed)
    /// The shown workout in its JSON form; null shows zeros.
    Q_PROPERTY(QVariant workoutJson READ workoutJson WRITE setWorkoutJson NOTIFY changed)
public:
    explicit CardioWorkoutSummaryModel(QObject *parent = nullptr);

    /// The thread's workout; none shows zeros.
    void setWorkout(const std::optional<Workout> &workout);
    Q_INVOKABLE void setThreadJson(const QVariant &threadJson);
    QVariant workoutJson() const { return m_workoutJson; }
    void setWorkoutJson(const QVariant &workoutJson);

    QVariantList cards() const;
    QVariantList charts() const;
    /// The workout's samples, for the charts that plot them.
    const std::vector<FtmsWorkoutDataPoint> &dataPoints() const { return m_dataPoints; }

signals:
    void changed();

private:
    std::vector<CardioMetricCardLook> m_cards;
    std::vector<CardioChartLook> m_charts;
    std::vector<FtmsWorkoutDataPoint> m_dataPoints;
    QVariant m_workoutJson;
};

} // namespace movara
