#include "components/pages/workout-page/workout-exercise-items/tavik-rep-bar-chart.geometry.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

constexpr double kSideInset = 16;
constexpr double kGap = 8;
constexpr double kBaseLine = 16;
constexpr int64_t kMinScaleBase = 1000;

} // namespace

TavikBarChartLayout tavikBarChartLayout(const std::vector<RepStatistics> &reps, int64_t currentRepMs,
                                        int64_t currentUpMs, bool showCurrentRep, double width, double height)
{
    TavikBarChartLayout layout;
    if (!(width > 0) || !(height > 0))
        return layout;
    const int total = static_cast<int>(reps.size()) + (showCurrentRep ? 1 : 0);
    if (total == 0) {
        layout.showsEmptyState = true;
        return layout;
    }
    int64_t maxMs = kMinScaleBase;
    for (const RepStatistics &rep : reps)
        maxMs = std::max<int64_t>(maxMs, rep.repDuration.count());
    if (showCurrentRep)
        maxMs = std::max(maxMs, currentRepMs);
    layout.scaleMs = static_cast<int64_t>(static_cast<double>(maxMs) * 1.1);
    layout.chartHeight = height - kBaseLine;

    // With many repetitions the bars would shrink below nothing; keep them visible and drop the oldest.
    const double free = width - 2 * kSideInset;
    const int fitting = std::max(0, static_cast<int>(std::floor((free + kGap) / (kTavikBarMinWidth + kGap))));
    const int shown = std::min(total, fitting);
    if (shown == 0)
        return layout;
    const double barWidth = std::max(kTavikBarMinWidth, (free - (shown - 1) * kGap) / shown);
    const double step = barWidth + kGap;
    const int first = total - shown;
    for (int j = first; j < total; ++j) {
        TavikBar bar;
        bar.inProgress = showCurrentRep && j == static_cast<int>(reps.size());
        const int64_t up = bar.inProgress ? currentUpMs : reps[static_cast<size_t>(j)].upDuration.count();
        bar.totalMs = bar.inProgress ? currentRepMs : reps[static_cast<size_t>(j)].repDuration.count();
        const double barHeight = static_cast<double>(bar.totalMs) / static_cast<double>(layout.scaleMs) * layout.chartHeight;
        const double left = kSideInset + (j - first) * step;
        bar.rect = QRectF(left, layout.chartHeight - barHeight, barWidth, barHeight);
        bar.upHeight = bar.totalMs > 0 ? static_cast<double>(up) / static_cast<double>(bar.totalMs) * barHeight : 0;
        bar.repNumber = j + 1;
        bar.label = tavikRepLabel(bar.repNumber, bar.totalMs);
        layout.bars.push_back(bar);
    }
    return layout;
}

QString tavikOrdinalSuffix(int number)
{
    const int lastTwo = std::abs(number) % 100;
    if (lastTwo >= 11 && lastTwo <= 13)
        return QStringLiteral("th");
    switch (std::abs(number) % 10) {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

QString tavikSecondsText(int64_t ms)
{
    const double seconds = static_cast<double>(ms) / 1000.0;
    return QString::number(seconds, 'f', seconds < 10 ? 1 : 0) + u's';
}

QString tavikRepLabel(int number, int64_t ms)
{
    return QString::number(number) + tavikOrdinalSuffix(number) + QStringLiteral(" Rep\n") + tavikSecondsText(ms);
}

} // namespace movara
