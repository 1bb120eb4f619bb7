#pragma once

#include "embedding/encodable-value.h"

#include <nlohmann/json.hpp>

namespace movara::embedding {

/// JSON data as a message value and back, for services whose payloads are JSON documents. Integers stay
/// integers and reals stay reals; map keys that are not texts become their JSON text; typed arrays become
/// lists. NaN and infinite reals have no JSON form and become null.
nlohmann::ordered_json encodableToJson(const EncodableValue &value);
EncodableValue jsonToEncodable(const nlohmann::ordered_json &json);

} // namespace movara::embedding
