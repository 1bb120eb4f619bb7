#include "components/pages/ability-config-page/collapsible-exercise-selection.view-model.h"

#include "components/pages/ability-config-page/program-ability-exercise-selection.view-model.h"

namespace movara {

CollapsibleExerciseSelectionViewModel::CollapsibleExerciseSelectionViewModel(
    QString title, bool initiallyExpanded, ProgramAbilityExerciseSelectionViewModel *selection, QObject *parent)
    : CollapsibleEditorViewModel(initiallyExpanded, parent), m_title(std::move(title)), m_selection(selection)
{
    m_selection->setParent(this);
}

void CollapsibleExerciseSelectionViewModel::refresh()
{
    m_selection->refresh();
    CollapsibleEditorViewModel::refresh();
}

} // namespace movara
