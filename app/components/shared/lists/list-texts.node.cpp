#include "components/shared/lists/list-texts.node.h"

#include "components/shared/lists/list-text-pictures.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace movara {

void ListTextsNode::setTexts(std::vector<Text> texts, const QRectF &bounds)
{
    m_texts = std::move(texts);
    m_textBounds = bounds;
    markDirty(QSGNode::DirtyMaterial);
}

void ListTextsNode::setPictures(std::vector<Picture> pictures)
{
    m_pictures = std::move(pictures);
    m_pictureBounds = {};
    for (const Picture &picture : m_pictures)
        m_pictureBounds = m_pictureBounds.united(picture.place);
    markDirty(QSGNode::DirtyMaterial);
}

void ListTextsNode::setTextsAndPictures(std::vector<Text> texts, const QRectF &textBounds, std::vector<Picture> pictures)
{
    setPictures(std::move(pictures));
    m_texts = std::move(texts);
    // No texts, no part of their own: the pictures alone bound what is drawn.
    m_textBounds = m_texts.empty() ? QRectF() : textBounds;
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
    QRect deviceClip;
    if (const QRegion *clip = state->clipRegion(); clip && !clip->isEmpty()) {
        painter->setClipRegion(*clip, Qt::ReplaceClip);
        deviceClip = painter->deviceTransform().mapRect(QRectF(clip->boundingRect())).toAlignedRect();
    }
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
        ListTextPictures::draw(*painter, text.at, text.color, text.runs, deviceClip);
    }
    painter->restore();
}

} // namespace movara
