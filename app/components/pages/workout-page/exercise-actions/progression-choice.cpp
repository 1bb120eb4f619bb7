#include "components/pages/workout-page/exercise-actions/progression-choice.h"

#include "players/base-exercise.player.a.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPointer>

namespace movara {

void openProgressionChoice(QObject *context, BaseExercisePlayer &player,
                           const std::function<QFuture<void>(BaseExercisePlayer &)> &open)
{
    if (!open)
        return;
    QPointer<BaseExercisePlayer> guarded = &player;
    whenDone(
        context, open(player),
        [guarded] {
            if (guarded)
                guarded->updatePlayerState();
        },
        [](const std::exception &error) { log().warning(std::string("Choosing a progression: ") + error.what()); });
}

} // namespace movara
