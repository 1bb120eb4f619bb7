#pragma once

#include "models/json.h"

#include <string>
#include <vector>

namespace movara {

/// One document as read: its path, id, whether it exists, and its data (null when it does not exist).
struct DocumentSnapshot {
    std::string path;
    std::string id;
    bool exists = false;
    Json data;
    int64_t createTime = 0;
    int64_t updateTime = 0;

    static DocumentSnapshot fromJson(const Json &json);
    /// The same read from a reply the caller gives up: its data is moved, not copied.
    static DocumentSnapshot fromJson(Json &&json);
};

/// The documents of a query, in the query's order.
struct QuerySnapshot {
    std::vector<DocumentSnapshot> docs;

    static QuerySnapshot fromJson(const Json &json);
    /// The same read from a reply the caller gives up: each document's data is moved, not copied.
    static QuerySnapshot fromJson(Json &&json);
};

} // namespace movara
