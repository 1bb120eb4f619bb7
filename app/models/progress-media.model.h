#pragma once

#include "models/file-attachment.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// A progress photo or video that a user adds to a finished workout or on its own.
class ProgressMedia {
public:
    std::string id;
    /// Epoch milliseconds.
    int64_t createdAt = 0;
    /// The owner's user id.
    std::string uid;
    FileAttachment attachment;
    /// The workout the media belongs to, and its name at the time.
    std::optional<std::string> workoutId;
    std::optional<std::string> workoutName;
    std::optional<std::string> caption;

    /// New media: a fresh id and the current time.
    ProgressMedia(std::string uid, FileAttachment attachment, std::optional<std::string> workoutId = std::nullopt,
                  std::optional<std::string> workoutName = std::nullopt,
                  std::optional<std::string> caption = std::nullopt);

    /// Keeps the stored id and time; "id", "createdAt", "uid" and "attachment" are required.
    static ProgressMedia fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const ProgressMedia &) const = default;
};

} // namespace movara
