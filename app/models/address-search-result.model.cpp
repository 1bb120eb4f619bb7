#include "models/address-search-result.model.h"

#include "models/json.h"

#include <charconv>
#include <cmath>

namespace movara {

namespace {

const std::string &requiredText(const Json &element, const char *key, std::size_t maxBytes)
{
    const auto found = element.find(key);
    if (found == element.end() || !found->is_string())
        throw MalformedAddressAnswer(std::string("a hit without the text \"") + key + "\"");
    const std::string &text = found->get_ref<const std::string &>();
    if (text.size() > maxBytes)
        throw MalformedAddressAnswer(std::string("a hit whose \"") + key + "\" is too long");
    return text;
}

double coordinate(const Json &element, const char *key, double limit)
{
    const std::optional<double> value =
        parseCoordinateText(requiredText(element, key, AddressSearchResult::kMaxCoordinateBytes));
    if (!value || std::abs(*value) > limit)
        throw MalformedAddressAnswer(std::string("a hit whose \"") + key + "\" is not a coordinate");
    return *value;
}

AddressSearchResult hitFrom(const Json &element)
{
    if (!element.is_object())
        throw MalformedAddressAnswer("a hit that is not an object");
    AddressSearchResult hit;
    hit.displayName = requiredText(element, "display_name", AddressSearchResult::kMaxDisplayNameBytes);
    hit.latitude = coordinate(element, "lat", 90);
    hit.longitude = coordinate(element, "lon", 180);
    const auto type = element.find("type");
    if (type != element.end() && !type->is_null())
        hit.type = requiredText(element, "type", AddressSearchResult::kMaxTypeBytes);
    return hit;
}

} // namespace

std::optional<double> parseCoordinateText(std::string_view text)
{
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    bool digits = false, point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    // from_chars ignores the locale, which the application object sets from the environment.
    const std::size_t start = text.front() == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<AddressSearchResult> parseAddressSearchAnswer(std::string_view body, std::size_t limit)
{
    if (body.size() > AddressSearchResult::kMaxAnswerBytes)
        throw MalformedAddressAnswer("the answer is too large");
    const Json answer = Json::parse(body.begin(), body.end(), nullptr, false);
    if (answer.is_discarded() || !answer.is_array())
        throw MalformedAddressAnswer("the answer is not a JSON list");
    if (answer.size() > AddressSearchResult::kMaxElements)
        throw MalformedAddressAnswer("the answer has too many hits");
    std::vector<AddressSearchResult> hits;
    for (const Json &element : answer) {
        AddressSearchResult hit = hitFrom(element); // every element is checked, also those past the limit
        if (hits.size() < limit)
            hits.push_back(std::move(hit));
    }
    return hits;
}

} // namespace movara
