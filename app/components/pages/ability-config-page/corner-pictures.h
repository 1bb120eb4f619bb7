#pragma once

#include <QImage>
#include <QRectF>
#include <QSGNode>
#include <QString>

#include <array>
#include <functional>

class QQuickWindow;
class QSGTexture;

namespace movara::cornerPictures {

/// A node that owns the picture its children show: the picture goes with the nodes, on the thread that
/// renders them.
class PictureOwner : public QSGNode {
public:
    ~PictureOwner() override;
    /// Takes `fresh` as the picture and hands back the one it held, to be deleted only once no child shows
    /// it any more: the software renderer reads a node's picture as it joins.
    QSGTexture *exchangePicture(QSGTexture *fresh, qreal ratio);
    QSGTexture *picture() const { return m_picture; }
    qreal ratio() const { return m_ratio; }

private:
    QSGTexture *m_picture = nullptr;
    qreal m_ratio = 0;
};

/// The picture `key` names, drawn by `draw` the first time only: the cards and sections of a page share a
/// few looks of corners, the category strip a highlight, and an antialiased rounding costs more to draw than
/// the nodes that show it. A few looks are kept, the oldest given up first.
QImage keptPicture(const QString &key, const std::function<QImage()> &draw);

/// Trims `node`'s children to `count`, or makes the missing ones with `make`, told each one's place.
void keepChildren(QSGNode *node, int count, const std::function<QSGNode *(int)> &make);

/// Where each quarter of a square picture of `pictureSize` goes to round `box` by `radius`.
struct CornerPlace {
    QRectF target;
    QRectF source;
};
std::array<CornerPlace, 4> cornerPlaces(const QRectF &box, qreal radius, const QSizeF &pictureSize);

/// Shows the four quarters of a square picture in the four image nodes from `first` on, each in its corner
/// of `box` as a square of `radius`; returns the node after them.
QSGNode *placeCorners(QSGNode *first, const QRectF &box, qreal radius, QSGTexture *picture);

/// Whether the window's renderer paints with a QPainter (the software renderer).
bool paintsWithPainter(const QQuickWindow *window);

} // namespace movara::cornerPictures
