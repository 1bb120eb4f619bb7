#include "components/pages/ability-config-page/program-volume-section.item.h"

#include "components/pages/ability-config-page/program-volume-selector.view-model.h"

namespace movara {

ProgramVolumeSelectorViewModel *ProgramVolumeSection::selector() const
{
    return qobject_cast<ProgramVolumeSelectorViewModel *>(model());
}

void ProgramVolumeSection::readEditor()
{
    const ProgramVolumeSelectorViewModel *selector = this->selector();
    if (take(m_volumeText, selector ? selector->volumeText() : QString()))
        emit volumeTextChanged();
    // Every part is taken before its group is told, so that none waits for the next change.
    const bool valueMoved = take(m_value, selector ? selector->value() : 0.0);
    const bool labelMoved = take(m_valueLabel, selector ? selector->valueLabel() : QString());
    if (valueMoved || labelMoved)
        emit valueChanged();
    const bool slides = selector && selector->enabled();
    const bool maximumMoved = take(m_maximum, selector ? selector->maximum() : 0.0);
    const bool divisionsMoved = take(m_divisions, selector ? selector->divisions() : 0);
    const bool slidingMoved = take(m_slides, slides);
    if (maximumMoved || divisionsMoved || slidingMoved)
        emit rangeChanged();
    const bool noExercisesMoved = take(m_showsNoExercises, selector && selector->showNoExercises());
    const bool warningMoved = take(m_warningText, selector ? selector->warningText() : QString());
    if (noExercisesMoved || warningMoved)
        emit noticesChanged();
}

} // namespace movara
