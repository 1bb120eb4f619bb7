#include "components/pages/ability-config-page/category-strip.item.h"

#include "components/shared/layout/text-line-layout.h"
#include "components/shared/lists/item-accessibility.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace movara {

namespace {

/// The room a tile leaves around the wider of its lines, both sides together.
constexpr qreal kTileMargin = 32;
constexpr qreal kHighlightRadius = 8;

} // namespace

CategoryStrip::CategoryStrip(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_screenReaderActive = watchScreenReader<&CategoryStrip::screenReaderStarted>(this);
}

void CategoryStrip::screenReaderStarted()
{
    m_screenReaderActive = true;
    emit screenReaderActiveChanged();
}

CategoryStrip::~CategoryStrip() = default;

void CategoryStrip::setTiles(const QVariantList &tiles)
{
    if (tiles == m_tiles)
        return;
    m_tiles = tiles;
    emit tilesChanged();
    relayout();
}

void CategoryStrip::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
    update();
}

void CategoryStrip::setTitleFont(const QFont &font)
{
    if (font == m_titleFont)
        return;
    m_titleFont = font;
    emit looksChanged();
    relayout();
}

void CategoryStrip::setDetailFont(const QFont &font)
{
    if (font == m_detailFont)
        return;
    m_detailFont = font;
    emit looksChanged();
    relayout();
}

void CategoryStrip::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    emit looksChanged();
    update();
}

void CategoryStrip::setHighlightColor(const QColor &color)
{
    if (color == m_highlightColor)
        return;
    m_highlightColor = color;
    emit looksChanged();
    update();
}

void CategoryStrip::setDetailOpacity(qreal opacity)
{
    if (qFuzzyCompare(opacity, m_detailOpacity))
        return;
    m_detailOpacity = opacity;
    emit looksChanged();
    update();
}

QVariantList CategoryStrip::placedTiles() const
{
    QVariantList placed;
    placed.reserve(static_cast<qsizetype>(m_laidOut.size()));
    for (const Tile &tile : m_laidOut)
        placed << QVariantMap{{QStringLiteral("title"), tile.title.text},
                              {QStringLiteral("detail"), tile.detail.text},
                              {QStringLiteral("box"), tile.box},
                              {QStringLiteral("titleBox"), tile.title.rect},
                              {QStringLiteral("detailBox"), tile.detail.rect}};
    return placed;
}

int CategoryStrip::tileAt(QPointF point) const
{
    for (size_t i = 0; i < m_laidOut.size(); ++i)
        if (m_laidOut[i].box.contains(point))
            return static_cast<int>(i);
    return -1;
}

qreal CategoryStrip::scrollShowing(int index, qreal scrolled, qreal viewWidth) const
{
    if (index < 0 || index >= static_cast<int>(m_laidOut.size()))
        return scrolled;
    const QRectF &box = m_laidOut[static_cast<size_t>(index)].box;
    // A tile past the right edge is brought in by its right side, one before the left edge by its left side,
    // which wins when the tile is wider than the view; never past the strip's ends.
    qreal to = scrolled;
    if (box.right() > scrolled + viewWidth)
        to = box.right() - viewWidth;
    if (box.left() < to)
        to = box.left();
    return std::clamp(to, qreal(0), std::max(qreal(0), implicitWidth() - viewWidth));
}

void CategoryStrip::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    relayout();
}

void CategoryStrip::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A new height only moves the lines: they keep their shapes.
    if (newGeometry.height() != oldGeometry.height() && isComponentComplete())
        polish();
}

void CategoryStrip::relayout()
{
    m_shaped = false;
    if (isComponentComplete())
        polish();
}

void CategoryStrip::updatePolish()
{
    if (!m_shaped)
        shapeLines();
    placeTiles();
}

void CategoryStrip::shapeLines()
{
    m_laidOut.clear();
    m_laidOut.reserve(static_cast<size_t>(m_tiles.size()));
    for (const QVariant &entry : std::as_const(m_tiles)) {
        const QVariantMap tile = entry.toMap();
        Tile &laid = m_laidOut.emplace_back();
        laid.title.text = tile.value(QStringLiteral("title")).toString();
        laid.detail.text = tile.value(QStringLiteral("detail")).toString();
        laid.title.layout = std::make_unique<QTextLayout>();
        laid.detail.layout = std::make_unique<QTextLayout>();
        laid.title.rect.setSize(layOutTextLine(*laid.title.layout, laid.title.text, m_titleFont));
        laid.detail.rect.setSize(layOutTextLine(*laid.detail.layout, laid.detail.text, m_detailFont));
    }
    m_shaped = true;
}

void CategoryStrip::placeTiles()
{
    qreal x = 0;
    qreal linesHeight = 0;
    for (Tile &tile : m_laidOut) {
        const QSizeF title = tile.title.rect.size();
        const QSizeF detail = tile.detail.rect.size();
        // The lines stand one under the other, as a column centred in the tile places them: on whole pixels.
        const qreal linesWidth = std::max(title.width(), detail.width());
        linesHeight = title.height() + detail.height();
        const qreal width = linesWidth + kTileMargin;
        const QPointF lines(x + std::round((width - linesWidth) / 2), std::round((height() - linesHeight) / 2));
        tile.box = QRectF(x, 0, width, height());
        tile.title.rect.moveTopLeft(lines);
        tile.detail.rect.moveTopLeft(lines + QPointF(0, title.height()));
        x += width;
    }
    setImplicitSize(x, linesHeight);
    emit layoutChanged();
    update();
}

void CategoryStrip::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    for (size_t i = 0; i < m_laidOut.size(); ++i) {
        const Tile &tile = m_laidOut[i];
        if (static_cast<int>(i) == m_currentIndex) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_highlightColor);
            painter->drawRoundedRect(tile.box, kHighlightRadius, kHighlightRadius);
        }
        painter->setPen(m_textColor);
        tile.title.layout->draw(painter, tile.title.rect.topLeft());
        painter->setOpacity(m_detailOpacity);
        tile.detail.layout->draw(painter, tile.detail.rect.topLeft());
        painter->setOpacity(1);
    }
}

void CategoryStrip::mousePressEvent(QMouseEvent *event)
{
    m_pressed = tileAt(event->position());
    if (m_pressed < 0)
        event->ignore();
}

void CategoryStrip::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = std::exchange(m_pressed, -1);
    if (pressed >= 0 && tileAt(event->position()) == pressed)
        emit tapped(pressed);
}

void CategoryStrip::mouseUngrabEvent()
{
    // A flick over the strip takes the press away: no tile is tapped.
    m_pressed = -1;
}

} // namespace movara
