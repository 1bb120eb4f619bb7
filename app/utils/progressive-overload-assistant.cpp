#include "utils/progressive-overload-assistant.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "utils/debug-print.h"
#include "utils/utils.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace movara {

namespace {

using Bounds = ExerciseBehavior::Bounds;

constexpr const char *kTexts = "workout.progressiveOverloadAssistant.";

std::string text(const std::string &key, const IRecordTexts::Arguments &arguments = {})
{
    return arguments.empty() ? services::text(kTexts + key) : services::text(kTexts + key, arguments);
}

std::string format(double value)
{
    return doubleToStringWithoutUnnecessaryDecimal(value);
}

std::string plain(std::optional<double> value)
{
    if (!value)
        return "null";
    std::ostringstream out;
    out << *value;
    return out.str();
}

void debugLine(const std::string &line)
{
    debugPrint(line);
}

/// The repetitions the middle of a rep range asks for.
int64_t targetReps(const Bounds &range)
{
    return static_cast<int64_t>(std::ceil(static_cast<double>(range[0] + range[1]) / 2.0));
}

/// The weight for r repetitions by Epley's formula, inverted.
double weightFor(double estimate, double reps)
{
    return estimate / (reps / 30.0 + 1.0);
}

/// The repetitions that a weight allows by the estimate.
double repsAt(double estimate, double weight)
{
    return std::round((estimate / weight - 1.0) * 30.0);
}

/// A weight and the repetitions to do with it.
struct Plan {
    double reps;
    double weight;
};

/// A set's weight and estimate in the unit the user works in: a history may mix kilograms and pounds.
double displayWeight(const ExerciseSet &set)
{
    return convertWeightForDisplay(set.weightUnit, set.weight.value_or(0.0));
}

double displayEstimate(const ExerciseSet &set)
{
    return convertWeightForDisplay(set.weightUnit, set.oneRmEpley().value_or(0.0));
}

double mean(const std::vector<double> &values)
{
    double sum = 0.0;
    for (double value : values)
        sum += value;
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

} // namespace

ProgressiveOverloadAssistant::ProgressiveOverloadAssistant(BaseExerciseWorkout &exercise,
                                                           std::optional<ExerciseStatus> exerciseStatus, bool isFemale,
                                                           std::string experienceLevel, double bodyweight)
    : isFemale(isFemale), experienceLevel(std::move(experienceLevel)), bodyweight(bodyweight), m_exercise(&exercise),
      m_exerciseStatus(std::move(exerciseStatus))
{
    initialCalculate();
}

double ProgressiveOverloadAssistant::minWeightIncrement() const
{
    return services::useLbs() ? 5.0 : 2.5;
}

double ProgressiveOverloadAssistant::roundToMinWeightIncrement(double weight) const
{
    const double increment = minWeightIncrement();
    return std::round(weight / increment) * increment;
}

bool ProgressiveOverloadAssistant::isDistanceExercise() const
{
    return m_exercise->getPreset().isDistanceMetric();
}

bool ProgressiveOverloadAssistant::isWeighted() const
{
    return m_exercise->getPreset().isWeighted == true;
}

bool ProgressiveOverloadAssistant::usesSetSpecificRepRanges() const
{
    const auto &behavior = m_exercise->getPreset().behavior;
    return behavior && behavior->hasSetSpecificRepRange();
}

std::vector<int64_t> ProgressiveOverloadAssistant::distributeEvenly(int64_t total, int64_t parts)
{
    if (parts <= 0)
        throw std::invalid_argument("y must be greater than 0");
    const int64_t share = total / parts;
    int64_t remainder = total % parts;
    if (remainder < 0)
        remainder += parts;
    std::vector<int64_t> out(static_cast<size_t>(parts), share);
    for (int64_t i = 0; i < remainder; ++i)
        ++out[static_cast<size_t>(i)];
    return out;
}

void ProgressiveOverloadAssistant::initialCalculate()
{
    if (m_exerciseStatus && m_exerciseStatus->previousSets) {
        debugLine("previousSets:");
        const auto &previous = *m_exerciseStatus->previousSets;
        for (size_t i = 0; i < previous.size(); ++i)
            debugLine(std::to_string(i) + ". set - reps: " + plain(previous[i].reps) + ", weight: " + plain(previous[i].weight)
                      + ", progressionId: " + previous[i].selectedProgressionId.value_or("null"));
    }
    if (isDistanceExercise()) {
        // Distances are not planned by the overload rules.
    } else if (isWeighted()) {
        initialCalculateWeights();
    } else if (m_exercise->progressions && !m_exercise->progressions->empty()) {
        initialCalculateProgressions();
    } else {
        services::logSevere("Exercise is not weighted and has no progressions", "");
    }
    autoFillRecommendations(true);
    debugPrintSets();
}

void ProgressiveOverloadAssistant::initialCalculateWeights()
{
    std::vector<const ExerciseSet *> usable;
    if (m_exerciseStatus && m_exerciseStatus->previousSets)
        for (const auto &set : *m_exerciseStatus->previousSets)
            if (set.reps && set.weight)
                usable.push_back(&set);
    if (usable.empty())
        calculateFirstLift();
    else if (usesSetSpecificRepRanges() && usable.size() == m_exercise->sets.size())
        initialCalculateWeightsPerSet(usable);
    else
        initialCalculateWeightsUniform(usable);
}

void ProgressiveOverloadAssistant::calculateFirstLift()
{
    const auto ratio = m_exercise->getPreset().getBodyweightRatio(isFemale, experienceLevel);
    if (!ratio)
        return;
    const double oneRm = bodyweight * *ratio;
    debugLine("oneRM: " + plain(oneRm));
    for (size_t i = 0; i < m_exercise->sets.size(); ++i) {
        const ExerciseBehavior behavior = m_exercise->getBehavior(static_cast<int64_t>(i));
        const auto range = behavior.getMinMaxRepRange();
        if (!range)
            continue;
        const int64_t target = targetReps(*range);
        double reserve = 0.0;
        if (behavior.intensity) {
            const auto intensity = behavior.getMinMaxIntensity();
            if (behavior.intensityMetric != "RIR" || !intensity)
                throw std::runtime_error("Intensity metric is not supported");
            reserve = static_cast<double>((*intensity)[0] + (*intensity)[1]) / 2.0;
        }
        ExerciseSet &set = m_exercise->sets[i];
        set.recommendedReps = static_cast<double>(target);
        set.recommendedWeight = roundToMinWeightIncrement(weightFor(oneRm, static_cast<double>(target) + reserve));
        set.isFirstLift = true;
    }
}

namespace {

/// More weight than last time, and the repetitions the estimate allows with it, within the range.
Plan heavier(const ProgressiveOverloadAssistant &assistant, double estimate, double previousWeight, const Bounds &range)
{
    double weight = assistant.roundToMinWeightIncrement(weightFor(estimate, static_cast<double>(targetReps(range))));
    if (weight <= previousWeight)
        weight = assistant.roundToMinWeightIncrement(previousWeight + assistant.minWeightIncrement());
    const double reps = std::min(std::max(repsAt(estimate, weight), static_cast<double>(range[0])), static_cast<double>(range[1]));
    return {reps, weight};
}

/// Less weight than last time, never below one increment, and the repetitions it allows within the range.
Plan lighter(const ProgressiveOverloadAssistant &assistant, double estimate, double previousWeight, const Bounds &range)
{
    double weight = assistant.roundToMinWeightIncrement(weightFor(estimate, static_cast<double>(targetReps(range))));
    if (weight >= previousWeight)
        weight = assistant.roundToMinWeightIncrement(previousWeight - assistant.minWeightIncrement());
    weight = std::max(weight, assistant.minWeightIncrement());
    const double reps = std::max(std::min(repsAt(estimate, weight), static_cast<double>(range[1])), static_cast<double>(range[0]));
    return {reps, weight};
}

void apply(ExerciseSet &set, const Plan &plan)
{
    set.recommendedReps = plan.reps;
    set.recommendedWeight = plan.weight;
}

} // namespace

void ProgressiveOverloadAssistant::initialCalculateWeightsPerSet(const std::vector<const ExerciseSet *> &previous)
{
    // In-range sets by their rep range; the weakest of each range gets one repetition more.
    std::map<std::string, std::vector<std::pair<ExerciseSet *, int64_t>>> inRange;
    std::vector<std::string> groupOrder;
    const size_t count = std::min(previous.size(), m_exercise->sets.size());
    for (size_t i = 0; i < count; ++i) {
        const ExerciseSet &last = *previous[i];
        const ExerciseBehavior behavior = m_exercise->getBehavior(static_cast<int64_t>(i));
        const auto range = behavior.getMinMaxRepRange();
        if (!range || !last.reps || !last.weight)
            continue;
        ExerciseSet &set = m_exercise->sets[i];
        const double weight = displayWeight(last);
        const double estimate = displayEstimate(last);
        if (*last.reps >= static_cast<double>((*range)[1])) {
            apply(set, heavier(*this, estimate, weight, *range));
        } else if (*last.reps >= static_cast<double>((*range)[0])) {
            set.recommendedReps = *last.reps;
            set.recommendedWeight = roundToMinWeightIncrement(weight);
            const std::string key = behavior.repRange.value_or(std::to_string((*range)[0]) + "-" + std::to_string((*range)[1]));
            if (!inRange.count(key))
                groupOrder.push_back(key);
            inRange[key].emplace_back(&set, (*range)[1]);
        } else {
            apply(set, lighter(*this, estimate, weight, *range));
        }
    }
    for (const auto &key : groupOrder) {
        ExerciseSet *weakest = nullptr;
        for (const auto &[set, max] : inRange[key])
            if (*set->recommendedReps + 1 <= static_cast<double>(max) && (!weakest || *set->recommendedReps < *weakest->recommendedReps))
                weakest = set;
        if (weakest)
            *weakest->recommendedReps += 1;
    }
}

void ProgressiveOverloadAssistant::initialCalculateWeightsUniform(const std::vector<const ExerciseSet *> &previous)
{
    std::vector<double> estimates, reps, weights;
    double repsTotal = 0.0;
    for (const ExerciseSet *set : previous) {
        estimates.push_back(displayEstimate(*set));
        reps.push_back(*set->reps);
        weights.push_back(displayWeight(*set));
        repsTotal += *set->reps;
    }
    const double estimate = mean(estimates);
    const double averageReps = mean(reps);
    const double averageWeight = mean(weights);
    debugLine("prevOneRm: " + plain(estimate));
    debugLine("avrgReps: " + plain(averageReps));

    const auto range = m_exercise->getBehavior(m_exercise->currentSet()).getMinMaxRepRange();
    if (!range)
        return;
    if (averageReps >= static_cast<double>((*range)[1])) {
        debugLine("increase weights");
        const Plan plan = heavier(*this, estimate, averageWeight, *range);
        for (auto &set : m_exercise->sets)
            apply(set, plan);
    } else if (averageReps < static_cast<double>((*range)[0])) {
        debugLine("decrease weights");
        const Plan plan = lighter(*this, estimate, averageWeight, *range);
        for (auto &set : m_exercise->sets)
            apply(set, plan);
    } else {
        // One repetition more in total than last time, at the weight of last time's estimate.
        const auto parts = distributeEvenly(static_cast<int64_t>(repsTotal + 1), static_cast<int64_t>(previous.size()));
        const double weight = roundToMinWeightIncrement(weightFor(estimate, averageReps));
        for (size_t i = 0; i < m_exercise->sets.size(); ++i)
            apply(m_exercise->sets[i], {static_cast<double>(parts[std::min(i, parts.size() - 1)]), weight});
    }
}

void ProgressiveOverloadAssistant::initialCalculateProgressions()
{
    progressionRecommendation.reset();
    auto &sets = m_exercise->sets;
    const bool loggedNow = std::any_of(sets.begin(), sets.end(), [](const ExerciseSet &set) { return set.reps.has_value(); });
    std::vector<double> used;
    const std::vector<ExerciseSet> none;
    const auto &source = loggedNow ? sets : (m_exerciseStatus && m_exerciseStatus->previousSets ? *m_exerciseStatus->previousSets : none);
    for (const auto &set : source)
        if (set.selectedProgressionId == m_exercise->selectedProgressionId && set.reps)
            used.push_back(*set.reps);

    const auto current = static_cast<size_t>(m_exercise->currentSet());
    if (used.empty()) {
        for (size_t i = current + 1; i < sets.size(); ++i)
            sets[i].recommendedReps.reset();
        return;
    }
    const double averageReps = mean(used);
    debugLine("avrgReps: " + plain(averageReps));
    const auto range = m_exercise->getBehavior(m_exercise->currentSet()).getMinMaxRepRange();
    if (!range)
        return;
    if (averageReps >= static_cast<double>((*range)[1])) {
        progressionRecommendation = 1;
    } else if (averageReps < static_cast<double>((*range)[0])) {
        progressionRecommendation = -1;
    } else {
        progressionRecommendation = 0;
        const ExerciseSet *inPlay = m_exercise->getCurrentSet();
        if (inPlay && inPlay->reps && inPlay->recommendedReps && current + 1 < sets.size() && sets[current + 1].recommendedReps) {
            auto &next = *sets[current + 1].recommendedReps;
            next = *inPlay->reps > *inPlay->recommendedReps ? std::max(*inPlay->reps, next) : std::min(*inPlay->reps, next);
        }
    }
    debugLine("progressionRecommendation: " + std::to_string(*progressionRecommendation));

    bool laterPlanned = false;
    for (size_t i = current + 1; i < sets.size(); ++i)
        laterPlanned = laterPlanned || sets[i].recommendedReps.has_value();
    if (!laterPlanned)
        for (auto &set : sets)
            set.recommendedReps = std::round(averageReps);

    if (!loggedNow) {
        double planned = 0.0, previous = 0.0;
        for (const auto &set : sets)
            planned += set.recommendedReps.value_or(0.0);
        for (double reps : used)
            previous += reps;
        if (planned <= previous)
            ensureProgressInReps();
    }
    debugPrintSets();
    debugLine("----");
}

void ProgressiveOverloadAssistant::ensureProgressInReps()
{
    ExerciseSet *weakest = nullptr;
    for (auto &set : m_exercise->sets)
        if (set.recommendedReps && (!weakest || *set.recommendedReps < *weakest->recommendedReps))
            weakest = &set;
    if (!weakest) {
        debugLine("No sets with recommended reps found, skipping rep progression");
        return;
    }
    const double before = *weakest->recommendedReps;
    weakest->recommendedReps = before + 1;
    debugLine("Progressive overload: Incremented set reps from " + plain(before) + " to " + plain(before + 1));
}

void ProgressiveOverloadAssistant::autoFillRecommendations(bool isInitial)
{
    if (!services::autoFillRecommendations() || !services::showProgressionRecommendation())
        return;
    for (auto &set : m_exercise->sets) {
        if (set.isCompleted())
            continue;
        if (set.recommendedReps)
            set.isAutoFilled = true;
        if (set.recommendedWeight && (!set.weight || set.isRecommendedWeight != false || isInitial)) {
            set.weight = set.recommendedWeight;
            set.isRecommendedWeight = true;
        }
    }
}

void ProgressiveOverloadAssistant::clearAutoFilledValues()
{
    for (auto &set : m_exercise->sets) {
        if (set.isCompleted())
            continue;
        if (set.isAutoFilled == true)
            set.isAutoFilled = false;
        if (set.isRecommendedWeight == true) {
            set.weight.reset();
            set.isRecommendedWeight = false;
        }
    }
}

void ProgressiveOverloadAssistant::recalculate()
{
    debugLine("Initial sets before recalculate:");
    debugPrintSets();
    debugLine("recalculate:");
    if (isDistanceExercise()) {
        // Distances are not planned by the overload rules.
    } else if (isWeighted()) {
        recalculateWeights();
    } else if (m_exercise->progressions && !m_exercise->progressions->empty()) {
        recalculateProgressions();
    } else {
        services::logSevere("Exercise is not weighted and has no progressions", "");
    }
    autoFillRecommendations(false);
}

void ProgressiveOverloadAssistant::recalculateProgressions()
{
    auto &sets = m_exercise->sets;
    const auto range = m_exercise->getBehavior(m_exercise->currentSet()).getMinMaxRepRange();
    const auto last = std::find_if(sets.rbegin(), sets.rend(), [](const ExerciseSet &set) { return set.reps.has_value(); });
    if (!range || last == sets.rend())
        return;
    const double reps = *last->reps;
    if (reps >= static_cast<double>((*range)[1])) {
        progressionRecommendation = 1;
    } else if (reps < static_cast<double>((*range)[0])) {
        progressionRecommendation = -1;
    } else {
        progressionRecommendation = 0;
        for (auto later = last.base(); later != sets.end(); ++later)
            later->recommendedReps = reps;
    }
    debugPrintSets();
}

void ProgressiveOverloadAssistant::recalculateWeights()
{
    if (usesSetSpecificRepRanges())
        recalculateWeightsPerSet();
    else
        recalculateWeightsUniform();
    debugPrintSets();
}

void ProgressiveOverloadAssistant::recalculateWeightsUniform()
{
    auto &sets = m_exercise->sets;
    const ExerciseBehavior behavior = m_exercise->getBehavior(m_exercise->currentSet());
    const auto range = behavior.getMinMaxRepRange();
    const auto last = std::find_if(sets.rbegin(), sets.rend(), [](const ExerciseSet &set) { return set.reps && set.weight; });
    if (!range || last == sets.rend())
        return;
    const double reserve = behavior.getAverageIntensity().value_or(0.0);
    const double effectiveReps = *last->reps + static_cast<double>(last->rir());
    const double lastWeight = displayWeight(*last);
    // A skipped set has no estimate: counting it as 0 would pull the recommended weight down with it.
    auto estimateUpToLast = [&]() -> std::optional<double> {
        std::vector<double> estimates;
        for (auto set = sets.begin(); set != last.base(); ++set)
            if (set->oneRmEpley())
                estimates.push_back(displayEstimate(*set));
        return estimates.empty() ? std::nullopt : std::optional(mean(estimates));
    };
    Plan plan{};
    if (effectiveReps > static_cast<double>((*range)[1]) + reserve) {
        debugLine("effectiveReps > effectiveMax!");
        const auto estimate = estimateUpToLast();
        if (!estimate)
            return;
        plan = heavier(*this, *estimate, lastWeight, *range);
    } else if (effectiveReps >= static_cast<double>((*range)[0]) + reserve) {
        debugLine("set.recommendedReps within minRepRange");
        plan = {*last->reps, lastWeight};
    } else {
        debugLine("effectiveReps < effectiveMin!");
        const auto estimate = estimateUpToLast();
        if (!estimate)
            return;
        plan = lighter(*this, *estimate, lastWeight, *range);
    }
    for (auto later = last.base(); later != sets.end(); ++later)
        apply(*later, plan);
}

void ProgressiveOverloadAssistant::recalculateWeightsPerSet()
{
    auto &sets = m_exercise->sets;
    const auto last = std::find_if(sets.rbegin(), sets.rend(), [](const ExerciseSet &set) { return set.reps.has_value(); });
    if (last == sets.rend() || !last->weight)
        return;
    const double estimate = displayEstimate(*last);
    if (estimate <= 0)
        return;
    for (auto later = last.base(); later != sets.end(); ++later) {
        const ExerciseBehavior behavior = m_exercise->getBehavior(later - sets.begin());
        const auto range = behavior.getMinMaxRepRange();
        if (!range)
            continue;
        const auto intensity = behavior.getMinMaxIntensity();
        const double reserve = intensity ? static_cast<double>((*intensity)[0] + (*intensity)[1]) / 2.0 : 0.0;
        const int64_t target = targetReps(*range);
        const double weight = roundToMinWeightIncrement(weightFor(estimate, reserve + static_cast<double>(target)));
        apply(*later, {static_cast<double>(target), std::max(weight, minWeightIncrement())});
    }
}

std::optional<std::string> ProgressiveOverloadAssistant::getRecommendation(const ExerciseSet &set)
{
    const auto &sets = m_exercise->sets;
    // A set of another exercise has no position here: it gets the exercise's general behaviour.
    const auto position = &set >= sets.data() && &set < sets.data() + sets.size() ? std::optional<int64_t>(&set - sets.data())
                                                                                 : std::nullopt;
    if (isDistanceExercise())
        return fallbackRecommendation(position);
    if (!isWeighted() && m_exercise->progressions && !m_exercise->progressions->empty())
        return progressionRecommendationText(set, position);
    return weightRecommendation(set, position);
}

namespace {

/// " (+2.50 prev.)" for a change from the previous value; nothing without one or without a change.
std::string prevDeltaFragment(std::optional<double> previous, double value)
{
    if (!previous || value - *previous == 0)
        return "";
    const double delta = value - *previous;
    return text("prevDelta", {{"delta", (delta > 0 ? "+" : "") + format(delta)}});
}

bool isMaximalEffort(const std::optional<std::string> &intensity)
{
    return intensity == "0-1" || intensity == "0";
}

} // namespace

std::optional<std::string> ProgressiveOverloadAssistant::weightRecommendation(const ExerciseSet &set, std::optional<int64_t> position)
{
    if (!set.recommendedReps)
        return fallbackRecommendation(position);
    const ExerciseBehavior behavior = m_exercise->getBehavior(position);
    const std::string reps = format(*set.recommendedReps);
    const std::string weight = format(set.recommendedWeight.value_or(0.0));
    const std::string unit = weightMetric();
    const std::string metric = displayMetric();
    const auto &intensity = behavior.intensity;
    if (set.isFirstLift == true) {
        if (!intensity || isMaximalEffort(intensity))
            return text("firstLift", {{"reps", reps}, {"repMetric", metric}, {"weight", weight}, {"metric", unit}});
        return text("firstLiftWithRir",
                    {{"reps", reps}, {"repMetric", metric}, {"weight", weight}, {"metric", unit}, {"rir", *intensity}});
    }
    const ExerciseSet *previous = comparablePreviousSet(set, position);
    const std::string repsDelta = prevDeltaFragment(previous ? previous->reps : std::nullopt, *set.recommendedReps);
    const std::string weightDelta = previous && previous->weight && set.recommendedWeight
                                        ? prevDeltaFragment(displayWeight(*previous), *set.recommendedWeight)
                                        : "";
    IRecordTexts::Arguments arguments{{"reps", reps},     {"repMetric", metric}, {"repsDelta", repsDelta},
                                      {"weight", weight}, {"metric", unit},      {"weightDelta", weightDelta}};
    if (isMaximalEffort(intensity))
        return text("tryForRepsMaxEffort", arguments);
    if (!intensity)
        return text("tryForReps", arguments);
    arguments.emplace_back("rir", *intensity);
    return text("tryForRepsWithRir", arguments);
}

std::optional<std::string> ProgressiveOverloadAssistant::progressionRecommendationText(const ExerciseSet &set, std::optional<int64_t> position)
{
    if (progressionRecommendation == 1 && m_exercise->hasNextProgression())
        return text("progressionMastered");
    if (progressionRecommendation == -1 && m_exercise->hasPrevProgression())
        return text("progressionTooHard");
    if (!set.recommendedReps)
        return fallbackRecommendation(position);
    const ExerciseSet *previous = comparablePreviousSet(set, position);
    return text("aimForMetric", {{"reps", format(*set.recommendedReps)},
                                 {"metric", displayMetric()},
                                 {"repsDelta", prevDeltaFragment(previous ? previous->reps : std::nullopt, *set.recommendedReps)}});
}

std::optional<std::string> ProgressiveOverloadAssistant::fallbackRecommendation(std::optional<int64_t> position)
{
    const ExerciseBehavior behavior = m_exercise->getBehavior(position);
    if (!behavior.repRange)
        return std::nullopt;
    const std::string metric = behavior.repRangeMetric.value_or(text("defaultMetric"));
    const std::string base =
        text(isWeighted() ? "selectWeightForRepRange" : "aimForRepRange", {{"repRange", *behavior.repRange}, {"metric", metric}});
    if (!behavior.intensity)
        return base;
    const std::string intensityMetric = behavior.intensityMetric.value_or("RIR");
    if (intensityMetric == "RIR")
        return base + " " + text("leaveRepsInReserve", {{"intensity", *behavior.intensity}});
    if (intensityMetric == "RPE")
        return base + " " + text("aimForEffort", {{"intensity", *behavior.intensity}});
    if (intensityMetric == "MAX")
        return base + " " + text("goAllOut");
    return base;
}

const ExerciseSet *ProgressiveOverloadAssistant::comparablePreviousSet(const ExerciseSet &set, std::optional<int64_t> position) const
{
    if (!position || !m_exerciseStatus || !m_exerciseStatus->previousSets)
        return nullptr;
    const auto &previous = *m_exerciseStatus->previousSets;
    if (static_cast<size_t>(*position) >= previous.size())
        return nullptr;
    const ExerciseSet &candidate = previous[static_cast<size_t>(*position)];
    return candidate.selectedProgressionId == set.selectedProgressionId ? &candidate : nullptr;
}

std::string ProgressiveOverloadAssistant::displayMetric() const
{
    return m_exercise->getPreset().getMetric();
}

void ProgressiveOverloadAssistant::debugPrintSets() const
{
    const auto &sets = m_exercise->sets;
    for (size_t i = 0; i < sets.size(); ++i) {
        const ExerciseSet &set = sets[i];
        const ExerciseBehavior behavior = m_exercise->getBehavior(static_cast<int64_t>(i));
        debugLine(std::to_string(i) + ". set - reps: " + (set.isAutoFilled == true ? "-" : plain(set.reps))
                  + ", weight: " + plain(set.weight) + ", recommendedReps: " + plain(set.recommendedReps)
                  + ", recommendedWeight: " + plain(set.recommendedWeight) + ", intensity: "
                  + behavior.intensity.value_or("null") + ", repRange: " + behavior.repRange.value_or("null"));
    }
}

} // namespace movara
