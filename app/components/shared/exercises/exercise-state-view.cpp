#include "components/shared/exercises/exercise-state-view.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-state-helper.h"

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

std::optional<int64_t> exerciseStateSeconds(const ExerciseTimings &timings, ExerciseState state)
{
    switch (state) {
    case ExerciseState::HoldDown:
        return timings.holdDown;
    case ExerciseState::Positive:
        return timings.positives;
    case ExerciseState::Hold:
        return timings.hold;
    case ExerciseState::Negative:
        return timings.negatives;
    default:
        throw std::logic_error("Wrong Exercise State");
    }
}

QString exerciseStateSymbol(ExerciseState state)
{
    if (state == ExerciseState::Negative)
        return QStringLiteral("arrow_downward");
    if (state == ExerciseState::Positive)
        return QStringLiteral("arrow_upward");
    return QStringLiteral("stop");
}

} // namespace

QList<ExerciseStateIconLook> exerciseStateIcons(const ExercisePreset &preset, std::optional<ExerciseState> current,
                                                std::optional<double> progress)
{
    if (!preset.exerciseTimings)
        return {};
    const ExerciseTimings &timings = *preset.exerciseTimings;
    const std::vector<ExerciseState> order = ExerciseStateHelper::getExerciseStateOrder(preset);
    const auto found = current ? std::find(order.begin(), order.end(), *current) : order.end();
    const int currentIndex = found == order.end() ? -1 : static_cast<int>(found - order.begin());
    QList<ExerciseStateIconLook> icons;
    for (int position = 0; position < static_cast<int>(order.size()); ++position) {
        const ExerciseState state = order[static_cast<size_t>(position)];
        const int64_t seconds = exerciseStateSeconds(timings, state).value_or(0);
        ExerciseStateIconLook icon;
        icon.state = state;
        icon.symbol = exerciseStateSymbol(state);
        icon.secondsText = seconds < 0 ? QStringLiteral("X") : QString::number(seconds);
        if (position < currentIndex)
            icon.accentFraction = 0;
        else if (position == currentIndex)
            icon.accentFraction = std::clamp(progress.value_or(1.0), 0.0, 1.0);
        icons.append(icon);
    }
    return icons;
}

std::optional<double> exerciseStateProgress(std::optional<int64_t> remainingMillis, std::optional<int64_t> totalMillis)
{
    if (!remainingMillis || !totalMillis || *totalMillis <= 0)
        return std::nullopt;
    return static_cast<double>(*remainingMillis) / static_cast<double>(*totalMillis);
}

} // namespace movara
