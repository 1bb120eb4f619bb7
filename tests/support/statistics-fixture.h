#pragma once

// A statistics state over a history in memory: threads of fixed workouts, presets that a cache holds or
// fetches, and loads that a test settles when it chooses, on a fixed clock.

#include "blocs/preset-cache.interface.h"
#include "components/pages/statistics-page/exercise-entries.state.h"
#include "models/content/routine-workout/exercises/exercise-status/preset-status-group.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QPromise>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara::test_support {

constexpr int64_t kStatisticsDayMs = 86'400'000;
/// 2024-06-01T12:00:00Z.
constexpr int64_t kStatisticsNow = 1717243200000;

/// Presets that the cache holds, those it fetches on demand and those whose fetch a test settles.
class StatisticsPresetCache : public PresetCache {
public:
    std::map<std::string, std::shared_ptr<ExercisePreset>> cached;
    std::map<std::string, std::shared_ptr<ExercisePreset>> stored;
    std::map<std::string, std::shared_ptr<QPromise<std::shared_ptr<ExercisePreset>>>> pending;
    /// Ids whose fetch waits for the test.
    std::set<std::string> held;
    std::vector<std::string> fetched;
    /// The ids of each getPresets, as asked.
    std::vector<std::vector<std::string>> askedTogether;

    QFuture<std::shared_ptr<ExercisePreset>> getPreset(const std::string &id) override
    {
        if (auto preset = getCachedPreset(id))
            return QtFuture::makeReadyFuture(preset);
        fetched.push_back(id);
        if (held.count(id)) {
            auto promise = std::make_shared<QPromise<std::shared_ptr<ExercisePreset>>>();
            promise->start();
            pending[id] = promise;
            return promise->future();
        }
        const auto found = stored.find(id);
        std::shared_ptr<ExercisePreset> preset = found == stored.end() ? nullptr : found->second;
        if (preset)
            cached[id] = preset;
        return QtFuture::makeReadyFuture(preset);
    }
    std::vector<QFuture<std::shared_ptr<ExercisePreset>>> getPresets(const std::vector<std::string> &ids) override
    {
        askedTogether.push_back(ids);
        return PresetCache::getPresets(ids);
    }
    std::shared_ptr<ExercisePreset> getCachedPreset(const std::string &id) const override
    {
        const auto found = cached.find(id);
        return found == cached.end() ? nullptr : found->second;
    }
    /// Lets a held fetch arrive with the stored preset (or none).
    void release(const std::string &id)
    {
        const auto found = stored.find(id);
        std::shared_ptr<ExercisePreset> preset = found == stored.end() ? nullptr : found->second;
        if (preset)
            cached[id] = preset;
        pending.at(id)->addResult(preset);
        pending.at(id)->finish();
        pending.erase(id);
    }
};

/// One range read of the history: its bounds and, while held, the promise that settles it.
struct StatisticsRangeRead {
    int64_t upper;
    int64_t lower;
    std::shared_ptr<QPromise<std::vector<WorkoutThread>>> promise;
};

/// The statistics state of the user "me" over threads in memory.
class StatisticsStateFixture {
public:
    test::EnglishRecordTexts texts;
    StatisticsPresetCache presets;
    int64_t now = kStatisticsNow;
    std::vector<WorkoutThread> history;
    std::vector<StatisticsRangeRead> rangeReads;
    /// Range reads wait for the test while set.
    bool holdRangeReads = false;
    /// The next range read fails with this text.
    std::optional<std::string> failRangeRead;
    int recentLoads = 0;
    /// The reads of the recent workouts wait for the test while set; each waits in `heldRecentLoads`.
    bool holdRecentLoads = false;
    std::vector<std::shared_ptr<QPromise<std::vector<WorkoutThread>>>> heldRecentLoads;
    /// The reads of workouts' exercises wait for the test while set, each with the threads it was given.
    bool holdExerciseReads = false;
    std::vector<std::pair<std::vector<WorkoutThread>, std::shared_ptr<QPromise<std::vector<WorkoutThread>>>>>
        heldExerciseReads;
    std::optional<std::string> signedIn = std::string("me");

    statistics::ExerciseEntriesState::Services services()
    {
        statistics::ExerciseEntriesState::Services s;
        s.signedInUid = [this] { return signedIn; };
        s.isCoachingPlatform = true;
        s.nowMs = [this] { return now; };
        s.presets = &presets;
        s.fetchExercisesForWorkouts = [this](const std::vector<WorkoutThread> &threads) {
            if (!holdExerciseReads)
                return QtFuture::makeReadyFuture(threads);
            heldExerciseReads.emplace_back(threads, std::make_shared<QPromise<std::vector<WorkoutThread>>>());
            heldExerciseReads.back().second->start();
            return heldExerciseReads.back().second->future();
        };
        s.fetchWorkoutThreadFromTo = [this](const std::string &, int64_t upper, int64_t lower) {
            StatisticsRangeRead read{upper, lower, nullptr};
            if (failRangeRead) {
                const std::string why = *std::exchange(failRangeRead, std::nullopt);
                rangeReads.push_back(read);
                return QtFuture::makeExceptionalFuture<std::vector<WorkoutThread>>(
                    std::make_exception_ptr(std::runtime_error(why)));
            }
            if (holdRangeReads) {
                read.promise = std::make_shared<QPromise<std::vector<WorkoutThread>>>();
                read.promise->start();
                rangeReads.push_back(read);
                return read.promise->future();
            }
            rangeReads.push_back(read);
            return QtFuture::makeReadyFuture(threadsBetween(upper, lower));
        };
        s.fetchWorkoutThreadsBefore = [this](const std::string &, int64_t before, int64_t limit) {
            ++recentLoads;
            std::vector<WorkoutThread> found;
            for (const WorkoutThread &thread : newestFirst()) {
                if (*thread.createdAt < before && int64_t(found.size()) < limit)
                    found.push_back(thread);
            }
            if (!holdRecentLoads)
                return QtFuture::makeReadyFuture(found);
            heldRecentLoads.push_back(std::make_shared<QPromise<std::vector<WorkoutThread>>>());
            heldRecentLoads.back()->start();
            return heldRecentLoads.back()->future();
        };
        s.fetchRecentPresetStatuses = [](const std::string &) {
            return QtFuture::makeReadyFuture(std::vector<PresetStatusGroup>());
        };
        s.fetchExerciseEntriesWithVideo = [](const std::string &, const std::optional<DocumentSnapshot> &) {
            return QtFuture::makeReadyFuture(firestore::ExerciseEntriesQueryResult());
        };
        return s;
    }

    std::unique_ptr<statistics::ExerciseEntriesState> makeState(std::optional<std::string> uid = std::nullopt)
    {
        return std::make_unique<statistics::ExerciseEntriesState>(services(), std::move(uid));
    }

    /// Settles a held range read with the history's threads in its bounds.
    void releaseRangeRead(std::size_t index)
    {
        StatisticsRangeRead &read = rangeReads.at(index);
        read.promise->addResult(threadsBetween(read.upper, read.lower));
        read.promise->finish();
        drainEvents();
    }

    std::vector<WorkoutThread> threadsBetween(int64_t upper, int64_t lower) const
    {
        std::vector<WorkoutThread> found;
        for (const WorkoutThread &thread : newestFirst()) {
            if (*thread.createdAt <= upper && *thread.createdAt >= lower)
                found.push_back(thread);
        }
        return found;
    }

    std::vector<WorkoutThread> newestFirst() const
    {
        std::vector<WorkoutThread> sorted = history;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const WorkoutThread &a, const WorkoutThread &b) { return *a.createdAt > *b.createdAt; });
        return sorted;
    }

    /// A workout of the user that finished at the time, with the exercises.
    void addWorkout(const std::string &id, int64_t finishedAt, std::vector<BaseExerciseWorkout> exercises,
                    const std::string &creator = "me")
    {
        WorkoutThread thread;
        thread.id = id;
        thread.creatorUid = creator;
        thread.createdAt = finishedAt;
        Workout workout = Workout::fromJson({{"id", id}, {"name", "Workout " + id}});
        workout.finishedAt = finishedAt;
        ExerciseWorkoutList list;
        for (BaseExerciseWorkout &exercise : exercises)
            list.push_back(ValuePtr<ExerciseWorkout>(std::move(exercise)));
        workout.storedExercises = std::move(list);
        thread.workout = std::move(workout);
        history.push_back(std::move(thread));
    }

    static std::shared_ptr<ExercisePreset> preset(const std::string &id, std::vector<std::string> primary = {},
                                                  std::vector<std::string> primaryStretched = {})
    {
        auto made = std::make_shared<ExercisePreset>(
            ExercisePreset::fromJson({{"id", id}, {"name", "Preset " + id}}));
        made->muscleGroups = std::move(primary);
        made->primaryStretchedMuscleGroups = std::move(primaryStretched);
        return made;
    }
};

/// A logged exercise of a preset with completed sets of the reps (and weight), in kilograms.
inline BaseExerciseWorkout statisticsEntry(const std::string &id, const std::string &presetId, int completedSets,
                                           double reps = 10, std::optional<double> weight = std::nullopt)
{
    BaseExerciseWorkout entry;
    entry.id = id;
    entry.name = "Exercise " + presetId;
    entry.presetId = presetId;
    entry.sets.clear();
    for (int i = 0; i < completedSets; ++i) {
        ExerciseSet set;
        set.reps = reps;
        set.weight = weight;
        set.weightUnit = weight ? std::optional<std::string>("kg") : std::nullopt;
        set.timestamp = kStatisticsNow;
        entry.sets.push_back(set);
    }
    return entry;
}

/// What the store answers for the entries finished in a span: those finished after `after` up to and with
/// `until`, oldest first, and none without a finish time.
inline std::vector<BaseExerciseWorkout> entriesFinishedIn(const std::vector<BaseExerciseWorkout> &entries,
                                                          std::optional<int64_t> after, std::optional<int64_t> until)
{
    std::vector<BaseExerciseWorkout> found;
    for (const BaseExerciseWorkout &entry : entries) {
        if (entry.workoutFinishedAt && (!after || *entry.workoutFinishedAt > *after) &&
            (!until || *entry.workoutFinishedAt <= *until))
            found.push_back(entry);
    }
    std::stable_sort(found.begin(), found.end(), [](const BaseExerciseWorkout &a, const BaseExerciseWorkout &b) {
        return *a.workoutFinishedAt < *b.workoutFinishedAt;
    });
    return found;
}

} // namespace movara::test_support
