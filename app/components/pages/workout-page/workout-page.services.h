#pragma once

#include "auto_router/navigation-shortcuts.h"
#include "components/pages/workout-page/workout-exercise-items/exercise-player-page.view-model.h"
#include "components/pages/workout-page/workout-exercise-items/exercise-rest-edit.component.h"
#include "components/pages/workout-page/workout-exercise-items/exercise-set-inputs.view-model.h"

#include <QObject>

#include <functional>
#include <memory>

namespace movara {

class AppSettings;
class BaseExercisePlayer;
class WorkoutFinishFlow;

/// What the views of the running workout reach beyond the workout itself: the settings, the rest dialog
/// and the caches behind it, and the pages they open. The composition root fills it once; the pages hand
/// it to every view model they make.
struct WorkoutPageServices {
    AppSettings *settings = nullptr;
    ExerciseRestEditServices restEditing;
    /// The page of a set's note and recording.
    SetNoteOpener openSetNote;
    /// The page of an exercise's preset, with the workout's controls over it.
    std::function<void(const navigation::PresetTarget &target)> openPresetPage;
    /// The profile editor of the workout's user, for the overload explanation; settles when it was closed.
    std::function<QFuture<void>()> openEditProfile;
    /// The workout's settings page; settles when it was left.
    std::function<QFuture<void>()> openWorkoutSettings;
    /// The support form, over the page and any sheet on it.
    std::function<void()> openSupport;
    /// The page of the recording of the set in play, for the camera overlay.
    std::function<void()> openLastRecording;
    /// Makes the weight timer of each set row.
    ExercisePlayerPageViewModel::TickSourceFactory ticks;
    /// What the action row under each exercise opens and reads; the progression card opens the same
    /// progression choice.
    ExercisePlayerActionsViewModel::Services actions;
    /// What the exercise's note and its history read.
    ExerciseNoteServices notes;
    /// The finish and the discard of the running workout; every way to finish goes through its startFinish,
    /// which checks the sign-in first.
    WorkoutFinishFlow *finish = nullptr;
    /// What the distance sensor's part of each page reads; without its state the pages have none.
    BaseExercisePlayerTavikPageViewModel::Services tavik;
};

/// The page of one base exercise of the running workout, wired to everything it opens.
std::unique_ptr<ExercisePlayerPageViewModel> makeExercisePlayerPage(BaseExercisePlayer &player,
                                                                    const WorkoutPageServices &services,
                                                                    QObject *parent = nullptr);

} // namespace movara
