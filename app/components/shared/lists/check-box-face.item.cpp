#include "components/shared/lists/check-box-face.item.h"

#include <QPainter>
#include <QPainterPath>

namespace movara {

namespace {

constexpr qreal kCheckFaceBox = 18;
constexpr qreal kCheckFaceRadius = 2;
constexpr qreal kCheckFaceOutline = 2;
constexpr qreal kCheckFaceTick = 16;
constexpr qreal kCheckFaceHalo = 28;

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


QString CheckBoxFace::lookKey() const
{
    const QString halo = m_halo ? m_haloColor.name(QColor::HexArgb) : QString();
    return m_checked ? QStringLiteral("ticked %1 %2 %3").arg(m_fill.name(QColor::HexArgb), m_tick.name(QColor::HexArgb), halo)
                     : QStringLiteral("open %1 %2").arg(m_outline.name(QColor::HexArgb), halo);
}

void CheckBoxFace::paintLook(QPainter &painter, const QSizeF &size) const
{
    if (m_halo)
        paintHalo(painter, size, kCheckFaceHalo, m_haloColor);
    painter.setPen(Qt::NoPen);
    const QRectF box = checkFaceSquare(size, kCheckFaceBox);
    if (!m_checked) {
        // The outline lies inside the box, as a rectangle's border does.
        const qreal half = kCheckFaceOutline / 2;
        painter.setPen(QPen(m_outline, kCheckFaceOutline));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(half, half, -half, -half), kCheckFaceRadius - half, kCheckFaceRadius - half);
        return;
    }
    painter.setBrush(m_fill);
    painter.drawRoundedRect(box, kCheckFaceRadius, kCheckFaceRadius);
    const QRectF tick = checkFaceSquare(size, kCheckFaceTick);
    painter.translate(tick.topLeft());
    painter.scale(kCheckFaceTick / 24, kCheckFaceTick / 24);
    painter.setBrush(m_tick);
    painter.drawPath(checkFaceTickPath());
}

} // namespace movara
