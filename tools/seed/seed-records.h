#pragma once

#include "backend/documents/document-store.h"
#include "backend/json.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace movara::seed {

inline constexpr int64_t kMinute = 60 * 1000;
inline constexpr int64_t kHour = 60 * kMinute;
inline constexpr int64_t kDay = 24 * kHour;

/// A document write that replaces what is at `path`.
inline backend::DocumentWrite setDocument(std::string path, backend::Json data)
{
    return {backend::DocumentWrite::Kind::set, std::move(path), std::move(data), false};
}

/// An account of the seed and the name its user document carries.
struct SeedAccount {
    std::string uid;
    std::string email;
    std::string name;
    backend::Json toJson() const { return {{"uid", uid}, {"email", email}, {"name", name}}; }
};

/// The seed's ids and accounts, as the manifest carries them.
struct SeedIds {
    SeedAccount athlete, coach, admin, partner;
    std::string organization = "seed-gym";
    backend::Json ids = backend::Json::object();
    /// The texts of the seed's records, which pages show as the users wrote them, in whatever language.
    std::set<std::string> texts;
};

/// How many sets each exercise of a workout logs: the routine's sets and one more (two on every other workout
/// when `moreEveryOther`), at most `most`.
struct LoggedSets {
    int most = 3;
    bool moreEveryOther = false;
};

/// A catalogue item's copy under the n-th derived id and name, for content beyond the catalogue's own.
backend::Json variantOf(const backend::Json &item, int n, const char *nameKey);

/// One finished workout of the athlete: its thread, its exercises, an entry per exercise and the
/// organisation's event, in the shapes the App writes when a workout is finished: the exercises in their own
/// document, the thread's carrying none.
std::vector<backend::DocumentWrite> finishedWorkout(const SeedIds &seed, const backend::Json &routine, int index,
                                                    int64_t finishedAt, LoggedSets sets);

/// The month summaries the App keeps of the athlete's workouts among the writes, in the athlete's own scope and in
/// the organisation's, with the marks that they cover the whole history.
std::vector<backend::DocumentWrite> workoutMonthSummaries(const SeedIds &seed, const std::vector<backend::DocumentWrite> &writes);

/// The athlete's personal records and the status of each exercise that the workouts logged: the best weight and
/// the best set's volume of each weighted exercise, and more kinds of record (e1RM by rep range, reps at a weight)
/// until there are `personalRecords` in all.
std::vector<backend::DocumentWrite> presetStatuses(const SeedIds &seed, const backend::Json &routines, int workouts,
                                                   int64_t lastFinishedAt, LoggedSets sets, int personalRecords = 0);

/// The weight and reps of set `set` of exercise `exercise` in workout `workout`: rising slowly, so that the
/// statistics have a trend and the last workouts hold records.
double seedWeight(int workout, int exercise, int set);
int seedReps(int workout, int exercise, int set);

} // namespace movara::seed
