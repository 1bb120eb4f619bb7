#include "components/pages/workout-page/workout-page.services.h"

#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"

namespace movara {

std::unique_ptr<ExercisePlayerPageViewModel> makeExercisePlayerPage(BaseExercisePlayer &player,
                                                                    const WorkoutPageServices &services,
                                                                    QObject *parent)
{
    auto page = std::make_unique<ExercisePlayerPageViewModel>(
        player, *services.settings, player.workoutPlayer().workout.disableRepInput.value_or(false), services.ticks,
        parent);
    page->setRestEditing(services.restEditing);
    page->setNoteOpener(services.openSetNote);
    page->setDetailsOpener(services.openPresetPage);
    page->setSupportOpener(services.openSupport);
    page->setLastRecordingOpener(services.openLastRecording);
    page->setPanels(new ExercisePlayerActionsViewModel(player, services.actions),
                    new NextPrevProgressionPreviewViewModel(player, services.actions.openProgressionSelection),
                    new ExerciseFormCuesViewModel(player, services.openPresetPage),
                    new ExerciseNoteInputViewModel(player, services.notes));
    return page;
}

} // namespace movara
