#pragma once

#include "backend/dataconnect/operation-catalog.h"
#include "backend/json.h"
#include "backend/sqlite-database.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace movara::backend::dataconnect {

/// Hashes std::string and std::string_view alike, so that a map of texts is searched without a copy.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// One result row as its JSON object, from the columns selected by selectColumns in shape order. A null
/// column leaves its key out; flags, JSON values, lists and nested rows come back in their JSON kinds.
Json rowToJson(const SqliteStatement &row, const Shape &shape);

/// Writes result rows of one shape as their JSON text, each rowToJson(row, shape).dump(), without the objects.
/// A list or JSON value is stored as JSON text, which is mostly written again straight from that text; what
/// has to be read and written again (nested rows, escapes) is. Either way the same stored text always writes
/// the same, and short values (the equipment, the muscle groups) repeat from row to row, so a short one is
/// read once per writer.
class RowTextWriter {
public:
    explicit RowTextWriter(const Shape &shape);
    void append(std::string &out, const SqliteStatement &row);

private:
    static constexpr size_t kLongestRemembered = 64;
    static constexpr size_t kMostRemembered = 256;

    void appendDocument(std::string &out, const SqliteStatement &row, int column);

    const Shape &m_shape;
    /// Per column: its key as written before the value, after the comma that ends the member before it (,"name":).
    std::vector<std::string> m_keys;
    /// Per column: the stored texts met so far and what they write.
    std::vector<std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>> m_written;
};

} // namespace movara::backend::dataconnect
