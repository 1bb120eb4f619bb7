#pragma once

#include <filesystem>
#include <optional>

namespace movara::backend {

/// The length in seconds that an MP4 file's movie header gives; none for a file that is not an MP4 or has no
/// movie header.
std::optional<double> mp4DurationSeconds(const std::filesystem::path &file);

} // namespace movara::backend
