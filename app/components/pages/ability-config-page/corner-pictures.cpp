#include "components/pages/ability-config-page/corner-pictures.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSGImageNode>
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

QSGNode *placeCorners(QSGNode *first, const QRectF &box, qreal radius, QSGTexture *picture)
{
    const QSizeF half = picture->textureSize() / 2.0;
    const QRectF quarters[4] = {QRectF(QPointF(0, 0), half), QRectF(QPointF(half.width(), 0), half),
                                QRectF(QPointF(0, half.height()), half), QRectF(QPointF(half.width(), half.height()), half)};
    const QRectF corners[4] = {QRectF(box.left(), box.top(), radius, radius),
                               QRectF(box.right() - radius, box.top(), radius, radius),
                               QRectF(box.left(), box.bottom() - radius, radius, radius),
                               QRectF(box.right() - radius, box.bottom() - radius, radius, radius)};
    QSGNode *child = first;
    for (int i = 0; i < 4; ++i) {
        // A node told its picture or place again is painted again, though nothing changed: a list that
        // hands a card over to another of another height moves only the lower corners.
        auto *image = static_cast<QSGImageNode *>(child);
        if (image->texture() != picture)
            image->setTexture(picture);
        if (image->rect() != corners[i])
            image->setRect(corners[i]);
        if (image->sourceRect() != quarters[i])
            image->setSourceRect(quarters[i]);
        child = child->nextSibling();
    }
    return child;
}

} // namespace movara::cornerPictures
