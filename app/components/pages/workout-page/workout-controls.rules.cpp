#include "components/pages/workout-page/workout-controls.rules.h"

#include "blocs/wearable.state.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/alternatives-exercise.player.h"
#include "players/base-exercise.player.a.h"
#include "players/emom-exercise.player.h"
#include "players/player-state.h"
#include "players/superset-exercise.player.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"

#include <algorithm>

namespace movara::workoutControls {

bool isRestingPhase(std::optional<ExerciseState> phase)
{
    return phase == ExerciseState::Rest || phase == ExerciseState::GetReady;
}

bool isTempoPhase(std::optional<ExerciseState> phase)
{
    return phase == ExerciseState::HoldDown || phase == ExerciseState::Negative || phase == ExerciseState::Hold ||
           phase == ExerciseState::Positive;
}

bool isEmomSet(ExercisePlayer &player)
{
    BaseExercisePlayer *base = player.getCurrentBaseExercise();
    return base && base->baseExercise().getBehavior().isEmom == true;
}

bool isResting(ExercisePlayer &player)
{
    return isRestingPhase(player.playerState().exerciseState());
}

bool hasNextStep(ExercisePlayer &player)
{
    const bool nextExercise = player.workoutPlayer().hasNextExercise();
    if (auto *base = dynamic_cast<BaseExercisePlayer *>(&player))
        return !base->playerState().isResting() || base->hasNextSet() || nextExercise;
    if (dynamic_cast<SupersetExercisePlayer *>(&player))
        return player.hasNextSet() || nextExercise;
    BaseExercisePlayer *base = player.getCurrentBaseExercise();
    return (base && base->hasNextSet()) || nextExercise;
}

bool hasPreviousStep(ExercisePlayer &player)
{
    const bool setDone = player.playerState().isResting();
    if (dynamic_cast<EmomExercisePlayer *>(&player))
        return player.hasPrevSet();
    return player.hasPrevSet() || setDone;
}

bool nextSetShown(ExercisePlayer &player, bool showOverride)
{
    return isResting(player) || isEmomSet(player) || showOverride;
}

bool nextSetEnabled(ExercisePlayer &player)
{
    if (!isResting(player) && player.playerState().isPlaying() && !isEmomSet(player))
        return false;
    return hasNextStep(player);
}

bool previousSetEnabled(ExercisePlayer &player)
{
    if (!isResting(player) && player.playerState().isPlaying())
        return false;
    return hasPreviousStep(player) || player.workoutPlayer().workout.currentExercise.value_or(0) >= 1;
}

bool doneEnabled(std::optional<ExerciseState> phase, WorkoutPlayer &workoutPlayer)
{
    if (isRestingPhase(phase))
        return false;
    ExercisePlayer *current = workoutPlayer.currentExercisePlayer();
    return current && current->playerState().isSetRunning();
}

bool timerAdjustEnabled(ExercisePlayer &player, const FutureTimer &timer)
{
    if (player.playerState().exerciseState() == ExerciseState::Rest)
        return true;
    BaseExercisePlayer *base = player.getCurrentBaseExercise();
    if (base && base->isSecondsGoalRunning)
        return true;
    return !timer.isStopwatch() && timer.remainingMillis().has_value();
}

void takeFifteenSeconds(FutureTimer &timer)
{
    timer.setRemainingMillis(std::max<int64_t>(timer.remainingMillis().value_or(0) - 15000, 100));
    timer.updateSecondsRemainingSubject();
}

void addFifteenSeconds(FutureTimer &timer)
{
    timer.setRemainingMillis(timer.remainingMillis().value_or(0) + 15000);
    timer.updateSecondsRemainingSubject();
}

namespace {

bool isWarmupSuperset(ExercisePlayer *player)
{
    auto *superset = dynamic_cast<SupersetExercisePlayer *>(player);
    return superset && superset->isWarmup();
}

ExercisePlayer *chosenAlternative(ExercisePlayer *player)
{
    for (int depth = 0; depth < 2; ++depth)
        if (auto *group = dynamic_cast<AlternativesExercisePlayer *>(player); group && group->getCurrentPlayer())
            player = group->getCurrentPlayer();
    return player;
}

} // namespace

bool isWarmup(ExercisePlayer &current)
{
    if (isWarmupSuperset(&current))
        return true;
    auto *group = dynamic_cast<AlternativesExercisePlayer *>(&current);
    return group && isWarmupSuperset(group->getCurrentPlayer());
}

ExercisePlayer *upNextPlayer(ExercisePlayer &player)
{
    return chosenAlternative(&player)->getNextSetPlayer();
}

bool shouldShowUpcomingExercise(ExercisePlayer &player, const AppSettings &settings)
{
    if (!settings.showNextExercisePreview())
        return false;
    ExercisePlayer *next = upNextPlayer(player);
    if (!next)
        return false;
    ExercisePlayer *reference = dynamic_cast<BaseExercisePlayer *>(&player) ? &player : player.getCurrentBaseExercise();
    if (next == reference)
        return false;
    return player.playerState().isResting();
}

bool countsAsCurrent(ExercisePlayer &visible, ExercisePlayer &current)
{
    if (dynamic_cast<BaseExercisePlayer *>(&visible))
        return current.getCurrentBaseExercise() == &visible;
    if (auto *superset = dynamic_cast<SupersetExercisePlayer *>(&visible))
        return std::any_of(superset->players().begin(), superset->players().end(),
                           [](const auto &member) { return member->isCurrentPlayer(); });
    return current.exercise().id == visible.exercise().id;
}

TopPanel topPanel(WorkoutPlayer &workoutPlayer, const AppSettings &settings, const TopPanelInputs &inputs)
{
    if (workoutPlayer.isLandscapeMode || !inputs.current)
        return TopPanel::none;
    ExercisePlayer &current = *inputs.current;
    if (inputs.visible && !countsAsCurrent(*inputs.visible, current) && !inputs.specialPage &&
        settings.showNotCurrentExerciseDisclaimer())
        return TopPanel::disclaimer;
    if (workoutPlayer.isWorkoutFinished() && current.playerState().isResting() &&
        !inputs.finishedPanelDismissed)
        return TopPanel::finished;
    if (!shouldShowUpcomingExercise(current, settings) || isWarmup(current) || inputs.specialPage)
        return TopPanel::none;
    return TopPanel::preview;
}

HealthColumn healthColumn(std::optional<int> heartRate, std::optional<int> calories)
{
    if (heartRate.value_or(0) <= 0)
        return {};
    HealthColumn column{QString::number(*heartRate), {}};
    if (calories.value_or(0) >= 0)
        column.calories = calories && *calories >= 1 ? QString::number(*calories) : QStringLiteral("--");
    return column;
}

HealthColumn healthColumn(const WearableState *wearable)
{
    return wearable ? healthColumn(wearable->heartRate(), wearable->calories()) : HealthColumn{};
}

namespace strip {

bool nextSetEnabled(ExercisePlayer &player)
{
    return isResting(player) && hasNextStep(player);
}

bool previousSetShown(ExercisePlayer &player)
{
    return isResting(player) || player.workoutPlayer().isWorkoutFinished();
}

bool previousSetEnabled(ExercisePlayer &player)
{
    if (!isResting(player) && player.playerState().isPlaying())
        return false;
    bool step = hasPreviousStep(player);
    if (dynamic_cast<AlternativesExercisePlayer *>(&player)) {
        BaseExercisePlayer *base = player.getCurrentBaseExercise();
        step = base && (base->hasPrevSet() || base->playerState().isResting());
    }
    return step || player.workoutPlayer().workout.currentExercise.value_or(0) >= 1;
}

bool timerAdjustEnabled(ExercisePlayer &player)
{
    if (player.playerState().exerciseState() == ExerciseState::Rest)
        return true;
    BaseExercisePlayer *base = player.getCurrentBaseExercise();
    return base && base->isSecondsGoalRunning;
}

TopPanel topPanel(WorkoutPlayer &workoutPlayer, const AppSettings &settings, const TopPanelInputs &inputs)
{
    if (workoutPlayer.isLandscapeMode || !inputs.current)
        return TopPanel::none;
    ExercisePlayer &current = *inputs.current;
    if (inputs.visible && !inputs.visible->isCurrentPlayer())
        return TopPanel::disclaimer;
    if (shouldShowUpcomingExercise(current, settings))
        return isWarmup(current) ? TopPanel::none : TopPanel::preview;
    if (workoutPlayer.isWorkoutFinished() && current.playerState().isResting() && !inputs.finishedPanelDismissed)
        return TopPanel::finished;
    return TopPanel::none;
}

} // namespace strip

} // namespace movara::workoutControls
