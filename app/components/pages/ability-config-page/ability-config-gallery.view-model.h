#pragma once

#include <QObject>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>
#include <vector>

namespace movara {

class AbilityConfigGroup;
class AbilityExerciseConfigViewModel;
class AbilityExerciseSelectionViewModel;
class AbilityInclusionViewModel;
class AbilityPrescriptionConfigViewModel;
class AbilityVolumeSliderViewModel;
class DialogStack;
class PresetState;
class ProgramAbilityCategory;
class ProgramAbility;
class ProgramAbilityExerciseSelectionViewModel;
class ProgramVolumeSelectorViewModel;
class SnackbarHost;

/// The ability configuration editors on settings cards of their own, over a deep copy of two phases'
/// configuration groups and a small catalogue kept in memory: what the configuration list pages host.
class AbilityConfigGalleryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/ability-config-page/ability-exercise-config.view-model.h")
    Q_MOC_INCLUDE("components/pages/ability-config-page/ability-exercise-selection.view-model.h")
    Q_MOC_INCLUDE("components/pages/ability-config-page/ability-inclusion.view-model.h")
    Q_MOC_INCLUDE("components/pages/ability-config-page/ability-prescription-config.view-model.h")
    Q_MOC_INCLUDE("components/pages/ability-config-page/ability-volume-slider.view-model.h")
    Q_MOC_INCLUDE("components/pages/ability-config-page/program-volume-selector.view-model.h")
    Q_MOC_INCLUDE("components/pages/ability-config-page/program-ability-exercise-selection.view-model.h")
    Q_MOC_INCLUDE("components/shared/dialogs/dialog-stack.h")
    Q_MOC_INCLUDE("components/shared/feedback/snackbar-host.h")
    Q_PROPERTY(movara::DialogStack *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(movara::SnackbarHost *snackbars READ snackbars CONSTANT)
    Q_PROPERTY(movara::AbilityVolumeSliderViewModel *phaseVolume READ phaseVolume CONSTANT)
    Q_PROPERTY(movara::AbilityPrescriptionConfigViewModel *phasePrescription READ phasePrescription CONSTANT)
    Q_PROPERTY(movara::AbilityExerciseSelectionViewModel *phaseSelection READ phaseSelection CONSTANT)
    Q_PROPERTY(movara::AbilityInclusionViewModel *inclusion READ inclusion CONSTANT)
    Q_PROPERTY(QList<movara::AbilityVolumeSliderViewModel *> volumeSliders READ volumeSliders CONSTANT)
    Q_PROPERTY(QList<movara::AbilityPrescriptionConfigViewModel *> prescriptions READ prescriptions CONSTANT)
    Q_PROPERTY(movara::AbilityExerciseConfigViewModel *exerciseConfig READ exerciseConfig CONSTANT)
    Q_PROPERTY(movara::AbilityInclusionViewModel *injuryInclusion READ injuryInclusion CONSTANT)
    Q_PROPERTY(movara::ProgramVolumeSelectorViewModel *categoryVolume READ categoryVolume CONSTANT)
    Q_PROPERTY(movara::ProgramVolumeSelectorViewModel *abilityVolume READ abilityVolume CONSTANT)
    Q_PROPERTY(movara::AbilityPrescriptionConfigViewModel *programPrescription READ programPrescription CONSTANT)
    Q_PROPERTY(movara::ProgramAbilityExerciseSelectionViewModel *programSelection READ programSelection CONSTANT)
public:
    explicit AbilityConfigGalleryViewModel(QObject *parent = nullptr);
    ~AbilityConfigGalleryViewModel() override;

    DialogStack *dialogs() const { return m_dialogs; }
    SnackbarHost *snackbars() const { return m_snackbars; }
    AbilityVolumeSliderViewModel *phaseVolume() const { return m_phaseVolume; }
    AbilityPrescriptionConfigViewModel *phasePrescription() const { return m_phasePrescription; }
    AbilityExerciseSelectionViewModel *phaseSelection() const { return m_phaseSelection; }
    AbilityInclusionViewModel *inclusion() const { return m_inclusion; }
    QList<AbilityVolumeSliderViewModel *> volumeSliders() const { return m_volumeSliders; }
    QList<AbilityPrescriptionConfigViewModel *> prescriptions() const { return m_prescriptions; }
    AbilityExerciseConfigViewModel *exerciseConfig() const { return m_exerciseConfig; }
    AbilityInclusionViewModel *injuryInclusion() const { return m_injuryInclusion; }
    ProgramVolumeSelectorViewModel *categoryVolume() const { return m_categoryVolume; }
    ProgramVolumeSelectorViewModel *abilityVolume() const { return m_abilityVolume; }
    AbilityPrescriptionConfigViewModel *programPrescription() const { return m_programPrescription; }
    ProgramAbilityExerciseSelectionViewModel *programSelection() const { return m_programSelection; }

private:
    /// The host's rebuild: every editor reads the records again.
    void rebuild();

    std::unique_ptr<std::vector<AbilityConfigGroup>> m_groups;
    std::unique_ptr<ProgramAbilityCategory> m_category;
    std::unique_ptr<PresetState> m_presets;
    std::vector<std::string> m_equipment;
    DialogStack *m_dialogs;
    SnackbarHost *m_snackbars;
    AbilityVolumeSliderViewModel *m_phaseVolume = nullptr;
    AbilityPrescriptionConfigViewModel *m_phasePrescription = nullptr;
    AbilityExerciseSelectionViewModel *m_phaseSelection = nullptr;
    AbilityInclusionViewModel *m_inclusion = nullptr;
    QList<AbilityVolumeSliderViewModel *> m_volumeSliders;
    QList<AbilityPrescriptionConfigViewModel *> m_prescriptions;
    AbilityExerciseConfigViewModel *m_exerciseConfig = nullptr;
    AbilityInclusionViewModel *m_injuryInclusion = nullptr;
    ProgramVolumeSelectorViewModel *m_categoryVolume = nullptr;
    ProgramVolumeSelectorViewModel *m_abilityVolume = nullptr;
    AbilityPrescriptionConfigViewModel *m_programPrescription = nullptr;
    std::unique_ptr<ProgramAbility> m_programAbility;
    ProgramAbilityExerciseSelectionViewModel *m_programSelection = nullptr;
};

} // namespace movara
