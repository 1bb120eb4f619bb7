#include "models/file-attachment.model.h"

#include "models/app-data-folder.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <map>
#include <system_error>

namespace movara {

namespace {

std::map<std::string, FileAttachment::LocalFile> &localFiles()
{
    static std::map<std::string, FileAttachment::LocalFile> table;
    return table;
}

std::map<std::string, FileAttachment::Bytes> &localContents()
{
    static std::map<std::string, FileAttachment::Bytes> table;
    return table;
}

std::map<std::string, FileAttachment::Bytes> &localThumbs()
{
    static std::map<std::string, FileAttachment::Bytes> table;
    return table;
}

} // namespace

namespace {

// An older attachment keeps its video id inside "metadata"; it is read from there, without copying the
// attachment, whose metadata may be large.
void readVideoId(const Json &j, FileAttachment &a)
{
    const Json *holder = &j;
    if (!json::find(j, "videoId")) {
        if (const Json *metadata = json::find(j, "metadata"); metadata && metadata->is_object()
            && json::find(*metadata, "videoId"))
            holder = metadata;
    }
    a.videoId = json::optString(*holder, "videoId");
}

void writeVideoId(Json &j, const FileAttachment &a)
{
    json::put(j, "videoId", a.videoId);
}

} // namespace

const json::FieldTable<FileAttachment> FileAttachment::kFields = {
    json::field("id", &FileAttachment::id),
    json::field("fileName", &FileAttachment::fileName),
    json::field("fileType", &FileAttachment::fileType),
    json::field("fileUrl", &FileAttachment::fileUrl),
    json::field("thumbnailUrl", &FileAttachment::thumbnailUrl),
    json::field("fileSize", &FileAttachment::fileSize),
    json::field("mimeType", &FileAttachment::mimeType),
    json::field("metadata", &FileAttachment::metadata),
    json::custom<FileAttachment>("videoId", readVideoId, writeVideoId),
    json::field("libraryId", &FileAttachment::libraryId),
    json::field("requiresAuth", &FileAttachment::requiresAuth),
    json::field("storagePath", &FileAttachment::storagePath),
    json::field("localPath", &FileAttachment::localPath),
    json::field("uploadStatus", &FileAttachment::uploadStatus),
    json::field("isStoredLocally", &FileAttachment::isStoredLocally),
    json::field("isTutorial", &FileAttachment::isTutorial)};

FileAttachment FileAttachment::fromJson(const Json &j)
{
    return json::fromFields<FileAttachment>(j);
}

Json FileAttachment::toJson() const
{
    return json::toFields(*this);
}

FileAttachment FileAttachment::fromLocalFile(const LocalFile &file, std::string fileType, bool isVideoRecording)
{
    FileAttachment a;
    a.id = generateUniqueId();
    localFiles()[*a.id] = file;
    const std::string path = file.generic_string();
    a.fileName = path.substr(path.find_last_of('/') + 1);
    a.fileType = std::move(fileType);
    a.isVideoRecording = isVideoRecording;
    return a;
}

// Symbolic links and ".." are resolved before the comparison, so a path cannot point out of the folder.
bool isInsideAppDataFolder(const std::filesystem::path &path)
{
    const auto folder = services::appDataFolder();
    if (!folder || folder->empty())
        return false;
    std::error_code error;
    const auto canonicalFolder = std::filesystem::weakly_canonical(*folder, error);
    if (error)
        return false;
    const auto canonicalPath = std::filesystem::weakly_canonical(path, error);
    if (error)
        return false;
    const auto relative = canonicalPath.lexically_relative(canonicalFolder);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

FileAttachment FileAttachment::fromUploadedFile(std::string fileName, std::string fileType, std::string fileUrl,
                                                std::string id, std::optional<std::string> mimeType)
{
    FileAttachment a;
    a.fileName = std::move(fileName);
    a.fileType = std::move(fileType);
    a.fileUrl = std::move(fileUrl);
    a.id = std::move(id);
    a.mimeType = std::move(mimeType);
    a.isUploaded = true;
    return a;
}

FileAttachment FileAttachment::fromYoutubeUrl(std::string url, const std::string &videoId)
{
    FileAttachment a;
    a.id = generateUniqueId();
    a.fileName = "YouTube Video";
    a.fileType = "youtube";
    a.fileUrl = std::move(url);
    a.thumbnailUrl = getYoutubeThumbnailUrl(videoId);
    a.isUploaded = true;
    return a;
}

const std::string &FileAttachment::ensureId()
{
    if (!id)
        id = generateUniqueId();
    return *id;
}

std::optional<FileAttachment::LocalFile> FileAttachment::localFile() const
{
    if (!id)
        return std::nullopt;
    auto &table = localFiles();
    if (auto it = table.find(*id); it != table.end())
        return it->second;
    if (localPath && !localPath->empty() && isInsideAppDataFolder(*localPath)) {
        table[*id] = LocalFile(*localPath);
        return table[*id];
    }
    return std::nullopt;
}

bool FileAttachment::hasUploadedFile() const
{
    if (fileUrl && !fileUrl->empty())
        return true;
    return requiresAuth.value_or(false) && (videoId || storagePath);
}

std::optional<FileAttachment::Bytes> FileAttachment::localThumbnailBytes() const
{
    if (!id)
        return std::nullopt;
    const auto &table = localThumbs();
    const auto it = table.find(*id);
    return it == table.end() ? std::nullopt : std::optional(it->second);
}

void FileAttachment::setLocalThumbnailBytes(std::optional<Bytes> bytes)
{
    const std::string &key = ensureId();
    if (bytes)
        localThumbs()[key] = std::move(*bytes);
    else
        localThumbs().erase(key);
}

void FileAttachment::clearLocalSource()
{
    localFiles().erase(ensureId());
    localContents().erase(*id);
    localPath.reset();
}

void FileAttachment::setLocalFile(const LocalFile &file)
{
    localFiles()[ensureId()] = file;
}

void FileAttachment::forgetLocalFile()
{
    if (id) {
        localFiles().erase(*id);
        localContents().erase(*id);
    }
}

void FileAttachment::setLocalContent(Bytes content)
{
    localFiles()[ensureId()] = LocalFile();
    localContents()[*id] = std::move(content);
}

std::optional<FileAttachment::Bytes> FileAttachment::localContent() const
{
    if (!id)
        return std::nullopt;
    const auto &table = localContents();
    const auto it = table.find(*id);
    return it == table.end() ? std::nullopt : std::optional(it->second);
}

std::string getYoutubeThumbnailUrl(const std::string &videoId)
{
    return "https://img.youtube.com/vi/" + videoId + "/hqdefault.jpg";
}

} // namespace movara
