#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-state.h"

#include <QString>

#include <optional>

namespace movara {

class AppSettings;
class BaseExercisePlayer;
class ExercisePlayer;
class FutureTimer;
class WearableState;
class WorkoutPlayer;

/// What the workout's control surfaces decide from the players: which buttons show and act, which panel
/// rides above them. Pure readings of the players' state, so that every surface follows the same rules.
namespace workoutControls {

/// Rest or get-ready.
bool isRestingPhase(std::optional<ExerciseState> phase);
/// The four phases of a repetition's tempo.
bool isTempoPhase(std::optional<ExerciseState> phase);
/// Whether the set of the player's base player is an EMOM round.
bool isEmomSet(ExercisePlayer &player);
/// The player's live phase is a resting one.
bool isResting(ExercisePlayer &player);

/// Whether pressing "next set" leads anywhere: a base player with its set not done yet, or a further set,
/// or a further exercise.
bool hasNextStep(ExercisePlayer &player);
/// Whether pressing "previous set" leads anywhere within the exercise.
bool hasPreviousStep(ExercisePlayer &player);

/// The next-set button of the panel: left out while a set runs that is not an EMOM round, unless forced.
bool nextSetShown(ExercisePlayer &player, bool showOverride);
/// Off while a non-EMOM set plays; otherwise on when a next step exists.
bool nextSetEnabled(ExercisePlayer &player);
/// Off while a set plays; otherwise on when a previous step exists or an earlier exercise does.
bool previousSetEnabled(ExercisePlayer &player);
/// Done acts only on a started set outside the resting phases.
bool doneEnabled(std::optional<ExerciseState> phase, WorkoutPlayer &workoutPlayer);
/// The ±15 s buttons act on a rest, a running seconds goal or any countdown that holds a value.
bool timerAdjustEnabled(ExercisePlayer &player, const FutureTimer &timer);
/// Takes 15 s off the countdown, never leaving less than 100 ms.
void takeFifteenSeconds(FutureTimer &timer);
/// Adds 15 s to the countdown, without a bound.
void addFifteenSeconds(FutureTimer &timer);

/// The current player is a warm-up superset, or an alternatives group whose chosen member is one.
bool isWarmup(ExercisePlayer &current);
/// The player of the next set as the up-next panels show it: asked of the chosen alternative (two levels
/// deep) when the player is an alternatives group.
ExercisePlayer *upNextPlayer(ExercisePlayer &player);
/// The up-next preview is offered once the set is done and the next set belongs to another exercise.
bool shouldShowUpcomingExercise(ExercisePlayer &player, const AppSettings &settings);
/// Whether the page on view shows the exercise in play.
bool countsAsCurrent(ExercisePlayer &visible, ExercisePlayer &current);

/// The watch's column: nothing while it reports no heart rate; the calories with it unless negative, "--"
/// below one. An empty text is not shown.
struct HealthColumn {
    QString heartRate;
    QString calories;
};
HealthColumn healthColumn(std::optional<int> heartRate, std::optional<int> calories);
/// The column of the watch's latest readings; none without a watch.
HealthColumn healthColumn(const WearableState *wearable);

enum class TopPanel { none, disclaimer, finished, preview };

/// What the page needs to pick the panel above the buttons.
struct TopPanelInputs {
    ExercisePlayer *current = nullptr;
    /// The player of the page on view; none without page tracking.
    ExercisePlayer *visible = nullptr;
    /// A distance-sensor or camera page, where neither the disclaimer nor the preview rides along.
    bool specialPage = false;
    bool finishedPanelDismissed = false;
};

/// The disclaimer over the finished panel over the up-next preview.
TopPanel topPanel(WorkoutPlayer &workoutPlayer, const AppSettings &settings, const TopPanelInputs &inputs);

/// The wide strip's rules where they differ from the floating panel's.
namespace strip {
/// Next acts only in a resting phase, and then when a next step exists.
bool nextSetEnabled(ExercisePlayer &player);
/// The previous button shows in a resting phase and once the workout is finished.
bool previousSetShown(ExercisePlayer &player);
/// As the panel's, but an alternatives group asks its base player for the previous set.
bool previousSetEnabled(ExercisePlayer &player);
/// A rest or a running seconds goal; a countdown alone does not do.
bool timerAdjustEnabled(ExercisePlayer &player);
/// The disclaimer (whatever the settings and the page) over the up-next preview over the finished card.
TopPanel topPanel(WorkoutPlayer &workoutPlayer, const AppSettings &settings, const TopPanelInputs &inputs);
} // namespace strip

} // namespace workoutControls
} // namespace movara
