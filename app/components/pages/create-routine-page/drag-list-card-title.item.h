#pragma once

#include "components/shared/lists/list-cell-text.item.h"
#include "components/shared/lists/list-texts.node.h"

#include <QPointer>

#include <optional>
#include <QtQml/qqmlregistration.h>

namespace movara {

class Theme;

/// The one-line title of an exercise list card: the exercise's name in the card's title font (the theme's
/// title family, bold, at the title's largest size) and the theme's text colour, taken here rather than bound
/// in QML for every card of a long list. A name that fits its width at that size, as most do, is drawn by the
/// item itself where the renderer paints with a QPainter (the software renderer), from the one layout the
/// item makes of it. A name that must shrink to fit (down to 12 pixels) and then be cut, and every name
/// under another renderer, is drawn by a text item that the title makes for it, as a text item shrinks and
/// cuts it. It is read by screen readers as the text it shows.
class DragListCardTitle : public movara::ListCellText {
    Q_OBJECT
    QML_ELEMENT
    /// Whether a text item of its own draws the name rather than the title itself.
    Q_PROPERTY(bool fitted READ isFitted NOTIFY fittedChanged)
public:
    static constexpr int kMinimumPixelSize = 12;

    explicit DragListCardTitle(QQuickItem *parent = nullptr);

    bool isFitted() const { return !m_fitted.isNull(); }
    /// The text item that draws a name the title does not draw itself, or none.
    QQuickItem *fittedText() const { return m_fitted; }
    /// Hands the drawing of the name to an item that holds the title (its card's pictures), which draws it
    /// with its own in one node; none takes it back. Only a name the title would draw itself is handed.
    void setDrawnBy(QQuickItem *drawer);
    /// The name as the title would draw it, placed in `into`; none while the title does not draw it so.
    std::optional<ListTextsNode::Text> handedText(QQuickItem *into);
    /// Where the name may draw, in `into`.
    QRectF handedBounds(QQuickItem *into) const;

signals:
    void fittedChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private:
    void takeLook();
    /// Whether the window paints with a QPainter; outside one, whether the last window seen did.
    bool paintsItself() const;
    /// Draws the name itself or through the text item, as its width and the renderer allow.
    void choose();
    void makeFitted();
    void handOutToFitted();
    void takeFittedSize();
    void drawnAnew();

    QPointer<Theme> m_theme;
    QPointer<QQuickItem> m_fitted;
    QPointer<QQuickItem> m_drawnBy;
    bool m_drawnChanged = true;
};

} // namespace movara
