#include "components/shared/lists/check-box-face.item.h"

#include <QPainter>
#include <QPainterPath>

namespace movara {

namespace {

constexpr qreal kCheckFaceBox = 18;
constexpr qreal kCheckFaceRadius = 2;
constexpr qreal kCheckFaceOutline = 2;
constexpr qreal kCheckFaceTick = 16;

/// The tick of the symbol font's "check", in its 24-unit square.
QPainterPath checkFaceTickPath()
{
    QPainterPath path;
    path.moveTo(9, 16.17);
    path.lineTo(4.83, 12);
    path.lineTo(3.41, 13.41);
    path.lineTo(9, 19);
    path.lineTo(21, 7);
    path.lineTo(19.59, 5.59);
    path.closeSubpath();
    return path;
}

QRectF checkFaceSquare(const QSizeF &size, qreal side)
{
    return QRectF((size.width() - side) / 2, (size.height() - side) / 2, side, side);
}

} // namespace

CheckBoxFace::CheckBoxFace(QQuickItem *parent) : SharedPictureItem(parent) {}

void CheckBoxFace::setChecked(bool checked)
{
    if (setLookValue(m_checked, checked))
        emit lookPropertyChanged();
}

void CheckBoxFace::setHalo(bool halo)
{
    if (setLookValue(m_halo, halo))
        emit lookPropertyChanged();
}

void CheckBoxFace::setFillColor(const QColor &color)
{
    if (setLookValue(m_fill, color))
        emit lookPropertyChanged();
}

void CheckBoxFace::setOutlineColor(const QColor &color)
{
    if (setLookValue(m_outline, color))
        emit lookPropertyChanged();
}

void CheckBoxFace::setTickColor(const QColor &color)
{
    if (setLookValue(m_tick, color))
        emit lookPropertyChanged();
}

void CheckBoxFace::setHaloColor(const QColor &color)
{
    if (setLookValue(m_haloColor, color))
        emit lookPropertyChanged();
}

QString CheckBoxFace::boxKey(bool checked, const QColor &fill, const QColor &outline, const QColor &tick)
{
    return checked ? QStringLiteral("ticked %1 %2").arg(fill.name(QColor::HexArgb), tick.name(QColor::HexArgb))
                   : QStringLiteral("open %1").arg(outline.name(QColor::HexArgb));
}

QString CheckBoxFace::lookKey() const
{
    const QString halo = m_halo ? m_haloColor.name(QColor::HexArgb) : QString();
    return boxKey(m_checked, m_fill, m_outline, m_tick) + QLatin1Char(' ') + halo;
}

void CheckBoxFace::paintLook(QPainter &painter, const QSizeF &size) const
{
    if (m_halo)
        paintHalo(painter, size, kHaloSize, m_haloColor);
    paintBox(painter, size, m_checked, m_fill, m_outline, m_tick);
}

void CheckBoxFace::paintBox(QPainter &painter, const QSizeF &size, bool checked, const QColor &fill, const QColor &outline,
                            const QColor &tick)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    const QRectF box = checkFaceSquare(size, kCheckFaceBox);
    if (!checked) {
        // The outline lies inside the box, as a rectangle's border does.
        const qreal half = kCheckFaceOutline / 2;
        painter.setPen(QPen(outline, kCheckFaceOutline));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(half, half, -half, -half), kCheckFaceRadius - half, kCheckFaceRadius - half);
        painter.restore();
        return;
    }
    painter.setBrush(fill);
    painter.drawRoundedRect(box, kCheckFaceRadius, kCheckFaceRadius);
    const QRectF tickSquare = checkFaceSquare(size, kCheckFaceTick);
    painter.translate(tickSquare.topLeft());
    painter.scale(kCheckFaceTick / 24, kCheckFaceTick / 24);
    painter.setBrush(tick);
    painter.drawPath(checkFaceTickPath());
    painter.restore();
}

} // namespace movara
