#include "components/pages/ability-config-page/collapsible-section.item.h"

#include "components/pages/ability-config-page/collapsible-body.item.h"
#include "components/pages/ability-config-page/collapsible-editor.view-model.h"
#include "components/pages/ability-config-page/section-header.item.h"

namespace movara {

void CollapsibleSection::setModel(CollapsibleEditorViewModel *model)
{
    if (model == m_model)
        return;
    disconnect(m_expandedLink);
    disconnect(m_changedLink);
    m_model = model;
    if (model) {
        m_expandedLink = connect(model, &CollapsibleEditorViewModel::expandedChanged, this,
                                 &CollapsibleSection::readExpanded);
        m_changedLink = connect(model, &CollapsibleEditorViewModel::changed, this, &CollapsibleSection::readEditor);
    }
    // Every section's editor has a constant title.
    if (take(m_title, model ? model->property("title").toString() : QString())) {
        if (m_header)
            m_header->setTitle(m_title);
        emit titleChanged();
    }
    readExpanded();
    readEditor();
    emit modelChanged();
}

void CollapsibleSection::readExpanded()
{
    if (!take(m_expanded, m_model && m_model->expanded()))
        return;
    if (m_header)
        m_header->setExpanded(m_expanded);
    if (m_body)
        m_body->setExpanded(m_expanded);
    emit expandedChanged();
}

void CollapsibleSection::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemChildAddedChange)
        return;
    // Told as they join, before they complete: the header measures its texts and the body makes an open
    // content once, as they complete.
    if (auto *header = qobject_cast<SectionHeader *>(data.item)) {
        m_header = header;
        header->setTitle(m_title);
        header->setExpanded(m_expanded);
        connect(header, &FirstUsePlace::clicked, this, &CollapsibleSection::toggle);
        connect(header, &QQuickItem::heightChanged, this, &CollapsibleSection::placeParts);
    } else if (auto *body = qobject_cast<CollapsibleBody *>(data.item)) {
        m_body = body;
        body->setExpanded(m_expanded);
        connect(body, &QQuickItem::heightChanged, this, &CollapsibleSection::placeParts);
    } else {
        return;
    }
    placeParts();
}

void CollapsibleSection::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        placeParts();
}

void CollapsibleSection::placeParts()
{
    const qreal headerHeight = m_header ? m_header->height() : 0;
    if (m_header)
        m_header->setWidth(width());
    if (m_body) {
        m_body->setY(headerHeight);
        m_body->setWidth(width());
    }
    // Stacked at once rather than by a Column, whose height lags until its next layout pass: the list sizes
    // its card from this height as the card is made.
    setImplicitHeight(headerHeight + (m_body ? m_body->height() : 0));
}

void CollapsibleSection::toggle()
{
    if (m_model)
        m_model->toggleExpanded();
}

} // namespace movara
