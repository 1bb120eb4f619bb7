#include "utils/personal-records-utils.h"

#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"
#include "models/content/routine-workout/exercises/exercise-status/preset-status-group.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/services/model-services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace movara {

namespace personalRecords {

bool isCandidate(ExerciseSet &set)
{
    // The auto-fill mark is read before isCompleted(), which clears it on a completed set.
    if (set.isWarmup == true || set.isAutoFilled == true)
        return false;
    return set.isCompleted();
}

std::string sideOf(const ExerciseSet &set)
{
    if (set.isLeft == true)
        return "left";
    if (set.isRight == true)
        return "right";
    return "bilateral";
}

double toKg(const std::optional<std::string> &unit, double value)
{
    const std::string effective = unit ? *unit : (services::useLbs() ? "lbs" : "kg");
    return effective == "lbs" ? value / 2.20462 : value;
}

std::string progressionKey(const std::string &progressionId, const std::string &side,
                           std::optional<ResistanceBandValue> band)
{
    const std::string bandName = band ? std::string(enumToWire(kResistanceBandValueWire, *band)) : "none";
    return progressionId + "|side:" + side + "|band:" + bandName;
}

double roundToBucket(double kilograms)
{
    return std::round(kilograms / 2.5) * 2.5;
}

std::string weightBucketKey(const std::string &side, double kilograms)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", roundToBucket(kilograms));
    return std::string(text) + "|side:" + side;
}

std::string repRangeBucket(double reps)
{
    const double whole = std::floor(reps);
    if (whole <= 1)
        return "1";
    if (whole <= 3)
        return "2-3";
    if (whole <= 7)
        return "4-7";
    if (whole <= 12)
        return "8-12";
    return "12+";
}

PersonalRecord makeRecord(const BaseExerciseWorkout &exercise, PrMetric metric, const ExerciseSet &set,
                          const std::string &side, double value, const std::optional<std::string> &progressionId,
                          const std::optional<std::string> &repRangeBucket)
{
    PersonalRecord record(value, metric, set.timestamp ? *set.timestamp : services::nowMs());
    record.workoutId = exercise.workoutThreadId;
    record.entryId = exercise.entryId;
    record.setId = set.id;
    record.reps = set.reps;
    if (set.weight)
        record.weight = toKg(set.weightUnit, *set.weight);
    record.weightUnit = set.weightUnit;
    record.progressionId = progressionId;
    record.resistanceBand = set.resistanceBand;
    record.side = side;
    record.repRangeBucket = repRangeBucket;
    return record;
}

int progressionPosition(const BaseExerciseWorkout &exercise, const std::optional<std::string> &progressionId)
{
    if (!progressionId || !exercise.progressions)
        return -1;
    const auto &list = *exercise.progressions;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->id == *progressionId)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace personalRecords

namespace {

using namespace personalRecords;

/// A stored record is beaten only by a strictly greater value; an absent one counts as 0.
bool prUtilsBeats(double value, const std::optional<PersonalRecord> &stored)
{
    return value > (stored ? stored->value : 0.0);
}

/// The first set with the greatest value among those that have one.
ExerciseSet *prUtilsBest(const std::vector<ExerciseSet *> &sets, const std::function<std::optional<double>(const ExerciseSet &)> &valueOf,
                         double *bestValue = nullptr)
{
    ExerciseSet *best = nullptr;
    double top = 0;
    for (ExerciseSet *set : sets) {
        const auto value = valueOf(*set);
        if (!value)
            continue;
        if (!best || *value > top) {
            best = set;
            top = *value;
        }
    }
    if (bestValue)
        *bestValue = top;
    return best;
}

/// Groups in the order of their first set.
template <typename Key>
std::vector<std::pair<Key, std::vector<ExerciseSet *>>> prUtilsGroupBy(const std::vector<ExerciseSet *> &sets,
                                                                        const std::function<Key(const ExerciseSet &)> &keyOf)
{
    std::vector<std::pair<Key, std::vector<ExerciseSet *>>> groups;
    for (ExerciseSet *set : sets) {
        const Key key = keyOf(*set);
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto &group) { return group.first == key; });
        if (it == groups.end())
            groups.push_back({key, {set}});
        else
            it->second.push_back(set);
    }
    return groups;
}

bool prUtilsIsStaticProgression(const BaseExerciseWorkout &exercise, const std::string &progressionId)
{
    const auto &list = *exercise.progressions;
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto &p) { return p->id == progressionId; });
    const Progression *progression = found != list.end() ? found->get() : (list.empty() ? nullptr : list.front().get());
    return progression && progression->isStatic == true;
}

double prUtilsVolumeKg(const ExerciseSet &set)
{
    const auto volume = set.volume();
    return volume ? toKg(set.weightUnit, *volume) : 0.0;
}

std::optional<double> prUtilsE1RmKg(const ExerciseSet &set)
{
    const auto oneRm = set.oneRmEpley();
    if (!oneRm || *oneRm <= 0)
        return std::nullopt;
    return toKg(set.weightUnit, *oneRm);
}

void computeProgressionPrs(BaseExerciseWorkout &exercise, PersonalRecords &records, const std::vector<ExerciseSet *> &sets)
{
    std::vector<ExerciseSet *> candidates;
    for (ExerciseSet *set : sets) {
        if (set->reps.value_or(0) > 0 && set->selectedProgressionId)
            candidates.push_back(set);
    }
    if (candidates.empty())
        return;
    if (!records.progressionRecords)
        records.progressionRecords.emplace();
    const auto groups = prUtilsGroupBy<std::string>(candidates, [](const ExerciseSet &set) {
        return progressionKey(*set.selectedProgressionId, sideOf(set), set.resistanceBand);
    });
    for (const auto &[key, group] : groups) {
        const std::string progressionId = *group.front()->selectedProgressionId;
        const PrMetric metric = prUtilsIsStaticProgression(exercise, progressionId) ? PrMetric::seconds : PrMetric::reps;
        if (!json::entry(*records.progressionRecords, key))
            json::setEntry(*records.progressionRecords, key, ProgressionPersonalRecords(progressionId));
        auto &entry = *json::entry(*records.progressionRecords, key);

        double most = 0;
        ExerciseSet *mostSet = prUtilsBest(group, [](const ExerciseSet &set) { return set.reps; }, &most);
        if (prUtilsBeats(most, entry.maxRepsSet))
            entry.maxRepsSet = makeRecord(exercise, metric, *mostSet, sideOf(*mostSet), most, progressionId);

        double sum = 0;
        for (const ExerciseSet *set : group)
            sum += set->reps.value_or(0);
        if (sum > 0 && prUtilsBeats(sum, entry.maxRepsSession))
            entry.maxRepsSession = makeRecord(exercise, metric, *mostSet, sideOf(*mostSet), sum, progressionId);

        std::vector<ExerciseSet *> weighted;
        for (ExerciseSet *set : group) {
            if (set->weight.value_or(0) > 0)
                weighted.push_back(set);
        }
        if (!weighted.empty()) {
            double volume = 0;
            for (const ExerciseSet *set : weighted)
                volume += prUtilsVolumeKg(*set);
            if (volume > 0 && prUtilsBeats(volume, entry.volumeSession))
                entry.volumeSession = makeRecord(exercise, PrMetric::volumeKg, *weighted.front(),
                                                 sideOf(*weighted.front()), volume, progressionId);
        }
    }

    ExerciseSet *hardest = nullptr;
    int hardestPosition = -1;
    for (ExerciseSet *set : candidates) {
        const int position = progressionPosition(exercise, set->selectedProgressionId);
        if (position > hardestPosition) {
            hardest = set;
            hardestPosition = position;
        }
    }
    const int storedPosition = records.maxProgressionReached
        ? progressionPosition(exercise, records.maxProgressionReached->progressionId)
        : -1;
    if (hardest && hardestPosition > storedPosition)
        records.maxProgressionReached = makeRecord(exercise, PrMetric::progressionId, *hardest, sideOf(*hardest), 0,
                                                   hardest->selectedProgressionId);
}

void updatePerSideWeightedPrs(BaseExerciseWorkout &exercise, PersonalRecords &records,
                              const std::vector<ExerciseSet *> &sets, const std::string &side)
{
    std::vector<ExerciseSet *> lifted;
    for (ExerciseSet *set : sets) {
        if (set->reps.value_or(0) >= 1 && set->weight.value_or(0) > 0)
            lifted.push_back(set);
    }
    const auto weightKg = [](const ExerciseSet &set) -> std::optional<double> {
        return toKg(set.weightUnit, *set.weight);
    };

    double heaviest = 0;
    if (ExerciseSet *set = prUtilsBest(lifted, weightKg, &heaviest); set && prUtilsBeats(heaviest, records.maxWeight))
        records.maxWeight = makeRecord(exercise, PrMetric::weightKg, *set, side, heaviest);

    if (!records.e1RmByRepRange)
        records.e1RmByRepRange.emplace();
    for (ExerciseSet *set : sets) {
        const auto oneRm = prUtilsE1RmKg(*set);
        if (!oneRm)
            continue;
        const std::string bucket = repRangeBucket(set->reps.value_or(0));
        const PersonalRecord *stored = json::entry(*records.e1RmByRepRange, bucket);
        if (!stored || *oneRm > stored->value)
            json::setEntry(*records.e1RmByRepRange, bucket,
                           makeRecord(exercise, PrMetric::oneRmKg, *set, side, *oneRm, std::nullopt, bucket));
    }

    double bestOneRm = 0;
    if (ExerciseSet *set = prUtilsBest(sets, prUtilsE1RmKg, &bestOneRm); set && prUtilsBeats(bestOneRm, records.bestE1RmSet))
        records.bestE1RmSet = makeRecord(exercise, PrMetric::oneRmKg, *set, side, bestOneRm);

    std::vector<std::pair<ExerciseSet *, double>> oneRms;
    for (ExerciseSet *set : sets) {
        if (const auto oneRm = prUtilsE1RmKg(*set))
            oneRms.push_back({set, *oneRm});
    }
    if (!oneRms.empty()) {
        double sum = 0;
        for (const auto &entry : oneRms)
            sum += entry.second;
        const double mean = sum / static_cast<double>(oneRms.size());
        if (prUtilsBeats(mean, records.avgE1RmSession)) {
            const auto closest = std::min_element(oneRms.begin(), oneRms.end(), [mean](const auto &a, const auto &b) {
                return std::abs(a.second - mean) < std::abs(b.second - mean);
            });
            records.avgE1RmSession = makeRecord(exercise, PrMetric::oneRmKg, *closest->first, side, mean);
        }
    }

    if (!records.repsAtWeight)
        records.repsAtWeight.emplace();
    for (ExerciseSet *set : lifted) {
        const std::string key = weightBucketKey(side, toKg(set->weightUnit, *set->weight));
        const PersonalRecord *stored = json::entry(*records.repsAtWeight, key);
        if (!stored || *set->reps > stored->value)
            json::setEntry(*records.repsAtWeight, key, makeRecord(exercise, PrMetric::reps, *set, side, *set->reps));
    }

    double largest = 0;
    ExerciseSet *volumeSet = prUtilsBest(sets, [](const ExerciseSet &set) -> std::optional<double> {
        const double volume = prUtilsVolumeKg(set);
        return volume > 0 ? std::optional<double>(volume) : std::nullopt;
    }, &largest);
    if (volumeSet && prUtilsBeats(largest, records.volumeSet))
        records.volumeSet = makeRecord(exercise, PrMetric::volumeKg, *volumeSet, side, largest);

    double total = 0;
    for (const ExerciseSet *set : sets)
        total += prUtilsVolumeKg(*set);
    if (volumeSet && total > 0 && prUtilsBeats(total, records.volumeSession))
        records.volumeSession = makeRecord(exercise, PrMetric::volumeKg, *volumeSet, side, total);
}

void computeWeightedPrs(BaseExerciseWorkout &exercise, PersonalRecords &records, const std::vector<ExerciseSet *> &sets)
{
    std::vector<ExerciseSet *> candidates;
    for (ExerciseSet *set : sets) {
        if (!set->resistanceBand)
            candidates.push_back(set);
    }
    if (candidates.empty())
        return;
    for (const auto &[side, group] : prUtilsGroupBy<std::string>(candidates, sideOf))
        updatePerSideWeightedPrs(exercise, records, group, side);
}

} // namespace

void updatePersonalRecords(BaseExerciseWorkout &exercise, PresetStatusGroup &group)
{
    if (!group.personalRecords)
        group.personalRecords.emplace();
    PersonalRecords &records = *group.personalRecords;
    std::vector<ExerciseSet *> candidates;
    for (ExerciseSet &set : exercise.sets) {
        if (isCandidate(set))
            candidates.push_back(&set);
    }
    if (exercise.progressions && !exercise.progressions->empty()) {
        computeProgressionPrs(exercise, records, candidates);
        const bool anyStatic = std::any_of(exercise.progressions->begin(), exercise.progressions->end(),
                                           [](const auto &p) { return p->isStatic == true; });
        group.lastComputedKind = anyStatic ? "static" : "progression";
    } else if (exercise.isWeighted == true) {
        computeWeightedPrs(exercise, records, candidates);
        group.lastComputedKind = "weighted";
    }
    group.latestPrAchievedAt = latestAchievedAtIn(records);
}

std::optional<int64_t> latestAchievedAtIn(const PersonalRecords &records)
{
    std::optional<int64_t> latest;
    const auto take = [&latest](const std::optional<PersonalRecord> &record) {
        if (record && (!latest || record->achievedAt > *latest))
            latest = record->achievedAt;
    };
    for (const auto *slot : {&records.maxWeight, &records.bestE1RmSet, &records.avgE1RmSession, &records.volumeSet,
                             &records.volumeSession, &records.maxProgressionReached})
        take(*slot);
    for (const auto *map : {&records.e1RmByRepRange, &records.repsAtWeight}) {
        if (*map) {
            for (const auto &[key, record] : **map)
                take(record);
        }
    }
    if (records.progressionRecords) {
        for (const auto &[key, entry] : *records.progressionRecords) {
            take(entry.maxRepsSet);
            take(entry.maxRepsSession);
            take(entry.volumeSession);
        }
    }
    return latest;
}

} // namespace movara
