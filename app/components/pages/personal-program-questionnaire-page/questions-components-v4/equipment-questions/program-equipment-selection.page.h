#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "models/json.h"

#include <QFuture>
#include <QPointer>

#include <functional>
#include <memory>

namespace movara {

class EquipmentPresetSelectionViewModel;
class InPlacePresetEditor;

/// The equipment question: the user picks one of the presets saved in the answer map, whose equipment
/// becomes "equipment.equipment". The presets live in "equipment.presets" so that edited and added presets
/// travel with the questionnaire; the built-in ones are written there on the first build only. The page is
/// answered while "equipment.equipment" is there, an empty list included.
class ProgramEquipmentSelectionPageState : public QuestionnaireInputPage {
    Q_OBJECT
    Q_MOC_INCLUDE("components/selection-views/equipment-preset-selection.view-model.h")
    Q_MOC_INCLUDE("components/selection-views/in-place-preset-editor.h")
    QML_ELEMENT
    Q_PROPERTY(bool allowCustomPresets READ allowCustomPresets WRITE setAllowCustomPresets NOTIFY optionsChanged)
    Q_PROPERTY(bool showEditButton READ showEditButton WRITE setShowEditButton NOTIFY optionsChanged)
    /// Made once the answer map is set, and again when an option changes.
    Q_PROPERTY(movara::EquipmentPresetSelectionViewModel *presets READ presets NOTIFY presetsChanged)
    Q_PROPERTY(movara::InPlacePresetEditor *presetEditor READ presetEditor CONSTANT)
    /// The build lists the remotely configured categories instead of the presets; off in this build.
    Q_PROPERTY(bool useRemoteEquipmentConfig READ useRemoteEquipmentConfig CONSTANT)
public:
    /// Asks a yes/no question; answers whether the user confirmed.
    using Confirm = std::function<QFuture<bool>(const QString &title, const QString &description)>;

    explicit ProgramEquipmentSelectionPageState(QObject *parent = nullptr);
    ~ProgramEquipmentSelectionPageState() override;

    bool allowCustomPresets() const { return m_allowCustomPresets; }
    void setAllowCustomPresets(bool allow);
    bool showEditButton() const { return m_showEditButton; }
    void setShowEditButton(bool show);
    // Out of line: the list's type is only declared here, and a compiler may need it whole to convert.
    EquipmentPresetSelectionViewModel *presets() const;
    InPlacePresetEditor *presetEditor() const { return m_editor; }
    bool useRemoteEquipmentConfig() const;
    /// Replaces the questionnaire's dialogs for the delete question (tests).
    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }

signals:
    void optionsChanged();
    void presetsChanged();

protected:
    bool isAnswered() const override;

private:
    void prepare();
    void makePresets();
    /// The picker's list, written back after the picker changed it.
    void storePresets();
    /// The map's list, taken again after someone else changed it.
    void takePresets();
    std::optional<std::string> selectedPresetName() const;

    bool m_allowCustomPresets = true;
    bool m_showEditButton = true;
    std::shared_ptr<Json> m_presetList;
    QPointer<EquipmentPresetSelectionViewModel> m_presets;
    InPlacePresetEditor *m_editor = nullptr;
    Confirm m_confirm;
};

} // namespace movara
