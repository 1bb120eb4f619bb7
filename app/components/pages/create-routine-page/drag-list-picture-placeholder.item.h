#pragma once

#include "components/shared/media/picture-placeholder-face.item.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace movara {

class Theme;

/// The stand-in picture of an exercise list card whose exercise shows no preset's picture: the shared
/// placeholder face in the card's look (the theme's card colour, the kit's placeholder picture, the caption
/// in the theme's body font), taken here rather than bound in QML, where every card of a long list would
/// evaluate the same eight bindings. It follows the theme and the kit's placeholder when they change; its
/// corners clip the picture where the renderer clips to rounded shapes (not the software renderer).
class DragListPicturePlaceholder : public movara::PicturePlaceholderFace {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr qreal kRadius = 12;
    static constexpr int kCaptionPixelSize = 16;
    static constexpr float kCaptionOpacity = 0.85f;

    explicit DragListPicturePlaceholder(QQuickItem *parent = nullptr);

protected:
    /// Every placeholder of the lists shows the same look, and writing its key out costs more than the rest of
    /// showing it: the key of the last look is kept for all of them and written anew only for another look.
    QString lookKey() const override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void takeLook();

    QPointer<Theme> m_theme;
};

} // namespace movara
