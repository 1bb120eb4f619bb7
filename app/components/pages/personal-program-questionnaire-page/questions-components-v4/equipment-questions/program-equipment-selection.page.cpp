#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/program-equipment-selection.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/equipment-answers.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "components/selection-views/equipment-preset-selection.view-model.h"
#include "components/selection-views/in-place-preset-editor.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "utils/questionnaire/equipment-config.h"

namespace movara {

namespace {

/// The delete question through the questionnaire's dialogs; without a dialog layer it answers no.
QFuture<bool> confirmThroughDialogs(const QString &title, const QString &description)
{
    CommonDialogs *dialogs = QuestionnaireServices::current().dialogs();
    if (!dialogs)
        return QtFuture::makeReadyFuture(false);
    return dialogs->showConfirmDialog(description, title).then([](const std::optional<bool> &answer) {
        return answer.value_or(false);
    });
}

} // namespace

ProgramEquipmentSelectionPageState::ProgramEquipmentSelectionPageState(QObject *parent)
    : QuestionnaireInputPage(parent), m_presetList(std::make_shared<Json>(Json::array())),
      m_editor(new InPlacePresetEditor(
          questionnaire::getEquipmentConfig(MovaraAppId::MOVARA).value_or(std::vector<EquipmentCategory>{}), this)),
      m_confirm(confirmThroughDialogs)
{
    // After the view that set the map is made: writing the missing answers rebuilds the flow's page list,
    // which must not happen while the flow is still making this page.
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, &ProgramEquipmentSelectionPageState::prepare,
            Qt::QueuedConnection);
}

ProgramEquipmentSelectionPageState::~ProgramEquipmentSelectionPageState() = default;

void ProgramEquipmentSelectionPageState::setAllowCustomPresets(bool allow)
{
    if (allow == m_allowCustomPresets)
        return;
    m_allowCustomPresets = allow;
    emit optionsChanged();
    makePresets();
}

void ProgramEquipmentSelectionPageState::setShowEditButton(bool show)
{
    if (show == m_showEditButton)
        return;
    m_showEditButton = show;
    emit optionsChanged();
    makePresets();
}

bool ProgramEquipmentSelectionPageState::isAnswered() const
{
    const Json *names = questionnaire() ? questionnaire()->get({"equipment", "equipment"}) : nullptr;
    return names && !names->is_null();
}

bool ProgramEquipmentSelectionPageState::useRemoteEquipmentConfig() const
{
    return questionnaire::useRemoteEquipmentConfig;
}

void ProgramEquipmentSelectionPageState::prepare()
{
    QuestionnaireAnswerMap *map = questionnaire();
    // The remote picker keeps no presets.
    if (!map || useRemoteEquipmentConfig())
        return;
    Json prepared = map->answers();
    equipment_questions::preparePresets(prepared);
    if (prepared != map->answers())
        map->edit([&prepared](Json &answers) { answers = std::move(prepared); });
    connect(map, &QuestionnaireAnswerMap::changed, this, &ProgramEquipmentSelectionPageState::takePresets,
            Qt::UniqueConnection);
    makePresets();
}

std::optional<std::string> ProgramEquipmentSelectionPageState::selectedPresetName() const
{
    const Json *name = questionnaire() ? questionnaire()->get({"equipment", "selectedPreset"}) : nullptr;
    return name && name->is_string() ? std::optional(name->get<std::string>()) : std::nullopt;
}

void ProgramEquipmentSelectionPageState::makePresets()
{
    if (!questionnaire())
        return;
    if (m_presets)
        m_presets->deleteLater();
    const Json *stored = questionnaire()->get({"equipment", "presets"});
    *m_presetList = stored && stored->is_array() ? *stored : Json::array();
    EquipmentPresetSelectionViewModel::Options options;
    options.selectedPreset = selectedPresetName();
    options.showEditButton = m_showEditButton;
    options.allowCustomPresets = m_allowCustomPresets;
    options.onPresetSelected = [this](const Json &preset) {
        if (QuestionnaireAnswerMap *map = questionnaire())
            map->edit([&preset](Json &answers) { equipment_questions::choosePreset(answers, preset); });
    };
    EquipmentPresetSelectionViewModel::Services services;
    services.openEditor = [this](const Json &preset, bool isDefault, bool isNew) {
        return m_editor->open(preset, isDefault, isNew);
    };
    services.confirm = [this](const QString &title, const QString &description) { return m_confirm(title, description); };
    m_presets = new EquipmentPresetSelectionViewModel(m_presetList, std::move(options), std::move(services), this);
    connect(m_presets, &EquipmentPresetSelectionViewModel::itemsChanged, this, &ProgramEquipmentSelectionPageState::storePresets);
    emit presetsChanged();
}

void ProgramEquipmentSelectionPageState::storePresets()
{
    QuestionnaireAnswerMap *map = questionnaire();
    const Json *stored = map ? map->get({"equipment", "presets"}) : nullptr;
    if (!map || !stored || *stored == *m_presetList)
        return;
    map->set({"equipment", "presets"}, *m_presetList);
}

void ProgramEquipmentSelectionPageState::takePresets()
{
    QuestionnaireAnswerMap *map = questionnaire();
    if (!map || !m_presets)
        return;
    const Json *stored = map->get({"equipment", "presets"});
    if (stored && stored->is_array() && *stored != *m_presetList)
        *m_presetList = *stored;
    // Also after a pick: the picker marks the preset the map now names.
    m_presets->setSelectedPreset(selectedPresetName());
}

EquipmentPresetSelectionViewModel *ProgramEquipmentSelectionPageState::presets() const
{
    return m_presets;
}

} // namespace movara
