#pragma once

#include "components/shared/lists/symbol-button.item.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A list's check box as one item: an 18-pixel box with rounded corners, outlined while unticked and filled
/// with a tick while `checked`, over a faint 28-pixel halo while pointed at or focused, that takes the pointer
/// and Space itself. A table shows one in every row, all in a few looks, so they share their painted pictures
/// where a mouse area over two rectangles and a symbol makes four items of every row's box. A click toggles
/// nothing: the list's selection decides `checked`. QML names it for screen readers.
class CheckBoxButton : public movara::SymbolButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY boxChanged)
    /// The ticked box's fill.
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY boxChanged)
    /// The unticked box's outline.
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor NOTIFY boxChanged)
    Q_PROPERTY(QColor tickColor READ tickColor WRITE setTickColor NOTIFY boxChanged)
public:
    explicit CheckBoxButton(QQuickItem *parent = nullptr);

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color);
    QColor outlineColor() const { return m_outline; }
    void setOutlineColor(const QColor &color);
    QColor tickColor() const { return m_tick; }
    void setTickColor(const QColor &color);

signals:
    void boxChanged();

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;
    /// Space alone clicks it, as a check box has it: Enter is left to what holds it.
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_checked = false;
    QColor m_fill = Qt::black;
    QColor m_outline = Qt::gray;
    QColor m_tick = Qt::white;
};

} // namespace movara
