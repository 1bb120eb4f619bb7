#include "components/pages/ability-config-page/option-chip-flow.h"

#include "components/pages/ability-config-page/text-lines.h"
#include "components/shared/theme.singleton.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

// The pill's insets around its title, and the room a chip leaves after and below its pill.
constexpr qreal kTitleInsetX = 8;
constexpr qreal kTitleInsetY = 4;
constexpr qreal kChipGap = 8;
// Wider than any pill is high: the pill's ends are half circles.
constexpr qreal kPillRadius = 20;

} // namespace

QSizeF OptionChipFlow::chipRoom() { return {2 * kTitleInsetX + kChipGap, 2 * kTitleInsetY + kChipGap}; }

void OptionChipFlow::measure(const QVariantList &chips, const Theme *theme, const QFont &font)
{
    m_font = font;
    m_laidOut.clear();
    for (const QVariant &entry : chips) {
        const QVariantMap chip = entry.toMap();
        Chip laid;
        laid.text = chip.value(QStringLiteral("text")).toString();
        QColor fill = theme ? theme->property(chip.value(QStringLiteral("fill")).toString().toUtf8()).value<QColor>()
                            : QColor(Qt::transparent);
        fill.setAlphaF(float(chip.value(QStringLiteral("opacity"), 1.0).toDouble()));
        laid.fill = fill;
        laid.title = theme ? theme->colorForBackground(fill) : QColor(Qt::black);
        // As a text item sizes a line of its own: its natural width, its height on whole pixels.
        const textLines::Line title = textLines::measure(laid.text, font);
        laid.pill = {title.width + 2 * kTitleInsetX, std::ceil(title.height) + 2 * kTitleInsetY};
        m_laidOut.push_back(std::move(laid));
    }
}

QSizeF OptionChipFlow::place(qreal width)
{
    qreal x = 0;
    qreal y = 0;
    qreal lineHeight = 0;
    qreal widest = 0;
    for (Chip &chip : m_laidOut) {
        const QSizeF room = chip.pill + QSizeF(kChipGap, kChipGap);
        if (x > 0 && x + room.width() > width) {
            x = 0;
            y += lineHeight;
            lineHeight = 0;
        }
        chip.at = {x, y};
        x += room.width();
        widest = std::max(widest, x);
        lineHeight = std::max(lineHeight, room.height());
    }
    return {widest, y + lineHeight};
}

QList<QRectF> OptionChipFlow::pills() const
{
    QList<QRectF> placed;
    for (const Chip &chip : m_laidOut)
        placed << QRectF(chip.at, chip.pill);
    return placed;
}

QString OptionChipFlow::lookKey(QString (*number)(qreal)) const
{
    if (m_laidOut.empty())
        return {};
    QString key = textLines::fontKey(m_font);
    for (const Chip &chip : m_laidOut) {
        key += QLatin1Char('|') + chip.text + QLatin1Char(' ') + chip.fill.name(QColor::HexArgb) + chip.title.name(QColor::HexArgb)
            + QLatin1Char(' ') + number(chip.at.x()) + QLatin1Char(' ') + number(chip.at.y());
    }
    return key;
}

void OptionChipFlow::paint(QPainter &painter, const QPointF &topLeft) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Chip &chip : m_laidOut) {
        const QPointF at = topLeft + chip.at;
        // Placed on whole pixels and filled out to them, as the renderer fills a rectangle item.
        const QRectF pill(std::round(at.x()), std::round(at.y()), std::ceil(chip.pill.width()), std::ceil(chip.pill.height()));
        const qreal radius = std::min({kPillRadius, pill.width() / 2, pill.height() / 2});
        painter.setPen(Qt::NoPen);
        painter.setBrush(chip.fill);
        painter.drawRoundedRect(pill, radius, radius);
        textLines::draw(painter, chip.text, m_font, chip.title, at + QPointF(kTitleInsetX, kTitleInsetY));
    }
}

} // namespace movara
