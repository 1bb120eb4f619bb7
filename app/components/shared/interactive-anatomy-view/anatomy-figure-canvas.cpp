#include "components/shared/interactive-anatomy-view/anatomy-figure-canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

namespace movara::anatomy {

namespace {
constexpr int kFigureLabelPixelSize = 10;
}

AnatomyFigureCanvas::AnatomyFigureCanvas(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAntialiasing(true);
    m_labelFont.setPixelSize(kFigureLabelPixelSize);
}

void AnatomyFigureCanvas::setFigure(AnatomyFigure::Value figure)
{
    if (figure == m_figure)
        return;
    m_figure = figure;
    emit figureChanged();
    rebuild();
}

void AnatomyFigureCanvas::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
    rebuild();
}

void AnatomyFigureCanvas::setLabelFont(const QFont &font)
{
    QFont sized = font;
    sized.setPixelSize(kFigureLabelPixelSize);
    if (sized == m_labelFont)
        return;
    m_labelFont = sized;
    emit labelFontChanged();
    rebuild();
}

QVariant AnatomyFigureCanvas::regionCentre(int number) const
{
    const std::optional<QPointF> centre = frame().regionCentre(number);
    return centre ? QVariant(*centre) : QVariant();
}

QVariant AnatomyFigureCanvas::regionTapPoint(int number) const
{
    const std::optional<QPointF> point = frame().regionTapPoint(number);
    return point ? QVariant(*point) : QVariant();
}

QColor AnatomyFigureCanvas::regionFill(int number) const
{
    const FrameRegion *region = frame().region(number);
    return region ? region->fill : QColor();
}

bool AnatomyFigureCanvas::isRegionOutlined(int number) const
{
    const FrameRegion *region = frame().region(number);
    return region && region->outlined;
}

const AnatomyFrame &AnatomyFigureCanvas::frame() const
{
    if (m_stale) {
        m_frame = buildFrame(size(), frameStyle());
        m_stale = false;
    }
    return m_frame;
}

void AnatomyFigureCanvas::paint(QPainter *painter)
{
    // Called during the scene graph's sync, while the interface thread waits: the frame cannot change
    // meanwhile, and the polish before the sync has built it.
    frame().paint(*painter);
}

void AnatomyFigureCanvas::rebuild()
{
    // The size, the style and the state often change one after another while a page is made or its data
    // comes: each built the whole figure anew, though only the last of them is ever drawn.
    m_stale = true;
    polish();
    update();
}

void AnatomyFigureCanvas::updatePolish()
{
    (void)frame();
}

FrameStyle AnatomyFigureCanvas::frameStyle() const
{
    FrameStyle style;
    style.brightness = m_dark ? Brightness::dark : Brightness::light;
    style.labelFont = m_labelFont;
    return style;
}

void AnatomyFigureCanvas::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        rebuild();
}

bool AnatomyFigureCanvas::press(const QPointF &point)
{
    const HitShape *shape = frame().hit(point);
    if (!shape)
        return false;
    if (shape->region) {
        // Copied first: the handler may announce a change, which replaces the frame.
        const FrameRegion &region = m_frame.regions()[*shape->region];
        const int number = region.number;
        const std::optional<std::string> muscleGroup = region.muscleGroup;
        regionTapped(number, muscleGroup);
    }
    return true;
}

void AnatomyFigureCanvas::mousePressEvent(QMouseEvent *event)
{
    if (press(event->position()))
        event->accept();
    else
        event->ignore();
}

void AnatomyFigureCanvas::touchEvent(QTouchEvent *event)
{
    if (event->type() == QEvent::TouchBegin && !event->points().isEmpty() && press(event->points().first().position()))
        event->accept();
    else
        event->ignore();
}

} // namespace movara::anatomy
