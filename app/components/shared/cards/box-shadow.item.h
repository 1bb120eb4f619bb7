#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The soft shadow of a box with rounded corners, as a drop shadow effect over that box draws it: a gaussian
/// blur of `samples` taps spread over `blur` pixels, in `color`. The box lies `blur` pixels inside the picture
/// on every side, so that the shadow's blurred edge fits; the picture is `ratio` times the item pixels. A null
/// image for an empty box.
QImage boxShadowPicture(const QSizeF &box, qreal radius, qreal blur, int samples, const QColor &color, qreal ratio);

/// The shadow of a rounded box painted once per look and size and shared, in place of a live drop shadow
/// effect: that one builds and compiles its blur shaders on first use and renders two passes every frame.
/// The item covers the box and its blurred edge: it stands `blur` pixels out from the box on every side.
class BoxShadow : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookPropertyChanged)
    /// The corner radius of the box that casts the shadow.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY lookPropertyChanged)
    /// How far the edge blurs, as a drop shadow's radius.
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY lookPropertyChanged)
    Q_PROPERTY(int samples READ samples WRITE setSamples NOTIFY lookPropertyChanged)
public:
    explicit BoxShadow(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color) { setLookAndTell(m_color, color, &BoxShadow::lookPropertyChanged); }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { setLookAndTell(m_radius, radius, &BoxShadow::lookPropertyChanged); }
    qreal blur() const { return m_blur; }
    void setBlur(qreal blur) { setLookAndTell(m_blur, blur, &BoxShadow::lookPropertyChanged); }
    int samples() const { return m_samples; }
    void setSamples(int samples) { setLookAndTell(m_samples, samples, &BoxShadow::lookPropertyChanged); }

signals:
    void lookPropertyChanged();

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    QColor m_color = Qt::black;
    qreal m_radius = 0;
    qreal m_blur = 0;
    int m_samples = 9;
};

} // namespace movara
