#include "components/shared/personal-records/set-pr-labels.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "utils/personal-records-utils.h"
#include "utils/utils.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace movara {

namespace {

struct SetPrLabel {
    QString text;
    int priority;
};

using SetValue = std::function<double(const ExerciseSet &)>;

const TranslationsStatisticsPersonalRecordsEn &setPrTexts()
{
    return *currentTree().statistics()->personalRecords();
}

// The candidate rule reads the set's completion, which clears its auto-fill marks: it runs on a copy, so that
// building a row never changes the set it shows.
bool setPrIsCandidate(const ExerciseSet &set)
{
    ExerciseSet copy = set;
    return personalRecords::isCandidate(copy);
}

bool setPrIsWeightedCandidate(const ExerciseSet &set)
{
    return setPrIsCandidate(set) && !set.resistanceBand && set.weight.value_or(0) > 0 && set.reps.value_or(0) >= 1;
}

bool setPrIsProgressionCandidate(const ExerciseSet &set)
{
    return setPrIsCandidate(set) && set.reps.value_or(0) >= 1 && set.selectedProgressionId.has_value();
}

/// The first set with the largest value; null for an empty pool.
const ExerciseSet *setPrMaxBy(const std::vector<const ExerciseSet *> &pool, const SetValue &valueOf)
{
    const ExerciseSet *best = nullptr;
    for (const ExerciseSet *set : pool) {
        if (!best || valueOf(*set) > valueOf(*best))
            best = set;
    }
    return best;
}

const ExerciseSet *setPrMaxByGroup(const std::vector<const ExerciseSet *> &pool,
                                   const std::function<std::string(const ExerciseSet &)> &keyOf, const SetValue &valueOf,
                                   const std::string &key)
{
    std::vector<const ExerciseSet *> group;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(group),
                 [&](const ExerciseSet *set) { return keyOf(*set) == key; });
    return setPrMaxBy(group, valueOf);
}

// Sets are told apart by their ids; a set without one is only itself.
bool setPrIsThis(const ExerciseSet *winner, const ExerciseSet &set)
{
    return winner && (winner == &set || (set.id && winner->id == set.id));
}

double setPrStored(const std::optional<PersonalRecord> &record)
{
    return record ? record->value : 0.0;
}

template <typename V>
const V *setPrEntry(const std::optional<json::RecordMap<V>> &map, const std::string &key)
{
    return map ? json::entry(*map, key) : nullptr;
}

template <typename V>
bool setPrHasEntries(const std::optional<json::RecordMap<V>> &map)
{
    return map && !map->empty();
}

bool setPrHasAnyBaseline(const PersonalRecords &records)
{
    return records.maxWeight || records.bestE1RmSet || records.avgE1RmSession || records.volumeSet
        || records.volumeSession || records.maxProgressionReached || setPrHasEntries(records.e1RmByRepRange)
        || setPrHasEntries(records.repsAtWeight) || setPrHasEntries(records.progressionRecords);
}

double setPrWeightKg(const ExerciseSet &set)
{
    return personalRecords::toKg(set.weightUnit, set.weight.value_or(0));
}

double setPrE1RmKg(const ExerciseSet &set)
{
    const auto oneRm = set.oneRmEpley();
    return oneRm ? personalRecords::toKg(set.weightUnit, *oneRm) : 0.0;
}

double setPrVolumeKg(const ExerciseSet &set)
{
    const auto volume = set.volume();
    return volume ? personalRecords::toKg(set.weightUnit, *volume) : 0.0;
}

double setPrReps(const ExerciseSet &set)
{
    return set.reps.value_or(0);
}

std::vector<SetPrLabel> setPrWeightedLabels(const ExerciseSet &set, const BaseExerciseWorkout &exercise,
                                            const PersonalRecords &records)
{
    if (!setPrIsWeightedCandidate(set))
        return {};
    std::vector<const ExerciseSet *> pool;
    for (const ExerciseSet &each : exercise.sets) {
        if (setPrIsWeightedCandidate(each))
            pool.push_back(&each);
    }
    const auto &texts = setPrTexts();
    std::vector<SetPrLabel> labels;
    if (setPrIsThis(setPrMaxBy(pool, setPrWeightKg), set) && setPrWeightKg(set) > setPrStored(records.maxWeight))
        labels.push_back({texts.labels()->maxWeight(), 100});
    if (setPrIsThis(setPrMaxBy(pool, setPrE1RmKg), set) && setPrE1RmKg(set) > setPrStored(records.bestE1RmSet))
        labels.push_back({texts.labels()->bestE1Rm(), 90});

    const std::string bucket = personalRecords::repRangeBucket(setPrReps(set));
    const auto bucketOf = [](const ExerciseSet &each) { return personalRecords::repRangeBucket(setPrReps(each)); };
    if (setPrIsThis(setPrMaxByGroup(pool, bucketOf, setPrE1RmKg, bucket), set)) {
        const PersonalRecord *stored = setPrEntry(records.e1RmByRepRange, bucket);
        if (stored && stored->value < setPrE1RmKg(set))
            labels.push_back({texts.templates()->e1RmAtBucket(QString::fromStdString(bucket)), 80});
    }

    const auto weightKeyOf = [](const ExerciseSet &each) {
        return personalRecords::weightBucketKey(personalRecords::sideOf(each), setPrWeightKg(each));
    };
    const std::string weightKey = weightKeyOf(set);
    if (setPrIsThis(setPrMaxByGroup(pool, weightKeyOf, setPrReps, weightKey), set)) {
        const PersonalRecord *stored = setPrEntry(records.repsAtWeight, weightKey);
        if (stored && stored->value < setPrReps(set)) {
            const std::string weight = doubleToStringWithoutUnnecessaryDecimal(
                                           convertWeightForDisplay(std::string("kg"), setPrWeightKg(set)))
                + weightMetric();
            labels.push_back({texts.templates()->repsAtWeightLabel(QString::fromStdString(weight)), 70});
        }
    }

    if (setPrIsThis(setPrMaxBy(pool, setPrVolumeKg), set) && setPrVolumeKg(set) > setPrStored(records.volumeSet))
        labels.push_back({texts.labels()->topSetVolumeHeadline(), 60});
    return labels;
}

// A progression not in the list is not a hold.
bool setPrIsStatic(const BaseExerciseWorkout &exercise, const std::string &progressionId)
{
    const int position = personalRecords::progressionPosition(exercise, progressionId);
    return position >= 0 && (*exercise.progressions)[static_cast<size_t>(position)]->isStatic == true;
}

std::vector<SetPrLabel> setPrProgressionLabels(const ExerciseSet &set, const BaseExerciseWorkout &exercise,
                                               const PersonalRecords &records)
{
    if (!setPrIsProgressionCandidate(set))
        return {};
    std::vector<const ExerciseSet *> pool;
    for (const ExerciseSet &each : exercise.sets) {
        if (setPrIsProgressionCandidate(each))
            pool.push_back(&each);
    }
    const auto keyOf = [](const ExerciseSet &each) {
        return personalRecords::progressionKey(*each.selectedProgressionId, personalRecords::sideOf(each),
                                               each.resistanceBand);
    };
    const auto &texts = setPrTexts();
    std::vector<SetPrLabel> labels;

    if (records.maxProgressionReached && records.maxProgressionReached->progressionId) {
        const ExerciseSet *hardest = setPrMaxBy(pool, [&exercise](const ExerciseSet &each) {
            return static_cast<double>(personalRecords::progressionPosition(exercise, each.selectedProgressionId));
        });
        const int own = personalRecords::progressionPosition(exercise, set.selectedProgressionId);
        const int stored = personalRecords::progressionPosition(exercise, records.maxProgressionReached->progressionId);
        if (setPrIsThis(hardest, set) && stored < own)
            labels.push_back({texts.labels()->hardestProgression(), 100});
    }

    const std::string key = keyOf(set);
    if (setPrIsThis(setPrMaxByGroup(pool, keyOf, setPrReps, key), set)) {
        const ProgressionPersonalRecords *stored = setPrEntry(records.progressionRecords, key);
        if (stored && stored->maxRepsSet && stored->maxRepsSet->value < setPrReps(set)) {
            const bool isStatic = setPrIsStatic(exercise, *set.selectedProgressionId);
            labels.push_back({isStatic ? texts.labels()->longestHold() : texts.labels()->mostReps(), 80});
        }
    }
    return labels;
}

} // namespace

QStringList evaluateSetPrLabels(const ExerciseSet &set, const BaseExerciseWorkout &exercise,
                                const PersonalRecords *records)
{
    if (!records || !setPrHasAnyBaseline(*records) || !setPrIsCandidate(set))
        return {};
    std::vector<SetPrLabel> labels;
    if (exercise.progressions && !exercise.progressions->empty())
        labels = setPrProgressionLabels(set, exercise, *records);
    else if (exercise.isWeighted == true)
        labels = setPrWeightedLabels(set, exercise, *records);
    std::stable_sort(labels.begin(), labels.end(),
                     [](const SetPrLabel &a, const SetPrLabel &b) { return a.priority > b.priority; });
    QStringList texts;
    for (const SetPrLabel &label : labels)
        texts.append(label.text);
    return texts;
}

} // namespace movara
