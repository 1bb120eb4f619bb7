#include "backend/catalogue/catalogue-media.h"

#include "backend/catalogue/catalogue-install.h"
#include "backend/media/media-address.h"
#include "backend/media/media-store.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace movara::backend::catalogue {

namespace {

/// The keys of each kind of record that name its pictures and previews.
struct MediaKeys {
    const char *records;
    std::vector<const char *> keys;
};
const MediaKeys kMediaKeys[] = {
    {"presets", {"previewUrl", "thumbnailUrl"}},
    {"routines", {"thumbnailUrl"}},
    {"programs", {"thumbnailUrl"}},
};

constexpr std::string_view kClipFile = "/play_720p.mp4";

std::string clipPrefix()
{
    return std::string("stream/") + media::MediaStore::kLegacyLibraryId + "/";
}

bool catalogueFileReadable(const std::filesystem::path &file)
{
    return std::filesystem::is_regular_file(file) && std::ifstream(file, std::ios::binary).good();
}

/// Each media key of the catalogue's records that holds a text, in the table's order.
template <typename Catalogue, typename Visit> void forEachMediaKey(Catalogue &catalogue, Visit visit)
{
    for (const MediaKeys &kind : kMediaKeys) {
        const auto records = catalogue.find(kind.records);
        if (records == catalogue.end() || !records->is_array())
            continue;
        for (auto &record : *records)
            for (const char *key : kind.keys)
                if (const auto value = record.find(key); value != record.end() && value->is_string())
                    visit(*value);
    }
}

/// The ids of the follow-along videos the catalogue's routines name.
std::vector<std::string> followAlongVideoIds(const Json &catalogue)
{
    std::vector<std::string> ids;
    for (const Json &routine : catalogue.value("routines", Json::array())) {
        const std::string videoId = routine.value("workoutVideo", Json::object()).value("videoId", "");
        if (!videoId.empty())
            ids.push_back(videoId);
    }
    return ids;
}

} // namespace

std::optional<CatalogueMediaFile> catalogueMediaFile(std::string_view path)
{
    if (path.starts_with(kCataloguePicturePrefix)) {
        const std::string name(path.substr(kCataloguePicturePrefix.size()));
        const auto segments = media::safeSegments(name);
        if (!segments || segments->empty())
            return std::nullopt;
        return CatalogueMediaFile{CatalogueMediaFile::Kind::picture, name, name};
    }
    const std::string prefix = clipPrefix();
    if (path.starts_with(prefix) && path.ends_with(kClipFile)) {
        const std::string videoId(path.substr(prefix.size(), path.size() - prefix.size() - kClipFile.size()));
        const auto segments = media::safeSegments(videoId);
        if (!segments || segments->size() != 1)
            return std::nullopt;
        return CatalogueMediaFile{CatalogueMediaFile::Kind::clip, videoId, videoId + ".mp4"};
    }
    return std::nullopt;
}

std::vector<std::string> catalogueMediaPaths(const Json &catalogue)
{
    std::vector<std::string> paths;
    const auto add = [&paths](const std::string &path) {
        if (std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(path);
    };
    forEachMediaKey(catalogue, [&](const Json &value) {
        if (catalogueMediaFile(value.get_ref<const std::string &>()))
            add(value.get<std::string>());
    });
    for (const std::string &videoId : followAlongVideoIds(catalogue))
        add(clipPrefix() + videoId + std::string(kClipFile));
    return paths;
}

Json catalogueWithMediaAddresses(Json catalogue, const std::string &base)
{
    if (base.empty())
        return catalogue;
    forEachMediaKey(catalogue, [&base](Json &value) {
        const std::string &address = value.get_ref<const std::string &>();
        if (media::isMediaPath(address))
            value = media::mediaPathAddress(address, base);
    });
    return catalogue;
}

std::vector<std::string> installCatalogueMedia(media::MediaStore &store, const Json &catalogue,
                                               const std::filesystem::path &folder)
{
    std::vector<std::string> missing;
    // Every start checks the files against what is installed: compared as files, not read into memory, since
    // the clips and pictures together are megabytes.
    std::map<std::string, std::optional<std::filesystem::path>> pictures;
    std::set<std::string> clips;
    for (const std::string &path : catalogueMediaPaths(catalogue)) {
        const auto file = catalogueMediaFile(path);
        std::optional<std::filesystem::path> source = folder / file->fileName;
        if (!catalogueFileReadable(*source)) {
            missing.push_back(file->name);
            source.reset();
        }
        if (file->kind == CatalogueMediaFile::Kind::picture) {
            pictures[file->name] = std::move(source);
            continue;
        }
        clips.insert(file->name);
        if (source)
            store.putServerVideoFrom(file->name, kCatalogueOwnerUid, *source);
    }
    store.replaceShippedPictures(pictures);
    // What the catalogue names keeps its stored file even while the folder lacks it: a folder that lost a file
    // does not take a picture or a video from those who see it.
    for (const std::string &videoId : store.videosOwnedBy(kCatalogueOwnerUid))
        if (!clips.count(videoId))
            store.deleteVideo(videoId);
    return missing;
}

} // namespace movara::backend::catalogue
