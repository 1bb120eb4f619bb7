#include "components/pages/ability-config-page/corner-pictures.h"

#include <QMutex>
#include <QMutexLocker>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>

#include <algorithm>
#include <utility>
#include <vector>

namespace movara::cornerPictures {

PictureOwner::~PictureOwner() { delete m_picture; }

QSGTexture *PictureOwner::exchangePicture(QSGTexture *fresh, qreal ratio)
{
    QSGTexture *gone = m_picture;
    m_picture = fresh;
    m_ratio = ratio;
    return gone;
}

QImage keptPicture(const QString &key, const std::function<QImage()> &draw)
{
    static std::vector<std::pair<QString, QImage>> kept;
    // Each window of a threaded render loop syncs its nodes on a thread of its own.
    static QMutex keeping;
    const QMutexLocker lock(&keeping);
    constexpr size_t kKept = 8;
    const auto found = std::find_if(kept.begin(), kept.end(), [&key](const auto &entry) { return entry.first == key; });
    if (found != kept.end())
        return found->second;
    if (kept.size() == kKept)
        kept.erase(kept.begin());
    kept.emplace_back(key, draw());
    return kept.back().second;
}

void keepChildren(QSGNode *node, int count, const std::function<QSGNode *(int)> &make)
{
    while (node->childCount() > count) {
        QSGNode *last = node->lastChild();
        node->removeChildNode(last);
        delete last;
    }
    while (node->childCount() < count)
        node->appendChildNode(make(node->childCount()));
}

std::array<CornerPlace, 4> cornerPlaces(const QRectF &box, qreal radius, const QSizeF &pictureSize)
{
    const QSizeF half = pictureSize / 2.0;
    return {{{QRectF(box.left(), box.top(), radius, radius), QRectF(QPointF(0, 0), half)},
             {QRectF(box.right() - radius, box.top(), radius, radius), QRectF(QPointF(half.width(), 0), half)},
             {QRectF(box.left(), box.bottom() - radius, radius, radius), QRectF(QPointF(0, half.height()), half)},
             {QRectF(box.right() - radius, box.bottom() - radius, radius, radius),
              QRectF(QPointF(half.width(), half.height()), half)}}};
}

QSGNode *placeCorners(QSGNode *first, const QRectF &box, qreal radius, QSGTexture *picture)
{
    QSGNode *child = first;
    for (const CornerPlace &place : cornerPlaces(box, radius, picture->textureSize())) {
        // A node told its picture or place again is painted again, though nothing changed: a list that
        // hands a card over to another of another height moves only the lower corners.
        auto *image = static_cast<QSGImageNode *>(child);
        if (image->texture() != picture)
            image->setTexture(picture);
        if (image->rect() != place.target)
            image->setRect(place.target);
        if (image->sourceRect() != place.source)
            image->setSourceRect(place.source);
        child = child->nextSibling();
    }
    return child;
}

bool paintsWithPainter(const QQuickWindow *window)
{
    const QSGRendererInterface *renderer = window ? window->rendererInterface() : nullptr;
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace movara::cornerPictures
