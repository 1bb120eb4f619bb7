#pragma once

#include "models/json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// An uploaded or local file (image, video, video link) attached to a message, post, set recording, lecture,
/// progress photo or preset. The local file and the preview bytes are never part of the JSON: they live in
/// two process-wide tables keyed by the id, so that every copy of the attachment finds them.
class FileAttachment {
public:
    using LocalFile = std::filesystem::path;
    using Bytes = std::vector<uint8_t>;

    std::optional<std::string> id;
    std::optional<std::string> fileName;
    std::optional<std::string> fileType;
    std::optional<std::string> fileUrl;
    std::optional<std::string> thumbnailUrl;
    std::optional<int64_t> fileSize;
    std::optional<std::string> mimeType;
    std::optional<Json> metadata;
    std::optional<std::string> videoId;
    std::optional<std::string> libraryId;
    std::optional<bool> requiresAuth;
    std::optional<std::string> storagePath;
    std::optional<std::string> localPath;
    std::optional<std::string> uploadStatus;
    std::optional<bool> isStoredLocally;
    std::optional<bool> isTutorial;

    // Not part of the JSON form.
    bool isUploaded = false;
    bool isUploading = false;
    bool isVideoRecording = false;
    std::optional<std::string> docPath;

    /// The keys, in written order.
    static const json::FieldTable<FileAttachment> kFields;
    /// Reads every key as optional; "videoId" falls back to "metadata"."videoId". The input is not changed.
    static FileAttachment fromJson(const Json &j);
    Json toJson() const;

    /// A file picked or recorded on this device, not uploaded yet; always a new id.
    static FileAttachment fromLocalFile(const LocalFile &file, std::string fileType, bool isVideoRecording = false);
    static FileAttachment fromUploadedFile(std::string fileName, std::string fileType, std::string fileUrl,
                                           std::string id, std::optional<std::string> mimeType = std::nullopt);
    /// A linked video; the caller has taken the video id from the address.
    static FileAttachment fromYoutubeUrl(std::string url, const std::string &videoId);

    /// The id, made first when the attachment has none.
    const std::string &ensureId();

    /// The local file of the attachment. A "localPath" from stored data is honoured only when it lies inside
    /// the app's own data folder: a record may come from another user's document, and the upload routines
    /// read, send and delete the file it names.
    std::optional<LocalFile> localFile() const;
    bool hasLocalFile() const { return localFile().has_value(); }
    bool hasUploadedFile() const;

    std::optional<Bytes> localThumbnailBytes() const;
    /// Stores the bytes under the id (made when missing); none removes them.
    void setLocalThumbnailBytes(std::optional<Bytes> bytes);

    /// Forgets the local file (the table entry and "localPath"); the preview bytes stay.
    void clearLocalSource();
    /// Puts a local file in the table under the id, for the routines that make a durable local copy.
    void setLocalFile(const LocalFile &file);
    /// Removes the table entry only, as the upload routines do after a successful upload.
    void forgetLocalFile();
    /// A picked file held in memory only (pasted or dropped content): its local file has an empty path and
    /// its content is kept under the id.
    void setLocalContent(Bytes content);
    /// The content of a local file held in memory only; none for files on disk.
    std::optional<Bytes> localContent() const;

    bool operator==(const FileAttachment &) const = default;
};

/// The address of the thumbnail image of a linked video.
std::string getYoutubeThumbnailUrl(const std::string &videoId);

} // namespace movara
