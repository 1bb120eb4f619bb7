#include "embedding/encodable-json.h"

#include <cmath>

namespace movara::embedding {

using Json = nlohmann::ordered_json;

JsonObjectBuilder::JsonObjectBuilder(size_t expected)
{
    m_object.get_ref<Json::object_t &>().reserve(expected);
    m_at.reserve(expected);
}

void JsonObjectBuilder::set(std::string name, Json value)
{
    auto &fields = m_object.get_ref<Json::object_t &>();
    const auto [at, isNew] = m_at.try_emplace(name, fields.size());
    if (isNew)
        fields.emplace_back(std::move(name), std::move(value));
    else
        (fields.begin() + long(at->second))->second = std::move(value);
}

Json encodableToJson(const EncodableValue &value)
{
    return std::visit(
        [](const auto &v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, double>) {
                return std::isfinite(v) ? Json(v) : Json();
            } else if constexpr (std::is_same_v<T, EncodableList>) {
                Json list = Json::array();
                for (const auto &element : v)
                    list.push_back(encodableToJson(element));
                return list;
            } else if constexpr (std::is_same_v<T, EncodableMap>) {
                JsonObjectBuilder map(v.size());
                for (const auto &[key, element] : v) {
                    const std::string *text = key.template getIf<std::string>();
                    map.set(text ? *text : encodableToJson(key).dump(), encodableToJson(element));
                }
                return map.take();
            } else if constexpr (std::is_same_v<T, std::vector<float>>) {
                Json list = Json::array();
                for (const float element : v)
                    list.push_back(std::isfinite(element) ? Json(double(element)) : Json());
                return list;
            } else {
                return Json(v);
            }
        },
        value.variant());
}

EncodableValue jsonToEncodable(const Json &json)
{
    switch (json.type()) {
    case Json::value_t::boolean:
        return json.get<bool>();
    case Json::value_t::number_integer:
        return json.get<int64_t>();
    case Json::value_t::number_unsigned:
        return static_cast<int64_t>(json.get<uint64_t>());
    case Json::value_t::number_float:
        return json.get<double>();
    case Json::value_t::string:
        return json.get<std::string>();
    case Json::value_t::array: {
        EncodableList list;
        list.reserve(json.size());
        for (const auto &element : json)
            list.push_back(jsonToEncodable(element));
        return list;
    }
    case Json::value_t::object: {
        EncodableMap map;
        for (const auto &[key, element] : json.items())
            map.emplace(key, jsonToEncodable(element));
        return map;
    }
    default:
        return {};
    }
}

} // namespace movara::embedding
