#pragma once

#include "components/shared/interactive-anatomy-view/anatomy-figures.h"

#include <QPainterPath>
#include <QSizeF>

#include <memory>
#include <optional>
#include <string>

namespace movara::anatomy {

/// What a figure paints on: its outline straight onto the canvas, where it takes no tap, and each region
/// through the shared region routine.
class FigureCanvas {
public:
    virtual ~FigureCanvas() = default;
    /// The outline's two paths, in the order they are filled, both in the silhouette's grey.
    virtual void fillOutline(const QPainterPath &first, const QPainterPath &second) = 0;
    /// One region: its number, its closed path and the size of the area.
    virtual void paintMuscle(int number, QPainterPath path, const QSizeF &size) = 0;
};

/// One body figure of the muscle maps. A paint fills the outline first, then hands every region, in
/// ascending number, to the canvas's region routine; every coordinate is computed from the size of that
/// paint, and a size of nothing still makes every call.
class FigurePainter {
public:
    explicit FigurePainter(AnatomyFigure::Value figure);
    virtual ~FigurePainter() = default;

    AnatomyFigure::Value figure() const { return m_figure; }
    const FigureGeometry &geometry() const { return *m_geometry; }
    /// The region map: the region's muscle group; none for an unnamed region or one the figure lacks.
    std::optional<std::string> regionMuscleGroup(int number) const { return m_geometry->regionMuscleGroup(number); }

    void paint(FigureCanvas &canvas, const QSizeF &size) const;
    /// Builds the outline's two paths in the figure's build order and fills them in its fill order.
    void paintBackground(FigureCanvas &canvas, const QSizeF &size) const;

private:
    AnatomyFigure::Value m_figure;
    const FigureGeometry *m_geometry;
};

class MaleFrontAnatomyPainter final : public FigurePainter {
public:
    MaleFrontAnatomyPainter() : FigurePainter(AnatomyFigure::MaleFront) {}
};

class MaleBackAnatomyPainter final : public FigurePainter {
public:
    MaleBackAnatomyPainter() : FigurePainter(AnatomyFigure::MaleBack) {}
};

class FemaleFrontAnatomyPainter final : public FigurePainter {
public:
    FemaleFrontAnatomyPainter() : FigurePainter(AnatomyFigure::FemaleFront) {}
};

class FemaleBackAnatomyPainter final : public FigurePainter {
public:
    FemaleBackAnatomyPainter() : FigurePainter(AnatomyFigure::FemaleBack) {}
};

/// The interactive map's painter of the figure.
std::unique_ptr<FigurePainter> figurePainter(AnatomyFigure::Value figure);

} // namespace movara::anatomy
