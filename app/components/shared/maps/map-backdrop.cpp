#include "components/shared/maps/map-backdrop.h"

#include "components/shared/maps/map-viewport.h"
#include "utils/web-mercator.h"

#include <QPainter>

#include <cmath>

namespace movara {

MapBackdrop::MapBackdrop(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &MapBackdrop::colorsChanged, this, [this] { update(); });
}

void MapBackdrop::setViewport(MapViewport *viewport)
{
    if (m_viewport == viewport)
        return;
    if (m_viewport)
        disconnect(m_viewport, nullptr, this, nullptr);
    m_viewport = viewport;
    if (m_viewport)
        connect(m_viewport, &MapViewport::moved, this, [this] { update(); });
    emit viewportChanged();
    update();
}

double MapBackdrop::lineSpacing(double zoom, double minimumPixels)
{
    static constexpr double kSteps[] = {0.0005, 0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5,
                                        1,      2,     5,     10,    15,   30,   45,   90};
    const double pixelsPerDegree = maps::worldSize(zoom) / 360;
    for (const double step : kSteps)
        if (step * pixelsPerDegree >= minimumPixels)
            return step;
    return 90;
}

void MapBackdrop::paint(QPainter *painter)
{
    painter->fillRect(boundingRect(), m_ground);
    if (!m_viewport || width() <= 0 || height() <= 0)
        return;
    const double step = lineSpacing(m_viewport->zoom());
    const QPointF topLeft = m_viewport->coordinateAt(0, 0);
    const QPointF bottomRight = m_viewport->coordinateAt(width(), height());
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    const auto label = [decimals](double value, char positive, char negative) {
        return QString::number(std::abs(value), 'f', decimals) + QChar(0x00B0) + QChar(value < 0 ? negative : positive);
    };

    painter->setPen(QPen(m_line, 1));
    // Latitudes, north to south.
    for (double latitude = std::floor(topLeft.x() / step) * step; latitude >= bottomRight.x() - step; latitude -= step) {
        if (std::abs(latitude) > maps::kMaxLatitude)
            continue;
        const double y = m_viewport->yOf(latitude, m_viewport->longitude());
        painter->setPen(QPen(m_line, 1));
        painter->drawLine(QPointF(0, y), QPointF(width(), y));
        painter->setPen(m_label);
        painter->drawText(QPointF(6, y - 4), label(latitude, 'N', 'S'));
    }
    // Longitudes, west to east; the view may run across the date line.
    double west = topLeft.y();
    double east = bottomRight.y();
    if (east < west)
        east += 360;
    for (double longitude = std::ceil(west / step) * step; longitude <= east; longitude += step) {
        const double x = m_viewport->xOf(m_viewport->latitude(), longitude);
        painter->setPen(QPen(m_line, 1));
        painter->drawLine(QPointF(x, 0), QPointF(x, height()));
        painter->setPen(m_label);
        painter->drawText(QPointF(x + 4, height() - 6), label(std::remainder(longitude, 360.0), 'E', 'W'));
    }
}

} // namespace movara
