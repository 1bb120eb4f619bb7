#include "assessment-answers.h"

#include "utils/questionnaire/questionnaire-constants.h"

#include <algorithm>
#include <cmath>

namespace movara::assessments {
namespace {

std::vector<std::string> stringList(const Json &question, const char *key)
{
    std::vector<std::string> list;
    const auto found = question.find(key);
    if (found == question.end() || !found->is_array())
        return list;
    for (const Json &entry : *found)
        if (entry.is_string())
            list.push_back(entry.get<std::string>());
    return list;
}

bool contains(const std::vector<std::string> &list, const std::string &value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

void ensureList(Json &question, const char *key)
{
    if (!question.contains(key) || !question[key].is_array())
        question[key] = Json::array();
}

bool isOffered(const std::string &value)
{
    for (const EquipmentBlock &block : equipmentBlocks())
        if (contains(block.values, value))
            return true;
    return false;
}

} // namespace

void prepareAnswer(Json &question)
{
    const std::string type = question.value("type", std::string());
    if (type == "radio") {
        const auto value = question.find("value");
        if (value != question.end() && value->is_number_float())
            *value = static_cast<int64_t>(std::trunc(value->get<double>()));
    } else if (type == "checkbox") {
        ensureList(question, "values");
    } else if (type == "equipment") {
        ensureList(question, "equipment");
    }
}

void setTextAnswer(Json &question, const std::string &text) { question["value"] = text; }

std::optional<int> radioChoice(const Json &question)
{
    const auto value = question.find("value");
    if (value == question.end() || !value->is_number())
        return std::nullopt;
    return static_cast<int>(std::trunc(value->get<double>()));
}

void chooseRadio(Json &question, int position) { question["value"] = position; }

void setOtherValue(Json &question, const std::string &text) { question["otherValue"] = text; }

bool isTicked(const Json &question, const std::string &label) { return contains(stringList(question, "values"), label); }

void toggleCheckbox(Json &question, const std::string &label)
{
    std::vector<std::string> values = stringList(question, "values");
    const auto found = std::find(values.begin(), values.end(), label);
    if (found != values.end())
        values.erase(found);
    else
        values.push_back(label);
    question["values"] = values;
}

void toggleCheckboxOther(Json &question)
{
    const bool wasTicked = isTicked(question, kOtherMarker);
    toggleCheckbox(question, kOtherMarker);
    if (wasTicked)
        question["otherValue"] = "";
}

const std::vector<EquipmentBlock> &equipmentBlocks()
{
    static const std::vector<EquipmentBlock> blocks = {
        {"questionnaire.equipment.equipmentSelection.weights", {"Dumbbells", "Kettlebells", "Barbells", "Weight Plates"}},
        {"questionnaire.equipment.equipmentSelection.benchesRacks",
         {"Pull Up Bar", "Low Pull Up Bar", "Dip Bar", "Flat Bench", "Incline Bench", "Decline Bench", "Squat Rack",
          "Smith Machine", "Back Extension Bench", "Preacher Curl Bench", "Landmine"}},
        {"questionnaire.equipment.equipmentSelection.machines",
         {"Leg Press", "Leg Extension", "Leg Curl", "Lying Leg Curl Machine", "Preacher Curl Machine", "Chest Press Machine",
          "Chest Fly Machine", "Reverse Fly Machine", "Shoulder Press Machine", "Dip Machine", "Pull Up Machine",
          "Row Machine", "Hip Thrust Machine", "Hip Adduction Machine", "Hip Abduction Machine"}},
        {"questionnaire.equipment.equipmentSelection.cableMachines",
         {"Crossover Cable", "Lat Pulldown", "Seated Row", "Bottom Cable", "Top Cable"}},
        {"questionnaire.equipment.equipmentSelection.calisthenicsEquipment",
         {"Weight Belt", "Weighted Vest", "Gymnastic Rings", "High Parallettes", "Low Parallettes",
          "Ledge (for Nordic Curls)", "Bands"}},
    };
    return blocks;
}

bool isEquipmentSelected(const Json &question, const std::string &value)
{
    return contains(stringList(question, "equipment"), value);
}

void toggleEquipment(Json &question, const std::string &value)
{
    const std::vector<std::string> before = stringList(question, "equipment");
    std::vector<std::string> after;
    const auto append = [&after](const std::string &entry) {
        if (!contains(after, entry))
            after.push_back(entry);
    };
    if (contains(before, value)) {
        const std::vector<std::string> dropped = questionnaire::combinationEquipmentOf(value);
        std::vector<std::string> kept;
        for (const std::string &entry : before)
            if (entry != value && !contains(dropped, entry))
                kept.push_back(entry);
        // Only values with a tile count as ticked: a companion that has a row of its own (a cable tower
        // provides the crossover cable) would otherwise tick again what was just unticked.
        std::vector<std::string> stillProvided;
        for (const std::string &entry : kept)
            if (isOffered(entry))
                for (const std::string &provided : questionnaire::combinationEquipmentOf(entry))
                    stillProvided.push_back(provided);
        for (const std::string &entry : before)
            if (contains(kept, entry) || (entry != value && contains(stillProvided, entry)))
                append(entry);
        for (const std::string &entry : stillProvided)
            if (entry != value)
                append(entry);
    } else {
        for (const std::string &entry : before)
            append(entry);
        for (const std::string &entry : questionnaire::combinationEquipmentOf(value))
            append(entry);
    }
    question["equipment"] = after;
}

} // namespace movara::assessments
