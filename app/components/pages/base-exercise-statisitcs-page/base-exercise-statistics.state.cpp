#include "components/pages/base-exercise-statisitcs-page/base-exercise-statistics.state.h"

#include "blocs/preset-cache.interface.h"
#include "components/pages/statistics-page/exercise-entries.state.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "utils/all-done.h"
#include "utils/logging.h"
#include "utils/utils.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace movara::statistics {

namespace {

constexpr int64_t kStatisticsDayMs = 86'400'000;

} // namespace

bool OrderedKeys::add(const std::string &key)
{
    if (!m_seen.insert(key).second)
        return false;
    m_keys.push_back(key);
    return true;
}

bool OrderedKeys::remove(const std::string &key)
{
    if (m_seen.erase(key) == 0)
        return false;
    m_keys.erase(std::find(m_keys.begin(), m_keys.end(), key));
    return true;
}

BaseExerciseStatisticsState::BaseExerciseStatisticsState(Services services, std::shared_ptr<const ExercisePreset> preset,
                                                         std::string presetId, std::optional<std::string> userId,
                                                         QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_presetId(std::move(presetId)), m_userId(std::move(userId)),
      m_preset(std::move(preset))
{
    m_presetLoaded = m_preset != nullptr;
    load();
}

BaseExerciseStatisticsState::~BaseExerciseStatisticsState() = default;

QStringList BaseExerciseStatisticsState::timeFrames()
{
    // Read at each call, so that they are those of the language chosen last.
    const auto &frames = *Texts::instance().statistics()->timeFrames();
    return {frames.k7Days(), frames.k1Month(), frames.k3Months(), frames.k6Months(), frames.k1Year(), frames.All()};
}

const std::vector<int> &BaseExerciseStatisticsState::timeFrameDays()
{
    static const std::vector<int> days{7, 30, 90, 180, 365, -1};
    return days;
}

std::optional<std::string> BaseExerciseStatisticsState::user() const
{
    if (m_userId)
        return m_userId;
    return m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
}

void BaseExerciseStatisticsState::load()
{
    QList<QFuture<void>> loads;
    // The entries are asked for first: the back end answers calls in the order sent, and the preset's read
    // waits for a turn of the interface thread, which the page being built holds; sent after it, the longest
    // read of the three would wait with it. A read of older entries still running takes its entries in itself.
    const bool readsEntries = lacksEntries() && !m_readingEntries;
    if (readsEntries)
        loads.push_back(fetchEntries());
    if (!m_presetLoaded)
        loads.push_back(fetchPreset());
    if (!m_statusLoaded)
        loads.push_back(fetchPresetStatusGroup());
    if (!m_isLoading) {
        m_isLoading = true;
        m_loadError.clear();
        emit changed();
    }
    whenDone(
        this, allDone(loads),
        [this, readsEntries] {
            m_readingEntries = m_readingEntries && !readsEntries;
            m_isLoading = false;
            m_loadError.clear();
            filterEntries();
            emit changed();
            // A wider frame chosen while loading reads what it lacks now.
            readOlderEntries();
        },
        // The page must not stay in its loading look: what loaded is shown with the error and a retry.
        [this, readsEntries](const std::exception &error) {
            m_readingEntries = m_readingEntries && !readsEntries;
            log().severe("Error loading the statistics of preset " + m_presetId + ": " + error.what());
            m_isLoading = false;
            m_loadError = QString::fromUtf8(error.what());
            filterEntries();
            emit changed();
        });
}

void BaseExerciseStatisticsState::readOlderEntries()
{
    if (!lacksEntries() || m_readingEntries || m_isLoading)
        return;
    whenDone(
        this, fetchEntries(),
        [this] {
            m_readingEntries = false;
            filterEntries();
            emit changed();
            // A still wider frame may have been chosen meanwhile.
            readOlderEntries();
        },
        [this](const std::exception &error) {
            m_readingEntries = false;
            log().severe("Error loading the older entries of preset " + m_presetId + ": " + error.what());
            m_loadError = QString::fromUtf8(error.what());
            emit changed();
        });
}

QFuture<void> BaseExerciseStatisticsState::fetchPreset()
{
    return thenFor<void>(this, failedOnThrow([&] { return m_services.presets->getPreset(m_presetId); }),
        [this](const std::shared_ptr<ExercisePreset> &preset) {
            if (preset)
                m_preset = preset;
            m_presetLoaded = true;
        });
}

std::optional<int64_t> BaseExerciseStatisticsState::selectedFrameStart() const
{
    const int days = timeFrameDays().at(m_selectedTimeFrameIndex);
    if (days == -1)
        return std::nullopt;
    return m_services.nowMs() - int64_t(days) * kStatisticsDayMs;
}

bool BaseExerciseStatisticsState::lacksEntries() const
{
    if (m_noEntriesToRead)
        return false;
    if (!m_entries)
        return true;
    if (!m_readAfter)
        return false;
    const std::optional<int64_t> start = selectedFrameStart();
    return !start || *start < *m_readAfter;
}

QFuture<void> BaseExerciseStatisticsState::fetchEntries()
{
    // Without anybody signed in nothing is loaded, for a viewed user too.
    const std::optional<std::string> signedIn = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    if (!signedIn) {
        m_noEntriesToRead = true;
        return QtFuture::makeReadyFuture();
    }
    const std::string uid = m_userId.value_or(*signedIn);
    // What is held runs from the oldest entry read to the newest: a wider frame reads what lies before it.
    const FinishedSpan span{selectedFrameStart(), m_entries ? m_readAfter : std::nullopt};
    m_readingEntries = true;
    return thenFor<void>(
        this, failedOnThrow([&] { return m_services.fetchExerciseEntriesForPresetIdFinishedIn(uid, m_presetId, span); }),
        [this, span](const std::vector<BaseExerciseWorkout> &loaded) {
            std::vector<EntryPtr> entries;
            entries.reserve(loaded.size() + (m_entries ? m_entries->size() : 0));
            for (const BaseExerciseWorkout &entry : loaded)
                entries.push_back(std::make_shared<BaseExerciseWorkout>(entry));
            std::stable_sort(entries.begin(), entries.end(), [](const EntryPtr &a, const EntryPtr &b) {
                return a->workoutFinishedAt.value_or(0) < b->workoutFinishedAt.value_or(0);
            });
            if (m_entries)
                entries.insert(entries.end(), m_entries->begin(), m_entries->end());
            if (!m_preset && !entries.empty())
                m_preset = std::make_shared<const ExercisePreset>(entries.front()->getPreset());
            const OrderedKeys known = std::move(m_progressionIds);
            m_progressionIds = OrderedKeys();
            for (const EntryPtr &entry : entries) {
                for (const ExerciseSet &set : entry->sets)
                    m_progressionIds.add(progressionKey(set, *entry));
            }
            // Keys met for the first time are selected, as every key is once the first entries are read.
            if (!m_selectedProgressionIds) {
                m_selectedProgressionIds = m_progressionIds;
            } else {
                for (const std::string &key : m_progressionIds.keys()) {
                    if (!known.contains(key))
                        m_selectedProgressionIds->add(key);
                }
            }
            m_entries = std::move(entries);
            m_readAfter = span.after;
        });
}

QFuture<void> BaseExerciseStatisticsState::fetchPresetStatusGroup()
{
    const std::optional<std::string> uid = user();
    if (!uid) {
        m_statusLoaded = true;
        return QtFuture::makeReadyFuture();
    }
    return thenFor<void>(this, failedOnThrow([&] { return m_services.getPresetStatus(m_presetId, *uid); }),
        [this](const std::optional<PresetStatusGroup> &group) {
            m_presetStatusGroup = group;
            m_statusLoaded = true;
        });
}

std::string BaseExerciseStatisticsState::progressionKey(const ExerciseSet &set, const BaseExerciseWorkout &entry)
{
    if (set.selectedProgressionId)
        return *set.selectedProgressionId;
    if (const std::optional<std::string> id = entry.getPresetId())
        return *id;
    return entry.id;
}

std::string BaseExerciseStatisticsState::distributionKey(const ExerciseSet &set, BaseExerciseWorkout &entry)
{
    if (set.selectedProgressionId)
        return *set.selectedProgressionId;
    const ExercisePreset &effective = entry.getPreset();
    return effective.presetId.value_or(effective.id);
}

void BaseExerciseStatisticsState::filterEntries()
{
    m_selectedSet.reset();
    const std::optional<int64_t> after = selectedFrameStart();
    m_filteredEntries.clear();
    m_entryKeys.clear();
    if (m_entries) {
        for (const EntryPtr &entry : *m_entries) {
            if (!entry->workoutFinishedAt)
                continue;
            if (m_selectedProgressionIds) {
                const std::optional<std::string> key = entry->getPresetId();
                if (!key || !m_selectedProgressionIds->contains(*key))
                    continue;
            }
            if (after && *entry->workoutFinishedAt <= *after)
                continue;
            m_filteredEntries.push_back(entry);
            m_entryKeys.push_back(++m_nextKey);
        }
    }
    calculatePresetDistribution();
}

void BaseExerciseStatisticsState::calculatePresetDistribution()
{
    m_presetDistribution.clear();
    for (const EntryPtr &entry : m_filteredEntries) {
        for (ExerciseSet &set : entry->sets) {
            if (!set.isCompleted())
                continue;
            const std::string key = distributionKey(set, *entry);
            const auto found = std::find_if(m_presetDistribution.begin(), m_presetDistribution.end(),
                                            [&](const auto &pair) { return pair.first == key; });
            if (found != m_presetDistribution.end())
                ++found->second;
            else
                m_presetDistribution.emplace_back(key, 1);
        }
    }
}

void BaseExerciseStatisticsState::selectPresetId(const std::string &id)
{
    if (m_selectedProgressionIds && !m_selectedProgressionIds->remove(id))
        m_selectedProgressionIds->add(id);
    filterEntries();
    emit changed();
}

void BaseExerciseStatisticsState::setSelectedTimeFrameIndex(int index)
{
    if (index < 0 || index >= int(timeFrameDays().size()))
        return;
    m_selectedTimeFrameIndex = index;
    filterEntries();
    emit changed();
    readOlderEntries();
}

void BaseExerciseStatisticsState::setSelectedFilterOption(SetFilterOptions option)
{
    m_selectedFilterOption = option;
    filterEntries();
    emit changed();
}

void BaseExerciseStatisticsState::setSelectedAxisMetric(AxisMetric metric, bool isPrimary)
{
    (isPrimary ? m_primaryAxisMetric : m_secondaryAxisMetric) = metric;
    filterEntries();
    emit changed();
}

void BaseExerciseStatisticsState::setSelectedSet(std::optional<ExerciseSetChartDataPoint> point)
{
    m_selectedSet = std::move(point);
    emit changed();
}

int64_t BaseExerciseStatisticsState::numSets() const
{
    int64_t sets = 0;
    for (const EntryPtr &entry : m_filteredEntries) {
        for (ExerciseSet &set : entry->sets) {
            if (set.isCompleted())
                ++sets;
        }
    }
    return sets;
}

std::optional<QString> BaseExerciseStatisticsState::myCalculateRepsImprovements(const std::string &presetId) const
{
    return ExerciseEntriesState::calculateRepsImprovements(m_filteredEntries, presetId, std::nullopt, m_services.presets);
}

std::optional<QString> BaseExerciseStatisticsState::myCalculateOneRmImprovements(const std::string &presetId) const
{
    return ExerciseEntriesState::calculateOneRmImprovements(m_filteredEntries, presetId);
}

std::optional<double> BaseExerciseStatisticsState::getSetValueForSelectedAxisMetric(const ExerciseSet &set,
                                                                                    const BaseExerciseWorkout &entry) const
{
    switch (m_primaryAxisMetric) {
    case AxisMetric::REPS:
        return set.reps;
    case AxisMetric::ONE_RM:
        return set.oneRmEpley();
    case AxisMetric::WEIGHT:
        return set.weight;
    case AxisMetric::DISTANCE:
        return std::nullopt;
    case AxisMetric::PROGRESSION_INDEX: {
        const std::optional<int> index = getProgressionIndexForSet(set, entry);
        return index ? std::optional<double>(*index) : std::nullopt;
    }
    }
    return std::nullopt;
}

std::optional<int> BaseExerciseStatisticsState::getProgressionIndexForSet(const ExerciseSet &set,
                                                                          const BaseExerciseWorkout &entry) const
{
    if (!m_preset || !m_preset->progressions)
        return std::nullopt;
    const std::string key = progressionKey(set, entry);
    const auto &progressions = *m_preset->progressions;
    for (std::size_t i = 0; i < progressions.size(); ++i) {
        if (progressions[i] && progressions[i]->id == key)
            return int(i);
    }
    return std::nullopt;
}

std::optional<std::string> BaseExerciseStatisticsState::getProgressionNameForSet(const ExerciseSet &set,
                                                                                 BaseExerciseWorkout &entry) const
{
    const std::string key = set.selectedProgressionId ? *set.selectedProgressionId : entry.presetId.value_or(entry.id);
    const Progression *progression = entry.getProgressionById(key);
    return progression ? std::optional<std::string>(progression->name) : std::nullopt;
}

namespace {

/// The level index of each key, looked up once per key for a whole list of points: the lookups compare texts,
/// and an entry's sets mostly share their key, so the last key is tried first.
class LevelIndices {
public:
    template <typename Find> const std::optional<int> &index(std::string_view key, Find find)
    {
        if (m_last && m_last->first == key)
            return m_last->second;
        auto found = m_indices.find(std::string(key));
        if (found == m_indices.end())
            found = m_indices.emplace(std::string(key), find()).first;
        m_last = &*found;
        return found->second;
    }

private:
    std::unordered_map<std::string, std::optional<int>> m_indices;
    // Elements of an unordered map keep their place when others are added.
    const std::pair<const std::string, std::optional<int>> *m_last = nullptr;
};

/// The level behind a set's name, found once per key of one entry: names come from the entry's own levels.
class EntryLevels {
public:
    template <typename Find> const Progression *level(const std::string &key, Find find)
    {
        for (const auto &[held, level] : m_levels) {
            if (held == &key || *held == key)
                return level;
        }
        m_levels.emplace_back(&key, find());
        return m_levels.back().second;
    }
    void nextEntry() { m_levels.clear(); }

private:
    // The keys are the entry's own texts, alive while the entry is looked at.
    std::vector<std::pair<const std::string *, const Progression *>> m_levels;
};

const std::string &nameKeyOf(const ExerciseSet &set, const BaseExerciseWorkout &entry)
{
    if (set.selectedProgressionId)
        return *set.selectedProgressionId;
    return entry.presetId ? *entry.presetId : entry.id;
}

/// What one point is made of, found in a first pass over the entries. The drafts are sorted and the points
/// made from them in their final order, so that sorting moves these small records and not the points.
struct PointDraft {
    int64_t timestamp = 0;
    const ExerciseSet *set = nullptr;
    std::size_t entry = 0;
    const Progression *level = nullptr;
    std::optional<int> index;
    /// A mean or sum of the entry's sets, whose values follow; else the set's own point.
    bool combined = false;
    double reps = 0;
    double weight = 0;
    double oneRm = 0;
};

} // namespace

std::vector<ExerciseSetChartDataPoint> BaseExerciseStatisticsState::getChartDataPoints() const
{
    LevelIndices indices;
    EntryLevels levels;
    std::vector<PointDraft> drafts;
    std::size_t most = m_filteredEntries.size();
    if (m_selectedFilterOption == SetFilterOptions::ALL_SETS) {
        most = 0;
        for (const EntryPtr &entry : m_filteredEntries)
            most += entry->sets.size();
    }
    drafts.reserve(most);
    // Kept across entries so that each entry does not allocate its own.
    std::vector<const ExerciseSet *> eligible;
    std::vector<double> values;
    std::string presetKey;
    const WeightForDisplay inDisplayUnit;
    for (std::size_t e = 0; e < m_filteredEntries.size(); ++e) {
        BaseExerciseWorkout &entry = *m_filteredEntries[e];
        levels.nextEntry();
        const auto indexOf = [&](const ExerciseSet &set) -> const std::optional<int> & {
            std::string_view key;
            if (set.selectedProgressionId) {
                key = *set.selectedProgressionId;
            } else {
                presetKey = progressionKey(set, entry);
                key = presetKey;
            }
            return indices.index(key, [&] { return getProgressionIndexForSet(set, entry); });
        };
        const auto levelOf = [&](const ExerciseSet &set) {
            const std::string &key = nameKeyOf(set, entry);
            return levels.level(key, [&] { return static_cast<const Progression *>(entry.getProgressionById(key)); });
        };
        const auto draftOf = [&](const ExerciseSet &set) {
            PointDraft draft;
            draft.timestamp = *set.timestamp;
            draft.set = &set;
            draft.entry = e;
            draft.level = levelOf(set);
            draft.index = indexOf(set);
            return draft;
        };
        try {
            eligible.clear();
            values.clear();
            for (const ExerciseSet &set : entry.sets) {
                if (!set.timestamp)
                    continue;
                std::optional<double> value;
                if (m_primaryAxisMetric == AxisMetric::PROGRESSION_INDEX) {
                    if (const std::optional<int> &index = indexOf(set))
                        value = double(*index);
                } else {
                    value = getSetValueForSelectedAxisMetric(set, entry);
                }
                if (value) {
                    eligible.push_back(&set);
                    values.push_back(*value);
                    // The first set is all that its point needs.
                    if (m_selectedFilterOption == SetFilterOptions::FIRST_SET)
                        break;
                }
            }
            if (eligible.empty()) {
                if (m_selectedFilterOption == SetFilterOptions::BEST_SETS)
                    log().warning("error getChartDataPoints Best_sets: no eligible set in entry " + entry.id);
                continue;
            }
            switch (m_selectedFilterOption) {
            case SetFilterOptions::ALL_SETS:
                for (const ExerciseSet *set : eligible)
                    drafts.push_back(draftOf(*set));
                break;
            case SetFilterOptions::FIRST_SET:
                drafts.push_back(draftOf(*eligible.front()));
                break;
            case SetFilterOptions::BEST_SETS: {
                std::size_t best = 0;
                for (std::size_t i = 1; i < eligible.size(); ++i) {
                    if (values[i] > values[best])
                        best = i;
                }
                drafts.push_back(draftOf(*eligible[best]));
                break;
            }
            case SetFilterOptions::AVRG:
            case SetFilterOptions::TOTAL: {
                // Each set's weight is in its own unit: summed in the display unit, the point is drawn as it is.
                double reps = 0, weight = 0, oneRm = 0, index = 0;
                for (const ExerciseSet *set : eligible) {
                    reps += set->reps.value_or(0);
                    weight += inDisplayUnit(set->weightUnit, set->weight.value_or(0));
                    oneRm += inDisplayUnit(set->weightUnit, set->oneRmEpley().value_or(0));
                    index += indexOf(*set).value_or(0);
                }
                const double n = double(eligible.size());
                const bool mean = m_selectedFilterOption == SetFilterOptions::AVRG;
                PointDraft draft;
                draft.combined = true;
                draft.reps = mean ? reps / n : reps;
                draft.weight = mean ? weight / n : weight;
                draft.oneRm = mean ? oneRm / n : oneRm;
                draft.index = int(index / n);
                draft.timestamp = *eligible.front()->timestamp;
                draft.level = levelOf(*eligible.front());
                draft.entry = e;
                drafts.push_back(draft);
                break;
            }
            }
        } catch (const std::exception &error) {
            log().warning("error getChartDataPoints: " + std::string(error.what()));
        }
    }
    // Newest first, points of one time in the order they were made. The entries come oldest first, so the
    // drafts are mostly in the reverse order already.
    std::vector<std::pair<int64_t, std::size_t>> order(drafts.size());
    for (std::size_t i = 0; i < drafts.size(); ++i)
        order[i] = {drafts[i].timestamp, i};
    const auto newer = [](const auto &a, const auto &b) { return a.first > b.first; };
    const auto older = [](const auto &a, const auto &b) { return a.first >= b.first; };
    if (std::adjacent_find(order.begin(), order.end(), older) == order.end())
        std::reverse(order.begin(), order.end()); // strictly oldest first: no two of one time to keep in order
    else
        std::stable_sort(order.begin(), order.end(), newer);
    std::vector<ExerciseSetChartDataPoint> points(drafts.size());
    for (std::size_t i = 0; i < drafts.size(); ++i) {
        const PointDraft &draft = drafts[order[i].second];
        ExerciseSetChartDataPoint &point = points[i];
        const EntryPtr &entry = m_filteredEntries[draft.entry];
        point.timestamp = draft.timestamp;
        point.progressionIndex = draft.index;
        if (draft.level)
            point.progressionName = draft.level->name;
        if (draft.combined) {
            point.reps = draft.reps;
            point.weight = draft.weight;
            point.oneRm = draft.oneRm;
        } else {
            const ExerciseSet &set = *draft.set;
            point.reps = set.reps.value_or(0);
            point.weight = set.weight;
            point.oneRm = set.oneRmEpley();
            // The point shares the entry's set rather than copy it.
            point.set = std::shared_ptr<const ExerciseSet>(entry, &set);
        }
        point.entry = entry;
    }
    return points;
}

std::vector<BaseExerciseStatisticsState::EntryPtr> BaseExerciseStatisticsState::getExerciseRecordings() const
{
    std::vector<EntryPtr> found;
    for (const EntryPtr &entry : m_filteredEntries) {
        if (entry->hasRecordings.value_or(false))
            found.push_back(entry);
    }
    return found;
}

std::vector<ProgressionDistributionPoint> BaseExerciseStatisticsState::getProgressionDistributionData() const
{
    std::vector<ProgressionDistributionPoint> points;
    for (const auto &[key, count] : m_presetDistribution) {
        std::string name = key;
        if (m_preset && m_preset->progressions) {
            for (const auto &progression : *m_preset->progressions) {
                if (progression && progression->id == key) {
                    name = progression->name;
                    break;
                }
            }
        }
        points.push_back({std::move(name), count});
    }
    return points;
}

} // namespace movara::statistics
