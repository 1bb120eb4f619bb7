#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"

#include "models/questionnaire-weekdays.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <algorithm>
#include <cmath>

namespace movara::schedule_questions_v4 {

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kDurationOptions = 7;

const Json *answerAt(const Json &answers, std::initializer_list<const char *> path)
{
    const Json *at = &answers;
    for (const char *key : path) {
        if (!at->is_object())
            return nullptr;
        const auto it = at->find(key);
        if (it == at->end())
            return nullptr;
        at = &*it;
    }
    return at->is_null() ? nullptr : at;
}

bool hasAnswer(const Json &answers, std::initializer_list<const char *> path)
{
    return answerAt(answers, path) != nullptr;
}

/// The section under the top-level key, or none when it is missing or not a map.
Json *existingSection(Json &answers, const char *key)
{
    if (!answers.is_object())
        return nullptr;
    const auto it = answers.find(key);
    return it != answers.end() && it->is_object() ? &*it : nullptr;
}

/// The section under the top-level key, made an empty map when it is missing (or holds no map).
Json &sectionMadeOnTheWay(Json &answers, const char *key)
{
    if (!answers.is_object())
        answers = Json::object();
    Json &at = answers[key];
    if (!at.is_object())
        at = Json::object();
    return at;
}

bool isTrueAnswer(const Json *value)
{
    return value && value->is_boolean() && value->get<bool>();
}

std::string joinedComponents(const std::vector<std::string> &components)
{
    std::string text;
    for (const std::string &component : components)
        text += (text.empty() ? "" : "#") + component;
    return text;
}

} // namespace

std::optional<int> intAnswer(const Json &answers, std::initializer_list<const char *> path)
{
    const Json *value = answerAt(answers, path);
    if (!value || !value->is_number())
        return std::nullopt;
    return static_cast<int>(std::lround(value->get<double>()));
}

QStringList weekdayLabels()
{
    QStringList labels;
    for (const char *day : {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"})
        labels.append(QString::fromStdString(services::text(std::string("questionnaire.schedule.weekdays") + day)));
    return labels;
}

bool isFrequencyMode(const Json &answers)
{
    return isTrueAnswer(answerAt(answers, {"schedule", "useFrequency"}));
}

std::vector<bool> weekdayTiles(const Json &answers)
{
    std::vector<bool> tiles(kDaysPerWeek, false);
    const Json *days = answerAt(answers, {"schedule", "selectedDays"});
    if (!days || !days->is_array())
        return tiles;
    for (size_t day = 0; day < tiles.size() && day < days->size(); ++day)
        tiles[day] = isTrueAnswer(&(*days)[day]);
    return tiles;
}

int chosenDayCount(const Json &answers)
{
    const Json *days = answerAt(answers, {"schedule", "selectedDays"});
    if (!days || !days->is_array())
        return 0;
    return static_cast<int>(std::count_if(days->begin(), days->end(), [](const Json &day) { return isTrueAnswer(&day); }));
}

bool showEveryDayHint(const Json &answers)
{
    return !isFrequencyMode(answers) && chosenDayCount(answers) == kDaysPerWeek;
}

void toggleWeekday(Json &answers, int day)
{
    if (!answers.is_object())
        answers = Json::object();
    answers["modifiedSchedule"] = true;
    Json *schedule = existingSection(answers, "schedule");
    if (!schedule || day < 0 || day >= kDaysPerWeek)
        return;
    Json &days = (*schedule)["selectedDays"];
    if (!days.is_array() || days.size() != kDaysPerWeek)
        days = Json(std::vector<bool>(kDaysPerWeek, false));
    Json &entry = days[static_cast<size_t>(day)];
    entry = entry.is_boolean() ? !entry.get<bool>() : true;
}

void setUseFrequency(Json &answers, bool useFrequency)
{
    if (Json *schedule = existingSection(answers, "schedule"))
        (*schedule)["useFrequency"] = useFrequency;
}

void setFrequency(Json &answers, int index)
{
    if (Json *schedule = existingSection(answers, "schedule"))
        (*schedule)["frequency"] = index;
}

void setChooseSplit(Json &answers, int choice)
{
    Json &schedule = sectionMadeOnTheWay(answers, "schedule");
    schedule["chooseSplit"] = choice;
    if (choice == 1)
        schedule["split"] = 0;
}

void setSplit(Json &answers, int split)
{
    sectionMadeOnTheWay(answers, "schedule")["split"] = split;
}

void storeCustomSplit(Json &answers, const Split &split)
{
    if (!answers.is_object())
        answers = Json::object();
    answers["modifiedSchedule"] = true;
    Json *schedule = existingSection(answers, "schedule");
    if (!schedule)
        return;
    Json days = Json::array();
    for (const auto &components : split) {
        const std::string day = joinedComponents(components);
        days.push_back(day.empty() ? Json() : Json(day));
    }
    (*schedule)["scheduleBuilderSelections"] = std::move(days);
}

void clearCustomSplit(Json &answers)
{
    if (Json *schedule = existingSection(answers, "schedule"))
        (*schedule)["scheduleBuilderSelections"] = nullptr;
}

bool daysAnswered(const Json &answers)
{
    if (isFrequencyMode(answers) && hasAnswer(answers, {"schedule", "frequency"}))
        return true;
    return chosenDayCount(answers) > 0;
}

bool frequencyPageAnswered(const Json &answers)
{
    const auto chooseSplit = intAnswer(answers, {"schedule", "chooseSplit"});
    const bool splitAnswered =
        chooseSplit == 1 || (chooseSplit == 0 && hasAnswer(answers, {"schedule", "split"}));
    return daysAnswered(answers) && splitAnswered;
}

bool durationPageAnswered(const Json &answers)
{
    return hasAnswer(answers, {"schedule", "specifyDuration"}) &&
           (hasAnswer(answers, {"schedule", "duration"}) || hasAnswer(answers, {"philosophy", "timeEfficiency"}));
}

bool schedulePageAnswered(const Json &answers)
{
    const bool splitAnswered = intAnswer(answers, {"schedule", "chooseSplit"}) == 1 || hasAnswer(answers, {"schedule", "split"});
    const bool durationAnswered =
        intAnswer(answers, {"schedule", "specifyDuration"}) == 1 || hasAnswer(answers, {"schedule", "duration"});
    return daysAnswered(answers) && splitAnswered && durationAnswered;
}

std::vector<std::string> workoutDurationLabels()
{
    std::vector<std::string> labels;
    for (int index = 0; index < kDurationOptions; ++index)
        labels.push_back("~" + std::to_string(workoutDurationMinutes(index)) + " min.");
    return labels;
}

int workoutDurationMinutes(int index)
{
    return 30 + 15 * index;
}

void setSpecifyDuration(Json &answers, int choice)
{
    if (Json *schedule = existingSection(answers, "schedule"))
        (*schedule)["specifyDuration"] = choice;
}

void setWorkoutDuration(Json &answers, int index)
{
    sectionMadeOnTheWay(answers, "schedule")["duration"] = index;
}

void setTimeEfficiency(Json &answers, int choice)
{
    sectionMadeOnTheWay(answers, "philosophy")["timeEfficiency"] = choice;
}

void setSupersetsWithReducedRest(Json &answers, bool use)
{
    sectionMadeOnTheWay(answers, "philosophy")["supersetsWithReducedRest"] = use;
}

void setDurationExcludingMobilityAndHandstand(Json &answers, bool excluding)
{
    if (Json *schedule = existingSection(answers, "schedule"))
        (*schedule)["durationExcludingMobilityAndHandstand"] = excluding;
}

bool durationExcludingMobilityAndHandstand(const Json &answers)
{
    return isTrueAnswer(answerAt(answers, {"schedule", "durationExcludingMobilityAndHandstand"}));
}

bool supersetsWithReducedRest(const Json &answers)
{
    return isTrueAnswer(answerAt(answers, {"philosophy", "supersetsWithReducedRest"}));
}

std::string workoutDurationNote(const Json &answers, bool isSingleWorkout)
{
    const bool mobility = questionnaire::hasMobility(answers);
    const bool skill = questionnaire::hasSkill(answers);
    if (!mobility && !skill)
        return {};
    if (isSingleWorkout || durationExcludingMobilityAndHandstand(answers))
        return services::text("questionnaire.schedule.notIncludingMobilityOrHandstandDuration");
    std::vector<std::string> parts;
    if (mobility) {
        const auto minutes = questionnaire::getMobilityDuration(answers);
        parts.push_back(services::text("questionnaire.schedule.mobilityTraining") +
                        (minutes ? " (" + *minutes + " min.)" : std::string()));
    }
    if (skill)
        parts.push_back(services::text("questionnaire.schedule.handstandPractice"));
    parts.push_back(services::text("questionnaire.schedule.warmup"));
    std::string list;
    for (const std::string &part : parts)
        list += (list.empty() ? "" : ", ") + part;
    return services::text("questionnaire.schedule.timeIncluding", {{"subtitleItems", list}});
}

bool hasMobilityOrHandstand(const Json &answers)
{
    return questionnaire::hasMobility(answers) || questionnaire::hasHandstand(answers);
}

} // namespace movara::schedule_questions_v4
