#include "components/pages/ability-config-page/collapsible-section.item.h"

#include "components/pages/ability-config-page/collapsible-editor.view-model.h"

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
