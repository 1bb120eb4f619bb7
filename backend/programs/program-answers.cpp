#include "backend/programs/program-answers.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace movara::backend::programs {

const Json *answerMember(const Json &map, const char *key)
{
    if (!map.is_object())
        return nullptr;
    const auto it = map.find(key);
    return it == map.end() || it->is_null() ? nullptr : &*it;
}

std::vector<std::string> answerTexts(const Json *list)
{
    std::vector<std::string> out;
    if (list && list->is_array())
        for (const Json &item : *list)
            if (item.is_string())
                out.push_back(item.get<std::string>());
    return out;
}

namespace {

/// What a piece of equipment stands for beside itself; the names joined by " or " are the requirements that
/// either piece meets.
const std::map<std::string, std::vector<std::string>> &equipmentCombinations()
{
    static const std::map<std::string, std::vector<std::string>> combinations = {
        {"Adjustable Cable Tower", {"Bottom Cable", "Top Cable"}},
        {"Dual Cable Tower Adjusted", {"Adjustable Cable Tower", "Bottom Cable", "Top Cable"}},
        {"Parallel Cable Tower Adjustable", {"Crossover Cable", "Adjustable Cable Tower", "Bottom Cable", "Top Cable"}},
        {"Crossover Cable", {"Parallel Cable Tower Adjustable", "Adjustable Cable Tower", "Bottom Cable", "Top Cable"}},
        {"Adjustable Bench", {"Incline Bench", "Decline Bench", "Flat Bench"}},
        {"Gymnastic Rings", {"Pull Up Bar or Gymnastic Rings", "Low Pull Up Bar or Gymnastic Rings"}},
        {"Pull Up Bar", {"Pull Up Bar or Gymnastic Rings"}},
        {"Low Pull Up Bar", {"Low Pull Up Bar or Gymnastic Rings"}},
        {"Dumbbells", {"Dumbbells or Kettlebells"}},
        {"Kettlebells", {"Dumbbells or Kettlebells", "Weight Plates or Kettlebells"}},
        {"Weight Plates", {"Weight Plates or Kettlebells"}},
    };
    return combinations;
}

std::vector<std::string> splitAtHash(const std::string &text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

/// A whole number as a count is written: an integer, a real truncated, or a text holding an integer.
std::optional<int64_t> wholeNumber(const Json &value)
{
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_number_float())
        return int64_t(std::trunc(value.get<double>()));
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        size_t used = 0;
        try {
            const long long parsed = std::stoll(text, &used);
            if (used == text.size())
                return parsed;
        } catch (const std::exception &) {
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::vector<std::string>>> customSplitOf(const Json *schedule)
{
    const Json *selections = schedule ? answerMember(*schedule, "scheduleBuilderSelections") : nullptr;
    if (!selections || !selections->is_array())
        return std::nullopt;
    std::vector<std::vector<std::string>> days;
    for (const Json &day : *selections)
        days.push_back(day.is_string() ? splitAtHash(day.get<std::string>()) : std::vector<std::string>{});
    return days;
}

/// Mobility and handstand practice alone make no training day.
bool trainsOn(std::vector<std::string> components)
{
    for (const char *practice : {"mobility", "handstand"})
        if (const auto it = std::find(components.begin(), components.end(), practice); it != components.end())
            components.erase(it);
    return !components.empty();
}

/// Whether a workout length means anything: some goal besides mobility and skills, or a skill besides the
/// handstand.
bool hasGeneralConditioning(const Json &questionnaire)
{
    const Json *priorities = answerMember(questionnaire, "priorities");
    const auto goals = answerTexts(priorities ? answerMember(*priorities, "goals") : nullptr);
    const auto skills = answerTexts(priorities ? answerMember(*priorities, "skills") : nullptr);
    const auto isSpecial = [](const std::string &goal) {
        return goal == "Improve Mobility" || goal == "Bodyweight/Calisthenics Skills" || goal == "Achieve Mobility Skills";
    };
    if (std::any_of(goals.begin(), goals.end(), [&](const std::string &goal) { return !isSpecial(goal); }))
        return true;
    if (std::find(goals.begin(), goals.end(), "Bodyweight/Calisthenics Skills") != goals.end())
        return std::any_of(skills.begin(), skills.end(), [](const std::string &skill) { return skill != "handstand"; });
    return false;
}

std::set<std::string> expandedEquipment(const std::vector<std::string> &chosen)
{
    std::set<std::string> out;
    std::vector<std::string> pending = chosen;
    while (!pending.empty()) {
        const std::string item = pending.back();
        pending.pop_back();
        if (!out.insert(item).second)
            continue;
        if (const auto row = equipmentCombinations().find(item); row != equipmentCombinations().end())
            pending.insert(pending.end(), row->second.begin(), row->second.end());
    }
    return out;
}

} // namespace

int minutesOfDurationStep(int64_t step)
{
    return int(step * 15 + 30);
}

ProgramAnswers ProgramAnswers::read(const Json &questionnaire)
{
    ProgramAnswers answers;
    const Json *schedule = answerMember(questionnaire, "schedule");
    const bool byCount = schedule && answerMember(*schedule, "useFrequency") && *answerMember(*schedule, "useFrequency") == true;
    answers.customSplit = byCount ? std::nullopt : customSplitOf(schedule);

    if (byCount) {
        const Json *frequency = answerMember(*schedule, "frequency");
        const auto count = frequency ? wholeNumber(*frequency) : std::nullopt;
        answers.frequency = count ? int(std::clamp<int64_t>(*count + 1, 0, 7)) : 0;
    } else if (answers.customSplit) {
        std::vector<bool> days;
        for (const auto &components : *answers.customSplit)
            days.push_back(trainsOn(components));
        answers.weekdays = days;
    } else if (schedule) {
        const Json *selected = answerMember(*schedule, "selectedDays");
        if (selected && selected->is_array()) {
            std::vector<bool> days;
            for (const Json &day : *selected)
                days.push_back(day == true);
            answers.weekdays = days;
        }
    }
    if (answers.weekdays) {
        // A two-week split trains as often per week as its two weeks together, halved.
        const auto trained = std::count(answers.weekdays->begin(), answers.weekdays->end(), true);
        const size_t weeks = std::max<size_t>(1, answers.weekdays->size() / 7);
        answers.frequency = int((trained + int64_t(weeks) - 1) / int64_t(weeks));
    }

    const Json *step = schedule ? answerMember(*schedule, "duration") : nullptr;
    const Json *specify = schedule ? answerMember(*schedule, "specifyDuration") : nullptr;
    if (step && step->is_number_integer() && specify && *specify == 0 && hasGeneralConditioning(questionnaire)) {
        answers.minutes = std::clamp(minutesOfDurationStep(step->get<int64_t>()), kShortestMinutes, kLongestMinutes);
        answers.minutesChosen = true;
    }

    if (const Json *equipment = answerMember(questionnaire, "equipment"))
        answers.equipment = expandedEquipment(answerTexts(equipment->is_array() ? equipment : answerMember(*equipment, "equipment")));

    if (const Json *weekday = answerMember(questionnaire, "startingWeekday"); weekday && weekday->is_number_integer())
        answers.startingWeekday = int(((weekday->get<int64_t>() % 7) + 7) % 7);
    if (const Json *locale = answerMember(questionnaire, "locale"); locale && locale->is_string())
        answers.locale = locale->get<std::string>();
    return answers;
}

} // namespace movara::backend::programs
