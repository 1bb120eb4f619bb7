#include "components/pages/ability-config-page/preset-selection-sheet.view-model.h"

#include "components/pages/ability-config-page/ability-exercise-selection.view-model.h"

namespace movara {

PresetSelectionSheetViewModel::PresetSelectionSheetViewModel(AbilityExerciseSelectionViewModel *selection, QObject *parent)
    : QObject(parent), m_selection(selection)
{
    m_selection->setParent(this);
}

} // namespace movara
