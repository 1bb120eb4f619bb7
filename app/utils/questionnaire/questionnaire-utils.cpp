#include "utils/questionnaire/questionnaire-utils.h"

#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-constants.h"
#include "utils/values.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace movara::questionnaire {

namespace {

using Names = std::vector<std::string>;

/// The value at a path of nested maps; none when a step is missing, null or no map.
const Json *at(const Json &questionnaire, std::initializer_list<std::string_view> path)
{
    const Json *value = &questionnaire;
    for (std::string_view key : path) {
        if (!value->is_object())
            return nullptr;
        const auto it = value->find(key);
        if (it == value->end() || it->is_null())
            return nullptr;
        value = &*it;
    }
    return value;
}

/// A whole number stored as an integer or as a real without fraction (a JSON round trip may turn one into
/// the other).
std::optional<int64_t> wholeNumber(const Json *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_number_integer())
        return value->get<int64_t>();
    if (value->is_number_float()) {
        const double number = value->get<double>();
        if (std::isfinite(number) && number == std::trunc(number))
            return static_cast<int64_t>(number);
    }
    return std::nullopt;
}

std::optional<double> number(const Json *value)
{
    return value && value->is_number() ? std::optional<double>(value->get<double>()) : std::nullopt;
}

bool isNumber(const Json *value, int64_t expected)
{
    return wholeNumber(value) == expected;
}

/// The texts of a list; entries of another kind are passed over.
Names texts(const Json *list)
{
    Names out;
    if (list && list->is_array())
        for (const Json &item : *list)
            if (item.is_string())
                out.push_back(item.get<std::string>());
    return out;
}

bool holds(const Names &names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool holdsAny(const Names &names, std::initializer_list<std::string_view> wanted)
{
    return std::any_of(wanted.begin(), wanted.end(), [&names](std::string_view name) { return holds(names, name); });
}

/// An integer in text, the whole text, surrounding blanks allowed.
std::optional<int64_t> parseInteger(std::string text)
{
    const auto first = text.find_first_not_of(" \t\n\r");
    if (first == std::string::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\n\r") - first + 1);
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool equipmentHolds(Json &questionnaire, const std::function<bool(const Names &)> &test)
{
    const auto equipment = getEquipment(questionnaire);
    return equipment && test(*equipment);
}

Names titled(const Names &keys, const ValueTextKeys &table)
{
    Names titles;
    titles.reserve(keys.size());
    for (const std::string &key : keys)
        titles.push_back(table.titleOf(key).value_or(key));
    return titles;
}

// The day choices of mobility and handstand share their values: 0 only on workout days, 1 daily, 2 only on
// days off. A single workout practises inside that workout only.
const Json *mobilityDays(const Json &questionnaire)
{
    return at(questionnaire, {"priorities", "mobility", "mobilityOffDays"});
}

const Json *handstandDays(const Json &questionnaire)
{
    return at(questionnaire, {"skillStatus", "handstandStatus", "handstandOffDays"});
}

bool practisedOnWorkoutDays(bool practised, const Json *dayChoice, bool isSingleWorkout)
{
    return practised && (isSingleWorkout || !isNumber(dayChoice, 2));
}

bool practisedOnOffDays(bool practised, const Json *dayChoice, bool isSingleWorkout)
{
    return practised && !isSingleWorkout && !isNumber(dayChoice, 0);
}

/// (index + 1) x 5 minutes of a session length, or none.
std::optional<int64_t> sessionMinutes(const Json &questionnaire, std::string_view section, std::string_view lengthKey)
{
    const Json *specify = at(questionnaire, {"priorities", section, "specifyDuration"});
    if (!specify || isNumber(specify, 1))
        return std::nullopt;
    const auto length = wholeNumber(at(questionnaire, {"priorities", section, lengthKey}));
    if (!length)
        return std::nullopt;
    return (*length + 1) * 5;
}

} // namespace

std::optional<int64_t> getWorkoutFrequency(const Json &questionnaire)
{
    const Json *schedule = at(questionnaire, {"schedule"});
    if (!schedule || !schedule->is_object())
        return std::nullopt;
    if (const Json *useFrequency = at(*schedule, {"useFrequency"}); useFrequency && *useFrequency == Json(true)) {
        const Json *frequency = at(*schedule, {"frequency"});
        if (!frequency)
            return std::nullopt;
        std::optional<int64_t> count;
        if (frequency->is_number_integer())
            count = frequency->get<int64_t>();
        else if (frequency->is_number_float() && std::isfinite(frequency->get<double>()))
            count = static_cast<int64_t>(std::trunc(frequency->get<double>()));
        else
            count = parseInteger(frequency->is_string() ? frequency->get<std::string>() : frequency->dump());
        return count ? std::optional<int64_t>(*count + 1) : std::nullopt;
    }
    const auto weekdays = getScheduleWeekdays(questionnaire);
    if (!weekdays)
        return std::nullopt;
    return std::count(weekdays->begin(), weekdays->end(), true);
}

std::optional<int64_t> getWorkoutDurationInt(const Json &questionnaire)
{
    const auto step = wholeNumber(at(questionnaire, {"schedule", "duration"}));
    const Json *specify = at(questionnaire, {"schedule", "specifyDuration"});
    // An unanswered "specifyDuration" means the program chooses, as 1 does.
    if (!step || !specify || isNumber(specify, 1) || !hasGeneralConditioning(questionnaire))
        return std::nullopt;
    return *step * 15 + 30;
}

bool hasGeneralConditioning(const Json &questionnaire)
{
    const Names goals = getPriorities(questionnaire);
    const bool otherGoal = std::any_of(goals.begin(), goals.end(), [](const std::string &goal) {
        return goal != "Improve Mobility" && goal != "Bodyweight/Calisthenics Skills" && goal != "Achieve Mobility Skills";
    });
    if (otherGoal)
        return true;
    if (!holds(goals, "Bodyweight/Calisthenics Skills"))
        return false;
    const Names skills = getSelectedSkills(questionnaire);
    return std::any_of(skills.begin(), skills.end(), [](const std::string &skill) { return skill != "handstand"; });
}

std::vector<std::string> getSelectedSkills(const Json &questionnaire)
{
    return texts(at(questionnaire, {"priorities", "skills"}));
}

std::vector<std::string> getPriorities(const Json &questionnaire)
{
    return texts(at(questionnaire, {"priorities", "goals"}));
}

std::optional<std::vector<std::string>> getEquipment(Json &questionnaire)
{
    if (!questionnaire.is_object())
        return std::nullopt;
    const auto section = questionnaire.find("equipment");
    if (section == questionnaire.end() || section->is_null())
        return std::nullopt;
    if (section->is_array())
        *section = Json{{"equipment", std::move(*section)}};
    if (!section->is_object()) {
        services::logSevere("Error getting equipment", "\"equipment\" holds " + std::string(section->type_name()));
        return std::nullopt;
    }
    const Json *names = at(*section, {"equipment"});
    if (!names)
        return std::nullopt;
    if (!names->is_array()) {
        services::logSevere("Error getting equipment", "\"equipment\" → \"equipment\" holds " + std::string(names->type_name()));
        return std::nullopt;
    }
    return texts(names);
}

std::vector<Json> getEquipmentPresets(const Json &questionnaire)
{
    std::vector<Json> presets;
    if (const Json *list = at(questionnaire, {"equipment", "presets"}); list && list->is_array())
        for (const Json &preset : *list)
            if (preset.is_object())
                presets.push_back(preset);
    return presets;
}

const Json *getSelectedEquipmentPresetMap(const Json &questionnaire)
{
    const Json *name = at(questionnaire, {"equipment", "selectedPreset"});
    const Json *presets = at(questionnaire, {"equipment", "presets"});
    if (!name || !presets || !presets->is_array())
        return nullptr;
    for (const Json &preset : *presets)
        if (const Json *presetName = at(preset, {"name"}); presetName && *presetName == *name)
            return &preset;
    return nullptr;
}

Json getDefaultEquipmentPresets()
{
    const Names &gym = gymPresetEquipment();
    const auto firstOfGym = [&gym](size_t count) { return Json(Names(gym.begin(), gym.begin() + count)); };
    return Json::array({
        {{"name", "Gym"}, {"equipments", Json(gym)}},
        {{"name", "Garage Gym"}, {"equipments", firstOfGym(24)}},
        {{"name", "Calisthenics Equipment"}, {"equipments", firstOfGym(10)}},
        {{"name", "Gymnastic Rings"}, {"equipments", Json::array({"Gymnastic Rings"})}},
        {{"name", "No Equipment"}, {"equipments", Json::array()}},
    });
}

std::optional<int> getSelectedEquipmentPreset(const Json &questionnaire)
{
    const Json *chosen = at(questionnaire, {"equipment", "equipment"});
    if (!chosen)
        return std::nullopt;
    const Names names = texts(chosen);
    const Json presets = getDefaultEquipmentPresets();
    // The presets grow from one to the next, so the largest complete one is found first.
    for (int index = 0; index < 3; ++index)
        if (containsAll(names, presets[size_t(index)]["equipments"].get<Names>()))
            return index;
    if (holds(names, "Gymnastic Rings"))
        return 3;
    const Names &household = householdEquipment();
    if (containsAll(household, names))
        return 4;
    return std::nullopt;
}

bool containsAll(const std::vector<std::string> &names, const std::vector<std::string> &required)
{
    return std::all_of(required.begin(), required.end(), [&names](const std::string &name) { return holds(names, name); });
}

bool hasPullUpBarOrRings(Json &questionnaire)
{
    return equipmentHolds(questionnaire, [](const Names &names) { return holdsAny(names, {"Pull Up Bar", "Gymnastic Rings"}); });
}

bool hasTopCableOrLatPulldown(Json &questionnaire)
{
    return equipmentHolds(questionnaire, [](const Names &names) { return holdsAny(names, {"Top Cable", "Lat Pulldown"}); });
}

bool hasDumbbellOrKettlebellAndFlatBench(Json &questionnaire)
{
    return equipmentHolds(questionnaire, [](const Names &names) {
        return holdsAny(names, {"Dumbbells", "Kettlebells"}) && holds(names, "Flat Bench");
    });
}

bool hasBarbellAndFlatBench(Json &questionnaire)
{
    return equipmentHolds(questionnaire, [](const Names &names) { return holds(names, "Barbells") && holds(names, "Flat Bench"); });
}

bool hasBarbell(Json &questionnaire)
{
    return equipmentHolds(questionnaire, [](const Names &names) { return holds(names, "Barbells"); });
}

bool hasWeightsAvailable(const Json &questionnaire)
{
    const Names names = texts(at(questionnaire, {"equipment", "equipment"}));
    return (holds(names, "Weight Plates") && holds(names, "Barbells")) || holdsAny(names, {"Dumbbells", "Kettlebells"});
}

bool hasMobility(const Json &questionnaire)
{
    return holdsAny(getPriorities(questionnaire), {"Improve Mobility", "Achieve Mobility Skills"});
}

bool hasSkill(const Json &questionnaire)
{
    return holds(getPriorities(questionnaire), "Bodyweight/Calisthenics Skills") &&
           holds(getSelectedSkills(questionnaire), "handstand");
}

bool hasHandstand(const Json &questionnaire)
{
    return holdsAny(getSelectedSkills(questionnaire), {"handstand", "hspu"}) &&
           holds(getPriorities(questionnaire), "Bodyweight/Calisthenics Skills");
}

bool hasStrengthStations(Json &questionnaire)
{
    const Names stations = strengthStations();
    return equipmentHolds(questionnaire, [&stations](const Names &names) {
        return std::any_of(names.begin(), names.end(), [&stations](const std::string &name) { return holds(stations, name); });
    });
}

bool hasMobilityOnWorkoutDays(const Json &questionnaire, bool isSingleWorkout)
{
    return practisedOnWorkoutDays(hasMobility(questionnaire), mobilityDays(questionnaire), isSingleWorkout);
}

bool hasMobilityOnOffDays(const Json &questionnaire, bool isSingleWorkout)
{
    return practisedOnOffDays(hasMobility(questionnaire), mobilityDays(questionnaire), isSingleWorkout);
}

bool hasHandstandOnWorkoutDays(const Json &questionnaire, bool isSingleWorkout)
{
    return practisedOnWorkoutDays(hasHandstand(questionnaire), handstandDays(questionnaire), isSingleWorkout);
}

bool hasHandstandOnOffDays(const Json &questionnaire, bool isSingleWorkout)
{
    return practisedOnOffDays(hasHandstand(questionnaire), handstandDays(questionnaire), isSingleWorkout);
}

std::optional<std::string> getMobilityDuration(const Json &questionnaire)
{
    if (!isNumber(at(questionnaire, {"priorities", "mobility", "specifyDuration"}), 0))
        return std::nullopt;
    const int64_t length = wholeNumber(at(questionnaire, {"priorities", "mobility", "mobilitySessionLength"})).value_or(1);
    return std::to_string((length + 1) * 5);
}

std::optional<int64_t> getMobilityDurationInt(const Json &questionnaire)
{
    if (!hasMobility(questionnaire))
        return 0;
    return sessionMinutes(questionnaire, "mobility", "mobilitySessionLength");
}

std::optional<int64_t> getHandstandDurationInt(const Json &questionnaire)
{
    if (!hasHandstand(questionnaire))
        return 0;
    return sessionMinutes(questionnaire, "handstand", "handstandSessionLength");
}

std::vector<std::string> getMainLiftSelected(const Json &questionnaire)
{
    return texts(at(questionnaire, {"priorities", "strengthPriorities", "mainLifts"}));
}

std::vector<std::string> getMainLiftTitle(const Json &questionnaire)
{
    return titled(getMainLiftSelected(questionnaire), MAIN_LIFTS::valueTitleMap());
}

std::vector<std::string> getPrioritiesTitle(const Json &questionnaire)
{
    return titled(getPriorities(questionnaire), GeneralGoals::valueTitleMap());
}

std::vector<std::string> getSelectedSkillsTitle(const Json &questionnaire)
{
    return titled(getSelectedSkills(questionnaire), SkillGoalValues::valueTitleMap());
}

std::optional<double> getScheduleDurationMinutes(const Json &questionnaire, QuestionnaireKind kind)
{
    const auto step = number(at(questionnaire, {"schedule", "duration"}));
    if (!step)
        return std::nullopt;
    switch (kind) {
    case QuestionnaireKind::program: return 30 + 15 * *step;
    case QuestionnaireKind::handstand: return 15 + 5 * *step;
    case QuestionnaireKind::mobility: return 5 + 2.5 * *step;
    }
    return std::nullopt;
}

} // namespace movara::questionnaire
