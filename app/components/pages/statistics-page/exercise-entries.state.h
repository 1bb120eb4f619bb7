#pragma once

#include "api/firestore/content.h"
#include "components/pages/statistics-page/anatomy-volume-source.h"
#include "models/exercise-summary-entry.model.h"
#include "models/workout-month-summary.model.h"
#include "models/workout-thread.model.h"
#include "utils/latest-value.h"

#include <QFuture>
#include <QPromise>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace movara {

class BaseExerciseWorkout;
class PresetCache;
class PresetStatusGroup;

namespace statistics {

using EntryPtr = std::shared_ptr<BaseExerciseWorkout>;
using Entries = std::vector<EntryPtr>;

/// Which of the four kinds of counted sets the statistics show.
enum class TrainedStretchedFilter { ALL, TRAINED, STRETCHED };

/// A map from text to a count that keeps the order in which its keys first came.
class OrderedCounts {
public:
    void add(const std::string &key, int64_t amount);
    /// 0 for a key it does not hold.
    int64_t value(const std::string &key) const;
    bool contains(const std::string &key) const { return m_index.count(key) > 0; }
    const std::vector<std::pair<std::string, int64_t>> &pairs() const { return m_pairs; }
    std::size_t size() const { return m_pairs.size(); }
    bool empty() const { return m_pairs.empty(); }
    void clear();

private:
    std::vector<std::pair<std::string, int64_t>> m_pairs;
    std::unordered_map<std::string, std::size_t> m_index;
};

/// Preset ids in the order they were first added, each once.
class OrderedIds {
public:
    void add(const std::string &id);
    const std::vector<std::string> &ids() const { return m_ids; }

private:
    std::vector<std::string> m_ids;
    std::set<std::string> m_seen;
};

/// The details of one muscle group in the time frame: the completed sets of the entries that list it in
/// each kind, and the presets of those entries.
struct HeatMapMuscleGroupData {
    std::string muscleGroup;
    int64_t primarySets = 0;
    int64_t secondarySets = 0;
    int64_t primaryStretchedSets = 0;
    int64_t secondaryStretchedSets = 0;
    OrderedIds primaryPresetIds;
    OrderedIds secondaryPresetIds;
    OrderedIds primaryStretchedPresetIds;
    OrderedIds secondaryStretchedPresetIds;
};

/// One logged exercise as the counts and the improvements read it: from the entry when its workout's exercises
/// were read, else from the summary its thread carries.
struct EntryFacts {
    ExerciseSummaryEntry summary;
    std::optional<int64_t> workoutFinishedAt;
    /// The entry itself when it was read; it stands in for a preset that the cache lacks.
    EntryPtr entry;
    /// How many logged exercises it counts: a month's summary counts a preset's exercises in one fact, and
    /// carries the least and greatest averages in facts that count none.
    int64_t count = 1;

    static EntryFacts of(const EntryPtr &entry);
};
using Facts = std::vector<EntryFacts>;

/// What the statistics tab knows of one user's training in the chosen time frame: the workouts back to the
/// frame's start, their exercises, the completed sets per muscle group in four kinds and per preset, the
/// entries with recordings and the latest preset statuses. It notifies `changed` where its views rebuild.
class ExerciseEntriesState : public QObject, public AnatomyVolumeSource {
    Q_OBJECT
public:
    struct Services {
        /// The signed-in user; none while nobody is signed in.
        std::function<std::optional<std::string>()> signedInUid;
        bool isCoachingPlatform = false;
        /// Epoch milliseconds.
        std::function<int64_t()> nowMs;
        PresetCache *presets = nullptr;
        /// The shared workout history of the signed-in user: the threads created at or after the time.
        std::function<QFuture<std::vector<WorkoutThread>>(int64_t from)> sharedHistoryUntil;
        /// The threads with their exercises loaded.
        std::function<QFuture<std::vector<WorkoutThread>>(const std::vector<WorkoutThread> &)> fetchExercisesForWorkouts;
        /// The user's threads created between the bounds, both included, newest first.
        std::function<QFuture<std::vector<WorkoutThread>>(const std::string &uid, int64_t upper, int64_t lower)>
            fetchWorkoutThreadFromTo;
        /// At most limit threads of the user created before the time, newest first.
        std::function<QFuture<std::vector<WorkoutThread>>(const std::string &uid, int64_t before, int64_t limit)>
            fetchWorkoutThreadsBefore;
        std::function<QFuture<std::vector<PresetStatusGroup>>(const std::string &uid)> fetchRecentPresetStatuses;
        /// Puts a group into the user's statuses of the exercise status cache.
        std::function<void(const std::string &uid, const PresetStatusGroup &group)> storePresetStatus;
        std::function<QFuture<firestore::ExerciseEntriesQueryResult>(const std::string &uid,
                                                                     const std::optional<DocumentSnapshot> &cursor)>
            fetchExerciseEntriesWithVideo;
        /// The user's month summaries from the month starting at the time on, newest first; none when they do
        /// not cover the whole history yet. Unset: the long frames read their workouts.
        std::function<QFuture<std::optional<std::vector<WorkoutMonthSummary>>>(const std::string &uid, int64_t monthStart)>
            fetchWorkoutMonths;
        /// Keeps the summaries of the user's whole history, newest first, which then cover it.
        std::function<QFuture<void>(const std::string &uid, const std::vector<WorkoutMonthSummary> &months)>
            storeWorkoutMonths;
        /// The threads of the ids that exist.
        std::function<QFuture<std::vector<WorkoutThread>>(const std::vector<std::string> &ids)> fetchWorkoutThreadsById;
    };

    static constexpr int64_t kRecentWorkoutsPage = 15;
    /// The frames of at least this many days count whole months from their summaries.
    static constexpr int kMonthsFromDays = 365;
    static constexpr int kDefaultTimeFrameIndex = 1;

    /// A state of the signed-in user (no uid) or of the given user. It loads nothing until `init`.
    ExerciseEntriesState(Services services, std::optional<std::string> uid = std::nullopt, QObject *parent = nullptr);
    ~ExerciseEntriesState() override;

    /// Loads the recent workouts, then starts the entries, the recordings and the statuses, unawaited; a given
    /// user's state (a client's page) leaves out the recent workouts.
    void init();

    // The library routines over a list of entries; each text needs two different values.
    static std::optional<QString> calculateRepsImprovements(const Entries &entries, const std::string &presetId,
                                                            const std::optional<std::string> &progressionId,
                                                            const PresetCache *presets);
    static std::optional<QString> calculateOneRmImprovements(const Entries &entries, const std::string &presetId);
    static std::optional<QString> calculateProgressionImprovements(const Entries &entries, const std::string &presetId,
                                                                   const PresetCache *presets);
    /// The list with the specific names of each general name it holds, added once each.
    static std::vector<std::string> correctMuscleGroupValues(const std::vector<std::string> &groups);

    /// The same over the facts of the entries, in order.
    static std::optional<QString> repsImprovements(const Facts &facts, const std::string &presetId,
                                                   const std::optional<std::string> &progressionId,
                                                   const PresetCache *presets);
    static std::optional<QString> oneRmImprovements(const Facts &facts, const std::string &presetId);
    static std::optional<QString> progressionImprovements(const Facts &facts, const std::string &presetId,
                                                          const PresetCache *presets);

    const std::optional<std::string> &uid() const { return m_uid; }
    /// The viewed user, else the signed-in one.
    std::optional<std::string> user() const;
    /// The entries read in full: those of workouts whose thread carries no summary, and those of the workout
    /// where each preset comes first, in order. Every entry of the frame is among the facts.
    const std::optional<Entries> &entries() const { return m_entries; }
    /// Every logged exercise of the loaded frame's workouts, in order.
    const Facts &facts() const { return m_facts; }
    QStringList timeFrameLabels() const;
    static const std::vector<int> &timeFrameDays();
    int selectedTimeFrameIndex() const { return m_selectedTimeFrameIndex; }
    std::optional<int64_t> totalSets() const { return m_totalSets; }
    std::optional<int64_t> exerciseCount() const { return m_exerciseCount; }
    std::optional<int64_t> workoutCount() const { return m_workoutCount; }
    /// The cardio workouts of the frame, which log no exercises: how many, and their distance in kilometres.
    struct CardioTotals {
        int64_t workouts = 0;
        double distanceKm = 0;
    };
    const CardioTotals &cardioTotals() const { return m_cardioTotals; }
    const anatomy::MuscleGroupVolume &primaryMuscleGroupSets() const override { return m_primary; }
    const anatomy::MuscleGroupVolume &secondaryMuscleGroupSets() const override { return m_secondary; }
    const anatomy::MuscleGroupVolume &primaryStretchedMuscleGroupSets() const override { return m_primaryStretched; }
    const anatomy::MuscleGroupVolume &secondaryStretchedMuscleGroupSets() const override { return m_secondaryStretched; }
    std::optional<std::string> selectedMuscleGroup() const override;
    const std::optional<HeatMapMuscleGroupData> &selectedMuscleGroupData() const { return m_selectedMuscleGroup; }
    const OrderedCounts &presetEntryCounts() const { return m_presetEntryCounts; }
    const OrderedCounts &presetSetCounts() const { return m_presetSetCounts; }
    std::optional<bool> isLoadingFlag() const { return m_isLoading; }
    bool isLoading() const { return m_isLoading.value_or(false); }
    /// Why the last load of the entries failed; empty after one that succeeded.
    const QString &loadError() const { return m_loadError; }
    TrainedStretchedFilter trainedStretchedFilter() const { return m_filter; }
    const Entries &videoEntries() const { return m_videoEntries; }
    std::optional<int64_t> loadedFrom() const { return m_loadedFrom; }
    std::vector<WorkoutThread> workoutThreads() const;
    LatestValue<std::vector<WorkoutThread>> &workoutThreadsSubject() { return m_workoutThreadsSubject; }

    /// The selected frame's label; none for "All".
    std::optional<QString> selectedTimeFrameDescription() const;
    /// "in the last 1 Month"; empty for "All".
    QString selectedTimeFrameText() const;

    /// Loads the frame's workouts and their exercises, then counts again. A run that a newer one has
    /// replaced changes nothing when it finishes; a failed run ends loading and keeps the counts.
    QFuture<void> fetchEntries(bool doNotNotify = false);
    QFuture<std::vector<WorkoutThread>> fetchWorkoutThreadUntilTimestamp(int64_t from);
    /// True when nothing more came, or nobody is signed in.
    QFuture<bool> loadRecentWorkouts();
    QFuture<void> fetchRecentPresetStatuses();
    /// True when the page was empty, or nobody is signed in.
    QFuture<bool> fetchExerciseEntriesWithVideos();
    void updateEntry(const BaseExerciseWorkout &entry);
    /// Gives the held entry's set its uploaded recording: the upload removes the local copy that the entry
    /// fetched before it named, and a set naming a local file that is gone is not shown in the library.
    void applyUploadedAttachment(const std::string &entryId, const std::string &setId, const Json &attachment,
                                 const std::optional<Json> &poseEstimation);
    /// Forgets the loaded history and loads it anew from the recent workouts.
    QFuture<void> refresh();
    /// Blanks the counts and the selection; the loaded history stays. Does not notify.
    void reset();

    void calculateData();
    void selectMuscleGroup(const std::optional<std::string> &name);
    void setSelectedTimeFrameIndex(int index);
    void setTrainedStretchedFilter(TrainedStretchedFilter filter);

    std::optional<QString> myCalculateRepsImprovements(const std::string &presetId,
                                                       const std::optional<std::string> &progressionId = std::nullopt) const;
    std::optional<QString> myCalculateOneRmImprovements(const std::string &presetId) const;
    std::optional<QString> myCalculateProgressionImprovements(const std::string &presetId) const;

    const PresetCache *presets() const { return m_services.presets; }
    int64_t nowMs() const { return m_services.nowMs(); }
    /// The frame's lower bound in epoch milliseconds; 0 for "All".
    int64_t timeFrameBound(int index) const;

signals:
    void changed();

private:
    void notify() { emit changed(); }
    /// One run of fetchEntries.
    struct Load {
        uint64_t run;
        std::string uid;
        int64_t from;
        std::shared_ptr<QPromise<void>> promise;
        std::function<void(const std::exception &)> fail;
    };
    /// Counts the frame from its workouts; with summarize, the whole history's, it keeps their month summaries.
    void loadFromThreads(const Load &load, bool summarize);
    /// Counts the frame from the summaries of its whole months and the workouts before the first of them.
    void loadFromMonths(const Load &load, const std::vector<WorkoutMonthSummary> &months, int64_t firstWhole);
    static int64_t firstWholeMonth(int64_t from);
    /// The summaries of the months from firstWhole on; all of them are read once and held.
    QFuture<std::optional<std::vector<WorkoutMonthSummary>>> monthsFrom(const std::string &uid, int64_t firstWhole);
    /// The threads from the time to firstWhole; the whole month the time is in is read once and held.
    QFuture<std::vector<WorkoutThread>> threadsOfStartMonth(const std::string &uid, int64_t from, int64_t firstWhole);
    /// The threads of the ids, held or read once.
    QFuture<std::vector<WorkoutThread>> namedThreads(const std::vector<std::string> &ids);
    /// The workouts where the months' presets come first, newest first, each preset added to seen.
    static std::vector<std::string> firstThreadIds(const std::vector<WorkoutMonthSummary> &months, std::set<std::string> &seen);
    /// Reads what the year and "All" count ahead, once the tab stands.
    void prefetchLongFrames();
    /// The threads whose exercises are read: those without a summary and those where a preset of the summary
    /// comes first, which it adds to seen.
    static std::vector<WorkoutThread> threadsToRead(const std::vector<WorkoutThread> &threads, std::set<std::string> &seen);
    void setFrameTotals(const std::vector<WorkoutThread> &threads, const std::vector<WorkoutMonthSummary> &months);
    void summarizeHistory(const std::string &uid, const std::vector<WorkoutThread> &threads,
                          const std::vector<WorkoutThread> &withExercises);
    /// Fetches the presets of the facts, then counts and ends the run.
    void fetchPresetsOf(const std::vector<WorkoutThread> &threads);
    void countLoaded(const Load &load);
    void storeThreads(const std::vector<WorkoutThread> &threads);
    void publishThreads();
    /// The facts counted under the selected frame, in order.
    std::vector<const EntryFacts *> candidates() const;
    /// The facts of the months, newest first, then those of the frame's threads, from the exercises read, else
    /// from their summaries; the exercises read become the entries.
    void storeEntries(const std::vector<WorkoutMonthSummary> &months, const std::vector<WorkoutThread> &frame,
                      std::vector<WorkoutThread> loaded);
    /// The preset's first entry held, which stands in for a preset the cache lacks; none when none is held.
    const ExercisePreset *standInFor(const EntryFacts &facts) const;

    Services m_services;
    std::optional<std::string> m_uid;
    std::optional<Entries> m_entries;
    Facts m_facts;
    std::unordered_map<std::string, EntryPtr> m_firstEntries;
    int m_selectedTimeFrameIndex = kDefaultTimeFrameIndex;
    std::optional<int64_t> m_totalSets;
    std::optional<int64_t> m_exerciseCount;
    std::optional<int64_t> m_workoutCount;
    CardioTotals m_cardioTotals;
    anatomy::MuscleGroupVolume m_primary;
    anatomy::MuscleGroupVolume m_secondary;
    anatomy::MuscleGroupVolume m_primaryStretched;
    anatomy::MuscleGroupVolume m_secondaryStretched;
    OrderedCounts m_presetEntryCounts;
    OrderedCounts m_presetSetCounts;
    std::optional<HeatMapMuscleGroupData> m_selectedMuscleGroup;
    std::optional<bool> m_isLoading;
    QString m_loadError;
    TrainedStretchedFilter m_filter = TrainedStretchedFilter::ALL;
    Entries m_videoEntries;
    std::optional<int64_t> m_loadedFrom;
    std::vector<std::pair<std::string, WorkoutThread>> m_workoutThreads;
    std::unordered_map<std::string, std::size_t> m_threadIndex;
    LatestValue<std::vector<WorkoutThread>> m_workoutThreadsSubject;
    std::optional<DocumentSnapshot> m_videoCursor;
    std::optional<std::vector<WorkoutMonthSummary>> m_months;
    std::map<int64_t, std::vector<WorkoutThread>> m_startMonths;
    std::unordered_map<std::string, WorkoutThread> m_namedThreads;
    /// Counts the runs of fetchEntries: only the newest one may store what it loaded.
    uint64_t m_fetchRun = 0;
};

} // namespace statistics
} // namespace movara
