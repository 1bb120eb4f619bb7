#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

class SymbolButton;

/// An item's actions at the end of its card: delete, and the reorder hint (a drag starts with the pointer
/// anywhere on the card). The two icon buttons are made here rather than by QML: a list makes them in every
/// card, and two QML buttons with their bindings cost more than the rest of the card. Each button takes the
/// pointer and the keys itself and is named for screen readers, which can press it.
class DragListItemActions : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canDelete READ canDelete WRITE setCanDelete NOTIFY canDeleteChanged)
    Q_PROPERTY(bool showReorder READ showReorder WRITE setShowReorder NOTIFY showReorderChanged)
    /// The symbols' colour.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// What screen readers call the buttons.
    Q_PROPERTY(QString deleteName READ deleteName WRITE setDeleteName NOTIFY deleteNameChanged)
    Q_PROPERTY(QString reorderName READ reorderName WRITE setReorderName NOTIFY reorderNameChanged)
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

signals:
    void deleteRequested();
    void reorderHintRequested();
    void canDeleteChanged();
    void showReorderChanged();
    void colorChanged();
    void deleteNameChanged();
    void reorderNameChanged();

protected:
    void componentComplete() override;

private:
    SymbolButton *makeButton(const char *name, const QString &symbol, qreal x);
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
};

} // namespace movara
