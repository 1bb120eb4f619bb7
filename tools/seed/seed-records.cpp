#include "seed-records.h"

#include "models/exercise-summary-entry.model.h"
#include "models/workout-month-summary.model.h"
#include "models/workout-thread.model.h"

#include <cmath>
#include <cstdio>

#include <algorithm>
#include <map>
#include <string>

namespace movara::seed {

using backend::Json;

Json variantOf(const Json &item, int n, const char *nameKey)
{
    Json copy = item;
    const std::string suffix = "-" + std::to_string(n);
    copy["id"] = item.at("id").get<std::string>() + suffix;
    if (item.contains(nameKey) && item[nameKey].is_string())
        copy[nameKey] = item[nameKey].get<std::string>() + " " + std::to_string(n);
    return copy;
}

double seedWeight(int workout, int exercise, int set)
{
    // Quick gains in the first months that slow down over the years, as a lifter's do (at most 30 kg over the
    // first weight), in plates of 2.5 kg, a little less on the later sets of a session.
    const double gained = 30.0 * workout / (workout + 150.0);
    const double start = 20.0 + 10.0 * (exercise % 4);
    return std::max(2.5, start + 2.5 * std::floor(gained / 2.5) - 2.5 * (set / 2));
}

int seedReps(int workout, int exercise, int set)
{
    return 5 + (workout + exercise + set) % 4;
}

namespace {

/// The path of the athlete's entry of one exercise of one workout.
std::string entryId(int workout, const std::string &exerciseId)
{
    return "seed-entry-" + std::to_string(workout) + "-" + exerciseId;
}

std::string workoutId(int workout)
{
    return "seed-workout-" + std::to_string(workout);
}

/// A logged copy of the routine's exercise: every set done, with reps and a weight when the exercise is
/// weighted, or the seconds of its goal when it is held.
Json loggedExercise(const Json &exercise, int workout, int index, LoggedSets counts, int64_t at)
{
    Json logged = exercise;
    const std::string id = exercise.value("id", std::string("exercise"));
    logged["id"] = id + "-w" + std::to_string(workout);
    logged["entryId"] = entryId(workout, id);
    const Json behavior = exercise.value("behavior", Json::object());
    const bool held = behavior.value("useSecondsGoal", false);
    const bool weighted = exercise.value("isWeighted", false);
    const int extra = counts.moreEveryOther && workout % 2 ? 2 : 1;
    const int sets = std::max(1, std::min(counts.most, exercise.value("sets", counts.most) + extra));
    Json setList = Json::array();
    for (int set = 0; set < sets; ++set) {
        Json logged = {{"id", id + "-w" + std::to_string(workout) + "-s" + std::to_string(set)},
                       {"timestamp", at + set * 3 * kMinute}};
        if (held) {
            logged["goal"] = behavior.value("goal", 30);
            logged["reps"] = behavior.value("goal", 30);
        } else {
            logged["reps"] = seedReps(workout, index, set);
            if (weighted) {
                logged["weight"] = seedWeight(workout, index, set);
                logged["weightUnit"] = "kg";
            }
        }
        logged["isSuccess"] = true;
        setList.push_back(logged);
    }
    logged["sets"] = setList;
    return logged;
}

/// The routine's exercises logged, groups with their members; the base exercises of the log in order.
Json loggedExercises(const Json &exercises, int workout, LoggedSets sets, int64_t at, std::vector<Json> &bases)
{
    Json logged = Json::array();
    for (const Json &exercise : exercises) {
        if (exercise.contains("exercises") && exercise["exercises"].is_array()) {
            Json group = exercise;
            group["id"] = exercise.value("id", std::string("group")) + "-w" + std::to_string(workout);
            group["exercises"] = loggedExercises(exercise["exercises"], workout, sets, at, bases);
            // A logged group is where its player stood when the workout ended: back at its first member.
            group["currentPlayerIndex"] = 0;
            logged.push_back(group);
            continue;
        }
        Json base = loggedExercise(exercise, workout, int(bases.size()), sets, at + int64_t(bases.size()) * 8 * kMinute);
        bases.push_back(base);
        logged.push_back(base);
    }
    return logged;
}

/// The summary the App writes on a thread beside its exercises, made by the App's own records.
Json exerciseSummaryOf(const Json &exercises)
{
    Json summary = Json::array();
    for (const ExerciseSummaryEntry &entry : ExerciseSummaryEntry::ofExercises(exercisesFromJsonWorkout(exercises)))
        summary.push_back(entry.toJson());
    return summary;
}

} // namespace

std::vector<backend::DocumentWrite> workoutMonthSummaries(const SeedIds &seed, const std::vector<backend::DocumentWrite> &writes)
{
    const std::string threads = "WorkoutThreads/";
    std::vector<WorkoutThread> history;
    for (const backend::DocumentWrite &write : writes) {
        if (write.path.rfind(threads, 0) == 0 && write.path.find('/', threads.size()) == std::string::npos)
            history.push_back(WorkoutThread::fromJson(write.data));
    }
    std::stable_sort(history.begin(), history.end(), [](const WorkoutThread &a, const WorkoutThread &b) {
        return a.createdAt.value_or(0) > b.createdAt.value_or(0);
    });
    std::vector<backend::DocumentWrite> summaries;
    const std::string user = "Users/" + seed.athlete.uid;
    for (const std::string scope : {std::string(WorkoutMonthSummary::kOwnScope), seed.organization}) {
        for (WorkoutMonthSummary month : WorkoutMonthSummary::ofHistory(history)) {
            month.scope = scope;
            month.creatorUid = seed.athlete.uid;
            summaries.push_back(setDocument(user + "/WorkoutMonths/" + scope + "_" + *month.month, month.toJson()));
        }
        summaries.push_back(setDocument(user + "/WorkoutMonthsCovered/" + scope, {{"scope", scope}, {"uid", seed.athlete.uid}}));
    }
    return summaries;
}

std::vector<backend::DocumentWrite> finishedWorkout(const SeedIds &seed, const Json &routine, int index, int64_t finishedAt,
                                                    LoggedSets sets)
{
    const std::string id = workoutId(index);
    const int64_t startedAt = finishedAt - 55 * kMinute;
    std::vector<Json> bases;
    const Json exercises = loggedExercises(routine.value("exercises", Json::array()), index, sets, startedAt, bases);
    const std::string routineId = routine.value("id", std::string());
    const std::string name = routine.value("name", std::string("Workout"));
    Json workout = {{"id", id},
                    {"name", name},
                    {"routineId", routineId},
                    {"routineName", name},
                    {"startedAt", startedAt},
                    {"finishedAt", finishedAt}};
    if (index % 3 == 0)
        workout["note"] = "Felt strong today, kept the rests short.";
    std::vector<backend::DocumentWrite> writes{
        setDocument("WorkoutThreads/" + id,
                    {{"id", id},
                     {"creatorUid", seed.athlete.uid},
                     {"coachUid", seed.coach.uid},
                     {"organizationId", seed.organization},
                     {"unreadMessages", Json::object()},
                     {"createdAt", finishedAt},
                     {"lastEdit", finishedAt},
                     {"activityType", "finished"},
                     {"workout", workout},
                     {"exerciseSummary", exerciseSummaryOf(exercises)}}),
        setDocument("WorkoutThreads/" + id + "/Exercises/Exercises", {{"exercises", exercises}}),
        setDocument("UserEvents/seed-finished-" + std::to_string(index),
                    {{"type", "workout.finished"},
                     {"uid", seed.athlete.uid},
                     {"date", finishedAt},
                     {"data", {{"workout", {{"id", id}, {"name", name}}}}}}),
    };
    for (Json entry : bases) {
        entry["workoutThreadId"] = id;
        entry["workoutName"] = name;
        entry["workoutFinishedAt"] = finishedAt;
        entry["routineId"] = routineId;
        entry["routineName"] = name;
        entry["createdBy"] = seed.athlete.uid;
        const std::string path = "Users/" + seed.athlete.uid + "/ExerciseEntries/" + entry["entryId"].get<std::string>();
        writes.push_back(setDocument(path, entry));
    }
    return writes;
}

std::vector<backend::DocumentWrite> presetStatuses(const SeedIds &seed, const Json &routines, int workouts,
                                                   int64_t lastFinishedAt, LoggedSets sets, int personalRecords)
{
    // The last workout of each routine holds the best weights, the seed's weights rising with the workouts.
    std::vector<backend::DocumentWrite> writes;
    std::map<std::string, Json> records;
    for (int index = std::max(0, workouts - int(routines.size())); index < workouts; ++index) {
        const Json &routine = routines[size_t(index) % routines.size()];
        std::vector<Json> bases;
        loggedExercises(routine.value("exercises", Json::array()), index, sets, lastFinishedAt, bases);
        for (size_t exercise = 0; exercise < bases.size(); ++exercise) {
            const Json &base = bases[exercise];
            const std::string presetId = base.value("presetId", std::string());
            if (presetId.empty() || !base.value("isWeighted", false))
                continue;
            const Json &top = base["sets"][0];
            const double weight = top.value("weight", 0.0);
            const int reps = top.value("reps", 0);
            const Json record = {{"id", "seed-pr-" + presetId},
                                 {"value", weight},
                                 {"metric", "weightKg"},
                                 {"achievedAt", lastFinishedAt - int64_t(workouts - 1 - index) * kDay},
                                 {"workoutId", "seed-workout-" + std::to_string(index)},
                                 {"entryId", base.value("entryId", std::string())},
                                 {"setId", top.value("id", std::string())},
                                 {"reps", reps},
                                 {"weight", weight},
                                 {"weightUnit", "kg"}};
            records[presetId] = {{"id", presetId},
                                 {"exerciseStatuses", Json::object()},
                                 {"personalRecords",
                                  {{"maxWeight", record},
                                   {"volumeSet", {{"id", "seed-vol-" + presetId},
                                                  {"value", weight * reps},
                                                  {"metric", "volumeKg"},
                                                  {"achievedAt", record["achievedAt"]},
                                                  {"workoutId", record["workoutId"]}}}}},
                                 {"lastComputedKind", "full"},
                                 {"latestPrAchievedAt", record["achievedAt"]}};
        }
    }
    // Further records, an exercise after another: the best e1RM of each rep range, then the most reps at each
    // weight, older bests that the same exercise keeps beside its newest.
    int count = 2 * int(records.size());
    static const char *const kRepRanges[] = {"1", "2-3", "4-7", "8-12", "12+"};
    for (int step = 0; count < personalRecords && !records.empty(); ++step) {
        for (auto &[presetId, status] : records) {
            if (count >= personalRecords)
                break;
            Json &kinds = status["personalRecords"];
            const Json &best = kinds["maxWeight"];
            Json record = best;
            record["id"] = "seed-pr-" + presetId + "-" + std::to_string(step);
            record["achievedAt"] = best.value("achievedAt", int64_t(0)) - int64_t(step) * 7 * kDay;
            // Reps at weights from 2.5 kg up, each weight's bucket of its own.
            const double weight = step < 5 ? std::max(2.5, best.value("weight", 0.0) - 2.5 * step) : 2.5 * (step - 4);
            record["weight"] = weight;
            if (step < 5) {
                record["metric"] = "oneRmKg";
                record["value"] = weight * (1 + best.value("reps", 0) / 30.0);
                kinds["e1RmByRepRange"][kRepRanges[step]] = record;
            } else {
                record["metric"] = "reps";
                record["value"] = best.value("reps", 0) + (step - 4);
                char bucket[32];
                std::snprintf(bucket, sizeof bucket, "%.1f|side:bilateral", weight);
                kinds["repsAtWeight"][bucket] = record;
            }
            ++count;
        }
    }
    for (const auto &[presetId, status] : records)
        writes.push_back(setDocument("Users/" + seed.athlete.uid + "/PresetStatuses/" + presetId, status));
    return writes;
}

} // namespace movara::seed
