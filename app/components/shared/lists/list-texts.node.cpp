#include "components/shared/lists/list-texts.node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace movara {

void ListTextsNode::setTexts(std::vector<Text> texts, const QRectF &bounds)
{
    m_texts = std::move(texts);
    m_bounds = bounds;
    markDirty(QSGNode::DirtyMaterial);
}

void ListTextsNode::render(const RenderState *state)
{
    QSGRendererInterface *renderer = m_window ? m_window->rendererInterface() : nullptr;
    auto *painter = renderer ? static_cast<QPainter *>(renderer->getResource(m_window, QSGRendererInterface::PainterResource))
                             : nullptr;
    if (!painter || m_texts.empty())
        return;
    painter->save();
    // The clip is in the window's coordinates: it goes in before the item's transform.
    if (const QRegion *clip = state->clipRegion(); clip && !clip->isEmpty())
        painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(matrix()->toTransform());
    painter->setBrush(QBrush());
    for (const Text &text : m_texts) {
        painter->setOpacity(inheritedOpacity() * text.opacity);
        painter->setPen(text.color);
        for (const QGlyphRun &run : text.runs)
            painter->drawGlyphRun(text.at, run);
    }
    painter->restore();
}

} // namespace movara
