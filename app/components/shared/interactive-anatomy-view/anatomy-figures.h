#pragma once

#include <QObject>
#include <QPainterPath>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <array>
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
/// number), the body and head silhouettes drawn under them, and the figure's height per unit of width.
struct FigureGeometry {
    double heightFactor = 1;
    std::vector<FigureRegion> regions;
    FigurePathCommands body;
    FigurePathCommands head;
};

/// The figure's geometry, built once and shared.
const FigureGeometry &figureGeometry(AnatomyFigure::Value figure);

/// The path of the commands scaled to the area: every x times its width, every y times its height. Filled
/// with the non-zero rule, so that an inner loop turning the way of its outline stays part of the region.
QPainterPath figurePath(const FigurePathCommands &commands, const QSizeF &size);

/// The front or back figure of a male or female body.
AnatomyFigure::Value frontFigure(bool female);
AnatomyFigure::Value backFigure(bool female);

} // namespace movara::anatomy
