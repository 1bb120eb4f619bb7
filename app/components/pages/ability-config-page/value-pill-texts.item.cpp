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

void ValuePillTexts::measureLines()
{
    const textLines::Line value = textLines::measure(m_value, m_valueFont);
    const textLines::Line labelLine = textLines::measure(label(), labelFont());
    m_valueWidth = value.width;
    m_valueHeight = std::ceil(value.height);
    m_labelWidth = labelLine.width;
    setImplicitSize(std::max(value.width, labelLine.width), m_valueHeight + std::ceil(labelLine.height) + 2 * kPadding);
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
    textLines::draw(painter, m_value, m_valueFont, m_valueColor, {centred(size.width(), m_valueWidth), kPadding});
    textLines::draw(painter, label(), labelFont(), labelColor(),
                    {centred(size.width(), m_labelWidth), kPadding + m_valueHeight});
}

} // namespace movara
