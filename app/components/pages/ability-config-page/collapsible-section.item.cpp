#include "components/pages/ability-config-page/collapsible-section.item.h"

#include "components/pages/ability-config-page/collapsible-editor.view-model.h"

namespace movara {

void CollapsibleSection::setModel(CollapsibleEditorViewModel *model)
{
    if (model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        connect(model, &CollapsibleEditorViewModel::expandedChanged, this, &CollapsibleSection::readExpanded);
        connect(model, &CollapsibleEditorViewModel::changed, this, &CollapsibleSection::readEditor);
    }
    // Every section's editor has a constant title.
    if (take(m_title, model ? model->property("title").toString() : QString()))
        emit titleChanged();
    readExpanded();
    readEditor();
    emit modelChanged();
}

void CollapsibleSection::readExpanded()
{
    if (take(m_expanded, m_model && m_model->expanded()))
        emit expandedChanged();
}

} // namespace movara
