#pragma once

#include "backend/json.h"

#include <filesystem>
#include <string>
#include <vector>

namespace movara::backend::media {
class MediaStore;
}

namespace movara::backend::catalogue {

/// Puts the clip of every catalogue routine's follow-along video ("<videoId>.mp4" in folder, which the build
/// makes) into the media store's legacy library under that id, owned by the catalogue, where the routine's
/// video address finds it. Answers the ids whose clip the folder lacks; those routines keep their other data.
std::vector<std::string> installCatalogueMedia(media::MediaStore &store, const Json &catalogue,
                                               const std::filesystem::path &folder);

} // namespace movara::backend::catalogue
