#pragma once

#include <QFuture>

#include <optional>
#include <string>

namespace movara::media {

/// Where the storage zone, its pull zone and the video libraries are reached.
struct MediaEndpoints {
    std::string storageApi;
    std::string pullZone;
    std::string videoApi;
    std::string legacyLibraryId;
    std::string legacyPullZone;
    /// Where "/search" answers address searches; empty when the service names none.
    std::string geocoder = {};
    /// Where the organisations' public pages are served ("http://127.0.0.1:port/org/"); an organisation's page is
    /// this followed by its id and "/". Empty when the service names none.
    std::string landingPages = {};
};

/// The endpoints, asked of the storage service on first use and then kept; a failed question is asked
/// again next time.
QFuture<MediaEndpoints> mediaEndpoints();

/// The endpoints once asked and answered (or set), without asking; safe from any thread.
std::optional<MediaEndpoints> knownMediaEndpoints();

/// Replaces the endpoints (tests point them at a server of their own); none asks the service again.
void setMediaEndpoints(std::optional<MediaEndpoints> endpoints);

} // namespace movara::media
