#include "components/pages/workout-page/workout-exercise-items/base-exercise-player-new.page.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "utils/utils.h"

#include <optional>

namespace movara {

ExercisePageLayout exercisePageLayout(double width)
{
    if (width > 1500)
        return ExercisePageLayout::desktop;
    if (width < 1200)
        return ExercisePageLayout::mobile;
    return ExercisePageLayout::tablet;
}

namespace {

struct ExerciseSummaryValues {
    std::optional<double> reps;
    std::optional<double> weight;
    std::optional<double> oneRm;
    std::optional<double> volume;
};

/// Adds up what each set contributes and means it over the sets that do.
class ExerciseSummaryMean {
public:
    void add(std::optional<double> value)
    {
        if (value) {
            m_sum += *value;
            ++m_count;
        }
    }
    std::optional<double> mean() const { return m_count ? std::optional<double>(m_sum / m_count) : std::nullopt; }
    std::optional<double> sum() const { return m_count ? std::optional<double>(m_sum) : std::nullopt; }

private:
    double m_sum = 0;
    int m_count = 0;
};

ExerciseSummaryValues exerciseSummaryValues(BaseExerciseWorkout &exercise)
{
    ExerciseSummaryMean reps, weight, oneRm, volume;
    const std::string unit = weightMetric();
    for (const ExerciseSet *done : exercise.completedSets()) {
        // Sets done at another level than the selected one count for that level only.
        if (done->selectedProgressionId && done->selectedProgressionId != exercise.selectedProgressionId)
            continue;
        ExerciseSet shown = *done;
        if (shown.weight) {
            shown.weight = convertWeightForDisplay(shown.weightUnit, *shown.weight);
            shown.weightUnit = unit;
        }
        reps.add(shown.reps);
        weight.add(shown.weight);
        oneRm.add(shown.oneRmEpley());
        volume.add(shown.volume());
    }
    return {reps.mean(), weight.mean(), oneRm.mean(), volume.sum()};
}

QString exerciseSummaryNumber(double value)
{
    return QString::fromStdString(doubleToStringWithoutUnnecessaryDecimal(value));
}

} // namespace

std::vector<ExerciseSummaryGroup> exerciseSummary(BaseExerciseWorkout &exercise, BaseExerciseWorkout *previous,
                                                  bool withVolume)
{
    const ExerciseSummaryValues now = exerciseSummaryValues(exercise);
    const std::optional<ExerciseSummaryValues> before =
        previous ? std::optional(exerciseSummaryValues(*previous)) : std::nullopt;
    const QString unit = QString::fromStdString(weightMetric());
    const QString goalUnit = QString::fromStdString(exercise.getPreset().getMetric());

    std::vector<ExerciseSummaryGroup> groups;
    auto add = [&](std::optional<double> ExerciseSummaryValues::*field, const QString &sign, const QString &suffix) {
        const double value = (now.*field).value_or(0);
        if (value <= 0)
            return;
        ExerciseSummaryGroup group{sign + " " + exerciseSummaryNumber(value) + " " + suffix, QString()};
        const double last = before ? ((*before).*field).value_or(0) : 0;
        if (last > 0) {
            const double change = value - last;
            group.delta = QString(" (") + (change >= 0 ? "+" : "") + exerciseSummaryNumber(change) + ")";
        }
        groups.push_back(group);
    };
    add(&ExerciseSummaryValues::reps, "ø", goalUnit);
    add(&ExerciseSummaryValues::weight, "ø", unit);
    add(&ExerciseSummaryValues::oneRm, "ø", unit + " 1RM");
    if (withVolume)
        add(&ExerciseSummaryValues::volume, "Σ", unit + " Vol");
    return groups;
}

std::vector<ExerciseSummaryGroup> exerciseSummary(BaseExercisePlayer &player, bool withVolume)
{
    auto previous = player.getPreviousExercise();
    BaseExerciseWorkout *before = previous ? previous->as<BaseExerciseWorkout>() : nullptr;
    return exerciseSummary(player.baseExercise(), before, withVolume);
}

} // namespace movara
