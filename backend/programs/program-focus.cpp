#include "backend/programs/program-focus.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace movara::backend::programs {

namespace {

const Json *focusMember(const Json &map, const char *key)
{
    if (!map.is_object())
        return nullptr;
    const auto it = map.find(key);
    return it == map.end() || it->is_null() ? nullptr : &*it;
}

bool answeredYes(const Json *status, const char *key)
{
    const Json *answer = status ? focusMember(*status, key) : nullptr;
    return answer && *answer == "Yes";
}

/// The A and B day of every kind, in turn, without the core and conditioning that a strength day ends with.
FocusSplit alternating(std::string title, const std::vector<std::pair<std::string, std::vector<std::string>>> &kinds)
{
    FocusSplit split{std::move(title), {}};
    for (int variant = 0; variant < 2; ++variant)
        for (const auto &[name, components] : kinds)
            split.days.push_back({name + (variant ? " B" : " A"), components, variant, int64_t(split.days.size()), false});
    return split;
}

/// The skills that ask for work of their own beside the handstand line, and the component that trains it.
const std::map<std::string, std::string> &skillComponents()
{
    static const std::map<std::string, std::string> components = {
        {"hspu", "handstand-pushing"}, {"handstand90DegreePushup", "handstand-pushing"},
        {"bendArmPress", "handstand-pushing"}, {"planchePress", "handstand-pushing"},
        {"straddlePress", "handstand-press"}, {"stalderPress", "handstand-press"}, {"pikePress", "handstand-press"}};
    return components;
}

/// The nine body areas, in the order the questionnaire shows them; ties in weight keep this order.
const std::vector<std::string> &mobilityAreas()
{
    static const std::vector<std::string> areas = {"neck", "shoulders", "upper_back", "lower_back_core", "hips",
                                                   "hamstrings", "quads", "ankles_calfs_shins", "forearms_wrists"};
    return areas;
}

double weightOf(const Json *weights, const std::string &area)
{
    const Json *weight = weights ? focusMember(*weights, area.c_str()) : nullptr;
    return weight && weight->is_number() ? std::clamp(weight->get<double>(), 0.0, 1.5) : 0.0;
}

} // namespace

FocusSplit handstandSplit(const Json &questionnaire)
{
    const Json *status = focusMember(questionnaire, "status");
    std::string line = "handstand-foundation";
    std::string name = "Handstand Foundation";
    if (answeredYes(status, "canFreestand10Sec")) {
        line = "handstand-balance";
        name = "Handstand Balance";
    } else if (answeredYes(status, "canHoldAgainstWall45Sec") && answeredYes(status, "canKickupAgainstWall")) {
        line = "handstand-wall";
        name = "Handstand Wall Work";
    }
    std::vector<std::string> components = {line};
    if (const Json *skills = focusMember(questionnaire, "selectedSkills"); skills && skills->is_array())
        for (const Json &skill : *skills) {
            const auto row = skill.is_string() ? skillComponents().find(skill.get<std::string>()) : skillComponents().end();
            if (row != skillComponents().end() && std::find(components.begin(), components.end(), row->second) == components.end())
                components.push_back(row->second);
        }
    return alternating("Handstand", {{name, components}});
}

FocusSplit mobilitySplit(const Json &questionnaire)
{
    const Json *weights = focusMember(questionnaire, "mobilityMuscleGroupPriorities");
    std::vector<std::string> areas;
    for (const std::string &area : mobilityAreas())
        if (weightOf(weights, area) > 0)
            areas.push_back(area);
    if (areas.empty())
        areas = mobilityAreas();
    std::stable_sort(areas.begin(), areas.end(),
                     [&](const std::string &a, const std::string &b) { return weightOf(weights, a) > weightOf(weights, b); });
    std::vector<std::string> components;
    for (const std::string &area : areas)
        components.push_back("mobility-" + area);
    return alternating("Mobility", {{"Mobility", components}});
}

void readFocusMinutes(ProgramAnswers &answers, const Json &questionnaire, ProgramFocus focus)
{
    const Json *schedule = focusMember(questionnaire, "schedule");
    const Json *step = schedule ? focusMember(*schedule, "duration") : nullptr;
    if (!step || !step->is_number_integer())
        return;
    if (focus == ProgramFocus::Handstand) {
        const Json *specify = focusMember(*schedule, "specifyDuration");
        if (!specify || *specify != 0)
            return;
        answers.minutes = minutesOfDurationStep(step->get<int64_t>());
    } else if (focus == ProgramFocus::Mobility) {
        answers.minutes = int(std::lround(5 + 2.5 * double(step->get<int64_t>())));
    } else {
        return;
    }
    answers.minutes = std::clamp(answers.minutes, ProgramAnswers::kShortestMinutes, ProgramAnswers::kLongestMinutes);
    answers.minutesChosen = true;
}

} // namespace movara::backend::programs
