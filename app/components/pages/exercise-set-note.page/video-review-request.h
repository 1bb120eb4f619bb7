#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/json.h"

#include <QByteArray>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara::setnote {

/// The bytes of a local file the App owns; none when it is missing or lies outside the App's folders.
using ReadOwnFile = std::function<std::optional<QByteArray>(const std::filesystem::path &file)>;

/// What the AI video review of a set is asked with, besides the exercise and the set.
struct VideoReviewCaller {
    std::optional<std::string> organizationId;
    bool isCoach = false;
    std::string locale;
    /// The attachment's playback address, asked for only when the set has neither a file address nor a
    /// local recording.
    std::optional<std::string> playbackUrl;
};

/// Whether the review request needs the attachment's playback address: no file address and no local file.
bool needsPlaybackUrl(const ExerciseSet &set);

/// The request of "reviewVideoExercise", keys in the order the service reads them. Local files (the
/// recording, snapshot images) are read through readOwnFile only, so a path in a stored record never makes
/// the App send a file from elsewhere.
Json videoReviewRequest(const BaseExerciseWorkout &exercise, const ExerciseSet &set, const VideoReviewCaller &caller,
                        const ReadOwnFile &readOwnFile);

/// Merges the AI's mistakes into the candidates: every selection is cleared, a candidate of the same title
/// (or id) is selected and takes the AI's frame time, image, ratings and texts, keeping its id and title; an
/// AI mistake that matches none is appended selected.
void mergeAiMistakes(std::vector<CommonMistake> &available, const std::vector<CommonMistake> &ai);

/// The selected candidates, in their order.
std::vector<CommonMistake> selectedMistakesOf(const std::vector<CommonMistake> &available);

/// The key of a snapshot: its "localFilePath", else its "storagePath", else "idx_" and its place.
std::string snapshotKey(const Json &snapshot, size_t index);

/// The snapshot references of an annotation request: every snapshot once one was added by hand; without
/// chosen keys the top and bottom frames of the middle repetition; else the chosen snapshots.
Json annotationSnapshotReferences(const Json &snapshots, const std::optional<std::set<std::string>> &keys,
                                  const ReadOwnFile &readOwnFile);

} // namespace movara::setnote
