#pragma once

#include "models/file-attachment.model.h"
#include "models/info-item.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A lecture: a knowledge article of an organisation with a text body, a main media item, an optional
/// attached file and info blocks, that can be assigned to chosen users.
class Tutor {
public:
    /// The placeholder lecture's video; it is shown under a loading shimmer and never loaded.
    static constexpr const char *kSkeletonVideoUrl = "https://movara.app/assets/videos/skeleton.mp4";

    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> body;
    std::optional<std::string> mediaUrl;
    /// "video", "audio", "image" or "text".
    std::optional<std::string> mediaType;
    std::optional<FileAttachment> attachment;
    std::optional<std::vector<InfoItem>> infoItems;
    std::optional<std::string> organizationId;
    /// User id of the author.
    std::optional<std::string> createdBy;
    /// "public" or "private".
    std::optional<std::string> availability;
    /// A set: each id once, in the order first seen.
    std::optional<std::vector<std::string>> assignedUserIds;
    /// Epoch milliseconds.
    std::optional<int64_t> createdAt;
    std::optional<int64_t> updatedAt;
    /// The AI assistant may index the lecture.
    std::optional<bool> isIndexableForAI;

    // Not part of the JSON form.
    bool isSkeleton = false;
    /// Stored under "provisional-" and the id while it is created or edited.
    bool isProvisional = false;

    /// The keys, in written order.
    static const json::FieldTable<Tutor> kFields;

    static Tutor fromJson(const Json &j);
    Json toJson() const;

    /// A new lecture of the signed-in user in the current organisation.
    static Tutor create(std::optional<std::string> title, std::optional<std::string> body,
                        std::optional<std::string> mediaUrl, std::optional<std::string> mediaType,
                        std::optional<std::vector<InfoItem>> infoItems, std::optional<std::string> availability);
    /// The placeholder shown while lectures load.
    static Tutor skeleton();

    bool operator==(const Tutor &) const = default;
};

} // namespace movara
