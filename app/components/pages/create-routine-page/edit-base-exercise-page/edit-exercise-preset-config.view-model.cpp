#include "components/pages/create-routine-page/edit-base-exercise-page/edit-exercise-preset-config.view-model.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

namespace movara {

EditExercisePresetConfigViewModel::EditExercisePresetConfigViewModel(std::shared_ptr<ExercisePreset> preset,
                                                                     bool initiallyExpanded,
                                                                     std::function<void()> onChanged, QObject *parent)
    : QObject(parent), m_preset(std::move(preset)), m_expanded(initiallyExpanded), m_onChanged(std::move(onChanged))
{
}

bool EditExercisePresetConfigViewModel::isWeighted() const { return m_preset->isWeighted.value_or(false); }
bool EditExercisePresetConfigViewModel::isBilateral() const { return m_preset->isBilateral.value_or(false); }
bool EditExercisePresetConfigViewModel::isStatic() const { return m_preset->isStatic.value_or(false); }
bool EditExercisePresetConfigViewModel::enableBandAssisted() const { return m_preset->enableBandAssisted.value_or(false); }
bool EditExercisePresetConfigViewModel::isPushing() const { return m_preset->isPushing.value_or(false); }

void EditExercisePresetConfigViewModel::toggleExpanded()
{
    m_expanded = !m_expanded;
    emit expandedChanged();
}

void EditExercisePresetConfigViewModel::setIsWeighted(bool value)
{
    m_preset->isWeighted = value;
    emit changed();
    notifyOwner();
}

void EditExercisePresetConfigViewModel::setIsBilateral(bool value)
{
    m_preset->isBilateral = value;
    emit changed();
    notifyOwner();
}

void EditExercisePresetConfigViewModel::setIsStatic(bool value)
{
    m_preset->isStatic = value;
    emit changed();
}

void EditExercisePresetConfigViewModel::setEnableBandAssisted(bool value)
{
    m_preset->enableBandAssisted = value;
    emit changed();
    notifyOwner();
}

void EditExercisePresetConfigViewModel::setIsPushing(bool value)
{
    m_preset->isPushing = value;
    emit changed();
}

void EditExercisePresetConfigViewModel::notifyOwner()
{
    if (m_onChanged)
        m_onChanged();
}

} // namespace movara
