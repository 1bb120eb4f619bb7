#include "components/pages/workout-page/workout-page.services.h"

#include "blocs/exercise-status.state.h"
#include "models/content/routine-workout/exercises/exercise-status/preset-status-group.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"
#include "utils/personal-records-switch.h"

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
    page->setProfileEditorOpener(services.openEditProfile);
    page->setDetailsOpener(services.openPresetPage);
    page->setSupportOpener(services.openSupport);
    // The records as they stood before this workout; the finish updates them.
    const std::optional<std::string> &presetId = player.baseExercise().presetId;
    ExerciseStatusState *statuses = ExerciseStatusState::Instance::find();
    const PresetStatusGroup *group = presetId && statuses ? statuses->getPresetStatusLocal(*presetId) : nullptr;
    page->setRecords(group ? group->personalRecords : std::nullopt, kPersonalRecordsShown);
    page->setLastRecordingOpener(services.openLastRecording);
    page->setPanels(new ExercisePlayerActionsViewModel(player, services.actions),
                    new NextPrevProgressionPreviewViewModel(player, services.actions.openProgressionSelection),
                    new ExerciseFormCuesViewModel(player, services.openPresetPage),
                    new ExerciseNoteInputViewModel(player, services.notes));
    page->setProgressionPrompt(new InitialProgressionSelectionViewModel(player, services.actions.openProgressionSelection));
    if (services.tavik.tavik) {
        auto *tavik = new BaseExercisePlayerTavikPageViewModel(player, services.tavik);
        tavik->setBelowOptions(new BelowExercisePlayerOptionsViewModel(
            player, {.settings = services.settings,
                     .openSettings = services.openWorkoutSettings,
                     .swapExercise = services.actions.swapExercise,
                     .openStatistics = services.actions.openStatistics}));
        page->setTavik(tavik);
    }
    return page;
}

} // namespace movara
