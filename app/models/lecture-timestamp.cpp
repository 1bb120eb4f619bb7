#include "models/lecture-timestamp.h"

#include "models/iso-date-time.h"

#include <limits>

namespace movara::lecture {

std::optional<int64_t> timestampFromJson(const Json *value)
{
    if (!value || value->is_null())
        return std::nullopt;
    if (value->is_number_integer()) {
        if (value->is_number_unsigned()
            && value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return std::nullopt;
        return value->get<int64_t>();
    }
    if (value->is_string())
        return parseIsoDateTimeMs(value->get_ref<const std::string &>());
    if (value->is_object()) {
        auto seconds = value->find("_seconds");
        if (seconds == value->end() || seconds->is_null())
            seconds = value->find("seconds");
        if (seconds == value->end() || !seconds->is_number_integer())
            return std::nullopt;
        const auto ms = timestampFromJson(&*seconds);
        if (!ms || *ms > std::numeric_limits<int64_t>::max() / 1000 || *ms < std::numeric_limits<int64_t>::min() / 1000)
            return std::nullopt;
        return *ms * 1000;
    }
    return std::nullopt;
}

} // namespace movara::lecture
