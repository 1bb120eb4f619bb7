#include "components/pages/base-exercise-statisitcs-page/base-exercise-chart.item.h"

#include <QHoverEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace movara::statistics {

namespace {

/// The spots eased from the previous ones while a change runs; a change of their number is not eased.
std::vector<ChartSpot> eased(const std::vector<ChartSpot> &from, const std::vector<ChartSpot> &to, double progress)
{
    if (from.size() != to.size() || progress >= 1)
        return to;
    std::vector<ChartSpot> spots = to;
    for (std::size_t i = 0; i < spots.size(); ++i)
        spots[i].y = from[i].y + (to[i].y - from[i].y) * progress;
    return spots;
}

void drawGrid(QPainter &painter, const ChartScale &scale, const QRectF &area, const QColor &color)
{
    painter.setPen(QPen(color, 1, Qt::DashLine));
    for (const ChartLabel &label : BaseExerciseChartModel::valueLabels(scale)) {
        const double y = BaseExerciseChartModel::place({scale.minX, label.at}, scale, area).y();
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    for (const ChartLabel &label : BaseExerciseChartModel::timeLabels(scale)) {
        const double x = BaseExerciseChartModel::place({label.at, scale.minY}, scale, area).x();
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
}

void drawValueLabels(QPainter &painter, const ChartScale &scale, const QRectF &area, bool right, const QColor &color)
{
    painter.setPen(color);
    for (const ChartLabel &label : BaseExerciseChartModel::valueLabels(scale)) {
        const double y = BaseExerciseChartModel::place({scale.minX, label.at}, scale, area).y();
        const QRectF box = right ? QRectF(area.right() + 4, y - 8, BaseExerciseChartModel::kRightReserve + 4, 16)
                                 : QRectF(0, y - 8, area.left() - 4, 16);
        painter.drawText(box, (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, label.text);
    }
}

void drawTimeLabels(QPainter &painter, const ChartScale &scale, const QRectF &area, const QColor &color, bool withEnds)
{
    painter.setPen(color);
    for (const ChartLabel &label : BaseExerciseChartModel::timeLabels(scale, withEnds)) {
        const double x = BaseExerciseChartModel::place({label.at, scale.minY}, scale, area).x();
        painter.drawText(QRectF(x - 30, area.bottom() + 4, 60, 16), Qt::AlignHCenter | Qt::AlignTop, label.text);
    }
}

void drawLine(QPainter &painter, const std::vector<ChartSpot> &spots, const ChartScale &scale, const QRectF &area,
              const QColor &color, bool fill)
{
    if (spots.empty())
        return;
    QPainterPath line;
    line.moveTo(BaseExerciseChartModel::place(spots.front(), scale, area));
    for (std::size_t i = 1; i < spots.size(); ++i)
        line.lineTo(BaseExerciseChartModel::place(spots[i], scale, area));
    if (fill) {
        QPainterPath below = line;
        below.lineTo(BaseExerciseChartModel::place({spots.back().x, scale.minY}, scale, area));
        below.lineTo(BaseExerciseChartModel::place({spots.front().x, scale.minY}, scale, area));
        below.closeSubpath();
        QLinearGradient gradient(area.topLeft(), area.bottomLeft());
        QColor top = color, bottom = color;
        top.setAlphaF(0.5);
        bottom.setAlphaF(0.1);
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        painter.fillPath(below, gradient);
    }
    painter.setPen(QPen(color, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (color.alpha() == 255) {
        // Stroked as one path, a long line of close points makes one outline that overlaps itself at every
        // join, and filling it costs many times more than the segments one by one. An opaque pen covers the
        // overlaps of the segments the same, and round caps make the round joins.
        QPointF from = line.elementAt(0);
        for (int i = 1; i < line.elementCount(); ++i) {
            const QPointF to = line.elementAt(i);
            painter.drawLine(from, to);
            from = to;
        }
    } else {
        painter.drawPath(line);
    }
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(color);
    for (const ChartSpot &spot : spots)
        painter.drawEllipse(BaseExerciseChartModel::place(spot, scale, area), 5, 5);
    painter.setBrush(Qt::NoBrush);
}

} // namespace

BaseExerciseChart::BaseExerciseChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setAntialiasing(true);
    m_change.setDuration(150);
    m_change.setEasingCurve(QEasingCurve::Linear);
    m_change.setStartValue(0.0);
    m_change.setEndValue(1.0);
    connect(&m_change, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(this, &BaseExerciseChart::colorsChanged, this, [this] { update(); });
}

void BaseExerciseChart::setModel(BaseExerciseChartModel *model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &BaseExerciseChartModel::changed, this, &BaseExerciseChart::dataChanged);
    emit modelChanged();
    update();
}

void BaseExerciseChart::dataChanged()
{
    m_marked.reset();
    m_change.stop();
    m_change.start();
    update();
}

void BaseExerciseChart::paint(QPainter *painter)
{
    const QRectF area = BaseExerciseChartModel::plotArea(width(), height());
    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    if (!m_model || !m_model->hasData()) {
        const ChartScale scale = m_model ? m_model->noDataScale() : ChartScale{0, 1, 0, 10, 2, 1};
        drawGrid(*painter, scale, area, m_gridColor);
        drawValueLabels(*painter, scale, area, false, m_labelColor);
        drawValueLabels(*painter, scale, area, true, m_labelColor);
        drawTimeLabels(*painter, scale, area, m_labelColor, true);
        return;
    }
    const double progress = m_change.state() == QAbstractAnimation::Running ? m_change.currentValue().toDouble() : 1.0;
    const bool primaryEmpty = !m_model->hasPrimary();
    // The layer that takes presses draws the grid and the dates.
    if (const auto scale = m_model->primaryScale()) {
        drawGrid(*painter, *scale, area, m_gridColor);
        drawValueLabels(*painter, *scale, area, false, m_labelColor);
        drawTimeLabels(*painter, *scale, area, m_labelColor, false);
        drawLine(*painter, eased(m_previousPrimary, m_model->primarySpots(), progress), *scale, area, m_primaryColor, true);
    }
    if (const auto scale = m_model->secondaryScale()) {
        if (primaryEmpty) {
            drawGrid(*painter, *scale, area, m_gridColor);
            drawTimeLabels(*painter, *scale, area, m_labelColor, false);
        }
        drawValueLabels(*painter, *scale, area, true, m_labelColor);
        drawLine(*painter, eased(m_previousSecondary, m_model->secondarySpots(), progress), *scale, area,
                 m_secondaryColor, false);
    }
    if (m_marked && *m_marked < int(m_model->points().size())) {
        const auto &spots = primaryEmpty ? m_model->secondarySpots() : m_model->primarySpots();
        const auto scale = primaryEmpty ? m_model->secondaryScale() : m_model->primaryScale();
        if (scale && *m_marked < int(spots.size())) {
            painter->setPen(QPen(primaryEmpty ? m_secondaryColor : m_primaryColor, 3));
            painter->drawEllipse(BaseExerciseChartModel::place(spots[std::size_t(*m_marked)], *scale, area), 9, 9);
        }
    }
    if (progress >= 1) {
        m_previousPrimary = m_model->primarySpots();
        m_previousSecondary = m_model->secondarySpots();
    }
}

bool BaseExerciseChart::markAt(double x, double y)
{
    const std::optional<int> index = m_model ? m_model->pointAt({x, y}, width(), height()) : std::nullopt;
    if (index != m_marked) {
        m_marked = index;
        update();
    }
    return index.has_value();
}

void BaseExerciseChart::mousePressEvent(QMouseEvent *event)
{
    const std::optional<int> index = m_model ? m_model->pointAt(event->position(), width(), height()) : std::nullopt;
    if (!index) {
        event->ignore();
        return;
    }
    m_marked = index;
    update();
    emit pointPressed(*index);
    event->accept();
}

void BaseExerciseChart::hoverMoveEvent(QHoverEvent *event)
{
    markAt(event->position().x(), event->position().y());
}

} // namespace movara::statistics
