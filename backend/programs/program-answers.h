#pragma once

#include "backend/json.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara::backend::programs {

/// The days of the week that the weekday answers and the planned weeks hold.
inline constexpr int kDaysPerWeek = 7;

/// What a personal program is made from, read out of the questionnaire with the defaults of an unanswered
/// question. The keys are the questionnaire's own: "schedule" (weekdays or a weekly count, a custom split and
/// the duration step), "priorities", "equipment", "startingWeekday" and "locale".
struct ProgramAnswers {
    /// Seven flags, Monday first, when the athlete chose weekdays (a custom split decides them when it exists);
    /// none when a weekly count was chosen instead.
    std::optional<std::vector<bool>> weekdays;
    /// Training days per week.
    int frequency = 0;
    /// The custom split: per day of one or two weeks (Monday first), its components; none without a split.
    std::optional<std::vector<std::vector<std::string>>> customSplit;
    /// The length of a workout, from the duration step when the athlete gave one.
    int minutes = kDefaultMinutes;
    bool minutesChosen = false;
    /// The equipment at hand, with everything a piece of it stands for.
    std::set<std::string> equipment;
    /// Monday 0 to Sunday 6: the weekday of the program's first day.
    int startingWeekday = 0;
    std::optional<std::string> locale;

    static constexpr int kDefaultMinutes = 60;
    /// Workout lengths outside these bounds are read as the nearest bound.
    static constexpr int kShortestMinutes = 15;
    static constexpr int kLongestMinutes = 150;

    static ProgramAnswers read(const Json &questionnaire);
    bool has(const std::string &item) const { return equipment.count(item) > 0; }
};

/// The value under the key of a map; none when the map is no map, or the key is missing or null.
const Json *answerMember(const Json &map, const char *key);
/// The texts of a list answer, other items left out; empty for none or no list.
std::vector<std::string> answerTexts(const Json *list);

/// Minutes of a workout for a duration step: 0 is 30 minutes, each step adds 15.
int minutesOfDurationStep(int64_t step);

} // namespace movara::backend::programs
