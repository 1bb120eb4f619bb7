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

void SectionHeaderTexts::setLabel(const QString &label)
{
    setMeasured(m_label, label, &SectionHeaderTexts::textsChanged);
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

void SectionHeaderTexts::setLabelFont(const QFont &font)
{
    setMeasured(m_labelFont, font, &SectionHeaderTexts::lookPropertyChanged);
}

void SectionHeaderTexts::setLabelColor(const QColor &color)
{
    setLookAndTell(m_labelColor, color, &SectionHeaderTexts::lookPropertyChanged);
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
    const Line label = measure(m_label, m_labelFont);
    m_titleHeight = std::ceil(title.height);
    m_largestTitleWidth = title.width;
    m_labelWidth = label.width;
    m_fittedPointSize = 0;
    refit();
    setImplicitSize(std::max(title.width, label.width), m_titleHeight + std::ceil(label.height));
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
    if (m_title.isEmpty() && m_label.isEmpty())
        return {};
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(m_title, m_label, textLines::fontKey(fittedTitleFont()), textLines::fontKey(m_labelFont), m_titleColor.name(QColor::HexArgb),
             m_labelColor.name(QColor::HexArgb), keyNumber(m_titleHeight));
}

QSizeF SectionHeaderTexts::pictureSize() const
{
    return {std::ceil(std::max(m_fittedTitleWidth, m_labelWidth)), std::max(height(), implicitHeight())};
}

void SectionHeaderTexts::paintLook(QPainter &painter, const QSizeF &) const
{
    textLines::draw(painter, m_title, fittedTitleFont(), m_titleColor, {0, 0});
    textLines::draw(painter, m_label, m_labelFont, m_labelColor, {0, m_titleHeight});
}

} // namespace movara
