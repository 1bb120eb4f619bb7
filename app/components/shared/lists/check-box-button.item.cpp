#include "components/shared/lists/check-box-button.item.h"

#include "components/shared/lists/check-box-face.item.h"

#include <QKeyEvent>

namespace movara {

CheckBoxButton::CheckBoxButton(QQuickItem *parent) : SymbolButton(parent)
{
    setTintSize(CheckBoxFace::kHaloSize);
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
    return CheckBoxFace::boxKey(m_checked, m_fill, m_outline, m_tick) + QLatin1Char(' ') + halo;
}

void CheckBoxButton::paintLook(QPainter &painter, const QSizeF &size) const
{
    if (hasHalo())
        paintHalo(painter, size, haloSize(), haloColor());
    CheckBoxFace::paintBox(painter, size, m_checked, m_fill, m_outline, m_tick);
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
