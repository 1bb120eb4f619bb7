#include "backend/catalogue/catalogue-media.h"

#include "backend/catalogue/catalogue-install.h"
#include "backend/media/media-store.h"

#include <fstream>
#include <sstream>

namespace movara::backend::catalogue {

std::vector<std::string> installCatalogueMedia(media::MediaStore &store, const Json &catalogue,
                                               const std::filesystem::path &folder)
{
    std::vector<std::string> missing;
    for (const Json &routine : catalogue.at("routines")) {
        const Json video = routine.value("workoutVideo", Json::object());
        const std::string videoId = video.value("videoId", "");
        if (videoId.empty())
            continue;
        std::ifstream in(folder / (videoId + ".mp4"), std::ios::binary);
        if (!in) {
            missing.push_back(videoId);
            continue;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        store.putServerVideo(videoId, kCatalogueOwnerUid, bytes.str());
    }
    return missing;
}

} // namespace movara::backend::catalogue
