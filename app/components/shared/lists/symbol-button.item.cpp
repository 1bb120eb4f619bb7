#include "components/shared/lists/symbol-button.item.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace movara {

SymbolButton::SymbolButton(QQuickItem *parent) : SymbolFace(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    connect(this, &SymbolFace::lookPropertyChanged, this, [this] { updateHalo(); });
    updateHalo();
}

Qt::CursorShape SymbolButton::cursorShape() const { return cursor().shape(); }

void SymbolButton::setCursorShape(Qt::CursorShape shape)
{
    if (shape == cursorShape())
        return;
    setCursor(shape);
    emit cursorShapeChanged();
}

void SymbolButton::setTint(const QColor &tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    updateHalo();
    emit tintChanged();
}

void SymbolButton::setTintSize(qreal size)
{
    if (size == m_tintSize)
        return;
    m_tintSize = size;
    updateHalo();
    emit tintSizeChanged();
}

void SymbolButton::click() { emit clicked(); }

void SymbolButton::hoverEnterEvent(QHoverEvent *event)
{
    setHovered(true);
    event->accept();
}

void SymbolButton::hoverLeaveEvent(QHoverEvent *event)
{
    setHovered(false);
    event->accept();
}

void SymbolButton::mousePressEvent(QMouseEvent *event)
{
    setPressed(true);
    event->accept();
}

void SymbolButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    setPressed(false);
    event->accept();
    if (wasPressed && contains(event->position()))
        emit clicked();
}

void SymbolButton::mouseUngrabEvent() { setPressed(false); }

void SymbolButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit clicked();
        return;
    default:
        SymbolFace::keyPressEvent(event);
    }
}

void SymbolButton::focusInEvent(QFocusEvent *event)
{
    SymbolFace::focusInEvent(event);
    updateHalo();
}

void SymbolButton::focusOutEvent(QFocusEvent *event)
{
    SymbolFace::focusOutEvent(event);
    updateHalo();
}

void SymbolButton::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    SymbolFace::geometryChange(newGeometry, oldGeometry);
    updateHalo();
}

void SymbolButton::itemChange(ItemChange change, const ItemChangeData &value)
{
    SymbolFace::itemChange(change, value);
    // A disabled button hears no more of the pointer: it must not stay tinted or pressed.
    if (change == ItemEnabledHasChanged && !value.boolValue) {
        setHovered(false);
        setPressed(false);
    }
}

void SymbolButton::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    updateHalo();
    emit hoveredChanged();
}

void SymbolButton::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    updateHalo();
    emit pressedChanged();
}

void SymbolButton::updateHalo()
{
    // The face tints with a quarter of the halo colour: the symbol's colour at 8 %, 16 % while pressed.
    QColor tint = m_tint;
    if (!tint.isValid()) {
        tint = color();
        tint.setAlphaF(m_pressed ? 0.64f : 0.32f);
    }
    setHaloColor(tint);
    setHaloSize(m_tintSize > 0 ? m_tintSize : std::min(width(), height()));
    setHalo(m_hovered || hasActiveFocus());
}

} // namespace movara
