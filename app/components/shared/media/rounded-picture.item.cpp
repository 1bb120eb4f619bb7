#include "rounded-picture.item.h"

#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

namespace movara {

namespace {

QString localPath(const QUrl &source)
{
    if (source.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + source.path();
    return source.isLocalFile() ? source.toLocalFile() : source.toString();
}

} // namespace

QImage roundedPicture(const QUrl &source, int pixels, qreal radius)
{
    const QImage picture(localPath(source));
    if (picture.isNull() || pixels <= 0)
        return {};
    QImage drawn(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(drawn.rect()), radius, radius);
    painter.setClipPath(corners);
    painter.drawImage(QRectF(drawn.rect()), picture);
    return drawn;
}

RoundedPicture::RoundedPicture(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void RoundedPicture::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    update();
}

void RoundedPicture::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RoundedPicture::setDrawn(bool drawn)
{
    if (drawn == m_drawn)
        return;
    m_drawn = drawn;
    emit drawnChanged();
}

void RoundedPicture::paint(QPainter *painter)
{
    // The file is read for each paint and not kept: an item paints again only when its size, picture or
    // screen changes, and the whole decoded picture is many times the drawn one.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal side = std::min(width(), height());
    const QImage drawn = roundedPicture(m_source, int(std::ceil(side * ratio)), m_radius * ratio);
    if (!drawn.isNull())
        painter->drawImage(QRectF(0, 0, side, side), drawn);
    // Painting happens while the scene is synchronised; the property is told afterwards.
    QMetaObject::invokeMethod(this, [this, shown = !drawn.isNull()] { setDrawn(shown); }, Qt::QueuedConnection);
}

} // namespace movara
