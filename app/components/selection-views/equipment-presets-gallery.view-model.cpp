#include "components/selection-views/equipment-presets-gallery.view-model.h"

#include "components/selection-views/edit-equipment-preset-page.view-model.h"
#include "components/selection-views/equipment-preset-selection.view-model.h"
#include "components/selection-views/in-place-preset-editor.h"
#include "utils/questionnaire/equipment-config.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <QPromise>

namespace movara {

EquipmentPresetsGalleryViewModel::EquipmentPresetsGalleryViewModel(QObject *parent)
    : QObject(parent), m_presets(std::make_shared<Json>(questionnaire::getDefaultEquipmentPresets())), m_selected("Gym")
{
    m_presets->push_back(Json{{"name", "Home Gym"}, {"equipments", Json::array({"Dumbbells", "Pull Up Bar", "Bands"})}});
    m_editor = new InPlacePresetEditor(
        questionnaire::getEquipmentConfig(MovaraAppId::VARESCO).value_or(std::vector<EquipmentCategory>{}), this);
    connect(m_editor, &InPlacePresetEditor::editorChanged, this, &EquipmentPresetsGalleryViewModel::editorChanged);
    EquipmentPresetSelectionViewModel::Options options;
    options.selectedPreset = m_selected;
    options.onPresetSelected = [this](const Json &preset) {
        m_selected = equipmentpresets::presetName(preset);
        m_selection->setSelectedPreset(m_selected);
    };
    EquipmentPresetSelectionViewModel::Services services;
    services.openEditor = [this](const Json &preset, bool isDefault, bool isNew) {
        return m_editor->open(preset, isDefault, isNew);
    };
    services.confirm = [this](const QString &title, const QString &description) {
        m_asking = std::make_shared<QPromise<bool>>();
        m_asking->start();
        m_question = title + QStringLiteral(": ") + description;
        emit questionChanged();
        return m_asking->future();
    };
    m_selection = new EquipmentPresetSelectionViewModel(m_presets, std::move(options), std::move(services), this);
}

EquipmentPresetsGalleryViewModel::~EquipmentPresetsGalleryViewModel() = default;

EditEquipmentPresetPageViewModel *EquipmentPresetsGalleryViewModel::editor() const
{
    return m_editor->editor();
}

SnackbarHost *EquipmentPresetsGalleryViewModel::snackbars() const
{
    return m_editor->snackbars();
}

void EquipmentPresetsGalleryViewModel::answer(bool confirmed)
{
    if (!m_asking)
        return;
    const auto asking = std::move(m_asking);
    m_question.clear();
    emit questionChanged();
    asking->addResult(confirmed);
    asking->finish();
}

} // namespace movara
