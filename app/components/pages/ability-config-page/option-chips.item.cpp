#include "components/pages/ability-config-page/option-chips.item.h"

#include <QPainter>

namespace movara {

void OptionChips::setChips(const QVariantList &chips)
{
    if (chips == m_chips)
        return;
    m_chips = chips;
    measure();
    emit chipsChanged();
}

void OptionChips::setTheme(Theme *theme)
{
    if (followChipTheme(m_theme, theme, this, &OptionChips::measure))
        emit themeChanged();
}

void OptionChips::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    measure();
    emit fontChanged();
}

QList<QRectF> OptionChips::pills() const { return m_flow.pills(); }

void OptionChips::componentComplete()
{
    SharedPictureItem::componentComplete();
    measure();
}

void OptionChips::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    SharedPictureItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width() && isComponentComplete())
        place();
}

void OptionChips::measure()
{
    // The first measure waits for every property the item was made with.
    if (!isComponentComplete())
        return;
    m_flow.measure(m_chips, m_theme, m_font);
    place();
}

void OptionChips::place()
{
    const QSizeF flow = m_flow.place(width());
    setImplicitSize(flow.width(), flow.height());
    lookChanged();
}

QString OptionChips::lookKey() const { return m_flow.lookKey(&SharedPictureItem::keyNumber); }

void OptionChips::paintLook(QPainter &painter, const QSizeF &) const { m_flow.paint(painter, {}); }

} // namespace movara
