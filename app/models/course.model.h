#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A coach's course: a title, a description, the organisation's lectures in the order a client reads them,
/// and the clients it is assigned to. Kept in the organisation's "Courses" collection.
class Course {
public:
    /// The document id; never part of the JSON.
    std::string id;
    std::optional<std::string> title;
    std::optional<std::string> description;
    /// The lectures' ids in reading order.
    std::vector<std::string> lectureIds;
    std::vector<std::string> assignedUserIds;
    std::optional<std::string> organizationId;
    std::optional<std::string> createdBy;
    /// Epoch milliseconds.
    std::optional<int64_t> createdAt;
    std::optional<int64_t> updatedAt;

    /// The keys, in written order.
    static const json::FieldTable<Course> kFields;
    /// The reader of a document; the caller sets id from the document id. Throws on wrong JSON types.
    static Course fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const Course &) const = default;
};

} // namespace movara
