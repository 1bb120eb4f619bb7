#pragma once

#include "components/pages/create-routine-page/drag-list-card-title.item.h"
#include "components/shared/lists/shared-picture.item.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// Draws the shared pictures of an exercise list card (its picture stand-in, chips and actions) as one node
/// where the renderer paints with a QPainter (the software renderer): it weighs each node of a card it
/// paints, and a list paints a card per row in view. The pictures stay items of their own, at their places
/// and taking the pointer as before; they only hand their drawing here. Under another renderer each draws
/// itself. The node stands where this item does among the card's items, so it is meant for pictures that
/// nothing of the card overlaps; this item may be any of the card's items, and hold others. It draws the
/// card's one-line title in the same node, over the pictures, when the title is one of the items it holds.
class DragListCardPictures : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The card's shared pictures, items of the card beside this one.
    Q_PROPERTY(QVariantList pictures READ pictures WRITE setPictures NOTIFY picturesChanged)
    /// The card's title, an item inside this one, whose name it draws too; none draws no text.
    Q_PROPERTY(movara::DragListCardTitle *title READ title WRITE setTitle NOTIFY titleChanged)
    /// Whether this item draws the pictures, rather than each its own.
    Q_PROPERTY(bool drawsPictures READ drawsPictures NOTIFY drawsPicturesChanged)
public:
    explicit DragListCardPictures(QQuickItem *parent = nullptr);
    ~DragListCardPictures() override;

    QVariantList pictures() const;
    void setPictures(const QVariantList &pictures);
    bool drawsPictures() const { return m_draws; }
    DragListCardTitle *title() const { return m_title; }
    void setTitle(DragListCardTitle *title);

signals:
    void picturesChanged();
    void titleChanged();
    void drawsPicturesChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private:
    /// Takes the drawing of the pictures, or hands it back, as the window's renderer allows.
    void takePictures();

    std::vector<QPointer<SharedPictureItem>> m_pictures;
    QPointer<DragListCardTitle> m_title;
    bool m_draws = false;
};

} // namespace movara
