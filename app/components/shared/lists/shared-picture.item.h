#pragma once

#include "components/shared/lists/list-texts.node.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QColor;
class QPainter;

namespace movara {

/// An item that shows a small picture which many items of a view share: a list makes a row's disc or check
/// box in every row, all alike. The picture is painted once for each look and size and kept, and each item
/// shows it as an image node; a styled rectangle with rounded corners is painted anew for every item instead
/// (the software renderer paints its corners into a picture of their own each time). A subclass says what
/// tells its looks apart and paints one.
class SharedPictureItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit SharedPictureItem(QQuickItem *parent = nullptr);
    /// A host that draws the picture draws again without it.
    ~SharedPictureItem() override;

    /// The picture of the current look at a pixel ratio and the part of the item it covers from its top left
    /// corner; a null picture while the item shows nothing.
    struct Shown {
        QImage picture;
        QSizeF size;
    };
    Shown shownPicture(qreal ratio) const;
    /// Whether a picture of that size at that ratio falls on whole pixels, where it looks the same unfiltered.
    static bool fallsOnPixels(const QSizeF &size, qreal ratio);
    /// Hands the drawing of the picture to `host`, which draws it among others in a node of its own (none:
    /// back to this item). The item then makes no node and asks the host to draw again whenever its picture,
    /// its place or its visibility changes.
    void setDrawnBy(QQuickItem *host);
    /// The pictures of these items as `host` draws them in its node: each shown one at its place in the host
    /// at the window's ratio, in the order given; hidden, faded out and missing ones are left out.
    static std::vector<ListTextsNode::Picture> picturesIn(const QQuickItem *host, const std::vector<QPointer<SharedPictureItem>> &items);

protected:
    /// What sets this look apart from the others of its kind at the same size; empty when nothing is drawn.
    virtual QString lookKey() const = 0;
    /// Paints the look over a transparent picture of that size, in item pixels.
    virtual void paintLook(QPainter &painter, const QSizeF &size) const = 0;
    /// The part of the item, from its top left corner, that the look paints into; the rest stays clear and
    /// is neither kept nor drawn. The whole item unless a subclass knows better.
    virtual QSizeF pictureSize() const { return size(); }
    /// Called by a subclass whenever a property of its look changed.
    void lookChanged();
    /// For a subclass whose look key and picture size change only with its size and through lookChanged():
    /// its picture is then kept from one frame to the next, rather than its key written and looked up anew
    /// each time a host draws it.
    void keepPictureUntilLookChanges() { m_keepsPicture = true; }
    /// Sets a property of the look; whether it changed (the subclass then tells its own signal).
    template <typename T>
    bool setLookValue(T &member, const T &value)
    {
        if (value == member)
            return false;
        member = value;
        lookChanged();
        return true;
    }
    /// Sets a property of the look and, when it changed, tells the subclass's signal.
    template <typename T, typename Item>
    void setLookAndTell(T &member, const T &value, void (Item::*changed)())
    {
        if (setLookValue(member, value))
            (static_cast<Item *>(this)->*changed)();
    }
    /// A number as a look key writes it: exact, and far quicker to write than a decimal.
    static QString keyNumber(qreal value);
    /// The faint round halo of a pointed at or focused control, a quarter of its colour, centred.
    static void paintHalo(QPainter &painter, const QSizeF &size, qreal diameter, const QColor &color);

    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    /// The current look's key and picture at a ratio; an empty key while the item shows nothing.
    struct Current {
        QString key;
        QImage picture;
        QSizeF size;
        qreal ratio = 0;
    };
    const Current &current(qreal ratio) const;
    void forgetCurrent() { m_currentFresh = false; }
    QImage pictureFor(const QString &key, qreal ratio) const;
    /// The shared pictures' key of this look at that size and ratio.
    QString pictureKey(const QString &look, const QSizeF &size, qreal ratio) const;
    void hostChanged();

    /// The picture the node shows, so that an update that leaves the look as it was keeps its texture.
    QString m_shownKey;
    QPointer<QQuickItem> m_drawnBy;
    bool m_keepsPicture = false;
    /// Read while the scene is synchronised, when the interface thread waits.
    mutable Current m_current;
    mutable bool m_currentFresh = false;
};

} // namespace movara
