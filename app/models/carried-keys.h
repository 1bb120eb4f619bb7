#pragma once

#include "models/json.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace movara::json {

/// The keys of the table and alsoOwn: what a record reads itself. A record read many times over (the days of
/// a schedule) names them once and hands them to unknownEntries as they are.
template <typename Record>
std::vector<std::string_view> ownKeys(const FieldTable<Record> &table, std::initializer_list<std::string_view> alsoOwn = {})
{
    std::vector<std::string_view> own(alsoOwn);
    own.reserve(own.size() + table.size());
    for (const auto &row : table)
        own.push_back(row.key);
    return own;
}

/// Whether the object j holds a key that is none of ownKeys. Most stored records hold none: their carried
/// entries can stay the empty object they start with, rather than be made anew.
inline bool holdsUnknownKeys(const Json &j, std::span<const std::string_view> ownKeys)
{
    for (const auto &[name, value] : j.items())
        if (std::find(ownKeys.begin(), ownKeys.end(), name) == ownKeys.end())
            return true;
    return false;
}

/// The entries of j whose keys are neither the table's nor among alsoOwn, in stored order and unchanged: what
/// a record carries for a newer peer without knowing it.
template <typename Record>
Json unknownEntries(const Json &j, const FieldTable<Record> &table, std::initializer_list<std::string_view> alsoOwn = {})
{
    return unknownEntries(j, ownKeys(table, alsoOwn));
}

} // namespace movara::json
