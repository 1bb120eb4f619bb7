#pragma once

#include <optional>
#include <string>

namespace movara {

/// The video site's host names; configuration, not rules.
struct YoutubeHosts {
    /// The bare domain; it also counts with the prefixes "www." and "m.".
    std::string main = "youtube.com";
    std::string shortLink = "youtu.be";
};

/// The video id of a watch, shorts, embed or short-link address, or none. Only ids made of letters, digits,
/// "-" and "_" are taken: the id goes into thumbnail and watch addresses, where anything else could change
/// the address it is put into.
std::optional<std::string> extractYoutubeVideoId(const std::string &text, const YoutubeHosts &hosts = {});

/// The watch page of a video on the site's main host.
std::string youtubeWatchUrl(const std::string &videoId, const YoutubeHosts &hosts = {});

} // namespace movara
