#include "components/selection-views/equipment-preset-selection.view-model.h"

#include "models/services/model-services.h"
#include "utils/when-done.h"

#include <QVariantMap>

#include <array>

namespace movara {

namespace equipmentpresets {

namespace {

struct BuiltInPreset {
    const char *name;
    const char *icon;
    const char *titleKey;
    const char *subtitleKey;
};

const std::array<BuiltInPreset, 5> &builtInPresets()
{
    static const std::array<BuiltInPreset, 5> presets = {{
        {"Gym", "fitness_center", "questionnaire.equipment.gym", "questionnaire.equipment.gymSubtitle"},
        {"Garage Gym", "home", "questionnaire.equipment.garageGym", "questionnaire.equipment.garageGymSubtitle"},
        {"Calisthenics Equipment", "park", "questionnaire.equipment.calisthenicsPark",
         "questionnaire.equipment.calisthenicsParkSubtitle"},
        {"Gymnastic Rings", "radio_button_unchecked", "questionnaire.equipment.rings", "questionnaire.equipment.ringsSubtitle"},
        {"No Equipment", "do_not_disturb_alt", "questionnaire.equipment.zeroEquipment",
         "questionnaire.equipment.zeroEquipmentSubtitle"},
    }};
    return presets;
}

const BuiltInPreset *builtIn(const std::optional<std::string> &name)
{
    if (!name)
        return nullptr;
    for (const BuiltInPreset &preset : builtInPresets())
        if (*name == preset.name)
            return &preset;
    return nullptr;
}

QString presetText(const char *key)
{
    return QString::fromStdString(services::text(key));
}

} // namespace

bool isDefaultPreset(const std::optional<std::string> &name)
{
    return builtIn(name) != nullptr;
}

QString presetIcon(const std::optional<std::string> &name)
{
    const BuiltInPreset *preset = builtIn(name);
    return QString::fromLatin1(preset ? preset->icon : "settings");
}

QString presetDisplayName(const std::optional<std::string> &name)
{
    const BuiltInPreset *preset = builtIn(name);
    return preset ? presetText(preset->titleKey) : QString::fromStdString(name.value_or(""));
}

QString presetSubtitle(const Json &preset)
{
    if (const BuiltInPreset *builtInPreset = builtIn(presetName(preset)))
        return presetText(builtInPreset->subtitleKey);
    return QString::fromStdString(services::text("questionnaire.equipment.presets.equipmentCount",
                                                 {{"count", std::to_string(presetEquipments(preset).size())}}));
}

std::vector<std::string> defaultEquipmentOf(const std::string &name)
{
    static const std::vector<std::string> calisthenics = {
        "High Parallettes", "Low Parallettes", "Pull Up Bar", "Low Pull Up Bar", "Dip Bar", "Ledge (for Nordic Curls)",
        "Bands",            "Light Bands",     "Medium Bands", "Heavy Bands"};
    static const std::vector<std::string> garage = [] {
        std::vector<std::string> names = calisthenics;
        names.insert(names.end(), {"Dumbbells", "Kettlebells", "Barbells", "Weight Plates", "Flat Bench", "Incline Bench",
                                   "Decline Bench", "Adjustable Bench", "Squat Rack", "Back Extension Bench", "Weight Belt"});
        return names;
    }();
    static const std::vector<std::string> gym = [] {
        std::vector<std::string> names = garage;
        names.insert(names.end(),
                     {"Leg Press",          "Leg Extension",          "Leg Curl",          "Lying Leg Curl Machine",
                      "Leg Adduction",      "Hip Thrust Machine",     "Hip Adduction Machine", "Hip Abduction Machine",
                      "Smith Machine",      "Landmine",               "Preacher Curl Machine", "Chest Press Machine",
                      "Chest Fly Machine",  "Reverse Fly Machine",    "Shoulder Press Machine", "Dip Machine",
                      "Pull Up Machine",    "Glute Kickback Machine", "Calf Raise Machine", "Leg Abduction",
                      "Row Machine",        "Preacher Curl Bench",    "Crossover Cable",   "Lat Pulldown",
                      "Seated Row",         "Bottom Cable",           "Top Cable",         "Adjustable Cable Tower",
                      "Weighted Vest"});
        return names;
    }();
    if (name == "Calisthenics Equipment")
        return calisthenics;
    if (name == "Garage Gym")
        return garage;
    if (name == "Gym")
        return gym;
    if (name == "Gymnastic Rings")
        return {"Gymnastic Rings"};
    return {};
}

std::optional<std::string> presetName(const Json &preset)
{
    const auto found = preset.is_object() ? preset.find("name") : preset.end();
    if (!preset.is_object() || found == preset.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::vector<std::string> presetEquipments(const Json &preset)
{
    std::vector<std::string> names;
    if (!preset.is_object())
        return names;
    const auto found = preset.find("equipments");
    if (found == preset.end() || !found->is_array())
        return names;
    for (const Json &name : *found)
        if (name.is_string())
            names.push_back(name.get<std::string>());
    return names;
}

} // namespace equipmentpresets

EquipmentPresetSelectionViewModel::EquipmentPresetSelectionViewModel(std::shared_ptr<Json> presets, Options options,
                                                                     Services services, QObject *parent)
    : QObject(parent), m_presets(presets ? std::move(presets) : std::make_shared<Json>(Json::array())),
      m_options(std::move(options)), m_services(std::move(services))
{
    if (!m_presets->is_array())
        *m_presets = Json::array();
}

QVariantList EquipmentPresetSelectionViewModel::items() const
{
    QVariantList items;
    for (const Json &preset : *m_presets) {
        const auto name = equipmentpresets::presetName(preset);
        items.append(QVariantMap{{"name", equipmentpresets::presetDisplayName(name)},
                                 {"subtitle", equipmentpresets::presetSubtitle(preset)},
                                 {"icon", equipmentpresets::presetIcon(name)},
                                 {"selected", m_options.selectedPreset && name == m_options.selectedPreset},
                                 {"canDelete", !equipmentpresets::isDefaultPreset(name)}});
    }
    return items;
}

void EquipmentPresetSelectionViewModel::setSelectedPreset(std::optional<std::string> name)
{
    m_options.selectedPreset = std::move(name);
    emit itemsChanged();
}

bool EquipmentPresetSelectionViewModel::validIndex(int index) const
{
    return index >= 0 && size_t(index) < m_presets->size();
}

void EquipmentPresetSelectionViewModel::select(int index)
{
    if (validIndex(index) && m_options.onPresetSelected)
        m_options.onPresetSelected((*m_presets)[size_t(index)]);
}

void EquipmentPresetSelectionViewModel::edit(int index)
{
    if (!validIndex(index) || !m_services.openEditor)
        return;
    const Json preset = (*m_presets)[size_t(index)];
    const auto previousName = equipmentpresets::presetName(preset);
    whenDone(this, m_services.openEditor(preset, equipmentpresets::isDefaultPreset(previousName), false),
             [this, index, previousName](const std::optional<Json> &saved) {
                 if (!saved || !validIndex(index))
                     return;
                 (*m_presets)[size_t(index)] = *saved;
                 emit itemsChanged();
                 // The picked preset stays picked under its new name once the owner stores it.
                 if (m_options.selectedPreset && previousName == m_options.selectedPreset && m_options.onPresetSelected)
                     m_options.onPresetSelected(*saved);
             },
             [](const std::exception &) {});
}

void EquipmentPresetSelectionViewModel::remove(int index)
{
    if (!validIndex(index) || !m_services.confirm)
        return;
    const auto name = equipmentpresets::presetName((*m_presets)[size_t(index)]);
    if (equipmentpresets::isDefaultPreset(name))
        return;
    const QString description = QString::fromStdString(
        services::text("questionnaire.equipment.presets.deletePresetConfirm", {{"name", name.value_or("")}}));
    whenDone(this,
             m_services.confirm(QString::fromStdString(services::text("questionnaire.equipment.presets.deletePreset")),
                                description),
             [this, index, name](bool confirmed) {
                 // The list may have changed while the dialog was open: delete only the preset that was asked about.
                 if (!confirmed || !validIndex(index) || equipmentpresets::presetName((*m_presets)[size_t(index)]) != name)
                     return;
                 m_presets->erase(m_presets->begin() + index);
                 emit itemsChanged();
             },
             [](const std::exception &) {});
}

void EquipmentPresetSelectionViewModel::addCustomPreset()
{
    if (!m_services.openEditor)
        return;
    whenDone(this, m_services.openEditor(Json{{"name", ""}, {"equipments", Json::array()}}, false, true),
             [this](const std::optional<Json> &saved) {
                 if (!saved)
                     return;
                 m_presets->push_back(*saved);
                 emit itemsChanged();
             },
             [](const std::exception &) {});
}

} // namespace movara
