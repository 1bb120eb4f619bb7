#include "components/pages/rep-range-intensity-explanation-page/rep-range-intensity-explanation.page.h"

#include "models/services/model-services.h"

#include <vector>

namespace movara {

namespace {

constexpr const char *kRepRangeSelection = "routine.progressionSelection.";

/// An empty rep range or intensity reads as an absent one: neither has anything to show.
const std::string *repRangeExplanationPresent(const std::optional<std::string> &value)
{
    return value && !value->empty() ? &*value : nullptr;
}

std::string repRangeExplanationText(const std::string &key, const IRecordTexts::Arguments &arguments = {})
{
    const std::string dotted = kRepRangeSelection + key;
    return arguments.empty() ? services::text(dotted) : services::text(dotted, arguments);
}

/// What the summary reads of the exercise: whether it has levels, and the effective preset's flags and unit.
struct RepRangeSummaryInputs {
    bool hasProgressions = false;
    bool isStatic = false;
    bool isWeighted = false;
    std::string metric;
};

template <typename Exercise> RepRangeSummaryInputs repRangeSummaryInputs(Exercise &exercise)
{
    const ExercisePreset &effective = exercise.getPreset();
    return {exercise.progressions && !exercise.progressions->empty(), effective.isStatic == true,
            effective.isWeighted == true, effective.getMetric()};
}

std::string repRangeSummaryOf(const ExerciseBehavior &behavior, const RepRangeSummaryInputs &exercise,
                              bool withRepRangeAndIntensity)
{
    const std::string *repRange = repRangeExplanationPresent(behavior.repRange);
    if (!repRange)
        return repRangeExplanationText("chooseProgression");

    std::string target;
    if (behavior.goal && (behavior.useRepGoal == true || behavior.useSecondsGoal == true)) {
        // The two unit words stay English in every language.
        target = repRangeExplanationText("goalString", {{"goal", std::to_string(*behavior.goal)},
                                                        {"metric", behavior.useRepGoal == true ? "Reps" : "Seconds"}});
    } else {
        target = repRangeExplanationText("repRangeString",
                                         {{"repRange", *repRange}, {"metric", behavior.repRangeMetric.value_or("Reps")}});
    }

    const IRecordTexts::Arguments argument{{"repRangeString", target}};
    std::string sentence;
    if (behavior.repRangeMetric == "MAX")
        sentence = repRangeExplanationText("maxRepRange");
    else if (exercise.hasProgressions)
        sentence = repRangeExplanationText(exercise.isStatic ? "chooseProgressionStatic" : "chooseProgressionDynamic", argument);
    else if (exercise.isWeighted)
        sentence = repRangeExplanationText(exercise.isStatic ? "chooseWeightStatic" : "chooseWeightDynamic", argument);
    else
        sentence = repRangeExplanationText(exercise.isStatic ? "shouldBeAbleToHold" : "shouldBeAbleToDo", argument);

    if (!withRepRangeAndIntensity || !repRangeExplanationPresent(behavior.intensity))
        return sentence;
    const auto label = getRepRangeAndIntensityString(behavior, exercise.metric);
    return label ? sentence + " (" + *label + ")" : sentence;
}

std::vector<std::string> repRangeExplanationSplit(const std::string &text, const std::string &separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

template <typename Exercise>
PrescriptionExplanation prescriptionExplanationOf(Exercise &exercise, std::optional<int64_t> setIndex)
{
    const ExerciseBehavior behavior = exercise.getBehavior(setIndex);
    const bool isStatic = exercise.getPreset().isStatic == true;
    PrescriptionExplanation content;
    content.title = services::text("routine.aboutRepRangeIntensity.title");
    content.repRangeLabel = services::text("routine.aboutRepRangeIntensity.repRange");
    const std::string *repRange = repRangeExplanationPresent(behavior.repRange);
    content.repRange = repRange ? *repRange + " " + behavior.repRangeMetric.value_or("REPS") : "-";
    content.summary = repRangeSummaryOf(behavior, repRangeSummaryInputs(exercise), false);
    if (const std::string *intensity = repRangeExplanationPresent(behavior.intensity)) {
        content.hasIntensity = true;
        content.intensityLabel = services::text("routine.aboutRepRangeIntensity.intensity");
        content.intensity = *intensity + " " + behavior.intensityMetric.value_or("RIR");
        // The long unit is the exercise's own, not that of its selected level.
        content.explanation = intensityExplanation(behavior, exercise.getMetricFull(), isStatic).value_or("-");
    }
    content.understood = services::text("app.general.understood");
    return content;
}

} // namespace

std::optional<std::string> getRepRangeAndIntensityString(const ExerciseBehavior &behavior, const std::string &unit)
{
    if (behavior.goal)
        return std::to_string(*behavior.goal) + " " + unit;
    const std::string *repRange = repRangeExplanationPresent(behavior.repRange);
    if (!repRange)
        return std::nullopt;
    std::string label = *repRange + " " + unit;
    if (const std::string *intensity = repRangeExplanationPresent(behavior.intensity))
        label += " @ " + *intensity + " " + behavior.intensityMetric.value_or("RIR");
    return label;
}

std::string getRepRangeSummary(const ExerciseBehavior &behavior, BaseExerciseRoutine &exercise,
                               bool withRepRangeAndIntensity)
{
    return repRangeSummaryOf(behavior, repRangeSummaryInputs(exercise), withRepRangeAndIntensity);
}

std::string getRepRangeSummary(const ExerciseBehavior &behavior, BaseExerciseWorkout &exercise,
                               bool withRepRangeAndIntensity)
{
    return repRangeSummaryOf(behavior, repRangeSummaryInputs(exercise), withRepRangeAndIntensity);
}

std::optional<std::string> intensityExplanation(const ExerciseBehavior &behavior, const std::string &metricFull,
                                                bool isStatic)
{
    const std::string *present = repRangeExplanationPresent(behavior.intensity);
    if (!present)
        return std::nullopt;
    const std::string &intensity = *present;
    const std::string metric = behavior.intensityMetric.value_or("");
    if (metric == "RIR") {
        if (intensity.find("..") == std::string::npos)
            return "Stop " + intensity + " " + metricFull + " before reaching failure.";
        const auto parts = repRangeExplanationSplit(intensity, "..");
        const std::string opening = intensity + " means you should stop around " + parts.front()
            + " Reps before failure for your fist few sets";
        if (parts.size() == 2)
            return opening + " and around " + parts[1] + " Rep(s) before failure for your last few sets.";
        if (parts.size() == 3)
            return opening + ", around " + parts[1] + " Rep(s) before failure for your middle sets and around "
                + parts[2] + " Rep(s) before failure for your last few sets.";
        return std::nullopt;
    }
    if (metric == "RPE") {
        const std::string rest = " out of 10. In other words, do " + intensity + "0% of your possible maximum.";
        return (isStatic ? "Hold till you reach an exertion of " : "Do as many Reps till you reach an exertion of ")
            + intensity + rest;
    }
    if (metric == "MAX")
        return isStatic ? "Hold as long as possible!" : "Do as many Reps as possible!";
    return std::nullopt;
}

PrescriptionExplanation prescriptionExplanation(BaseExerciseRoutine &exercise, std::optional<int64_t> setIndex)
{
    return prescriptionExplanationOf(exercise, setIndex);
}

PrescriptionExplanation prescriptionExplanation(BaseExerciseWorkout &exercise, std::optional<int64_t> setIndex)
{
    return prescriptionExplanationOf(exercise, setIndex);
}

} // namespace movara
