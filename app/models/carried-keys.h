#pragma once

#include "models/json.h"

#include <algorithm>
#include <cstdint>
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

/// The record read from j exactly as readFields reads it over unread, for a record of many plain keys of which
/// j holds few (the days of a schedule): only the rows of the keys j holds are read, and those of alwaysRead,
/// whose read without the key does more than clear the member (a required key, a reader that gives a value
/// for a missing key). unread must be what a read of an object without any of the other keys leaves, and each
/// row must read a member of its own. A read that fails is made again in table order, so that the first key in
/// the table names the failure as before.
template <typename Record>
Record readHeldFields(const Json &j, const Record &unread, const FieldTable<Record> &table,
                      std::initializer_list<std::string_view> alwaysRead = {})
{
    Record record = unread;
    if (table.size() > 64 || !j.is_object()) {
        readFields(j, record, table);
        return record;
    }
    try {
        uint64_t held = 0;
        for (const auto &[name, value] : j.items()) {
            for (size_t row = 0; row < table.size(); ++row) {
                if (table[row].key != name)
                    continue;
                held |= uint64_t(1) << row;
                table[row].read(j, record);
                break;
            }
        }
        for (size_t row = 0; row < table.size(); ++row)
            if (!(held & (uint64_t(1) << row))
                && std::find(alwaysRead.begin(), alwaysRead.end(), table[row].key) != alwaysRead.end())
                table[row].read(j, record);
    } catch (...) {
        record = unread;
        readFields(j, record, table);
    }
    return record;
}

} // namespace movara::json
