#pragma once

#include "backend/json.h"

#include <filesystem>
#include <optional>
#include <string>

namespace movara::host {

class BackendHost;

/// The set of the exercise (an entry or an exercise sent along) with the id; null when it holds none.
const backend::Json *setOfExercise(const backend::Json &exercise, const std::string &setId);

/// The file of the video uploaded for the set (the attachment's video id, which the App's uploads keep inside
/// "metadata"); none when the set names no uploaded video. Worker thread. Only the owner's uploads are given: a
/// video id of someone else's recording fails with "permission-denied".
std::optional<std::filesystem::path> uploadedSetVideo(BackendHost &backend, const backend::Json &set,
                                                      const std::string &ownerUid);

} // namespace movara::host
