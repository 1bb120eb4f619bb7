#include "components/shared/lists/check-box-button.item.h"

#include <QKeyEvent>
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

void paintCheckBox(QPainter &painter, const QSizeF &size, bool checked, const QColor &fill, const QColor &outline,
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

} // namespace

CheckBoxButton::CheckBoxButton(QQuickItem *parent) : SymbolButton(parent)
{
    setTintSize(kCheckFaceHalo);
}

void CheckBoxButton::setChecked(bool checked)
{
    setLookAndTell(m_checked, checked, &CheckBoxButton::boxChanged);
}

void CheckBoxButton::setFillColor(const QColor &color)
{
    setLookAndTell(m_fill, color, &CheckBoxButton::boxChanged);
}

void CheckBoxButton::setOutlineColor(const QColor &color)
{
    setLookAndTell(m_outline, color, &CheckBoxButton::boxChanged);
}

void CheckBoxButton::setTickColor(const QColor &color)
{
    setLookAndTell(m_tick, color, &CheckBoxButton::boxChanged);
}

QString CheckBoxButton::lookKey() const
{
    const QString halo = hasHalo() ? haloColor().name(QColor::HexArgb) + QLatin1Char(' ') + keyNumber(haloSize()) : QString();
    const QString box = m_checked ? QStringLiteral("ticked %1 %2").arg(m_fill.name(QColor::HexArgb), m_tick.name(QColor::HexArgb))
                                  : QStringLiteral("open %1").arg(m_outline.name(QColor::HexArgb));
    return box + QLatin1Char(' ') + halo;
}

void CheckBoxButton::paintLook(QPainter &painter, const QSizeF &size) const
{
    if (hasHalo())
        paintHalo(painter, size, haloSize(), haloColor());
    paintCheckBox(painter, size, m_checked, m_fill, m_outline, m_tick);
}

void CheckBoxButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    SymbolButton::keyPressEvent(event);
}

} // namespace movara
