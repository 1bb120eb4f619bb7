#include "api/media-endpoints.h"

#include "api/backend-clients.h"
#include "utils/when-done.h"

#include <QPromise>

#include <mutex>
#include <stdexcept>

namespace movara::media {

namespace {

// Views read the kept endpoints as they resolve the addresses of pictures, which may happen off the
// interface thread.
std::mutex &mediaEndpointsLock()
{
    static std::mutex lock;
    return lock;
}

std::optional<MediaEndpoints> &mediaEndpointsKept()
{
    static std::optional<MediaEndpoints> kept;
    return kept;
}

void keepMediaEndpoints(std::optional<MediaEndpoints> endpoints)
{
    const std::lock_guard lock(mediaEndpointsLock());
    mediaEndpointsKept() = std::move(endpoints);
}

} // namespace

QFuture<MediaEndpoints> mediaEndpoints()
{
    if (const auto kept = knownMediaEndpoints())
        return QtFuture::makeReadyFuture(*kept);
    const ServiceChannel *storage = backendClients().storage;
    if (!storage)
        return QtFuture::makeExceptionalFuture<MediaEndpoints>(
            std::make_exception_ptr(std::logic_error("the storage service is not connected")));
    return storage->call("endpoints").then(continuationAnchor(), [](const Json &answer) {
        MediaEndpoints endpoints{answer.at("storageApi").get<std::string>(), answer.at("pullZone").get<std::string>(),
                                 answer.at("videoApi").get<std::string>(), answer.at("legacyLibraryId").get<std::string>(),
                                 answer.at("legacyPullZone").get<std::string>(),
                                 answer.contains("geocoder") ? answer.at("geocoder").get<std::string>() : std::string(),
                                 answer.contains("landingPages") ? answer.at("landingPages").get<std::string>() : std::string()};
        keepMediaEndpoints(endpoints);
        return endpoints;
    });
}

std::optional<MediaEndpoints> knownMediaEndpoints()
{
    const std::lock_guard lock(mediaEndpointsLock());
    return mediaEndpointsKept();
}

void setMediaEndpoints(std::optional<MediaEndpoints> endpoints)
{
    keepMediaEndpoints(std::move(endpoints));
}

} // namespace movara::media
