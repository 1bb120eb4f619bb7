#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace movara {

class MapViewport;

/// What the offline map draws in place of tiles: a plain ground with the lines of latitude and longitude,
/// labelled, at a spacing that suits the zoom, so that the markers' places can be read.
class MapBackdrop : public QQuickPaintedItem {
    Q_OBJECT
    Q_MOC_INCLUDE("components/shared/maps/map-viewport.h")
    QML_ELEMENT
    Q_PROPERTY(movara::MapViewport *viewport READ viewport WRITE setViewport NOTIFY viewportChanged)
    Q_PROPERTY(QColor groundColor MEMBER m_ground NOTIFY colorsChanged)
    Q_PROPERTY(QColor lineColor MEMBER m_line NOTIFY colorsChanged)
    Q_PROPERTY(QColor labelColor MEMBER m_label NOTIFY colorsChanged)
public:
    explicit MapBackdrop(QQuickItem *parent = nullptr);

    MapViewport *viewport() const { return m_viewport; }
    void setViewport(MapViewport *viewport);
    void paint(QPainter *painter) override;

    /// The spacing of the lines in degrees: the smallest of a fixed series that keeps them at least
    /// `minimumPixels` apart at the zoom.
    static double lineSpacing(double zoom, double minimumPixels = 90);

signals:
    void viewportChanged();
    void colorsChanged();

private:
    QPointer<MapViewport> m_viewport;
    QColor m_ground{0xE8, 0xEE, 0xF1};
    QColor m_line{0xC5, 0xD0, 0xD6};
    QColor m_label{0x7A, 0x88, 0x90};
};

} // namespace movara
