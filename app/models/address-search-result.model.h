#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace movara {

/// An answer of the address search that cannot be used: not a JSON list, too large, or an element with a
/// missing, oversized or unparsable field. One bad element spoils the whole answer.
class MalformedAddressAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One hit of the address search: the place's display name and its point in degrees, with the kind of place
/// ("city", "street", "gym", ...) when the service names it.
struct AddressSearchResult {
    std::string displayName;
    double latitude = 0;
    double longitude = 0;
    std::optional<std::string> type;

    /// The geocoder's answer is read from a peer we do not control: sizes are bounded and numbers checked.
    static constexpr std::size_t kMaxAnswerBytes = 256 * 1024;
    static constexpr std::size_t kMaxElements = 50;
    static constexpr std::size_t kMaxDisplayNameBytes = 1000;
    static constexpr std::size_t kMaxTypeBytes = 64;
    static constexpr std::size_t kMaxCoordinateBytes = 32;

    bool operator==(const AddressSearchResult &) const = default;
};

/// The hits of one answer body in its order, at most `limit` of them; throws MalformedAddressAnswer.
/// "display_name" is a text, "lat" and "lon" decimal texts within the earth's ranges, "type" a text or absent.
std::vector<AddressSearchResult> parseAddressSearchAnswer(std::string_view body, std::size_t limit = 5);

/// A decimal text as the geocoder writes coordinates ("52.5200", "-0.1278"): digits with an optional sign and
/// point, nothing else, none when it is not one.
std::optional<double> parseCoordinateText(std::string_view text);

} // namespace movara
