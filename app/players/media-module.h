#pragma once

#include "players/media-playback.h"

#include <memory>

namespace movara {

// The App's way to Qt Multimedia: the media module beside the program, loaded with the first player or video
// view and kept. Where it cannot be loaded (logged once), every player fails its sources with the reason,
// the machine counts as having no sound output, and a view gets no video sink.

/// Loads the module on a worker thread, for a start whose first screen is drawn: the first page with a video
/// then finds Qt Multimedia loaded, and does not wait for it on the interface thread or the QML loader's.
void loadMediaModuleInBackground();

std::unique_ptr<IMediaPlayback> makeMediaPlayback(bool withSound);
bool machineHasAudioOutput();
/// Null where the module cannot be loaded.
QObject *makeVideoSink(QObject *owner, std::function<void(const QImage &frame)> frameArrived);
/// The end of what a toolkit player has buffered; -1 for nothing.
int64_t bufferedEndMs(const QObject *player);

/// A player that plays nothing: it fails every source with `reason`, and keeps its volume.
std::unique_ptr<IMediaPlayback> unplayableMediaPlayback(QString reason);

} // namespace movara
