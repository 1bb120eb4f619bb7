#pragma once

#include <QObject>
#include <QPainterPath>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara::anatomy {

/// The four body figures of the muscle maps; views name them as `AnatomyFigure.MaleFront`.
namespace AnatomyFigure {
Q_NAMESPACE
QML_ELEMENT
enum Value { MaleFront, FemaleFront, MaleBack, FemaleBack };
Q_ENUM_NS(Value)
} // namespace AnatomyFigure

/// A point of a figure as fractions of the painting area: x of its width, y of its height.
struct FigurePoint {
    double x = 0;
    double y = 0;
};

/// One command of a figure path; a cubic takes its two control points and then its end point.
struct PathCommand {
    enum class Kind { move, line, cubic, close };
    Kind kind = Kind::move;
    std::array<FigurePoint, 3> points{};
};
using FigurePathCommands = std::vector<PathCommand>;

/// One muscle region of a figure: its number (unique within the figure), its muscle group (none for the
/// few regions that belong to no group) and its closed outline.
struct FigureRegion {
    int number = 0;
    std::optional<std::string> muscleGroup;
    FigurePathCommands commands;
};

/// Everything both muscle-map families paint of one figure: the regions in paint order (ascending
/// number), the body and head silhouettes drawn under them, the order in which the two are built and
/// filled, and the figure's height per unit of width.
struct FigureGeometry {
    double heightFactor = 1;
    std::vector<FigureRegion> regions;
    FigurePathCommands body;
    FigurePathCommands head;
    bool headBuiltFirst = false;
    bool headFilledFirst = false;

    /// The region map: the muscle group of the region; none for an unnamed region or a number the figure
    /// does not hold.
    std::optional<std::string> regionMuscleGroup(int number) const;
    /// The region of the number; none when the figure holds no such region.
    const FigureRegion *region(int number) const;
};

/// The figure's geometry, read from its data file when first asked for and shared.
const FigureGeometry &figureGeometry(AnatomyFigure::Value figure);
/// The figure's height per unit of width, without reading its data file: a layout needs no more.
double figureHeightFactor(AnatomyFigure::Value figure);

/// The path of the commands scaled to the area: every x times its width, every y times its height. Filled
/// with the non-zero rule, so that an inner loop turning the way of its outline stays part of the region.
QPainterPath figurePath(const FigurePathCommands &commands, const QSizeF &size);

/// The path's commands as the "d" attribute of an SVG path, every point scaled to the area.
QString figureSvgPathData(const FigurePathCommands &commands, const QSizeF &size);

/// The figure as an SVG document of the size: the outline in the given colour, then every region filled by
/// `regionFill` (an SVG colour text), in paint order. For drawings and for checks against other renderers.
QString figureSvgDocument(const FigureGeometry &geometry, const QSizeF &size, const QString &outlineFill,
                          const std::function<QString(const FigureRegion &)> &regionFill);

/// The front or back figure of a male or female body.
AnatomyFigure::Value frontFigure(bool female);
AnatomyFigure::Value backFigure(bool female);

} // namespace movara::anatomy
