#include "components/pages/ability-config-page/section-header-texts.item.h"

#include "components/pages/ability-config-page/text-lines.h"

#include <cmath>

namespace movara {

namespace {

using textLines::Line;
using textLines::measure;

QFont atPointSize(QFont font, qreal size)
{
    font.setPointSizeF(size);
    return font;
}

} // namespace

SectionHeaderTexts::SectionHeaderTexts(QQuickItem *parent) : TextLinesPicture(parent) {}

void SectionHeaderTexts::setTitle(const QString &title)
{
    setMeasured(m_title, title, &SectionHeaderTexts::textsChanged);
}

void SectionHeaderTexts::setTitleFamily(const QString &family)
{
    QFont font = m_titleFont;
    font.setFamily(family);
    setMeasured(m_titleFont, font, &SectionHeaderTexts::lookPropertyChanged);
}

void SectionHeaderTexts::setTitlePointSize(qreal size)
{
    if (size <= 0)
        return;
    setMeasured(m_titleFont, atPointSize(m_titleFont, size), &SectionHeaderTexts::lookPropertyChanged);
}

void SectionHeaderTexts::setMinimumTitlePointSize(qreal size)
{
    setMeasured(m_minimumTitlePointSize, size, &SectionHeaderTexts::lookPropertyChanged);
}

void SectionHeaderTexts::setTitleColor(const QColor &color)
{
    setLookAndTell(m_titleColor, color, &SectionHeaderTexts::lookPropertyChanged);
}

QFont SectionHeaderTexts::fittedTitleFont() const
{
    return atPointSize(m_titleFont, m_fittedPointSize > 0 ? m_fittedPointSize : m_titleFont.pointSizeF());
}

void SectionHeaderTexts::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry.width() != oldGeometry.width() && isComponentComplete())
        refit();
    TextLinesPicture::geometryChange(newGeometry, oldGeometry);
}

void SectionHeaderTexts::measureLines()
{
    const Line title = measure(m_title, m_titleFont);
    const Line labelLine = measure(label(), labelFont());
    m_titleHeight = std::ceil(title.height);
    m_largestTitleWidth = title.width;
    m_labelWidth = labelLine.width;
    m_fittedPointSize = 0;
    refit();
    setImplicitSize(std::max(title.width, labelLine.width), m_titleHeight + std::ceil(labelLine.height));
}

void SectionHeaderTexts::refit()
{
    const qreal largest = m_titleFont.pointSizeF();
    qreal size = largest;
    qreal titleWidth = m_largestTitleWidth;
    // Shrinks only in a width of its own: an item not laid out yet shows the title at its largest.
    if (width() > 0 && largest > 0) {
        while (titleWidth > width() && size - 1 >= m_minimumTitlePointSize) {
            size -= 1;
            titleWidth = measure(m_title, atPointSize(m_titleFont, size)).width;
        }
    }
    if (size == m_fittedPointSize && titleWidth == m_fittedTitleWidth)
        return;
    m_fittedPointSize = size;
    m_fittedTitleWidth = titleWidth;
    lookChanged();
}

QString SectionHeaderTexts::lookKey() const
{
    if (m_title.isEmpty() && label().isEmpty())
        return {};
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(m_title, label(), textLines::fontKey(fittedTitleFont()), textLines::fontKey(labelFont()), m_titleColor.name(QColor::HexArgb),
             labelColor().name(QColor::HexArgb), keyNumber(m_titleHeight));
}

QSizeF SectionHeaderTexts::pictureSize() const
{
    return {std::ceil(std::max(m_fittedTitleWidth, m_labelWidth)), std::max(height(), implicitHeight())};
}

void SectionHeaderTexts::paintLook(QPainter &painter, const QSizeF &) const
{
    textLines::draw(painter, m_title, fittedTitleFont(), m_titleColor, {0, 0});
    textLines::draw(painter, label(), labelFont(), labelColor(), {0, m_titleHeight});
}

} // namespace movara
