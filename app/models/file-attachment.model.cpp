#include "models/file-attachment.model.h"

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

std::map<std::string, FileAttachment::Bytes> &localThumbs()
{
    static std::map<std::string, FileAttachment::Bytes> table;
    return table;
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

} // namespace

FileAttachment FileAttachment::fromJson(const Json &input)
{
    const Json &j = input;
    // An older attachment keeps its video id inside "metadata"; it is read from there without copying the
    // input, whose metadata may be large.
    const Json *videoIdHolder = &input;
    if (!json::find(input, "videoId")) {
        if (const Json *metadata = json::find(input, "metadata"); metadata && metadata->is_object()
            && json::find(*metadata, "videoId"))
            videoIdHolder = metadata;
    }
    FileAttachment a;
    a.id = json::optString(j, "id");
    a.fileName = json::optString(j, "fileName");
    a.fileType = json::optString(j, "fileType");
    a.fileUrl = json::optString(j, "fileUrl");
    a.thumbnailUrl = json::optString(j, "thumbnailUrl");
    a.fileSize = json::optInt(j, "fileSize");
    a.mimeType = json::optString(j, "mimeType");
    a.metadata = json::optJsonObject(j, "metadata");
    a.videoId = json::optString(*videoIdHolder, "videoId");
    a.libraryId = json::optString(j, "libraryId");
    a.requiresAuth = json::optBool(j, "requiresAuth");
    a.storagePath = json::optString(j, "storagePath");
    a.localPath = json::optString(j, "localPath");
    a.uploadStatus = json::optString(j, "uploadStatus");
    a.isStoredLocally = json::optBool(j, "isStoredLocally");
    a.isTutorial = json::optBool(j, "isTutorial");
    return a;
}

Json FileAttachment::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "fileName", fileName);
    json::put(j, "fileType", fileType);
    json::put(j, "fileUrl", fileUrl);
    json::put(j, "thumbnailUrl", thumbnailUrl);
    json::put(j, "fileSize", fileSize);
    json::put(j, "mimeType", mimeType);
    json::put(j, "metadata", metadata);
    json::put(j, "videoId", videoId);
    json::put(j, "libraryId", libraryId);
    json::put(j, "requiresAuth", requiresAuth);
    json::put(j, "storagePath", storagePath);
    json::put(j, "localPath", localPath);
    json::put(j, "uploadStatus", uploadStatus);
    json::put(j, "isStoredLocally", isStoredLocally);
    json::put(j, "isTutorial", isTutorial);
    return j;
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
    localPath.reset();
}

void FileAttachment::setLocalFile(const LocalFile &file)
{
    localFiles()[ensureId()] = file;
}

void FileAttachment::forgetLocalFile()
{
    if (id)
        localFiles().erase(*id);
}

std::string getYoutubeThumbnailUrl(const std::string &videoId)
{
    return "https://img.youtube.com/vi/" + videoId + "/hqdefault.jpg";
}

} // namespace movara
