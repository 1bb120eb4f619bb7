#include "api/media-endpoints.h"

#include "api/backend-clients.h"
#include "utils/when-done.h"

#include <QPromise>

#include <stdexcept>

namespace movara::media {

namespace {

std::optional<MediaEndpoints> &mediaEndpointsKept()
{
    static std::optional<MediaEndpoints> kept;
    return kept;
}

} // namespace

QFuture<MediaEndpoints> mediaEndpoints()
{
    if (const auto &kept = mediaEndpointsKept())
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
        mediaEndpointsKept() = endpoints;
        return endpoints;
    });
}

void setMediaEndpoints(std::optional<MediaEndpoints> endpoints)
{
    mediaEndpointsKept() = std::move(endpoints);
}

} // namespace movara::media
