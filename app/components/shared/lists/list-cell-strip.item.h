#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// The cells of one list row side by side, one per column, each as wide as its column's share of the
/// strip. A table makes many rows at once, and a row's cells are all it varies in: a repeater with its
/// delegate model for every row costs more than the cells themselves, and rebuilds them whenever the list
/// hands out its columns anew. The strip makes a cell from `cell` for each column once, places them itself,
/// only hands a new value to a cell whose value changed, and makes the cells again only when the number of
/// columns changes. The column entries are the list's column states ("visible", "share").
class ListCellStrip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList columns READ columns WRITE setColumns NOTIFY columnsChanged)
    /// One value per column, given to the cell as its `cell`; a missing one is an empty text.
    Q_PROPERTY(QVariantList cells READ cells WRITE setCells NOTIFY cellsChanged)
    /// What draws one cell; it has a required `cell` property.
    Q_PROPERTY(QQmlComponent *cell READ cell WRITE setCell NOTIFY cellChanged)
public:
    explicit ListCellStrip(QQuickItem *parent = nullptr);

    QVariantList columns() const { return m_columns; }
    void setColumns(const QVariantList &columns);
    QVariantList cells() const { return m_cells; }
    void setCells(const QVariantList &cells);
    QQmlComponent *cell() const { return m_component; }
    void setCell(QQmlComponent *component);

    /// The cell items in column order, for tests and for the row's own use.
    Q_INVOKABLE QQuickItem *cellAt(int column) const;

signals:
    void columnsChanged();
    void cellsChanged();
    void cellChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QVariant valueAt(int column) const;
    void rebuild();
    void handOutValues(const QVariantList &previous);
    void place();

    QVariantList m_columns;
    QVariantList m_cells;
    QPointer<QQmlComponent> m_component;
    std::vector<QPointer<QQuickItem>> m_items;
};

} // namespace movara
