#include "models/ml-capture-timestamp.h"

#include "models/iso-date-time.h"

namespace movara::mlcapture {

std::optional<int64_t> timestampFromJson(const Json *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_number_unsigned() && value->get<uint64_t>() > uint64_t(INT64_MAX))
        return std::nullopt;
    if (value->is_number_integer())
        return value->get<int64_t>();
    if (value->is_string())
        return parseIsoDateTimeMs(value->get<std::string>());
    return std::nullopt;
}

} // namespace movara::mlcapture
