#include "components/shared/interactive-anatomy-view/anatomy-figure-painters.h"

namespace movara::anatomy {

FigurePainter::FigurePainter(AnatomyFigure::Value figure) : m_figure(figure), m_geometry(&figureGeometry(figure)) {}

void FigurePainter::paintBackground(FigureCanvas &canvas, const QSizeF &size) const
{
    const FigureGeometry &geometry = *m_geometry;
    QPainterPath body;
    QPainterPath head;
    if (geometry.headBuiltFirst) {
        head = figurePath(geometry.head, size);
        body = figurePath(geometry.body, size);
    } else {
        body = figurePath(geometry.body, size);
        head = figurePath(geometry.head, size);
    }
    if (geometry.headFilledFirst)
        canvas.fillOutline(head, body);
    else
        canvas.fillOutline(body, head);
}

void FigurePainter::paint(FigureCanvas &canvas, const QSizeF &size) const
{
    paintBackground(canvas, size);
    for (const FigureRegion &region : m_geometry->regions)
        canvas.paintMuscle(region.number, figurePath(region.commands, size), size);
}

std::unique_ptr<FigurePainter> figurePainter(AnatomyFigure::Value figure)
{
    switch (figure) {
    case AnatomyFigure::MaleFront:
        return std::make_unique<MaleFrontAnatomyPainter>();
    case AnatomyFigure::MaleBack:
        return std::make_unique<MaleBackAnatomyPainter>();
    case AnatomyFigure::FemaleFront:
        return std::make_unique<FemaleFrontAnatomyPainter>();
    case AnatomyFigure::FemaleBack:
        return std::make_unique<FemaleBackAnatomyPainter>();
    }
    return std::make_unique<MaleFrontAnatomyPainter>();
}

} // namespace movara::anatomy
