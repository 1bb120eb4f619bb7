#include "components/shared/inputs/dropdown-face.item.h"

#include "components/shared/theme-metrics.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

/// The arrow is the icon font's symbol of that name, drawn as the kit's icons draw it.
const QString kArrowName = QStringLiteral("arrow_drop_down");
const QString kIconFamily = QStringLiteral("Material Icons");

qreal arrowSize()
{
    return ThemeSizes{}.iconLarge;
}

} // namespace

DropdownFace::DropdownFace(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    refresh();
}

void DropdownFace::setTheme(Theme *theme)
{
    if (theme == m_theme)
        return;
    if (m_theme)
        disconnect(m_theme, nullptr, this, nullptr);
    m_theme = theme;
    if (m_theme)
        connect(m_theme, &Theme::changed, this, &DropdownFace::refresh);
    refresh();
}

void DropdownFace::setDisplayText(const QString &text)
{
    if (text == m_displayText)
        return;
    m_displayText = text;
    emit changed();
    update();
}

void DropdownFace::setFillColor(const QColor &color)
{
    if (color == m_fillColor)
        return;
    m_fillColor = color;
    emit changed();
    update();
}

void DropdownFace::setHorizontalPadding(qreal padding)
{
    if (qFuzzyCompare(padding, m_horizontalPadding))
        return;
    m_horizontalPadding = padding;
    refresh();
}

void DropdownFace::setVerticalPadding(qreal padding)
{
    if (qFuzzyCompare(padding, m_verticalPadding))
        return;
    m_verticalPadding = padding;
    refresh();
}

void DropdownFace::refresh()
{
    const qreal lineHeight = m_theme ? QFontMetricsF(m_theme->inputText().font).height() : 0;
    setImplicitHeight(std::max({ThemeSizes{}.control, std::ceil(lineHeight) + 2 * m_verticalPadding,
                                arrowSize() + 2 * m_verticalPadding}));
    emit changed();
    update();
}

void DropdownFace::paint(QPainter *painter)
{
    if (!m_theme)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    // The frame of a closed, unfocused input: its border line lies inside the item. The fill and then the
    // ring of the border are filled as two shapes, which costs less than stroking the rounded outline.
    const qreal border = ThemeShapes{}.border;
    const qreal radius = std::min(ThemeShapes{}.input, std::min(width(), height()) / 2);
    const QRectF outer(0, 0, width(), height());
    QPainterPath frame;
    frame.addRoundedRect(outer, radius, radius);
    painter->fillPath(frame, m_fillColor);
    const qreal innerRadius = std::max(0.0, radius - border);
    frame.addRoundedRect(outer.adjusted(border, border, -border, -border), innerRadius, innerRadius);
    painter->fillPath(frame, m_theme->foreground());

    // The label fills the room left of the arrow's box after the box's padding and the text's own indent.
    const ThemeTextStyle style = m_theme->inputText();
    const qreal indent = ThemeSpacing{}.xs;
    const QRectF label(m_horizontalPadding + indent, m_verticalPadding,
                       std::max(0.0, width() - m_horizontalPadding - arrowSize() - indent),
                       std::max(0.0, height() - 2 * m_verticalPadding));
    painter->setFont(style.font);
    painter->setPen(style.color);
    painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(style.font).elidedText(m_displayText, Qt::ElideRight, label.width()));

    QFont icons(kIconFamily);
    icons.setPixelSize(int(arrowSize()));
    painter->setFont(icons);
    painter->setPen(m_theme->textAlpha());
    const QRectF arrow(width() - arrowSize() - ThemeSpacing{}.s, (height() - arrowSize()) / 2, arrowSize(), arrowSize());
    painter->drawText(arrow, Qt::AlignCenter, kArrowName);
}

void DropdownFace::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void DropdownFace::mouseReleaseEvent(QMouseEvent *event)
{
    if (contains(event->position()))
        emit clicked();
}

} // namespace movara
