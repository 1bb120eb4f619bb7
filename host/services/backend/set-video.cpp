#include "host/services/backend/set-video.h"

#include "host/services/backend/backend-host.h"

#include "backend/backend-error.h"
#include "backend/media/media-store.h"

namespace movara::host {

using backend::BackendError;
using backend::Json;

const Json *setOfExercise(const Json &exercise, const std::string &setId)
{
    const auto sets = exercise.is_object() ? exercise.find("sets") : exercise.end();
    if (sets == exercise.end() || !sets->is_array())
        return nullptr;
    for (const Json &set : *sets)
        if (set.is_object() && set.value("id", Json()) == Json(setId))
            return &set;
    return nullptr;
}

std::optional<std::filesystem::path> uploadedSetVideo(BackendHost &backend, const Json &set, const std::string &ownerUid)
{
    const Json attachment = set.is_object() ? set.value("attachment", Json::object()) : Json::object();
    Json videoId = attachment.is_object() ? attachment.value("videoId", Json()) : Json();
    if (!videoId.is_string() && attachment.is_object() && attachment.value("metadata", Json()).is_object())
        videoId = attachment["metadata"].value("videoId", Json());
    if (!videoId.is_string())
        return std::nullopt;
    const auto video = backend.media().video(videoId.get<std::string>());
    if (!video || video->owner != ownerUid)
        throw BackendError(backend::errorCodes::permissionDenied, "The video is not the entry owner's.");
    return backend.media().videoFile(videoId.get<std::string>());
}

} // namespace movara::host
