#include "components/pages/create-routine-page/drag-list-card-pictures.item.h"

#include "components/shared/lists/list-texts.node.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

namespace movara {

DragListCardPictures::DragListCardPictures(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

DragListCardPictures::~DragListCardPictures()
{
    for (const QPointer<SharedPictureItem> &picture : m_pictures) {
        if (picture)
            picture->setDrawnBy(nullptr);
    }
    if (m_title)
        m_title->setDrawnBy(nullptr);
}

void DragListCardPictures::setTitle(DragListCardTitle *title)
{
    if (m_title == title)
        return;
    if (m_title)
        m_title->setDrawnBy(nullptr);
    m_title = title;
    takePictures();
    emit titleChanged();
}

QVariantList DragListCardPictures::pictures() const
{
    QVariantList pictures;
    for (const QPointer<SharedPictureItem> &picture : m_pictures)
        pictures.append(QVariant::fromValue(static_cast<QObject *>(picture.data())));
    return pictures;
}

void DragListCardPictures::setPictures(const QVariantList &pictures)
{
    for (const QPointer<SharedPictureItem> &picture : m_pictures) {
        if (picture)
            picture->setDrawnBy(nullptr);
    }
    m_pictures.clear();
    for (const QVariant &picture : pictures) {
        if (auto *item = qobject_cast<SharedPictureItem *>(picture.value<QObject *>()))
            m_pictures.emplace_back(item);
    }
    takePictures();
    emit picturesChanged();
}

void DragListCardPictures::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        takePictures();
}

void DragListCardPictures::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The pictures stand where they are in the card: moving this item moves them in its node.
    if (m_draws && newGeometry.topLeft() != oldGeometry.topLeft())
        update();
}

void DragListCardPictures::takePictures()
{
    const QSGRendererInterface *renderer = window() ? window()->rendererInterface() : nullptr;
    const bool draws = renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
    for (const QPointer<SharedPictureItem> &picture : m_pictures) {
        if (picture)
            picture->setDrawnBy(draws ? this : nullptr);
    }
    if (m_title)
        m_title->setDrawnBy(draws ? this : nullptr);
    update();
    if (draws != m_draws) {
        m_draws = draws;
        emit drawsPicturesChanged();
    }
}

QSGNode *DragListCardPictures::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    std::vector<ListTextsNode::Picture> shown;
    if (m_draws)
        shown = SharedPictureItem::picturesIn(this, m_pictures);
    std::vector<ListTextsNode::Text> texts;
    QRectF textBounds;
    if (m_draws && m_title) {
        if (auto text = m_title->handedText(this)) {
            texts.push_back(std::move(*text));
            textBounds = m_title->handedBounds(this);
        }
    }
    if (shown.empty() && texts.empty()) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<ListTextsNode *>(old);
    if (!node)
        node = new ListTextsNode(window());
    node->setTextsAndPictures(std::move(texts), textBounds, std::move(shown));
    return node;
}

} // namespace movara
