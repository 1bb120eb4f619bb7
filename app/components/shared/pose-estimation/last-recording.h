#pragma once

#include "auto_router/navigation-shortcuts.h"
#include "models/message-thread.model.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>

namespace movara {

class BaseExercisePlayer;

/// Whether the current set of the player has a video attached (cheap enough for every camera frame).
bool hasLastRecording(BaseExercisePlayer *player);
/// The set page of the current set's recording, with the exercise and the set as they are now; none
/// without a player, without a current set, or when that set has no video attached.
std::optional<navigation::ExerciseSetPageOptions> lastRecordingPage(BaseExercisePlayer *player);

using CoachThreadReader = std::function<QFuture<std::optional<MessageThread>>()>;
using SetPageOpener = std::function<void(const navigation::ExerciseSetPageOptions &)>;

/// Opens the current set's recording once the coach's thread is known: the page then offers to send it
/// there. Without a coach, or when the thread cannot be read, the page opens without one. Nothing opens
/// when the set has no recording or `context` is gone before the thread arrives.
void openLastRecording(const QObject *context, BaseExercisePlayer *player, const CoachThreadReader &coachThread,
                       const SetPageOpener &open);

} // namespace movara
