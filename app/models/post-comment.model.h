#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

struct User;

/// A comment under a community post.
struct PostComment {
    std::optional<std::string> id;
    std::optional<std::string> creatorUid;
    std::optional<int64_t> postedAt;
    std::optional<std::string> comment;
    std::optional<std::string> beforeEdit;
    std::optional<std::string> body;
    std::optional<int64_t> comments;
    std::optional<int64_t> editedAt;
    std::optional<int64_t> likes;

    /// The keys, in written order.
    static const json::FieldTable<PostComment> kFields;

    static PostComment fromJson(const Json &j);
    Json toJson() const;

    /// A new, empty comment by the user, written now; the id is given when it is stored.
    static PostComment create(const User &author);
};

} // namespace movara
