#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace movara {

/// The progress bar inside a graph node, ready to show: how far it is filled and what stands over it.
struct ProgressBarLook {
    /// The filled share, from 0 to 1.
    double value = 0;
    /// Filled in green with "Completed" over it.
    bool completed = false;
    /// Percentage on the left and goal on the right; otherwise the centre text alone.
    bool split = false;
    QString centreText;
    QString percentText;
    QString goalText;
    /// The texts at half opacity; a goal shown as "T.B.D." alone is not.
    bool muted = true;

    QVariantMap toVariant() const;
};

/// The percentage shown for a progress from 0 to 1: times 100, truncated to a whole number, with "%".
QString progressPercentText(double value);

/// One exercise or progression row of a node: thumbnail, name and progress bar.
struct GraphRowLook {
    QString name;
    QString thumbnail;
    ProgressBarLook bar;

    QVariantMap toVariant() const;
};

QVariantList toVariantList(const std::vector<GraphRowLook> &rows);

/// The sizes the node views are drawn at, which the layout places; the views take them from their model.
namespace graphnode {
inline constexpr double kBadgeSide = 100;
inline constexpr double kEvolutionWidth = 280;
inline constexpr double kExerciseWidth = 350;
inline constexpr double kPadding = 12;
inline constexpr double kHeaderHeight = 28;
inline constexpr double kActionRowHeight = 24;
inline constexpr double kGap = 8;
inline constexpr double kProgressHeight = 18;
inline constexpr double kRowHeight = 80;
inline constexpr double kCategoryHeight = 150;
inline constexpr double kJourneyNodeHeight = 130;
} // namespace graphnode

} // namespace movara
