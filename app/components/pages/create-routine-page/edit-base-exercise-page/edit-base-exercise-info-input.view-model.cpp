#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-info-input.view-model.h"

#include "components/pages/create-routine-page/edit-base-exercise-page/bodyweight-strength-ratios-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/equipment-selection-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/exercise-preset-common-mistakes-editing.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/exercise-preset-muscle-group-selector.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

namespace movara {

EditBaseExerciseInfoInputViewModel::EditBaseExerciseInfoInputViewModel(std::shared_ptr<ExercisePreset> preset,
                                                                       bool isProgression, bool isDevUser, QObject *parent)
    : QObject(parent), m_preset(std::move(preset)), m_isDevUser(isDevUser),
      m_commonMistakes(new ExercisePresetCommonMistakesEditingViewModel(m_preset, this)),
      m_equipment(new EquipmentSelectionInputViewModel(m_preset, isProgression, this))
{
    if (!isProgression)
        m_muscleGroups = new ExercisePresetMuscleGroupSelectorViewModel(m_preset, this);
    refresh();
}

EditBaseExerciseInfoInputViewModel::~EditBaseExerciseInfoInputViewModel() = default;

QString EditBaseExerciseInfoInputViewModel::formCues() const
{
    return QString::fromStdString(m_preset->localizedFormCues().value_or(""));
}

BodyweightStrengthRatiosInputViewModel *EditBaseExerciseInfoInputViewModel::strengthRatios() const
{
    return m_strengthRatios.data();
}

bool EditBaseExerciseInfoInputViewModel::showRepTracking() const
{
    return m_preset->repTrackingConfig.has_value();
}

QString EditBaseExerciseInfoInputViewModel::repTrackingConfigText() const
{
    if (!m_preset->repTrackingConfig)
        return {};
    return QString::fromStdString(m_preset->repTrackingConfig->toJson().dump(2));
}

void EditBaseExerciseInfoInputViewModel::toggleExpanded()
{
    m_expanded = !m_expanded;
    emit expandedChanged();
}

void EditBaseExerciseInfoInputViewModel::setFormCues(const QString &text)
{
    m_preset->formCues = text.toStdString();
}

void EditBaseExerciseInfoInputViewModel::refresh()
{
    const bool weighted = m_preset->isWeighted.value_or(false);
    if (weighted && !m_strengthRatios) {
        m_strengthRatios = new BodyweightStrengthRatiosInputViewModel(m_preset, this);
        emit strengthRatiosChanged();
    } else if (!weighted && m_strengthRatios) {
        m_strengthRatios->deleteLater();
        m_strengthRatios = nullptr;
        emit strengthRatiosChanged();
    }
    emit refreshed();
}

} // namespace movara
