#include "components/pages/ability-config-page/volume-track-picture.item.h"

#include <QPainter>

#include <cmath>

namespace movara {

VolumeTrackPicture::VolumeTrackPicture(QQuickItem *parent) : SharedPictureItem(parent) {}

void VolumeTrackPicture::setPosition(qreal position) { setLookValue(m_position, position); }

void VolumeTrackPicture::setColors(const QColor &fill, const QColor &track)
{
    setLookValue(m_fill, fill);
    setLookValue(m_track, track);
}

void VolumeTrackPicture::setSnapsHandle(bool snaps) { setLookValue(m_snapsHandle, snaps); }

QString VolumeTrackPicture::lookKey() const
{
    return keyNumber(m_position) + (m_snapsHandle ? QLatin1Char('|') : QLatin1Char('~')) + m_fill.name(QColor::HexArgb) + QLatin1Char('|') +
           m_track.name(QColor::HexArgb);
}

void VolumeTrackPicture::paintLook(QPainter &painter, const QSizeF &size) const
{
    const qreal inner = size.height() - 2 * kPadding;
    const qreal length = size.width() - 2 * kPadding;
    // The track and its fill are plain rectangles, drawn on whole pixels as the scene draws a rectangle
    // without a radius.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    const qreal trackTop = kPadding + (inner - kTrackThickness) / 2;
    painter.fillRect(QRectF(kPadding, trackTop, length, kTrackThickness), m_track);
    painter.fillRect(QRectF(kPadding, trackTop, m_position * length, kTrackThickness), m_fill);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(m_fill);
    const QRectF handle(kPadding + m_position * (length - kHandleSize), kPadding + (inner - kHandleSize) / 2,
                        kHandleSize, kHandleSize);
    if (!m_snapsHandle) {
        painter.drawEllipse(handle);
        return;
    }
    // The software scene rounds a rectangle whose radius is half its size on whole pixels, its corners of a
    // whole radius.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const auto onPixels = [ratio](qreal at) { return std::round(at * ratio) / ratio; };
    const qreal radius = std::floor(kHandleSize / 2);
    painter.drawRoundedRect(QRectF(onPixels(handle.x()), onPixels(handle.y()), kHandleSize, kHandleSize), radius, radius);
}

} // namespace movara
