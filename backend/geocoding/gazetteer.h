#pragma once

#include "backend/json.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace movara::backend::geocoding {

/// What the search endpoint answers: a status and a JSON body.
struct GeocoderReply {
    int status = 200;
    std::string body;
};

/// The address search of the embedded back end: a small list of places shipped with the program, searched by
/// the words of a query, answered in the form the App's address search reads (a list of hits with
/// "display_name", "lat" and "lon" as decimal texts, "type", "class" and, when asked, "address"). Immutable
/// once made, so it is safe to use from any thread.
class Gazetteer {
public:
    static constexpr std::size_t kMaxQueryBytes = 256;
    static constexpr std::size_t kMaxLimit = 50;
    static constexpr std::size_t kDefaultLimit = 10;

    /// Reads the places file ({"places": [{"name", "type", "class", "lat", "lon", "address": {...}}]}).
    explicit Gazetteer(std::string_view placesText);
    /// The places that ship with the program.
    static const Gazetteer &builtIn();

    /// The places whose display names hold every word of the query (letters compared without case), in the
    /// list's order; an empty query finds nothing.
    Json search(std::string_view query, std::size_t limit, bool addressDetails) const;
    /// One request to "/search" by its decoded query parameters: "q" (required), "format" ("json", the only
    /// one served), "limit" (1 to 50) and "addressdetails" ("0" or "1"). Bad parameters answer 400.
    GeocoderReply handleSearch(const std::map<std::string, std::string> &parameters) const;

    std::size_t size() const { return m_places.size(); }

private:
    struct Place {
        std::string displayName;
        std::string folded;
        Json hit;
        Json address;
    };
    std::vector<Place> m_places;
};

} // namespace movara::backend::geocoding
