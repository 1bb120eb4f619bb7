#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/equipment-answers.h"

#include "utils/questionnaire/questionnaire-utils.h"

#include <algorithm>

namespace movara::equipment_questions {

namespace {

Json *section(Json &answers)
{
    if (!answers.is_object())
        return nullptr;
    const auto found = answers.find("equipment");
    return found != answers.end() && found->is_object() ? &*found : nullptr;
}

/// Drops every occurrence when the list holds the name, else appends it; a missing or non-list value
/// becomes a list of the name.
void toggleAll(Json &list, const std::string &name)
{
    if (!list.is_array()) {
        list = Json::array({name});
        return;
    }
    const auto before = list.size();
    Json kept = Json::array();
    for (const Json &entry : list)
        if (!(entry.is_string() && entry.get<std::string>() == name))
            kept.push_back(entry);
    if (kept.size() == before)
        kept.push_back(name);
    list = std::move(kept);
}

} // namespace

bool normaliseEquipment(Json &answers)
{
    if (!answers.is_object())
        return false;
    const auto found = answers.find("equipment");
    if (found == answers.end() || found->is_null()) {
        answers["equipment"] = Json::object();
        return true;
    }
    questionnaire::getEquipment(answers); // rewrites the bare list in place
    return section(answers) != nullptr;
}

void preparePresets(Json &answers)
{
    if (!normaliseEquipment(answers))
        return;
    Json &equipment = *section(answers);
    if (equipment.contains("presets"))
        return;
    equipment["presets"] = questionnaire::getDefaultEquipmentPresets();
    const auto older = equipment.find("equipmentPreset");
    if (older == equipment.end() || !older->is_number_integer())
        return;
    const auto index = older->get<int64_t>();
    if (index < 1 || index > 4)
        return;
    Json &preset = equipment["presets"][size_t(index)];
    equipment["selectedPreset"] = preset["name"];
    const auto chosen = equipment.find("equipment");
    preset["equipments"] = chosen != equipment.end() ? *chosen : Json::array();
}

void choosePreset(Json &answers, const Json &preset)
{
    Json *equipment = section(answers);
    if (!equipment || !preset.is_object())
        return;
    const auto names = preset.find("equipments");
    (*equipment)["equipment"] = names != preset.end() && names->is_array() ? *names : Json::array();
    (*equipment)["selectedPreset"] = preset.value("name", Json());
}

void toggleFollowupEquipment(Json &answers, const std::string &name)
{
    Json *equipment = section(answers);
    if (!equipment)
        return;
    const auto selected = equipment->find("selectedPreset");
    if (selected != equipment->end() && selected->is_string()) {
        if (auto presets = equipment->find("presets"); presets != equipment->end() && presets->is_array()) {
            const auto preset = std::find_if(presets->begin(), presets->end(), [&](const Json &entry) {
                return entry.is_object() && entry.value("name", Json()) == *selected;
            });
            if (preset != presets->end())
                toggleAll((*preset)["equipments"], name);
        }
    }
    Json &list = (*equipment)["equipment"];
    if (list.is_null())
        list = Json::array();
    toggleAll(list, name);
}

void setHasStick(Json &answers, int option)
{
    if (!normaliseEquipment(answers))
        return;
    (*section(answers))["hasStick"] = option;
}

bool holdsEquipment(const Json &answers, const std::string &name)
{
    Json copy = answers.contains("equipment") ? Json{{"equipment", answers.at("equipment")}} : Json::object();
    const auto names = questionnaire::getEquipment(copy);
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

bool showNoWeightsForMainLiftsWarning(const Json &answers)
{
    const auto goals = questionnaire::getPriorities(answers);
    return !questionnaire::hasWeightsAvailable(answers) &&
           std::find(goals.begin(), goals.end(), "Improve Main Lifts") != goals.end() &&
           !questionnaire::getMainLiftSelected(answers).empty();
}

EquipmentQuestionSet questionSetFor(std::optional<int> preset)
{
    if (preset == 2 || preset == 3)
        return EquipmentQuestionSet::calisthenics;
    if (preset == 4)
        return EquipmentQuestionSet::household;
    return EquipmentQuestionSet::gym;
}

} // namespace movara::equipment_questions
