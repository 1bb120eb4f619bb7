#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

class SymbolButton;

/// An item's actions at the end of its card: delete, and the reorder hint (a drag starts with the pointer
/// anywhere on the card). Until they are first used the actions are one picture of the two symbols, shared
/// by every card of the look: a list shows them in every card and most are never touched. The two icon
/// buttons are made, in C++, the first time the actions are pointed at, pressed or reached by Tab, and at
/// once while a screen reader is active (or when one starts). Each button takes the pointer and the keys
/// itself and is named for screen readers, which can press it.
class DragListItemActions : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canDelete READ canDelete WRITE setCanDelete NOTIFY canDeleteChanged)
    Q_PROPERTY(bool showReorder READ showReorder WRITE setShowReorder NOTIFY showReorderChanged)
    /// The symbols' colour.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// What screen readers call the buttons.
    Q_PROPERTY(QString deleteName READ deleteName WRITE setDeleteName NOTIFY deleteNameChanged)
    Q_PROPERTY(QString reorderName READ reorderName WRITE setReorderName NOTIFY reorderNameChanged)
    /// Whether the two buttons exist yet.
    Q_PROPERTY(bool buttonsMade READ buttonsMade NOTIFY buttonsMadeChanged)
public:
    /// A button's side; the actions are one button wide, two with the reorder hint.
    static constexpr qreal kButtonSize = 48;

    explicit DragListItemActions(QQuickItem *parent = nullptr);

    bool canDelete() const { return m_canDelete; }
    void setCanDelete(bool canDelete);
    bool showReorder() const { return m_showReorder; }
    void setShowReorder(bool show);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QString deleteName() const { return m_deleteName; }
    void setDeleteName(const QString &name);
    QString reorderName() const { return m_reorderName; }
    void setReorderName(const QString &name);
    bool buttonsMade() const;

signals:
    void deleteRequested();
    void reorderHintRequested();
    void canDeleteChanged();
    void showReorderChanged();
    void colorChanged();
    void deleteNameChanged();
    void reorderNameChanged();
    void buttonsMadeChanged();

protected:
    void componentComplete() override;
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    /// Makes the two buttons in place of the picture; nothing once they exist.
    void makeButtons();
    SymbolButton *makeButton(const char *name, const QString &symbol, qreal x);
    /// The made button under a point of the item that takes the pointer, or none.
    SymbolButton *buttonAt(const QPointF &point) const;
    /// Shows the hover on the made button under a point of the item, and on no other.
    void showHover(const QPointF &point);
    /// Shows a button to screen readers as a named button they can press, once the item has its QML context.
    void exposeButton(SymbolButton *button, const QString &name);
    /// Keeps a button's new name and tells screen readers.
    void rename(QString &shown, SymbolButton *button, const QString &name, void (DragListItemActions::*changed)());

    bool m_canDelete = true;
    bool m_showReorder = true;
    QColor m_color = Qt::black;
    QString m_deleteName;
    QString m_reorderName;
    QPointer<SymbolButton> m_delete;
    QPointer<SymbolButton> m_reorder;
    /// The button a press that made the buttons was over: its release over it clicks it.
    QPointer<SymbolButton> m_pressed;
};

} // namespace movara
