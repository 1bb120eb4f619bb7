#pragma once

#include "models/file-attachment.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// A contribution to the community feed.
struct Post {
    std::optional<std::string> id;
    std::optional<std::string> creatorUid;
    std::optional<int64_t> postedAt;
    std::optional<std::string> title;
    /// Formatted text.
    std::optional<std::string> body;
    /// The app content the post refers to, and its kind.
    std::optional<std::string> contentId;
    std::optional<std::string> contentType;
    std::optional<int64_t> likes;
    std::optional<int64_t> comments;
    /// While editing, the path of a picked image still to be uploaded (see isLocalImage).
    std::optional<std::string> imageUrl;
    /// While editing, the path of a picked video still to be uploaded (see isLocalVideo).
    std::optional<std::string> videoUrl;
    std::optional<int64_t> editedAt;
    /// A JSON text of the post as it was before the last save of an edit.
    std::optional<std::string> beforeEdit;
    std::optional<FileAttachment> attachment;

    // Not part of the JSON form.
    std::optional<bool> isLocalImage;
    std::optional<bool> isLocalVideo;
    std::optional<bool> isSkeleton;

    /// The keys, in written order.
    static const json::FieldTable<Post> kFields;

    static Post fromJson(const Json &j);
    Json toJson() const;

    /// A new, empty post by the author, published now.
    static Post empty(const std::string &creatorUid);

    bool operator==(const Post &) const = default;
};

} // namespace movara
