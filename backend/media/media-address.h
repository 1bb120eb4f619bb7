#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace movara::backend::media {

/// Whether the address names neither a scheme nor a host, as the built-in catalogue names the media it ships
/// ("stream/1001/<videoId>/play_720p.mp4"): a path of this back end's media endpoints.
bool isMediaPath(std::string_view address);

/// The media path as an address of the endpoints at base ("http://127.0.0.1:port"); the path as it is while
/// there is no base.
std::string mediaPathAddress(std::string_view path, const std::string &base);

/// The path of an address of the endpoints at base, so that it can be stored past this run's port; none for
/// any other address, or while there is no base.
std::optional<std::string> mediaPathOf(std::string_view address, const std::string &base);

} // namespace movara::backend::media
