#pragma once

#include "models/json.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace movara::json {

/// The entries of j whose keys are neither the table's nor among alsoOwn, in stored order and unchanged: what
/// a record carries for a newer peer without knowing it.
template <typename Record>
Json unknownEntries(const Json &j, const FieldTable<Record> &table, std::initializer_list<std::string_view> alsoOwn = {})
{
    std::vector<std::string_view> own(alsoOwn);
    for (const auto &row : table)
        own.push_back(row.key);
    return unknownEntries(j, own);
}

} // namespace movara::json
