#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The camera of the offline map: a centre and a zoom over the Web Mercator plane, and where a point falls
/// inside a view of the given size. Moves are kept inside the zoom levels of a tile map (1 to 19).
class MapViewport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double latitude READ latitude NOTIFY moved)
    Q_PROPERTY(double longitude READ longitude NOTIFY moved)
    Q_PROPERTY(double zoom READ zoom NOTIFY moved)
    Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY moved)
    Q_PROPERTY(double viewHeight READ viewHeight WRITE setViewHeight NOTIFY moved)
    /// Changes with every move, so that positions bound through the invokables follow it.
    Q_PROPERTY(int revision READ revision NOTIFY moved)
public:
    static constexpr double kMinZoom = 1;
    static constexpr double kMaxZoom = 19;

    explicit MapViewport(QObject *parent = nullptr);

    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    double zoom() const { return m_zoom; }
    double viewWidth() const { return m_width; }
    double viewHeight() const { return m_height; }
    int revision() const { return m_revision; }
    void setViewWidth(double width);
    void setViewHeight(double height);

    /// Where the point falls in the view, in pixels from its top left corner.
    Q_INVOKABLE QPointF pointOf(double latitude, double longitude) const;
    Q_INVOKABLE double xOf(double latitude, double longitude) const { return pointOf(latitude, longitude).x(); }
    Q_INVOKABLE double yOf(double latitude, double longitude) const { return pointOf(latitude, longitude).y(); }
    /// {latitude, longitude} under a pixel of the view.
    Q_INVOKABLE QPointF coordinateAt(double x, double y) const;

    Q_INVOKABLE void moveTo(double latitude, double longitude, double zoom);
    /// Same centre, zoom changed by delta.
    Q_INVOKABLE void zoomBy(double delta);
    /// Moves the map with a drag of (dx, dy) pixels: the ground under the pointer follows it.
    Q_INVOKABLE void panBy(double dx, double dy);

signals:
    void moved();

private:
    void changed();

    double m_latitude = 0;
    double m_longitude = 0;
    double m_zoom = 2;
    double m_width = 0;
    double m_height = 0;
    int m_revision = 0;
};

} // namespace movara
