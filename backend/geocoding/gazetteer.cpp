#include "backend/geocoding/gazetteer.h"

#include <charconv>
#include <stdexcept>

namespace movara::backend::geocoding {

std::string_view builtInPlacesText();

namespace {

std::string folded(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : folded(text)) {
        if (c == ' ' || c == ',' || c == '\t' || c == '\n') {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

std::string displayNameOf(const Json &place)
{
    std::string name = place.at("name").get<std::string>();
    const Json &address = place.value("address", Json::object());
    for (const char *key : {"house_number", "road", "suburb", "city", "state", "postcode", "country"}) {
        const auto part = address.find(key);
        if (part == address.end())
            continue;
        const std::string text = part->get<std::string>();
        // "221 Baker Street" is the name already; a city's own name is not repeated.
        if (name.find(text) != std::string::npos)
            continue;
        name += ", " + text;
    }
    return name;
}

GeocoderReply badRequest(const std::string &message)
{
    return GeocoderReply{400, Json{{"error", message}}.dump()};
}

} // namespace

Gazetteer::Gazetteer(std::string_view placesText)
{
    const Json file = Json::parse(placesText);
    long long id = 1;
    for (const Json &place : file.at("places")) {
        Place entry;
        entry.displayName = displayNameOf(place);
        entry.folded = folded(entry.displayName);
        entry.address = place.value("address", Json::object());
        entry.hit = Json{{"place_id", id++},
                         {"lat", place.at("lat").get<std::string>()},
                         {"lon", place.at("lon").get<std::string>()},
                         {"class", place.at("class").get<std::string>()},
                         {"type", place.at("type").get<std::string>()},
                         {"display_name", entry.displayName}};
        m_places.push_back(std::move(entry));
    }
}

const Gazetteer &Gazetteer::builtIn()
{
    static const Gazetteer gazetteer(builtInPlacesText());
    return gazetteer;
}

Json Gazetteer::search(std::string_view query, std::size_t limit, bool addressDetails) const
{
    Json hits = Json::array();
    const std::vector<std::string> words = wordsOf(query);
    if (words.empty())
        return hits;
    for (const Place &place : m_places) {
        if (hits.size() >= limit)
            break;
        bool all = true;
        for (const std::string &word : words)
            all = all && place.folded.find(word) != std::string::npos;
        if (!all)
            continue;
        Json hit = place.hit;
        if (addressDetails)
            hit["address"] = place.address;
        hits.push_back(std::move(hit));
    }
    return hits;
}

GeocoderReply Gazetteer::handleSearch(const std::map<std::string, std::string> &parameters) const
{
    const auto q = parameters.find("q");
    if (q == parameters.end())
        return badRequest("Nothing to search for: the parameter \"q\" is missing");
    if (q->second.size() > kMaxQueryBytes)
        return badRequest("The query is too long");
    const auto format = parameters.find("format");
    if (format != parameters.end() && format->second != "json")
        return badRequest("Only the format \"json\" is served");
    std::size_t limit = kDefaultLimit;
    if (const auto given = parameters.find("limit"); given != parameters.end()) {
        const std::string &text = given->second;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
        if (error != std::errc() || end != text.data() + text.size() || limit < 1 || limit > kMaxLimit)
            return badRequest("The limit is a whole number from 1 to 50");
    }
    bool details = false;
    if (const auto given = parameters.find("addressdetails"); given != parameters.end()) {
        if (given->second != "0" && given->second != "1")
            return badRequest("addressdetails is 0 or 1");
        details = given->second == "1";
    }
    return GeocoderReply{200, search(q->second, limit, details).dump()};
}

} // namespace movara::backend::geocoding
