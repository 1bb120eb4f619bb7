#include "svg-asset.item.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

#include <cmath>

namespace movara {

QImage tintedAssetImage(const QString &path, int pixels, const QColor &color)
{
    QSvgRenderer renderer(QStringLiteral(":/") + path);
    if (!renderer.isValid() || pixels <= 0)
        return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    if (color.alpha() > 0) {
        // Keeps the drawing's coverage and replaces its colours, as a colour overlay does.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    return image;
}

SvgAsset::SvgAsset(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setImplicitSize(m_size, m_size);
}

void SvgAsset::setPath(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    emit pathChanged();
    redraw();
}

void SvgAsset::setSize(qreal size)
{
    if (qFuzzyCompare(size, m_size))
        return;
    m_size = size;
    setImplicitSize(size, size);
    emit sizeChanged();
    redraw();
}

void SvgAsset::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    redraw();
}

void SvgAsset::redraw()
{
    m_drawn = QImage();
    update();
}

void SvgAsset::paint(QPainter *painter)
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const int pixels = int(std::ceil(std::min(width(), height()) * ratio));
    if (m_drawn.width() != pixels)
        m_drawn = tintedAssetImage(m_path, pixels, m_color);
    if (m_drawn.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal side = pixels / ratio;
    painter->drawImage(QRectF((width() - side) / 2, (height() - side) / 2, side, side), m_drawn);
}

} // namespace movara
