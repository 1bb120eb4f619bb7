#pragma once

#include "api/media-http.h"

#include <QFuture>
#include <QString>

#include <string>

// The HTTP client of the address search: the "/search" protocol of a Nominatim server, which the embedded
// back end serves on loopback over the places that ship with the program.
namespace movara::geocoding {

/// The User-Agent of the landing page editors' address search.
inline constexpr const char *kLandingUserAgent = "MovaraApp/1.0";
/// The User-Agent of the coaching map: the product, its version and where its makers are reached.
inline constexpr const char *kCoachingMapUserAgent = "Movara/1.0 (maps@movara.app)";

struct SearchParameters {
    std::string userAgent;
    /// Adds "&addressdetails=1".
    bool addressDetails = false;
    int timeoutMs = 15'000;
};

/// The request's address: the base address, "/search?q=", the query as a percent-encoded URI component (so
/// that no text can add a parameter or change the path), then "&format=json&limit=5" and, when asked,
/// "&addressdetails=1".
std::string searchUrl(const std::string &baseUrl, const QString &query, const SearchParameters &parameters);

/// One search at the base address; any answer with a status is a response, a request that got none fails.
QFuture<media::HttpResponse> searchAt(const std::string &baseUrl, const QString &query, const SearchParameters &parameters);

/// One search at the address the storage service names; fails when it names none.
QFuture<media::HttpResponse> search(const QString &query, const SearchParameters &parameters);

} // namespace movara::geocoding
