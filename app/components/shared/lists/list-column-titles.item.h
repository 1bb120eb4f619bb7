#pragma once

#include "components/shared/lists/list-cell-text.item.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// The direction arrow after a sortable column's title: a symbol of the icon font, centred in its square,
/// named as the font names it (the font's ligatures turn the name into its glyph). The titles item draws it.
class ListColumnArrow : public ListCellText {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ text NOTIFY textChanged)
public:
    using ListCellText::ListCellText;
};

/// The column titles of a list's header, side by side, each in its column's share of the width: a title,
/// cut at the right where it does not fit, and after a sortable column's title its direction arrow, the
/// sorted column's title in bold and both in the accent colour. A click on a sortable column asks for a sort
/// by its key. Every table opens with its header, and a repeater making an item, a row, a text, a symbol
/// and a mouse area for each column costs more than what they show: this item places the titles itself and
/// draws all of them in one node, where the renderer paints with a QPainter (the software renderer; the
/// header makes text items elsewhere). Each title is an item without a picture of its own that says what it
/// shows (see ListCellText), named "listColumnTitle", followed by its arrow, named "listColumnArrow". The
/// titles are made again only when the number of columns changes. The column entries are the list's column
/// states ("title", "visible", "share", "sortable", "sortKey", "active", "ascending").
class ListColumnTitles : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList columns READ columns WRITE setColumns NOTIFY columnsChanged)
    /// The titles' font; the sorted column's title is in its bold.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY lookChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY lookChanged)
    /// The sorted column's title and arrow.
    Q_PROPERTY(QColor activeColor READ activeColor WRITE setActiveColor NOTIFY lookChanged)
    /// The other arrows.
    Q_PROPERTY(QColor arrowColor READ arrowColor WRITE setArrowColor NOTIFY lookChanged)
    /// The icon font of the arrows; its pixel size is the side of an arrow's square.
    Q_PROPERTY(QFont arrowFont READ arrowFont WRITE setArrowFont NOTIFY lookChanged)
    /// Between a title and its arrow.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY lookChanged)
    /// Added to a title's height for its column's height.
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY lookChanged)
public:
    explicit ListColumnTitles(QQuickItem *parent = nullptr);
    ~ListColumnTitles() override;

    QVariantList columns() const { return m_columns; }
    void setColumns(const QVariantList &columns);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor activeColor() const { return m_activeColor; }
    void setActiveColor(const QColor &color);
    QColor arrowColor() const { return m_arrowColor; }
    void setArrowColor(const QColor &color);
    QFont arrowFont() const { return m_arrowFont; }
    void setArrowFont(const QFont &font);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal padding() const { return m_padding; }
    void setPadding(qreal padding);

    /// The title of a column, or null.
    Q_INVOKABLE QQuickItem *titleAt(int column) const;
    /// The arrow of a column, or null.
    Q_INVOKABLE QQuickItem *arrowAt(int column) const;

signals:
    void columnsChanged();
    void lookChanged();
    /// A sortable column was clicked.
    void sortRequested(const QString &sortKey);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    struct Column {
        QPointer<ListCellText> title;
        QPointer<ListColumnArrow> arrow;
        /// The column's box in the item, as tall as its title and the padding; empty while it is hidden.
        QRectF box;
        bool sortable = false;
        QString sortKey;
    };

    template <typename T>
    void setLook(T &member, const T &value);
    void rebuild();
    void handOut();
    void place();
    /// What the item draws changed: drawn anew in the next frame.
    void drawSoon();
    int sortableAt(const QPointF &point) const;

    QVariantList m_columns;
    std::vector<Column> m_items;
    QFont m_font;
    QColor m_textColor = Qt::black;
    QColor m_activeColor = Qt::blue;
    QColor m_arrowColor = Qt::gray;
    QFont m_arrowFont;
    qreal m_spacing = 0;
    qreal m_padding = 0;
    int m_pressed = -1;
    bool m_drawnChanged = true;
};

} // namespace movara
