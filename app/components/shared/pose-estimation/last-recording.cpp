#include "components/shared/pose-estimation/last-recording.h"

#include "players/base-exercise.player.a.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <string>

namespace movara {

bool hasLastRecording(BaseExercisePlayer *player)
{
    const ExerciseSet *set = player ? player->baseExercise().getCurrentSet() : nullptr;
    return set && set->hasVideoAttached();
}

std::optional<navigation::ExerciseSetPageOptions> lastRecordingPage(BaseExercisePlayer *player)
{
    if (!hasLastRecording(player))
        return std::nullopt;
    const ExerciseSet *set = player->baseExercise().getCurrentSet();
    navigation::ExerciseSetPageOptions options;
    options.exercise = std::make_shared<const BaseExerciseWorkout>(player->baseExercise());
    options.exerciseSet = std::make_shared<const ExerciseSet>(*set);
    options.isSubmissionPage = false;
    return options;
}

void openLastRecording(const QObject *context, BaseExercisePlayer *player, const CoachThreadReader &coachThread,
                       const SetPageOpener &open)
{
    std::optional<navigation::ExerciseSetPageOptions> page = lastRecordingPage(player);
    if (!page || !open)
        return;
    if (!coachThread) {
        open(*page);
        return;
    }
    whenDone(
        context, failedOnThrow(coachThread),
        [page = *page, open](const std::optional<MessageThread> &thread) mutable {
            if (thread)
                page.messageThread = std::make_shared<const MessageThread>(*thread);
            open(page);
        },
        [page = *page, open](const std::exception &failure) {
            log().warning(std::string("The coach's thread could not be read for the recording's page: ") + failure.what());
            open(page);
        });
}

} // namespace movara
