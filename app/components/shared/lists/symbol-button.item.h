#pragma once

#include "components/shared/lists/symbol-face.item.h"

#include <QtQml/qqmlregistration.h>

namespace movara {

/// A row's icon action as one item: the symbol face itself takes the pointer and the keys, where a mouse area
/// over a face makes two items a button. It tints while pointed at or focused, deeper while pressed; a press
/// released over it, Space or Enter clicks it; Tab reaches it. QML names it for screen readers.
class SymbolButton : public movara::SymbolFace {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(Qt::CursorShape cursorShape READ cursorShape WRITE setCursorShape NOTIFY cursorShapeChanged)
    /// The halo's colour whether pressed or not, drawn at a quarter of it; unset, the symbol's colour at 8 %,
    /// 16 % while pressed.
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    /// The halo's diameter; unset (0), the item's smaller side.
    Q_PROPERTY(qreal tintSize READ tintSize WRITE setTintSize NOTIFY tintSizeChanged)
public:
    explicit SymbolButton(QQuickItem *parent = nullptr);

    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    Qt::CursorShape cursorShape() const;
    void setCursorShape(Qt::CursorShape shape);
    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);
    qreal tintSize() const { return m_tintSize; }
    void setTintSize(qreal size);

    /// Clicks it as a release over it would.
    Q_INVOKABLE void click();

signals:
    void clicked();
    void hoveredChanged();
    void pressedChanged();
    void cursorShapeChanged();
    void tintChanged();
    void tintSizeChanged();

protected:
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void setHovered(bool hovered);
    void setPressed(bool pressed);
    /// The halo follows the pointer, the focus and the press, as the row's icon button tints.
    void updateHalo();

    bool m_hovered = false;
    bool m_pressed = false;
    QColor m_tint;
    qreal m_tintSize = 0;
};

} // namespace movara
