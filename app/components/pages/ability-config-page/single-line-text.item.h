#pragma once

#include "components/pages/ability-config-page/text-lines-picture.item.h"

#include <QtQml/qqmlregistration.h>

namespace movara {

/// One line of text, its label, sized to itself and drawn as one picture that items of the same text share:
/// the value beside each open volume slider of a card, where a text item would lay out and draw its glyphs
/// anew in every card.
class SingleLineText : public movara::TextLinesPicture {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SingleLineText(QQuickItem *parent = nullptr);

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    void measureLines() override;
};

} // namespace movara
