#include "components/shared/lists/list-texts.node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace movara {

void ListTextsNode::setTexts(std::vector<Text> texts, const QRectF &bounds)
{
    m_texts = std::move(texts);
    m_textBounds = bounds;
    m_bounds = m_textBounds.united(m_pictureBounds);
    markDirty(QSGNode::DirtyMaterial);
}

void ListTextsNode::setPictures(std::vector<Picture> pictures)
{
    m_pictures = std::move(pictures);
    m_pictureBounds = {};
    for (const Picture &picture : m_pictures)
        m_pictureBounds = m_pictureBounds.united(picture.place);
    m_bounds = m_textBounds.united(m_pictureBounds);
    markDirty(QSGNode::DirtyMaterial);
}

void ListTextsNode::render(const RenderState *state)
{
    QSGRendererInterface *renderer = m_window ? m_window->rendererInterface() : nullptr;
    auto *painter = renderer ? static_cast<QPainter *>(renderer->getResource(m_window, QSGRendererInterface::PainterResource))
                             : nullptr;
    if (!painter || (m_texts.empty() && m_pictures.empty()))
        return;
    painter->save();
    // The clip is in the window's coordinates: it goes in before the item's transform.
    if (const QRegion *clip = state->clipRegion(); clip && !clip->isEmpty())
        painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(matrix()->toTransform());
    painter->setBrush(QBrush());
    if (!m_pictures.empty()) {
        // As the software renderer's image node draws its picture; the texts keep the painter's hints.
        const QPainter::RenderHints hints = painter->renderHints();
        painter->setRenderHint(QPainter::Antialiasing, false);
        for (const Picture &picture : m_pictures) {
            painter->setOpacity(inheritedOpacity() * picture.opacity);
            painter->setRenderHint(QPainter::SmoothPixmapTransform, !picture.unfiltered);
            painter->drawImage(picture.place, picture.picture, QRectF(picture.picture.rect()));
        }
        painter->setRenderHints(hints, true);
        painter->setRenderHints(~hints, false);
    }
    for (const Text &text : m_texts) {
        painter->setOpacity(inheritedOpacity() * text.opacity);
        painter->setPen(text.color);
        for (const QGlyphRun &run : text.runs)
            painter->drawGlyphRun(text.at, run);
    }
    painter->restore();
}

} // namespace movara
