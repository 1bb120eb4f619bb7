#pragma once

#include "models/adaptive-color.model.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The kind of a measured cardio value; it picks the value's colour. The order is the wire index.
enum class MetricColor { power, cadence, speed, heartRate, calories, duration, distance, energy };

/// The colour of a kind of metric, with a lighter variant for dark themes.
AdaptiveColor metricColorOf(MetricColor metric);

/// The metric colours for views: `MetricColors.color(MetricColors.HeartRate, Theme.dark)`.
class MetricColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// The kinds of MetricColor in the same order, named as QML names enumerators.
    enum Metric { Power, Cadence, Speed, HeartRate, Calories, Duration, Distance, Energy };
    Q_ENUM(Metric)

    using QObject::QObject;

    /// An index outside the kinds gives the power colour, so that a card never goes without a colour.
    Q_INVOKABLE static QColor color(int metric, bool dark);
};

} // namespace movara
