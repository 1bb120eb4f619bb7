#pragma once

#include "models/content/routine-workout/exercises/exercise-status/preset-status-group.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace movara {

class BaseExerciseWorkout;
class ExercisePreset;
class ExerciseSet;
class PresetCache;

namespace statistics {

/// How the sets of one entry become chart points.
enum class SetFilterOptions { ALL_SETS, FIRST_SET, BEST_SETS, AVRG, TOTAL };
/// What a value axis of the chart shows; the primary metric also decides which sets are drawn.
enum class AxisMetric { REPS, ONE_RM, WEIGHT, DISTANCE, PROGRESSION_INDEX };

/// One point of the chart: a set, or the mean or sum of an entry's sets.
struct ExerciseSetChartDataPoint {
    double reps = 0;
    std::optional<double> weight;
    std::optional<double> oneRm;
    /// Epoch milliseconds.
    int64_t timestamp = 0;
    /// The set behind the point; none for means and sums, whose values are in the display unit already.
    std::shared_ptr<const ExerciseSet> set;
    std::optional<int> progressionIndex;
    std::shared_ptr<BaseExerciseWorkout> entry;
    std::optional<std::string> progressionName;
};

/// Completed sets of one progression.
struct ProgressionDistributionPoint {
    std::string name;
    int64_t count = 0;
};

/// An insertion-ordered set of texts.
class OrderedKeys {
public:
    /// False when it held the key already.
    bool add(const std::string &key);
    bool remove(const std::string &key);
    bool contains(const std::string &key) const { return m_seen.count(key) > 0; }
    const std::vector<std::string> &keys() const { return m_keys; }
    std::size_t size() const { return m_keys.size(); }

private:
    std::vector<std::string> m_keys;
    std::set<std::string> m_seen;
};

/// The statistics of one exercise preset for the page that shows them: the preset's finished entries of the
/// widest time frame chosen yet, the user's view settings (time frame, progressions, aggregation, chart metrics,
/// tapped point) and what follows from them. An account's years of entries are read only as far back as a time
/// frame reaches: a wider frame reads the older ones when it is chosen. A failed load ends loading with its
/// error, and a retry loads again.
class BaseExerciseStatisticsState : public QObject {
    Q_OBJECT
public:
    using EntryPtr = std::shared_ptr<BaseExerciseWorkout>;

    /// Finish times in epoch milliseconds: after `after` (none: from the first entry) up to and with `until`
    /// (none: to the newest).
    struct FinishedSpan {
        std::optional<int64_t> after;
        std::optional<int64_t> until;
    };

    struct Services {
        std::function<std::optional<std::string>()> signedInUid;
        /// Epoch milliseconds.
        std::function<int64_t()> nowMs;
        PresetCache *presets = nullptr;
        /// The preset's entries finished in the span, oldest first.
        std::function<QFuture<std::vector<BaseExerciseWorkout>>(const std::string &uid, const std::string &presetId,
                                                                const FinishedSpan &span)>
            fetchExerciseEntriesForPresetIdFinishedIn;
        std::function<QFuture<std::optional<PresetStatusGroup>>(const std::string &presetId, const std::string &uid)>
            getPresetStatus;
    };

    static constexpr int kDefaultTimeFrameIndex = 3;

    /// Starts loading at once; the preset is loaded only when none is given.
    BaseExerciseStatisticsState(Services services, std::shared_ptr<const ExercisePreset> preset, std::string presetId,
                                std::optional<std::string> userId, QObject *parent = nullptr);
    ~BaseExerciseStatisticsState() override;

    const std::string &presetId() const { return m_presetId; }
    const std::optional<std::string> &userId() const { return m_userId; }
    const std::shared_ptr<const ExercisePreset> &preset() const { return m_preset; }
    /// The entries read so far, oldest first: those finished in the widest time frame chosen yet.
    const std::optional<std::vector<EntryPtr>> &entries() const { return m_entries; }
    const std::vector<EntryPtr> &filteredEntries() const { return m_filteredEntries; }
    /// The progression keys met in the sets of the entries read so far.
    const OrderedKeys &progressionIds() const { return m_progressionIds; }
    const std::vector<std::pair<std::string, int64_t>> &presetDistribution() const { return m_presetDistribution; }
    const std::optional<PresetStatusGroup> &presetStatusGroup() const { return m_presetStatusGroup; }
    bool isLoading() const { return m_isLoading; }
    /// Why the last load failed; empty when it did not.
    const QString &loadError() const { return m_loadError; }
    const std::optional<OrderedKeys> &selectedProgressionIds() const { return m_selectedProgressionIds; }
    SetFilterOptions selectedFilterOption() const { return m_selectedFilterOption; }
    AxisMetric primaryAxisMetric() const { return m_primaryAxisMetric; }
    AxisMetric secondaryAxisMetric() const { return m_secondaryAxisMetric; }
    static QStringList timeFrames();
    static const std::vector<int> &timeFrameDays();
    int selectedTimeFrameIndex() const { return m_selectedTimeFrameIndex; }
    const std::optional<ExerciseSetChartDataPoint> &selectedSet() const { return m_selectedSet; }
    /// One key per filtered entry, in the same order, fresh at every filtering.
    const std::vector<uint64_t> &entryKeys() const { return m_entryKeys; }

    /// Loads what was not loaded, or what failed, again.
    void load();
    void filterEntries();
    void calculatePresetDistribution();
    void selectPresetId(const std::string &id);
    void setSelectedTimeFrameIndex(int index);
    void setSelectedFilterOption(SetFilterOptions option);
    void setSelectedAxisMetric(AxisMetric metric, bool isPrimary);
    void setSelectedSet(std::optional<ExerciseSetChartDataPoint> point);

    int64_t numSets() const;
    std::optional<QString> myCalculateRepsImprovements(const std::string &presetId) const;
    std::optional<QString> myCalculateOneRmImprovements(const std::string &presetId) const;
    /// Newest first.
    std::vector<ExerciseSetChartDataPoint> getChartDataPoints() const;
    std::optional<double> getSetValueForSelectedAxisMetric(const ExerciseSet &set, const BaseExerciseWorkout &entry) const;
    std::optional<int> getProgressionIndexForSet(const ExerciseSet &set, const BaseExerciseWorkout &entry) const;
    std::optional<std::string> getProgressionNameForSet(const ExerciseSet &set, BaseExerciseWorkout &entry) const;
    std::vector<EntryPtr> getExerciseRecordings() const;
    std::vector<ProgressionDistributionPoint> getProgressionDistributionData() const;

    /// The keys a set gives for the progression filter, the name and the distribution.
    static std::string progressionKey(const ExerciseSet &set, const BaseExerciseWorkout &entry);
    static std::string distributionKey(const ExerciseSet &set, BaseExerciseWorkout &entry);

signals:
    void changed();

private:
    QFuture<void> fetchPreset();
    /// Reads the entries that the selected time frame needs and that are not read yet.
    QFuture<void> fetchEntries();
    QFuture<void> fetchPresetStatusGroup();
    std::optional<std::string> user() const;
    /// The earliest finish time the selected time frame shows entries after; none for all of them.
    std::optional<int64_t> selectedFrameStart() const;
    /// Whether the selected time frame shows entries that are not read yet.
    bool lacksEntries() const;
    /// Reads what a wider time frame lacks, beside the page that shows what was read.
    void readOlderEntries();

    Services m_services;
    std::string m_presetId;
    std::optional<std::string> m_userId;
    std::shared_ptr<const ExercisePreset> m_preset;
    std::optional<std::vector<EntryPtr>> m_entries;
    std::vector<EntryPtr> m_filteredEntries;
    OrderedKeys m_progressionIds;
    std::vector<std::pair<std::string, int64_t>> m_presetDistribution;
    std::optional<PresetStatusGroup> m_presetStatusGroup;
    bool m_isLoading = true;
    QString m_loadError;
    std::optional<OrderedKeys> m_selectedProgressionIds;
    SetFilterOptions m_selectedFilterOption = SetFilterOptions::AVRG;
    AxisMetric m_primaryAxisMetric = AxisMetric::REPS;
    AxisMetric m_secondaryAxisMetric = AxisMetric::WEIGHT;
    int m_selectedTimeFrameIndex = kDefaultTimeFrameIndex;
    std::optional<ExerciseSetChartDataPoint> m_selectedSet;
    std::vector<uint64_t> m_entryKeys;
    uint64_t m_nextKey = 0;
    /// Every entry finished after it is read; none when all of them are. Meaningful once entries are read.
    std::optional<int64_t> m_readAfter;
    /// Entries are being read: a second read waits for it, so that no span is read twice.
    bool m_readingEntries = false;
    /// Without anybody signed in nothing is read, for any time frame.
    bool m_noEntriesToRead = false;
    bool m_presetLoaded = false;
    bool m_statusLoaded = false;
};

} // namespace statistics
} // namespace movara
