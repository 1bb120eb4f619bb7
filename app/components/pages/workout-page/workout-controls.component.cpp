#include "components/pages/workout-page/workout-controls.component.h"

#include "components/pages/workout-page/overview/workout-overview.page.h"
#include "models/services/model-services.h"
#include "players/exercise.player.a.h"
#include "players/workout.player.h"

namespace movara {

WorkoutControlsViewModel::WorkoutControlsViewModel(WorkoutPlayer &workoutPlayer, Services services,
                                                   StripServices stripServices, QObject *parent)
    : WorkoutControlsFloatingViewModel(workoutPlayer, std::move(services), parent),
      m_fields([player = QPointer<WorkoutPlayer>(&workoutPlayer)]() -> Workout * {
          return player ? &player->workout : nullptr;
      }, stripServices.hasCoach)
{
    refresh();
    if (stripServices.ticks) {
        m_ticks = stripServices.ticks();
        m_ticks->start(1000, [this] { emit durationChanged(); });
    }
}

WorkoutControlsViewModel::~WorkoutControlsViewModel()
{
    if (m_ticks)
        m_ticks->stop();
}

QString WorkoutControlsViewModel::durationText() const
{
    WorkoutPlayer *player = workoutPlayer();
    return workoutDurationText(player ? player->workout.startedAt : std::nullopt, services::nowMs());
}

bool WorkoutControlsViewModel::nextEnabled() const
{
    ExercisePlayer *player = current();
    return player && workoutControls::strip::nextSetEnabled(*player);
}

bool WorkoutControlsViewModel::playSmall() const
{
    ExercisePlayer *player = current();
    return player && !workoutControls::isResting(*player);
}

bool WorkoutControlsViewModel::previousShown() const
{
    ExercisePlayer *player = current();
    return player && workoutControls::strip::previousSetShown(*player);
}

bool WorkoutControlsViewModel::previousEnabled() const
{
    ExercisePlayer *player = current();
    return player && workoutControls::strip::previousSetEnabled(*player);
}

bool WorkoutControlsViewModel::dialogPreviousShown() const
{
    return dialogPlayer() && workoutControls::strip::previousSetShown(*dialogPlayer());
}

bool WorkoutControlsViewModel::dialogPreviousEnabled() const
{
    return dialogPlayer() && workoutControls::strip::previousSetEnabled(*dialogPlayer());
}

bool WorkoutControlsViewModel::dialogNextEnabled() const
{
    return dialogPlayer() && workoutControls::strip::nextSetEnabled(*dialogPlayer());
}

bool WorkoutControlsViewModel::dialogPlaySmall() const
{
    return dialogPlayer() && !workoutControls::isResting(*dialogPlayer());
}

bool WorkoutControlsViewModel::dialogDoneEnabled() const
{
    return workoutPlayer() && workoutControls::doneEnabled(dialogPhase(), *workoutPlayer());
}

QString WorkoutControlsViewModel::dialogDoneIcon() const
{
    return dialogPhase() == ExerciseState::ChallengeRest ? QStringLiteral("arrow_forward") : QStringLiteral("check");
}

bool WorkoutControlsViewModel::adjustEnabled() const
{
    return dialogPlayer() && workoutControls::strip::timerAdjustEnabled(*dialogPlayer());
}

ExercisePlayer *WorkoutControlsViewModel::upNextFor(ExercisePlayer &current) const
{
    return current.getNextSetPlayer();
}

workoutControls::TopPanel WorkoutControlsViewModel::decideTopPanel(ExercisePlayer *current, ExercisePlayer *visible) const
{
    return workoutControls::strip::topPanel(*workoutPlayer(), settings(), {current, visible, false, finishedPanelDismissed()});
}

} // namespace movara
