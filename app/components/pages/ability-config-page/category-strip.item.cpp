#include "components/pages/ability-config-page/category-strip.item.h"

#include "components/pages/ability-config-page/text-lines.h"
#include "components/shared/lists/item-accessibility.h"
#include "components/shared/lists/list-texts.node.h"

#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>
#include <utility>

namespace movara {

namespace {

/// The room a tile leaves around the wider of its lines, both sides together.
constexpr qreal kTileMargin = 32;
constexpr qreal kHighlightRadius = 8;

void drawRuns(QPainter &painter, const QPointF &at, const QList<QGlyphRun> &runs)
{
    for (const QGlyphRun &run : runs)
        painter.drawGlyphRun(at, run);
}

bool paintsWithPainter(const QQuickWindow *window)
{
    const QSGRendererInterface *renderer = window ? window->rendererInterface() : nullptr;
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace

CategoryStrip::CategoryStrip(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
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
    QQuickItem::componentComplete();
    relayout();
}

void CategoryStrip::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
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
        for (auto [line, font] : {std::pair{&laid.title, &m_titleFont}, std::pair{&laid.detail, &m_detailFont}}) {
            const textLines::Shaped shaped = textLines::shapedLine(line->text, *font);
            line->runs = shaped.runs;
            line->rect.setSize(shaped.size);
        }
        laid.bothLines = laid.title.runs;
        for (QGlyphRun run : std::as_const(laid.detail.runs)) {
            QList<QPointF> positions = run.positions();
            for (QPointF &position : positions)
                position.ry() += laid.title.rect.height();
            run.setPositions(positions);
            // A laid out run carries its box, which moving the glyphs leaves where it was.
            run.setBoundingRect(run.boundingRect().translated(0, laid.title.rect.height()));
            laid.bothLines << run;
        }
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

QImage CategoryStrip::highlightPicture(QRectF &place, qreal ratio) const
{
    if (m_currentIndex < 0 || m_currentIndex >= static_cast<int>(m_laidOut.size()) || m_highlightColor.alpha() == 0)
        return {};
    // The box starts between pixels: the picture covers the pixels it touches and keeps its edges where
    // they fall, so that it gives the pixels a box painted in place gives.
    const QRectF box = m_laidOut[static_cast<size_t>(m_currentIndex)].box;
    const QRect pixels = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
    place = QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
    // The page opens again and again on the same first tile: the last picture painted is kept, for the
    // thread that paints, and painted again only for another box, ratio or colour.
    struct Kept {
        QRectF box;
        qreal ratio = 0;
        QColor color;
        QImage picture;
    };
    thread_local Kept kept;
    if (!kept.picture.isNull() && kept.box == box && kept.ratio == ratio && kept.color == m_highlightColor)
        return kept.picture;
    QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-QPointF(pixels.topLeft()));
    painter.scale(ratio, ratio);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_highlightColor);
    painter.drawRoundedRect(box, kHighlightRadius, kHighlightRadius);
    painter.end();
    kept = Kept{box, ratio, m_highlightColor, picture};
    return picture;
}

QImage CategoryStrip::stripPicture(qreal ratio) const
{
    // Whole pixels that take in the strip's last part of one, shown at their own size: never stretched.
    QImage picture(QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio))),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QRectF place;
    if (const QImage highlight = highlightPicture(place, ratio); !highlight.isNull())
        painter.drawImage(place, highlight);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(m_textColor);
    for (const Tile &tile : m_laidOut)
        drawRuns(painter, tile.title.rect.topLeft(), tile.title.runs);
    painter.setOpacity(m_detailOpacity);
    for (const Tile &tile : m_laidOut)
        drawRuns(painter, tile.detail.rect.topLeft(), tile.detail.runs);
    return picture;
}

QSGNode *CategoryStrip::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_laidOut.empty() || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    if (!paintsWithPainter(window())) {
        auto *image = static_cast<QSGImageNode *>(old);
        if (!image) {
            image = window()->createImageNode();
            image->setOwnsTexture(true);
        }
        const QImage picture = stripPicture(ratio);
        image->setTexture(window()->createTextureFromImage(picture));
        image->setFiltering(QSGTexture::Linear);
        image->setRect(QRectF(QPointF(0, 0), QSizeF(picture.size()) / ratio));
        return image;
    }
    auto *node = static_cast<ListTextsNode *>(old);
    if (!node)
        node = new ListTextsNode(window());
    // A tile's two lines touch: the room kept around the one drawn second holds the other's ink, and the
    // drawing of a text on a plain ground is kept only for such a ground. The lines go as one text where
    // they look alike.
    std::vector<ListTextsNode::Text> texts;
    texts.reserve(2 * m_laidOut.size());
    for (const Tile &tile : m_laidOut) {
        if (qFuzzyCompare(m_detailOpacity, 1)) {
            texts.push_back({tile.title.rect.topLeft(), m_textColor, tile.bothLines});
            continue;
        }
        texts.push_back({tile.title.rect.topLeft(), m_textColor, tile.title.runs});
        texts.push_back({tile.detail.rect.topLeft(), m_textColor, tile.detail.runs, m_detailOpacity});
    }
    std::vector<ListTextsNode::Picture> pictures;
    QRectF place;
    if (QImage highlight = highlightPicture(place, ratio); !highlight.isNull())
        pictures.push_back({std::move(highlight), place, 1, true});
    node->setTextsAndPictures(std::move(texts), boundingRect(), std::move(pictures));
    return node;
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
