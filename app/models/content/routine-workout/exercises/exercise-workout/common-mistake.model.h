#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// A typical form fault of an exercise, or one that a review found in a set's video.
class CommonMistake {
public:
    std::string id;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> solution;
    std::optional<bool> isSelected;
    std::optional<std::string> audio;
    std::optional<double> timestampSec;
    std::optional<std::string> annotatedImageStoragePath;
    std::optional<int64_t> magnitude;
    std::optional<int64_t> severity;
    std::optional<std::string> scoreRationale;
    std::optional<std::string> createdBy;
    std::optional<int64_t> createdAt;
    std::optional<std::string> organizationId;
    /// Never written; a read mistake holds what "isSkeleton" says, none when absent.
    std::optional<bool> isSkeleton = false;

    /// "id" is required.
    /// The keys, in written order.
    static const json::FieldTable<CommonMistake> kFields;
    static CommonMistake fromJson(const Json &j);
    Json toJson() const;

    /// A new mistake by the signed-in user in the current organisation.
    static CommonMistake create(std::string title, std::string description, std::string solution);
    /// The placeholder shown while mistakes load.
    static CommonMistake skeleton();
};

} // namespace movara
