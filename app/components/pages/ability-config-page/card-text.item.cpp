#include "components/pages/ability-config-page/card-text.item.h"

#include "components/pages/ability-config-page/text-lines.h"
#include "components/shared/lists/item-accessibility.h"
#include "components/shared/lists/list-texts.node.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <cmath>

namespace movara {

namespace {

/// Room around the lines for the glyphs' ink that reaches past their advances.
constexpr qreal kInkMargin = 3;

} // namespace

CardText::CardText(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void CardText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (m_accessible)
        m_accessible->setProperty("name", m_text);
    layOut();
    emit textChanged();
}

void CardText::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    layOut();
    emit fontChanged();
}

void CardText::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_pictureStale = true;
    update();
    emit colorChanged();
}

void CardText::setWraps(bool wraps)
{
    if (wraps == m_wraps)
        return;
    m_wraps = wraps;
    layOut();
    emit wrapsChanged();
}

void CardText::componentComplete()
{
    QQuickItem::componentComplete();
    // Laid out once with every property it was made with.
    layOut();
    if (watchScreenReader<&CardText::describeForScreenReader>(this))
        describeForScreenReader();
}

void CardText::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A width the text fits in on one line, or none yet, shows the one line: only a break moves the glyphs.
    if (newGeometry.width() != oldGeometry.width() && (breaksIn(newGeometry.width()) || breaksIn(oldGeometry.width())))
        layOut();
}

void CardText::layOut()
{
    if (!isComponentComplete())
        return;
    textLines::Shaped lines = textLines::shapedLine(m_text, m_font);
    m_naturalWidth = lines.size.width();
    if (breaksIn(width()))
        lines = textLines::shapedBlock(m_text, m_font, width());
    m_runs = std::move(lines.runs);
    m_blockSize = lines.size;
    m_pictureStale = true;
    setImplicitSize(m_naturalWidth, m_blockSize.height());
    update();
}

QSGNode *CardText::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_runs.isEmpty()) {
        delete old;
        return nullptr;
    }
    const QRectF inked = QRectF(QPointF(0, 0), m_blockSize).adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto *node = static_cast<ListTextsNode *>(old);
        if (!node)
            node = new ListTextsNode(window());
        node->setTexts({{QPointF(0, 0), m_color, m_runs}}, inked);
        return node;
    }
    auto *image = static_cast<QSGImageNode *>(old);
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
        m_pictureStale = true;
    }
    if (const qreal ratio = window()->effectiveDevicePixelRatio(); m_pictureStale || ratio != m_pictureRatio) {
        QImage picture(int(std::ceil(inked.width() * ratio)), int(std::ceil(inked.height() * ratio)),
                       QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setPen(m_color);
        for (const QGlyphRun &run : std::as_const(m_runs))
            painter.drawGlyphRun(-inked.topLeft(), run);
        painter.end();
        image->setTexture(window()->createTextureFromImage(picture));
        image->setFiltering(QSGTexture::Linear);
        m_pictureStale = false;
        m_pictureRatio = ratio;
    }
    image->setRect(inked);
    return image;
}

void CardText::describeForScreenReader()
{
    if (m_accessible)
        return;
    m_accessible = accessibleOf(this, qmlContext(this));
    if (!m_accessible)
        return;
    m_accessible->setProperty("role", QVariant::fromValue(QAccessible::StaticText));
    m_accessible->setProperty("name", m_text);
}

} // namespace movara
