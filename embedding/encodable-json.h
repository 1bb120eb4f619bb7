#pragma once

#include "embedding/encodable-value.h"

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>

namespace movara::embedding {

/// JSON data as a message value and back, for services whose payloads are JSON documents. Integers stay
/// integers and reals stay reals; map keys that are not texts become their JSON text; typed arrays become
/// lists. NaN and infinite reals have no JSON form and become null.
nlohmann::ordered_json encodableToJson(const EncodableValue &value);
EncodableValue jsonToEncodable(const nlohmann::ordered_json &json);

/// Builds a JSON object field by field in the order given, a later field of a name already set replacing that
/// field's value in its place, as assigning through the object's operator[] does. The object looks a name up
/// by walking its fields, which made a map of n keys take n * n / 2 comparisons; this keeps an index beside it.
class JsonObjectBuilder {
public:
    explicit JsonObjectBuilder(size_t expected = 0);
    void set(std::string name, nlohmann::ordered_json value);
    nlohmann::ordered_json take() { return std::move(m_object); }

private:
    nlohmann::ordered_json m_object = nlohmann::ordered_json::object();
    std::unordered_map<std::string, size_t> m_at;
};

} // namespace movara::embedding
