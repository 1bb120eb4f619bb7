#pragma once

#include <QFuture>
#include <QObject>

#include <functional>

namespace movara {

class BaseExercisePlayer;

/// Opens the full choice of levels for the player and renders the player again once it closes, so the
/// views that follow the player show the chosen level. Nothing follows when `context` is gone by then.
void openProgressionChoice(QObject *context, BaseExercisePlayer &player,
                           const std::function<QFuture<void>(BaseExercisePlayer &)> &open);

} // namespace movara
