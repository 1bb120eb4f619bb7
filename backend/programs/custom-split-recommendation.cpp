#include "backend/programs/custom-split-recommendation.h"

#include "backend/programs/program-answers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace movara::backend::programs {

namespace {

bool listHolds(const Json &questionnaire, const char *key, const std::string &value)
{
    const auto priorities = questionnaire.find("priorities");
    if (priorities == questionnaire.end() || !priorities->is_object())
        return false;
    const auto list = priorities->find(key);
    return list != priorities->end() && list->is_array() &&
           std::find(list->begin(), list->end(), Json(value)) != list->end();
}

/// The positions of the training days of the week.
std::vector<int> trainingDays(const Json &questionnaire)
{
    Json withoutSplit = questionnaire;
    if (withoutSplit.contains("schedule") && withoutSplit["schedule"].is_object())
        withoutSplit["schedule"].erase("scheduleBuilderSelections");
    const ProgramAnswers answers = ProgramAnswers::read(withoutSplit);
    std::vector<int> days;
    if (answers.weekdays) {
        for (int day = 0; day < kDaysPerWeek && day < int(answers.weekdays->size()); ++day)
            if ((*answers.weekdays)[size_t(day)])
                days.push_back(day);
        return days;
    }
    const int count = std::clamp(answers.frequency, 0, kDaysPerWeek);
    for (int workout = 0; workout < count; ++workout)
        days.push_back(workout * kDaysPerWeek / count);
    return days;
}

std::vector<std::string> bodyComponents(size_t trainingDayCount, size_t workout)
{
    if (trainingDayCount <= 3)
        return {"fullbody"};
    if (trainingDayCount == 4)
        return {workout % 2 == 0 ? "upper" : "lower"};
    static const char *const rotation[] = {"upper-pushing", "upper-pulling", "lower"};
    return {rotation[workout % 3]};
}

} // namespace

Json recommendCustomSplit(const Json &questionnaire)
{
    const Json answers = questionnaire.is_object() ? questionnaire : Json::object();
    const bool mobility = listHolds(answers, "goals", "Improve Mobility") || listHolds(answers, "goals", "Achieve Mobility Skills");
    const bool handstand =
        listHolds(answers, "goals", "Bodyweight/Calisthenics Skills") && listHolds(answers, "skills", "handstand");
    const std::vector<int> days = trainingDays(answers);
    Json week = Json::array();
    for (int day = 0; day < kDaysPerWeek; ++day)
        week.push_back(Json::array());
    for (size_t workout = 0; workout < days.size(); ++workout) {
        Json &components = week[size_t(days[workout])];
        for (const std::string &component : bodyComponents(days.size(), workout))
            components.push_back(component);
        if (mobility)
            components.push_back("mobility");
        if (handstand)
            components.push_back("handstand");
    }
    return week;
}

} // namespace movara::backend::programs
