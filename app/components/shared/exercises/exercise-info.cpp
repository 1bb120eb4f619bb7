#include "components/shared/exercises/exercise-info.h"

#include "components/pages/rep-range-intensity-explanation-page/rep-range-intensity-explanation.page.h"
#include "components/shared/exercises/exercise-family.h"
#include "models/distance-metric.h"
#include "models/seconds-text.h"
#include "models/services/model-services.h"

namespace movara {

namespace {

QString exerciseInfoText(const std::string &text)
{
    return QString::fromStdString(text);
}

InfoChip exerciseInfoEntry(const QString &kind, const std::string &text, const QString &icon, const QString &fill,
                           const QString &textStyle, int fontSize, bool tappable = false)
{
    return {kind, exerciseInfoText(text), icon, fill, textStyle, fontSize, tappable};
}

/// The set and goal entries: plain texts when compact, else outlined chips.
InfoChip exerciseInfoChip(const ExerciseInfoOptions &options, const std::string &text, const QString &icon,
                          const QString &fill, bool tappable = false)
{
    if (options.compact)
        return exerciseInfoEntry("text", text, icon, fill, "bodySmall", 0, tappable);
    return exerciseInfoEntry("chip", text, icon, fill, "labelSmall", 12, tappable);
}

template <typename Family>
std::optional<ExerciseBehavior> exerciseInfoBehavior(typename ExerciseFamily<Family>::Base *base,
                                                     const ExerciseInfoOptions &options)
{
    if (options.behavior)
        return options.behavior;
    if (base)
        return base->getBehavior();
    return std::nullopt;
}

template <typename Family>
std::string exerciseInfoMetric(const std::optional<ExerciseBehavior> &behavior,
                               typename ExerciseFamily<Family>::Base *base)
{
    if (behavior && behavior->repRangeMetric == "Distance")
        return distanceMetric();
    if (behavior && behavior->repRangeMetric)
        return *behavior->repRangeMetric;
    if (base)
        return base->getPreset().getMetric();
    return services::text("routine.reps");
}

struct ExerciseInfoProgress {
    int64_t done = 0;
    bool completed = false;
};

std::optional<ExerciseInfoProgress> exerciseInfoProgress(BaseExerciseRoutine *)
{
    return std::nullopt;
}

std::optional<ExerciseInfoProgress> exerciseInfoProgress(BaseExerciseWorkout *base)
{
    if (!base)
        return std::nullopt;
    ExerciseInfoProgress progress;
    for (ExerciseSet &set : base->sets) {
        const bool counts = set.isLeft == true || (set.isLeft != true && set.isRight != true);
        if (counts && set.isCompleted())
            ++progress.done;
    }
    progress.completed = base->isCompleted();
    return progress;
}

template <typename Family> int64_t exerciseInfoWarmupDuration(typename ExerciseFamily<Family>::Superset &superset)
{
    // The members' durations added up; an empty warm-up block lasts nothing rather than failing.
    int64_t total = 0;
    for (const auto &member : superset.exercises)
        total += member->getExerciseDuration();
    return total;
}

template <typename Family> std::vector<InfoChip> exerciseInfoItems(Family *slot, const ExerciseInfoOptions &options)
{
    using Kinds = ExerciseFamily<Family>;
    typename Kinds::Base *base = slot ? shownBaseExercise(*slot) : nullptr;
    auto *superset = dynamic_cast<typename Kinds::Superset *>(slot);
    const bool warmupBlock = superset && superset->isWarmup == true;
    const std::optional<ExerciseBehavior> behavior = exerciseInfoBehavior<Family>(base, options);
    const std::string metric = exerciseInfoMetric<Family>(behavior, base);
    const QString chipFill = options.inverseForegroundColor ? "primaryAccent" : "background05";
    const auto progress = exerciseInfoProgress(base);

    std::vector<InfoChip> items;
    if (options.showSetCount && options.setCount && !(*options.setCount == 1 && warmupBlock)) {
        const int64_t count = *options.setCount;
        std::string text = progress ? std::to_string(progress->done) + "/" : "";
        text += std::to_string(count) + " " + services::text("routine.sets", {{"n", std::to_string(count)}});
        items.push_back(exerciseInfoChip(options, text, {}, progress && progress->completed ? "success" : chipFill));
    }

    if (warmupBlock) {
        items.push_back(
            exerciseInfoChip(options, secondsToMMSS(exerciseInfoWarmupDuration<Family>(*superset)), "timer", chipFill));
    } else if (behavior) {
        if (const auto label = getRepRangeAndIntensityString(*behavior, metric)) {
            const bool usesGoal = behavior->useRepGoal == true || behavior->useSecondsGoal == true;
            if (!usesGoal || !behavior->goal)
                items.push_back(exerciseInfoChip(options, *label, {}, chipFill, base != nullptr));
            else if (behavior->useRepGoal == true)
                items.push_back(exerciseInfoChip(options, std::to_string(*behavior->goal) + " Reps", {}, chipFill));
            else
                items.push_back(exerciseInfoChip(options, secGoalString(*behavior->goal), {}, chipFill));
        }
    }

    const int lastSize = options.compact ? 10 : 12;
    if (dynamic_cast<typename Kinds::Base *>(slot) && options.showRest) {
        if (behavior && behavior->isEmom == true) {
            const std::string text = "EMOM " + std::to_string(behavior->emomDuration.value_or(60)) + "s";
            items.push_back(exerciseInfoEntry("chip", text, "timer", chipFill, "labelSmall", lastSize));
        } else {
            const int64_t rest = base->getRest().value_or(0);
            items.push_back(exerciseInfoEntry("chip", getRestString(rest), "pause", chipFill, "labelSmall", lastSize));
        }
    } else if (warmupBlock) {
        const std::string text =
            std::to_string(superset->exercises.size()) + " " + services::text("routine.warmupExercises");
        items.push_back(exerciseInfoEntry("text", text, {}, chipFill, "labelSmall", lastSize));
    }

    if (!options.insertSeparators || items.size() < 2)
        return items;
    std::vector<InfoChip> separated;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            separated.push_back(exerciseInfoEntry("dot", {}, {}, {}, {}, 0));
        separated.push_back(items[i]);
    }
    return separated;
}

} // namespace

std::string getRestString(int64_t rest)
{
    if (rest < 0)
        return services::text("routine.restAsNeeded");
    return secondsToMMSS(rest);
}

std::string secGoalString(int64_t goal)
{
    return (goal < 60 ? std::to_string(goal) : secondsToMMSS(goal)) + " " + services::text("routine.sec");
}

std::vector<InfoChip> ExerciseInfoWrap::buildItems(ExerciseRoutine *slot, const ExerciseInfoOptions &options)
{
    return exerciseInfoItems(slot, options);
}

std::vector<InfoChip> ExerciseInfoWrap::buildItems(ExerciseWorkout *slot, const ExerciseInfoOptions &options)
{
    return exerciseInfoItems(slot, options);
}

} // namespace movara
