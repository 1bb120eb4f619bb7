#include "api/dataconnect/row-fields.h"

#include "api/dataconnect/_base.h"

namespace movara::dataconnect {

std::optional<std::string> rowText(const Json &row, const char *key)
{
    const auto it = row.find(key);
    return it == row.end() || it->is_null() ? std::nullopt : std::optional<std::string>(it->get<std::string>());
}

std::optional<int64_t> rowMillis(const Json &row, const char *key)
{
    const auto text = rowText(row, key);
    return text ? std::optional<int64_t>(epochMillis(Timestamp::parse(*text))) : std::nullopt;
}

} // namespace movara::dataconnect
