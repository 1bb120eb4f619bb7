#include "models/workout-month-summary.model.h"

#include "models/workout-thread.model.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace movara {

namespace {

constexpr int64_t kMonthDayMs = 86'400'000;

struct MonthCivil {
    int64_t year;
    int month;
};

int64_t monthFloorDiv(int64_t a, int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

/// Days since 1970-01-01 of the first day of the month (proleptic Gregorian).
int64_t monthStartDays(int64_t year, int month)
{
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = monthFloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

MonthCivil monthCivilOf(int64_t ms)
{
    const int64_t z = monthFloorDiv(ms, kMonthDayMs) + 719468;
    const int64_t era = monthFloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month};
}

void monthWiden(std::optional<double> &least, std::optional<double> &greatest, const std::optional<double> &value)
{
    if (!value)
        return;
    least = std::min(*value, least.value_or(*value));
    greatest = std::max(*value, greatest.value_or(*value));
}

struct MonthLevelTally {
    std::string id;
    std::optional<double> least, greatest;
};

/// What the month's logged exercises of one preset give the statistics.
struct MonthPresetTally {
    std::string presetId;
    int64_t entries = 0;
    int64_t sets = 0;
    std::optional<int64_t> earliest;
    std::optional<double> repsLeast, repsGreatest, oneRmLeast, oneRmGreatest;
    /// The unit of the preset's last logged exercise, which the 1RM improvement is shown in.
    std::optional<std::string> unit;
    std::vector<MonthLevelTally> levels;
    /// The levels of the exercises with reps, in order: which came before which is what the progression reads.
    std::vector<std::string> levelOrder;

    MonthLevelTally &level(const std::string &id)
    {
        for (MonthLevelTally &each : levels)
            if (each.id == id)
                return each;
        return levels.emplace_back(MonthLevelTally{id, {}, {}});
    }
};

WorkoutMonthFact monthLine(const MonthPresetTally &tally, std::optional<std::string> level = std::nullopt,
                      std::optional<double> reps = std::nullopt, std::optional<double> oneRm = std::nullopt)
{
    ExerciseSummaryEntry entry;
    entry.presetId = tally.presetId;
    entry.selectedProgressionId = std::move(level);
    entry.completedSets = 0;
    entry.avrgReps = reps;
    entry.avrgOneRm = oneRm;
    entry.weightUnit = tally.unit;
    return {entry, 0, std::nullopt};
}

/// The lines of the extremes of one preset: the least averages ride on its counting line where it has one
/// (leastGiven), the greatest on a line of their own. The levels keep only each one's first and last place in
/// the order, which keeps every "this level before that one" of the month and adds none; a level's own
/// extremes stand right before its first place, where they add no such pair either.
void addMonthExtremes(const MonthPresetTally &tally, std::vector<WorkoutMonthFact> &facts, bool leastGiven)
{
    const auto pair = [&](const std::optional<double> &least, const std::optional<double> &greatest, auto make) {
        if (least)
            facts.push_back(make(*least));
        if (greatest && greatest != least)
            facts.push_back(make(*greatest));
    };
    if (!leastGiven && (tally.repsLeast || tally.oneRmLeast))
        facts.push_back(monthLine(tally, std::nullopt, tally.repsLeast, tally.oneRmLeast));
    const std::optional<double> reps = tally.repsGreatest != tally.repsLeast ? tally.repsGreatest : std::nullopt;
    const std::optional<double> oneRm = tally.oneRmGreatest != tally.oneRmLeast ? tally.oneRmGreatest : std::nullopt;
    if (reps || oneRm)
        facts.push_back(monthLine(tally, std::nullopt, reps, oneRm));
    std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> places;
    for (std::size_t i = 0; i < tally.levelOrder.size(); ++i) {
        auto [found, added] = places.try_emplace(tally.levelOrder[i], i, i);
        found->second.second = i;
    }
    const auto extremesOf = [&](const MonthLevelTally &level) {
        pair(level.least, level.greatest, [&](double v) { return monthLine(tally, level.id, v); });
    };
    for (const MonthLevelTally &level : tally.levels)
        if (!places.count(level.id))
            extremesOf(level); // none of its reps is above 0: it takes no place in the order
    for (std::size_t i = 0; i < tally.levelOrder.size(); ++i) {
        const std::string &id = tally.levelOrder[i];
        const auto [first, last] = places.at(id);
        if (i != first && i != last)
            continue;
        const auto level = std::find_if(tally.levels.begin(), tally.levels.end(),
                                        [&](const MonthLevelTally &each) { return each.id == id; });
        if (i == first)
            extremesOf(*level);
        facts.push_back(monthLine(tally, id, level->greatest));
    }
}

} // namespace

const json::FieldTable<WorkoutMonthFact> WorkoutMonthFact::kFields = {
    json::field("entry", &WorkoutMonthFact::entry), json::field("count", &WorkoutMonthFact::count),
    json::field("finishedAt", &WorkoutMonthFact::finishedAt)};

WorkoutMonthFact WorkoutMonthFact::fromJson(const Json &j)
{
    return json::fromFields<WorkoutMonthFact>(j);
}

Json WorkoutMonthFact::toJson() const
{
    return json::toFields(*this);
}

const json::FieldTable<WorkoutMonthSummary> WorkoutMonthSummary::kFields = {
    json::field("month", &WorkoutMonthSummary::month),
    json::field("monthStart", &WorkoutMonthSummary::monthStart),
    json::field("creatorUid", &WorkoutMonthSummary::creatorUid),
    json::field("scope", &WorkoutMonthSummary::scope),
    json::field("workouts", &WorkoutMonthSummary::workouts),
    json::field("cardioWorkouts", &WorkoutMonthSummary::cardioWorkouts),
    json::field("cardioDistanceKm", &WorkoutMonthSummary::cardioDistanceKm),
    json::field("earliestFinishedAt", &WorkoutMonthSummary::earliestFinishedAt),
    json::field("facts", &WorkoutMonthSummary::facts),
    json::field("firstThreads", &WorkoutMonthSummary::firstThreads)};

WorkoutMonthSummary WorkoutMonthSummary::fromJson(const Json &j)
{
    return json::fromFields<WorkoutMonthSummary>(j);
}

Json WorkoutMonthSummary::toJson() const
{
    return json::toFields(*this);
}

int64_t WorkoutMonthSummary::monthStartOf(int64_t ms)
{
    const MonthCivil civil = monthCivilOf(ms);
    return monthStartDays(civil.year, civil.month) * kMonthDayMs;
}

int64_t WorkoutMonthSummary::nextMonthStart(int64_t ms)
{
    const MonthCivil civil = monthCivilOf(ms);
    return civil.month == 12 ? monthStartDays(civil.year + 1, 1) * kMonthDayMs
                             : monthStartDays(civil.year, civil.month + 1) * kMonthDayMs;
}

std::string WorkoutMonthSummary::monthKeyOf(int64_t ms)
{
    const MonthCivil civil = monthCivilOf(ms);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02d", static_cast<long long>(civil.year), civil.month);
    return text;
}

std::vector<ExerciseSummaryEntry> WorkoutMonthSummary::entriesOf(const WorkoutThread &thread)
{
    if (thread.workout && thread.workout->storedExercises)
        return ExerciseSummaryEntry::ofExercises(*thread.workout->storedExercises);
    return thread.exerciseSummary.value_or(std::vector<ExerciseSummaryEntry>{});
}

WorkoutMonthSummary WorkoutMonthSummary::of(int64_t monthStart, const std::vector<WorkoutThread> &threads)
{
    WorkoutMonthSummary summary;
    summary.month = monthKeyOf(monthStart);
    summary.monthStart = monthStartOf(monthStart);
    int64_t workouts = 0, cardio = 0;
    double distance = 0;
    std::vector<MonthPresetTally> tallies;
    std::unordered_map<std::string, std::size_t> index;
    std::vector<std::size_t> counted; // the presets in the order of their first counted exercise
    std::map<std::string, std::string> firstThreads;
    for (const WorkoutThread &thread : threads) {
        ++workouts;
        if (!summary.creatorUid)
            summary.creatorUid = thread.creatorUid;
        if (thread.workoutType == WorkoutType::CARDIO) {
            ++cardio;
            distance += thread.workout ? thread.workout->distance.value_or(0.0) : 0.0;
        }
        const std::optional<int64_t> finishedAt = thread.workout ? thread.workout->finishedAt : std::nullopt;
        for (const ExerciseSummaryEntry &entry : entriesOf(thread)) {
            if (!entry.presetId)
                continue; // never counted, and no improvement reads it
            auto [found, added] = index.try_emplace(*entry.presetId, tallies.size());
            if (added) {
                tallies.push_back(MonthPresetTally{*entry.presetId});
                firstThreads.emplace(*entry.presetId, thread.id);
            }
            MonthPresetTally &tally = tallies[found->second];
            tally.unit = entry.weightUnit;
            monthWiden(tally.repsLeast, tally.repsGreatest, entry.avrgReps);
            monthWiden(tally.oneRmLeast, tally.oneRmGreatest, entry.avrgOneRm);
            if (entry.selectedProgressionId) {
                MonthLevelTally &level = tally.level(*entry.selectedProgressionId);
                monthWiden(level.least, level.greatest, entry.avrgReps);
                if (entry.avrgReps.value_or(0) > 0)
                    tally.levelOrder.push_back(*entry.selectedProgressionId);
            }
            const int64_t sets = entry.completedSets.value_or(0);
            if (!finishedAt || sets == 0)
                continue;
            if (tally.entries == 0)
                counted.push_back(found->second);
            tally.entries += 1;
            tally.sets += sets;
            tally.earliest = std::min(*finishedAt, tally.earliest.value_or(*finishedAt));
            summary.earliestFinishedAt = std::min(*finishedAt, summary.earliestFinishedAt.value_or(*finishedAt));
        }
    }
    std::vector<WorkoutMonthFact> facts;
    for (std::size_t at : counted) {
        const MonthPresetTally &tally = tallies[at];
        WorkoutMonthFact fact = monthLine(tally, std::nullopt, tally.repsLeast, tally.oneRmLeast);
        fact.entry->completedSets = tally.sets;
        fact.count = tally.entries;
        fact.finishedAt = tally.earliest;
        facts.push_back(std::move(fact));
    }
    for (const MonthPresetTally &tally : tallies)
        addMonthExtremes(tally, facts, tally.entries > 0);
    summary.workouts = workouts;
    summary.cardioWorkouts = cardio;
    summary.cardioDistanceKm = distance;
    summary.facts = std::move(facts);
    summary.firstThreads = std::move(firstThreads);
    return summary;
}

std::vector<WorkoutMonthSummary> WorkoutMonthSummary::ofHistory(const std::vector<WorkoutThread> &threads)
{
    std::map<int64_t, std::vector<WorkoutThread>, std::greater<>> months;
    for (const WorkoutThread &thread : threads)
        months[monthStartOf(thread.createdAt.value_or(0))].push_back(thread);
    std::vector<WorkoutMonthSummary> summaries;
    for (const auto &[start, inMonth] : months)
        summaries.push_back(of(start, inMonth));
    return summaries;
}

} // namespace movara
