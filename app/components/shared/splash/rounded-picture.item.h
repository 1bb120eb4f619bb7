#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace movara {

class PictureDiskCache;

/// The picture of a local or resource file, scaled to `pixels` by `pixels` and clipped to a square of those
/// sides with corners of `radius`, as a two-dimensional canvas draws it: smooth scaling, hard clip edges.
/// A null image for a file that cannot be read.
QImage roundedPicture(const QUrl &source, int pixels, qreal radius);
/// roundedPicture(), kept in `cache` under the file's content, the sides and the radius, and read back
/// from there when the same picture is drawn again.
QImage keptRoundedPicture(PictureDiskCache &cache, const QUrl &source, int pixels, qreal radius);

/// A picture clipped to rounded corners, painted once per size. It costs a picture of its own size; a canvas
/// doing the same keeps a script context and the file's whole decoded picture besides.
class RoundedPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    /// Whether the picture was read and drawn; false for a file that cannot be read.
    Q_PROPERTY(bool drawn READ isDrawn NOTIFY drawnChanged)
public:
    explicit RoundedPicture(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    bool isDrawn() const { return m_drawn; }

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void radiusChanged();
    void drawnChanged();

private:
    void setDrawn(bool drawn);

    QUrl m_source;
    qreal m_radius = 0;
    bool m_drawn = false;
};

} // namespace movara
