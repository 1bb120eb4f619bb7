#include "models/json-timestamp.h"

#include "models/iso-date-time.h"

namespace movara::json {

std::optional<int64_t> timestampFromJson(const Json *value)
{
    if (!value || value->is_null())
        return std::nullopt;
    if (value->is_number()) {
        try {
            return asInt(*value, "timestamp");
        } catch (const JsonTypeError &) {
            return std::nullopt; // a real beyond the integer range
        }
    }
    if (value->is_string())
        return parseIsoDateTimeMs(value->get_ref<const std::string &>());
    return std::nullopt;
}

} // namespace movara::json
