#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/rep-statistics.model.h"

#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

namespace movara {

/// One bar of the rep-timing chart: the whole repetition, split at its turning point.
struct TavikBar {
    /// The whole bar, standing on the base line.
    QRectF rect;
    /// The height of the part up to the turning point, from the bar's bottom.
    double upHeight = 0;
    int64_t totalMs = 0;
    /// 1 for the first repetition of the set.
    int repNumber = 0;
    bool inProgress = false;
    /// "1st Rep\n2.3s".
    QString label;
};

/// The bars of the rep-timing chart in a canvas of the given size.
struct TavikBarChartLayout {
    /// The duration that fills the chart's height: 1.1 × the longest repetition, at least 1100 ms.
    int64_t scaleMs = 0;
    double chartHeight = 0;
    /// The newest bars that fit, oldest first.
    std::vector<TavikBar> bars;
    /// Nothing to draw but the hint to start exercising.
    bool showsEmptyState = false;
};

constexpr double kTavikBarMinWidth = 2;

/// Lays out one bar per recorded repetition and, with `showCurrentRep`, one for the repetition in progress.
/// Bars keep at least kTavikBarMinWidth; when more bars exist than fit, the oldest are left out, so the chart
/// always shows the repetitions just done.
TavikBarChartLayout tavikBarChartLayout(const std::vector<RepStatistics> &reps, int64_t currentRepMs,
                                        int64_t currentUpMs, bool showCurrentRep, double width, double height);

/// The English ordinal suffix: "st", "nd", "rd" or "th" (11, 12 and 13 take "th").
QString tavikOrdinalSuffix(int number);
/// Seconds with one decimal below 10 s, whole seconds from 10 s on, followed by "s".
QString tavikSecondsText(int64_t ms);
QString tavikRepLabel(int number, int64_t ms);

} // namespace movara
