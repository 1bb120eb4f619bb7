#include "components/shared/maps/map-viewport.h"

#include "utils/web-mercator.h"

#include <algorithm>
#include <cmath>

namespace movara {

MapViewport::MapViewport(QObject *parent) : QObject(parent) {}

void MapViewport::setViewWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    changed();
}

void MapViewport::setViewHeight(double height)
{
    if (height == m_height)
        return;
    m_height = height;
    changed();
}

QPointF MapViewport::pointOf(double latitude, double longitude) const
{
    const maps::WorldPixel centre = maps::project(m_latitude, m_longitude, m_zoom);
    const maps::WorldPixel point = maps::project(latitude, longitude, m_zoom);
    // The shorter way round the world: a point just across the date line shows beside the centre.
    const double size = maps::worldSize(m_zoom);
    double dx = point.x - centre.x;
    if (dx > size / 2)
        dx -= size;
    else if (dx < -size / 2)
        dx += size;
    return {m_width / 2 + dx, m_height / 2 + point.y - centre.y};
}

QPointF MapViewport::coordinateAt(double x, double y) const
{
    const maps::WorldPixel centre = maps::project(m_latitude, m_longitude, m_zoom);
    const auto [latitude, longitude] = maps::unproject(centre.x + x - m_width / 2, centre.y + y - m_height / 2, m_zoom);
    return {latitude, longitude};
}

void MapViewport::moveTo(double latitude, double longitude, double zoom)
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(zoom))
        return;
    m_latitude = std::clamp(latitude, -maps::kMaxLatitude, maps::kMaxLatitude);
    m_longitude = std::remainder(longitude, 360.0);
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    changed();
}

void MapViewport::zoomBy(double delta)
{
    moveTo(m_latitude, m_longitude, m_zoom + delta);
}

void MapViewport::panBy(double dx, double dy)
{
    const QPointF centre = coordinateAt(m_width / 2 - dx, m_height / 2 - dy);
    moveTo(centre.x(), centre.y(), m_zoom);
}

void MapViewport::changed()
{
    ++m_revision;
    emit moved();
}

} // namespace movara
