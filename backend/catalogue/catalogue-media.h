#pragma once

#include "backend/json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace movara::backend::media {
class MediaStore;
}

namespace movara::backend::catalogue {

/// Where the catalogue's records name their pictures: paths of the media endpoints' pull zone, under the
/// storage zone's folder that only the back end writes.
inline constexpr std::string_view kCataloguePicturePrefix = "cdn/catalogue/";

/// A file the catalogue ships, as one of its records names it by a media path: a picture
/// ("cdn/catalogue/exercises/squat.jpg") or a clip of the legacy library ("stream/1001/<videoId>/play_720p.mp4").
struct CatalogueMediaFile {
    enum class Kind { picture, clip };
    Kind kind = Kind::picture;
    /// The picture's name in the catalogue folder ("exercises/squat.jpg"), or the clip's video id.
    std::string name;
    /// The file the build makes for it in the catalogue's media folder ("exercises/squat.jpg", "<videoId>.mp4").
    std::string fileName;
};

/// The shipped file a media path names; none for any other address, or for a name that is not a plain path.
std::optional<CatalogueMediaFile> catalogueMediaFile(std::string_view path);

/// The media paths that the catalogue's presets ("previewUrl", "thumbnailUrl"), routines ("thumbnailUrl") and
/// programs ("thumbnailUrl") name, each once, in the catalogue's order; a follow-along video is named by its id.
std::vector<std::string> catalogueMediaPaths(const Json &catalogue);

/// The catalogue with the media paths of its presets', routines' and programs' pictures and previews made
/// addresses of the media endpoints at base ("http://127.0.0.1:port"), as an uploaded picture's address is
/// stored; unchanged while there is no base. A follow-along video keeps its path: its routine's reads make it
/// whole.
Json catalogueWithMediaAddresses(Json catalogue, const std::string &base);

/// Puts what the catalogue ships into the media store from folder, which the build makes: the clip of every
/// routine's follow-along video and of every preset's video preview into the legacy library under its video
/// id, and the pictures into the storage zone's catalogue folder, all owned by the catalogue and served like
/// uploads. What an older catalogue shipped and this one lacks goes; users' own pictures and videos stay.
/// Answers the names (video ids, picture names) whose file the folder lacks; their records keep their other data.
std::vector<std::string> installCatalogueMedia(media::MediaStore &store, const Json &catalogue,
                                               const std::filesystem::path &folder);

} // namespace movara::backend::catalogue
