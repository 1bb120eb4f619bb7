#include "utils/canonical-json.h"

#include <cmath>
#include <limits>
#include <map>

namespace movara {

namespace {

nlohmann::json canonical(const Json &value)
{
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            out[it.key()] = canonical(it.value()); // nlohmann::json keeps its keys sorted
        return out;
    }
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const Json &element : value)
            out.push_back(canonical(element));
        return out;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 9.0e15)
            return static_cast<int64_t>(number);
        return number;
    }
    if (value.is_number_unsigned())
        return value.get<uint64_t>();
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>();
    return nullptr;
}

} // namespace

std::string canonicalJsonText(const Json &value)
{
    return canonical(value).dump();
}

} // namespace movara
