#pragma once

#include <QList>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// The parts of a settings card stacked top to bottom at their implicit heights (rounded up to whole pixels),
/// `spacing` apart, those hidden (and Repeaters) taking no place; each as wide as the column, or, the `narrowItems`, as their implicit width up to the
/// column's. It lays out at once as a part comes, goes, shows, hides or changes its implicit size, and as the
/// column changes its width: the list sizes its rows from the card's height as the card is made, and the
/// parts that a card makes as it completes (a loader's) have their width before they lay out. A column layout
/// did the same with an attached object per part and a pass of its engine at each change.
class CardColumn : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    /// Parts that paint all their area, no wider than they need.
    Q_PROPERTY(QList<QQuickItem *> narrowItems READ narrowItems WRITE setNarrowItems NOTIFY narrowItemsChanged)
public:
    using QQuickItem::QQuickItem;

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    QList<QQuickItem *> narrowItems() const { return m_narrowItems; }
    void setNarrowItems(const QList<QQuickItem *> &items);

signals:
    void spacingChanged();
    void narrowItemsChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void layOut();

    qreal m_spacing = 0;
    QList<QQuickItem *> m_narrowItems;
    /// The parts that are Repeaters, told apart once as they come rather than by class name at every layout.
    std::vector<QQuickItem *> m_repeaters;
    bool m_layingOut = false;
};

} // namespace movara
