#include "components/pages/ability-config-page/value-pill-texts.item.h"

#include "components/pages/ability-config-page/text-lines.h"

#include <cmath>

namespace movara {

namespace {

/// The room above the value and under the label.
constexpr qreal kPadding = 4;

/// Where a line of that width stands centred in the block, on a whole pixel as centring anchors put it.
qreal centred(qreal blockWidth, qreal lineWidth) { return std::round((blockWidth - lineWidth) / 2); }

} // namespace

ValuePillTexts::ValuePillTexts(QQuickItem *parent) : TextLinesPicture(parent) {}

void ValuePillTexts::setValue(const QString &value)
{
    setMeasured(m_value, value, &ValuePillTexts::textsChanged);
}

void ValuePillTexts::setValueFont(const QFont &font)
{
    setMeasured(m_valueFont, font, &ValuePillTexts::lookPropertyChanged);
}

void ValuePillTexts::setValueColor(const QColor &color)
{
    setLookAndTell(m_valueColor, color, &ValuePillTexts::lookPropertyChanged);
}

ValuePillTexts::Lines ValuePillTexts::measure(const QString &value, const QFont &valueFont, const QString &label,
                                              const QFont &labelFont)
{
    const textLines::Line valueLine = textLines::measure(value, valueFont);
    const textLines::Line labelLine = textLines::measure(label, labelFont);
    const qreal valueHeight = std::ceil(valueLine.height);
    return {std::max(valueLine.width, labelLine.width), valueHeight + std::ceil(labelLine.height) + 2 * kPadding,
            valueLine.width, valueHeight, labelLine.width};
}

void ValuePillTexts::paint(QPainter &painter, const QPointF &topLeft, const Lines &lines, const QString &value,
                           const QFont &valueFont, const QColor &valueColor, const QString &label, const QFont &labelFont,
                           const QColor &labelColor)
{
    const qreal left = topLeft.x();
    textLines::draw(painter, value, valueFont, valueColor,
                    {left + centred(lines.width, lines.valueWidth), topLeft.y() + kPadding});
    textLines::draw(painter, label, labelFont, labelColor,
                    {left + centred(lines.width, lines.labelWidth), topLeft.y() + kPadding + lines.valueHeight});
}

void ValuePillTexts::measureLines()
{
    m_lines = measure(m_value, m_valueFont, label(), labelFont());
    setImplicitSize(m_lines.width, m_lines.height);
}

QString ValuePillTexts::lookKey() const
{
    if (m_value.isEmpty() && label().isEmpty())
        return {};
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(m_value, label(), textLines::fontKey(m_valueFont), textLines::fontKey(labelFont()),
             m_valueColor.name(QColor::HexArgb), labelColor().name(QColor::HexArgb));
}

void ValuePillTexts::paintLook(QPainter &painter, const QSizeF &size) const
{
    Lines lines = m_lines;
    lines.width = size.width();
    paint(painter, {0, 0}, lines, m_value, m_valueFont, m_valueColor, label(), labelFont(), labelColor());
}

} // namespace movara
