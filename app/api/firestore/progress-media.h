#pragma once

// The progress photos and videos of a user: "ProgressMedia/{mediaId}".

#include "models/progress-media.model.h"
#include "sdk/document-database.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace movara::firestore {

/// Replaces the media's document; failures are logged and passed on.
QFuture<void> pushProgressMedia(const ProgressMedia &media);
QFuture<void> deleteProgressMedia(const std::string &mediaId);
/// Every snapshot of the user's media of one workout, newest first.
std::unique_ptr<ListenerRegistration> listenProgressMediaForWorkout(
    const std::string &uid, const std::string &workoutId, std::function<void(const std::vector<ProgressMedia> &)> onChange);
/// The user's media, newest first; the caller leaves out those of workouts.
QFuture<std::vector<ProgressMedia>> fetchOrphanProgressMedia(const std::string &uid);

} // namespace movara::firestore
