#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

class BodyweightStrengthRatiosInputViewModel;
class EquipmentSelectionInputViewModel;
class ExercisePreset;
class ExercisePresetCommonMistakesEditingViewModel;
class ExercisePresetMuscleGroupSelectorViewModel;

/// The "Exercise Information" card of a preset, progression or exercise: form cues, common mistakes,
/// muscle groups (not for a progression), equipment, strength ratios of a weighted exercise, and the note
/// that camera rep tracking is set up, whose configuration only developer users may open.
class EditBaseExerciseInfoInputViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor that holds the preset.")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-base-exercise-page/bodyweight-strength-ratios-input.view-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-base-exercise-page/equipment-selection-input.view-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-base-exercise-page/exercise-preset-common-mistakes-editing.view-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-base-exercise-page/exercise-preset-muscle-group-selector.view-model.h")
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
    Q_PROPERTY(QString formCues READ formCues CONSTANT)
    Q_PROPERTY(movara::ExercisePresetCommonMistakesEditingViewModel *commonMistakes READ commonMistakes CONSTANT)
    /// Null for a progression.
    Q_PROPERTY(movara::ExercisePresetMuscleGroupSelectorViewModel *muscleGroups READ muscleGroups CONSTANT)
    Q_PROPERTY(movara::EquipmentSelectionInputViewModel *equipment READ equipment CONSTANT)
    /// Null unless the exercise is weighted.
    Q_PROPERTY(movara::BodyweightStrengthRatiosInputViewModel *strengthRatios READ strengthRatios NOTIFY strengthRatiosChanged)
    Q_PROPERTY(bool showRepTracking READ showRepTracking NOTIFY refreshed)
    Q_PROPERTY(bool canOpenRepTrackingConfig READ canOpenRepTrackingConfig NOTIFY refreshed)
    Q_PROPERTY(QString repTrackingConfigText READ repTrackingConfigText NOTIFY refreshed)
public:
    EditBaseExerciseInfoInputViewModel(std::shared_ptr<ExercisePreset> preset, bool isProgression, bool isDevUser,
                                       QObject *parent = nullptr);
    ~EditBaseExerciseInfoInputViewModel() override;

    bool expanded() const { return m_expanded; }
    /// The shown form cues: the current language's, else the plain ones, else none.
    QString formCues() const;
    ExercisePresetCommonMistakesEditingViewModel *commonMistakes() const { return m_commonMistakes; }
    ExercisePresetMuscleGroupSelectorViewModel *muscleGroups() const { return m_muscleGroups; }
    EquipmentSelectionInputViewModel *equipment() const { return m_equipment; }
    BodyweightStrengthRatiosInputViewModel *strengthRatios() const;
    bool showRepTracking() const;
    bool canOpenRepTrackingConfig() const { return m_isDevUser && showRepTracking(); }
    /// The tracking configuration as JSON indented by two; empty without one.
    QString repTrackingConfigText() const;

    Q_INVOKABLE void toggleExpanded();
    /// Every change of the form cues editor: the plain form cues, an empty text staying empty.
    Q_INVOKABLE void setFormCues(const QString &text);
    /// The weighted flag may have changed: the ratios table comes or goes.
    Q_INVOKABLE void refresh();

signals:
    void expandedChanged();
    void strengthRatiosChanged();
    void refreshed();

private:
    std::shared_ptr<ExercisePreset> m_preset;
    bool m_isDevUser;
    bool m_expanded = false;
    ExercisePresetCommonMistakesEditingViewModel *m_commonMistakes;
    ExercisePresetMuscleGroupSelectorViewModel *m_muscleGroups = nullptr;
    EquipmentSelectionInputViewModel *m_equipment;
    QPointer<BodyweightStrengthRatiosInputViewModel> m_strengthRatios;
};

} // namespace movara
