#include "components/pages/ability-config-page/single-line-text.item.h"

#include "components/pages/ability-config-page/text-lines.h"

#include <cmath>

namespace movara {

SingleLineText::SingleLineText(QQuickItem *parent) : TextLinesPicture(parent) {}

void SingleLineText::measureLines()
{
    const textLines::Line line = textLines::measure(label(), labelFont());
    setImplicitSize(line.width, std::ceil(line.height));
}

QString SingleLineText::lookKey() const
{
    if (label().isEmpty())
        return {};
    return label() + QLatin1Char('|') + textLines::fontKey(labelFont()) + QLatin1Char('|') +
           labelColor().name(QColor::HexArgb);
}

void SingleLineText::paintLook(QPainter &painter, const QSizeF &) const
{
    textLines::draw(painter, label(), labelFont(), labelColor(), {0, 0});
}

} // namespace movara
