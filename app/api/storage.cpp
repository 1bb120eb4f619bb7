#include "api/storage.h"

#include "api/analytics-logging.h"
#include "api/attachment-url-resolver.h"
#include "api/backend-clients.h"
#include "api/bunny-storage-upload.h"
#include "api/bunnycdn-signed.h"
#include "api/firestore/_base.h"
#include "api/media-address.h"
#include "api/media-endpoints.h"
#include "api/media-http.h"
#include "api/tus-upload.h"
#include "sdk/field-value.h"
#include "utils/debug-print.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace movara::media {

namespace {

constexpr const char *kStorageZone = "ravelin";

MovaraAppId &storageEdition()
{
    static MovaraAppId edition = MovaraAppId::MOVARA;
    return edition;
}

UploadUser *&storageUploadUser()
{
    static UploadUser *user = nullptr;
    return user;
}

std::optional<std::string> storageUid()
{
    UploadUser *user = storageUploadUser();
    return user ? user->uid() : std::nullopt;
}

template <typename T> QFuture<T> storageFailed(const std::string &message)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(std::runtime_error(message)));
}

std::string storageBaseName(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// The headers of storage-zone and library calls.
QFuture<HttpHeaders> storageAccessHeaders()
{
    return mediaAccessHeaders({{"accept", "application/json"}, {"content-type", "application/*+json"}});
}

/// Deletes a recording's local file once it is uploaded; a failure only costs disk space.
void storageDeleteRecording(const std::optional<FileAttachment::LocalFile> &file)
{
    if (!file)
        return;
    std::error_code error;
    std::filesystem::remove(*file, error);
    if (error)
        log().severe("Error deleting redundant video " + error.message());
}

/// Only addresses of our own media endpoints or secure ones are fetched: the address may come from another
/// user's message.
bool storageMayDownload(const std::string &url, const MediaEndpoints &endpoints)
{
    const QUrl address(QString::fromStdString(url));
    if (address.scheme() == "https")
        return true;
    const QUrl own(QString::fromStdString(endpoints.pullZone));
    return address.scheme() == "http" && address.host() == own.host() && address.port() == own.port();
}

QFuture<std::optional<InMemoryFile>> storageGet(const std::string &url)
{
    return httpSend("GET", url, {}).then(continuationAnchor(), [](const HttpResponse &response) {
        if (response.status != 200)
            throw std::runtime_error("Failed to download file: " + std::to_string(response.status));
        return std::optional<InMemoryFile>(InMemoryFile{response.body, "video/mp4"});
    });
}

/// Tries the renditions from the best down: HEAD first, then GET of the first that is there.
QFuture<std::optional<InMemoryFile>> storageTryRenditions(std::string base, size_t index)
{
    static const char *const kResolutions[] = {"1080p", "720p", "480p", "360p", "240p"};
    if (index >= std::size(kResolutions))
        return storageFailed<std::optional<InMemoryFile>>("No downloadable MP4 resolution found for video");
    const std::string url = base + "play_" + kResolutions[index] + ".mp4";
    return httpSend("HEAD", url, {})
        .then(continuationAnchor(),
              [base, index, url](const HttpResponse &head) -> QFuture<std::optional<InMemoryFile>> {
                  if (head.status != 200)
                      return storageTryRenditions(base, index + 1);
                  return httpSend("GET", url, {}).then(continuationAnchor(), [base, index](const HttpResponse &get) {
                      if (get.status != 200)
                          return storageTryRenditions(base, index + 1);
                      return QtFuture::makeReadyFuture(std::optional<InMemoryFile>(InMemoryFile{get.body, "video/mp4"}));
                  }).unwrap();
              })
        .unwrap();
}

} // namespace

QFuture<std::vector<std::pair<std::string, std::string>>> mediaAccessHeaders(
    std::vector<std::pair<std::string, std::string>> headers)
{
    return functionsClient().call("getMediaAccessKey").then(continuationAnchor(), [headers](const Json &answer) mutable {
        headers.emplace_back("AccessKey", answer.at("accessKey").get<std::string>());
        return headers;
    });
}

void setUploadUser(UploadUser *user)
{
    storageUploadUser() = user;
}

std::optional<std::string> uploadUserUid()
{
    return storageUid();
}

BunnyCdnFlavorConfig BunnyCdnFlavorConfig::forEdition(MovaraAppId id)
{
    switch (id) {
    case MovaraAppId::RAVELIN:
    case MovaraAppId::QUILLON:
    case MovaraAppId::BRISADE:
    case MovaraAppId::TOLVERN:
    case MovaraAppId::TORMUND:
    case MovaraAppId::VARESCO:
        return BunnyCdnFlavorConfig{true};
    default:
        return BunnyCdnFlavorConfig{};
    }
}

void BunnyCdnFlavorConfig::setEdition(MovaraAppId id)
{
    storageEdition() = id;
}

BunnyCdnFlavorConfig BunnyCdnFlavorConfig::current()
{
    return forEdition(storageEdition());
}

bool shouldUseSignedLibrary(const std::optional<std::string> &fileType, bool editionDefault,
                            std::optional<bool> explicitChoice)
{
    if (fileType != "video")
        return false;
    return explicitChoice.value_or(editionDefault);
}

std::string storageFileName(const std::string &name)
{
    std::string base = storageBaseName(name);
    for (char &c : base)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            c = '_';
    base.erase(0, base.find_first_not_of('.'));
    if (base.size() > 100)
        base.erase(0, base.size() - 100);
    const std::string prefix = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    return base.empty() ? prefix : prefix + "-" + base;
}

std::optional<std::string> inferMimeFromExtension(const std::string &fileName)
{
    std::string lower = fileName;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const auto dot = lower.find_last_of('.');
    const std::string extension = dot == std::string::npos ? lower : lower.substr(dot + 1);
    static const std::map<std::string, std::string> kTypes{
        {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"png", "image/png"},   {"webp", "image/webp"},
        {"heic", "image/heic"}, {"heif", "image/heif"}, {"mp4", "video/mp4"}, {"mov", "video/quicktime"}};
    const auto found = kTypes.find(extension);
    return found == kTypes.end() ? std::nullopt : std::optional<std::string>(found->second);
}

QFuture<int> uploadBytesToUrl(const QString &file, const std::vector<std::pair<std::string, std::string>> &headers,
                              const std::string &url, std::function<void(double)> onProgress)
{
    debugPrint("Uploading file (" + mebibytesText(QFileInfo(file).size()) + " MB) to " + url);
    return httpPutFile(url, headers, file, std::move(onProgress)).then(continuationAnchor(), [](const HttpResponse &response) {
        return response.status;
    });
}

namespace {

/// Puts a file at the path of the storage zone: streamed, or read whole and sent in one request.
QFuture<std::string> storagePut(const QString &file, const std::string &path, bool streamed, std::string failure)
{
    return mediaEndpoints()
        .then(continuationAnchor(),
              [file, path, streamed, failure](const MediaEndpoints &endpoints) {
                  return storageAccessHeaders().then(continuationAnchor(), [=](const HttpHeaders &headers) {
                      const std::string url = endpoints.storageApi + "/" + kStorageZone + path;
                      QFuture<int> status;
                      if (streamed) {
                          status = uploadBytesToUrl(file, headers, url);
                      } else {
                          QFile source(file);
                          if (!source.open(QIODevice::ReadOnly))
                              throw std::runtime_error("cannot read " + file.toStdString());
                          status = httpSend("PUT", url, headers, source.readAll()).then(continuationAnchor(), [](const HttpResponse &response) {
                              return response.status;
                          });
                      }
                      return status.then(continuationAnchor(), [endpoints, path, failure](int code) {
                          if (code != 201)
                              throw std::runtime_error(failure);
                          return endpoints.pullZone + path;
                      });
                  }).unwrap();
              })
        .unwrap();
}

/// Puts a file into the owner's folder of the storage zone.
QFuture<std::string> storagePutOwned(const QString &file, const std::string &name, bool streamed, std::string failure)
{
    const std::string owner = storageUid().value_or("public");
    return storagePut(file, "/user-uploads/" + owner + "/" + storageFileName(name), streamed, std::move(failure));
}

} // namespace

QFuture<std::string> uploadXFileBunnyCDN(const QString &file, const std::string &name)
{
    return storagePutOwned(file, name, true, "Failed to upload file");
}

QFuture<std::string> uploadFileBunnyCDN(const QString &file, const std::string &name)
{
    return storagePutOwned(file, name, false, "Failed to upload video");
}

std::string organizationUploadPath(const std::string &organizationId, const std::string &name)
{
    std::string folders = uploadFolders(name);
    if (folders.rfind("organization/", 0) == 0)
        folders.erase(0, std::string("organization/").size());
    return "/organizations/" + organizationId + "/" + folders + storageFileName(name);
}

QFuture<std::string> uploadXFileToOrganizationFolder(const QString &file, const std::optional<std::string> &organizationId,
                                                     const std::string &name)
{
    if (!organizationId || organizationId->empty())
        return storageFailed<std::string>("Organization ID is not set");
    // The id becomes a folder of the path: one that is no plain folder name is not sent at all.
    if (uploadFolders(*organizationId + "/") != *organizationId + "/")
        return storageFailed<std::string>("Failed to upload file");
    return storagePut(file, organizationUploadPath(*organizationId, name), true, "Failed to upload file");
}

QFuture<VideoUploadTaskResult> uploadVideoBunnyCDN(const QString &file, std::function<void(double)> onProgress)
{
    UploadUser *user = storageUploadUser();
    const std::optional<std::string> uid = storageUid();
    if (!uid)
        return storageFailed<VideoUploadTaskResult>("User not logged in");
    std::string title = storageBaseName(file.toStdString());
    if (title.empty())
        title = std::to_string(QDateTime::currentMSecsSinceEpoch()) + ".mp4";
    struct Step {
        MediaEndpoints endpoints;
        HttpHeaders headers;
        std::string collectionId;
        std::string videoId;
    };
    auto step = std::make_shared<Step>();
    const auto libraryUrl = [step](const std::string &rest) {
        return step->endpoints.videoApi + "/library/" + step->endpoints.legacyLibraryId + rest;
    };
    return mediaEndpoints()
        .then(continuationAnchor(), [step](const MediaEndpoints &endpoints) {
            step->endpoints = endpoints;
            return storageAccessHeaders();
        })
        .unwrap()
        .then(continuationAnchor(), [step, user, uid, libraryUrl](const HttpHeaders &headers) -> QFuture<void> {
            step->headers = headers;
            if (const auto existing = user ? user->bunnyCdnCollectionId() : std::nullopt) {
                step->collectionId = *existing;
                return QtFuture::makeReadyFuture();
            }
            return httpSend("POST", libraryUrl("/collections"), headers, QByteArray::fromStdString(Json{{"name", *uid}}.dump()))
                .then(continuationAnchor(), [step, user](const HttpResponse &response) -> QFuture<void> {
                    if (response.status != 200)
                        throw std::runtime_error("Failed to create collection");
                    step->collectionId = Json::parse(response.body.toStdString()).at("guid").get<std::string>();
                    return user ? user->saveBunnyCdnCollectionId(step->collectionId) : QtFuture::makeReadyFuture();
                })
                .unwrap();
        })
        .unwrap()
        .then(continuationAnchor(), [step, title, libraryUrl]() {
            if (step->collectionId.empty())
                throw std::runtime_error("No collection id");
            const Json body{{"title", title}, {"collectionId", step->collectionId}};
            return httpSend("POST", libraryUrl("/videos"), step->headers, QByteArray::fromStdString(body.dump()));
        })
        .unwrap()
        .then(continuationAnchor(), [step](const HttpResponse &response) {
            if (response.status != 200)
                throw std::runtime_error("Failed to create video");
            step->videoId = Json::parse(response.body.toStdString()).at("guid").get<std::string>();
            // The library's key stays on the server: it signs the upload of this user's video.
            return functionsClient().call("signVideoUpload", Json{{"videoId", step->videoId}});
        })
        .unwrap()
        .then(continuationAnchor(), [step, file, onProgress](const Json &signature) {
            TusOptions options;
            options.precomputedSignature = signature.at("signature").get<std::string>();
            options.precomputedExpire = signature.at("expires").get<int64_t>();
            options.endpointBase = step->endpoints.videoApi;
            return uploadVideoTus(file, step->endpoints.legacyLibraryId, onProgress, step->videoId, options);
        })
        .unwrap()
        .then(continuationAnchor(), [step, uid]() {
            const std::string base = step->endpoints.legacyPullZone + "/" + step->videoId;
            // Media views follow this document until the video is ready; without it they only wait longer.
            const auto statusFailed = [](const std::string &error) {
                debugPrint("Failed to write initial video processing status: " + error);
            };
            try {
                // The uploader is named as the owner: only an owned document may be written, and read back.
                const Json status{{"status", "processing"}, {"videoId", step->videoId}, {"updatedAt", FieldValue::serverTimestamp()},
                                  {"uid", *uid}};
                firestore::database().doc("VideoProcessingStatus/" + step->videoId).set(status).then(continuationAnchor(), [statusFailed](QFuture<void> done) {
                    try {
                        done.waitForFinished();
                    } catch (const std::exception &error) {
                        statusFailed(error.what());
                    }
                });
            } catch (const std::exception &error) {
                statusFailed(error.what());
            }
            return VideoUploadTaskResult{step->videoId, base + "/playlist.m3u8", base + "/play_720p.mp4", base + "/thumbnail.jpg"};
        });
}

QFuture<void> uploadPrivateImageAttachment(std::shared_ptr<FileAttachment> attachment, std::function<void(double)> onProgress)
{
    const auto file = attachment->localFile();
    if (!file)
        return storageFailed<void>("No local file");
    const std::string name = storageBaseName(file->string());
    const auto mimeType = attachment->mimeType ? attachment->mimeType : inferMimeFromExtension(name);
    if (!mimeType)
        return storageFailed<void>("Unknown mimeType for " + name);
    const auto report = [onProgress](double fraction) {
        if (onProgress)
            onProgress(fraction);
    };
    report(0.05);
    QFile source(QString::fromStdString(file->string()));
    if (!source.open(QIODevice::ReadOnly))
        return storageFailed<void>("cannot read " + file->string());
    const QByteArray bytes = source.readAll();
    report(0.3);
    const Json request{{"fileName", name}, {"mimeType", *mimeType}, {"bytesBase64", bytes.toBase64().toStdString()}};
    return functionsClient().call("uploadProgressMediaAttachment", request).then(continuationAnchor(), [attachment, mimeType, size = bytes.size(), report](const Json &answer) {
        report(0.95);
        const Json path = answer.is_object() ? answer.value("storagePath", Json()) : Json();
        if (!path.is_string() || path.get<std::string>().empty())
            throw std::runtime_error("Upload CF returned no storagePath");
        attachment->storagePath = path.get<std::string>();
        attachment->requiresAuth = true;
        attachment->fileUrl.reset();
        attachment->mimeType = mimeType;
        attachment->fileSize = size;
        attachment->isUploaded = true;
        attachment->forgetLocalFile();
        attachment->setLocalThumbnailBytes(std::nullopt);
        report(1.0);
    });
}

QFuture<void> uploadAttachmentFileBunnyCDN(std::shared_ptr<FileAttachment> attachment, UploadOptions options)
{
    if (!storageUid())
        return storageFailed<void>("User not logged in");
    const auto file = attachment->localFile();
    if (!file)
        return storageFailed<void>("No local file");
    if (options.usePrivateStorage && attachment->fileType == "image")
        return uploadPrivateImageAttachment(attachment, options.onProgress);
    const QString path = QString::fromStdString(file->string());
    const auto recording = attachment->isVideoRecording ? file : std::nullopt;
    if (shouldUseSignedLibrary(attachment->fileType, BunnyCdnFlavorConfig::current().useSignedLibrary, options.useSignedLibrary))
        return uploadVideoBunnyCDNSigned(path, attachment, options.contextType, options.onProgress)
            .then(continuationAnchor(), [recording](const SignedVideoUploadResult &) { storageDeleteRecording(recording); });
    const auto finish = [attachment, recording]() {
        storageDeleteRecording(recording);
        attachment->isUploaded = true;
        attachment->forgetLocalFile();
        attachment->setLocalThumbnailBytes(std::nullopt);
    };
    if (attachment->fileType == "video")
        return uploadVideoBunnyCDN(path, options.onProgress).then(continuationAnchor(), [attachment, finish](const VideoUploadTaskResult &result) {
            attachment->fileUrl = result.playlistUrl;
            attachment->thumbnailUrl = result.thumbnailUrl;
            attachment->metadata = Json{{"videoId", result.videoId}, {"downloadUrl", result.mp4Url}};
            attachment->fileType = "video";
            finish();
        });
    std::string name = storageBaseName(file->string());
    if (name.empty())
        name = std::to_string(QDateTime::currentMSecsSinceEpoch()) + "." + storageBaseName(attachment->mimeType.value_or(""));
    const std::string owner = *storageUid();
    const std::string fileName = storageFileName(name);
    return mediaEndpoints()
        .then(continuationAnchor(), [path, owner, fileName, onProgress = options.onProgress, attachment, finish](const MediaEndpoints &endpoints) {
            return storageAccessHeaders().then(continuationAnchor(), [=](const HttpHeaders &headers) {
                const std::string folder = "/user-uploads/" + owner + "/" + fileName;
                const std::string url = endpoints.storageApi + "/" + kStorageZone + folder;
                return uploadBytesToUrl(path, headers, url, onProgress).then(continuationAnchor(), [=](int status) {
                    if (status != 201)
                        throw std::runtime_error("Failed to upload file");
                    debugPrint("Uploaded file to " + url);
                    attachment->fileUrl = endpoints.pullZone + folder;
                    finish();
                });
            }).unwrap();
        })
        .unwrap();
}

QFuture<std::optional<InMemoryFile>> downloadAttachment(const FileAttachment &attachment)
{
    const FileAttachment copy = attachment;
    QFuture<std::optional<std::string>> signedUrl = attachment.requiresAuth.value_or(false) && attachment.videoId
        ? AttachmentUrlResolver::instance().resolveDownloadUrl(attachment)
        : QtFuture::makeReadyFuture(std::optional<std::string>());
    return signedUrl
        .then(continuationAnchor(), [copy](std::optional<std::string> url) {
            if (!url && copy.metadata && copy.metadata->is_object()) {
                const Json download = copy.metadata->value("downloadUrl", Json());
                if (download.is_string())
                    url = download.get<std::string>();
            }
            if (!url)
                url = copy.fileUrl;
            if (!url)
                return QtFuture::makeReadyFuture(std::optional<InMemoryFile>());
            return mediaEndpoints().then(continuationAnchor(), [stored = *url](const MediaEndpoints &endpoints) {
                // An attachment uploaded in an earlier run names the port the endpoints had then.
                const std::string address = currentMediaAddress(QUrl(QString::fromStdString(stored)), mediaOrigin(endpoints))
                                                .toString(QUrl::FullyEncoded)
                                                .toStdString();
                if (!storageMayDownload(address, endpoints))
                    throw std::runtime_error("Refusing to download from " + address);
                static const QRegularExpression kVideoFile(R"(/(playlist\.m3u8|play_\d+p\.mp4)$)");
                const QString text = QString::fromStdString(address);
                const auto match = kVideoFile.match(text);
                if (match.hasMatch())
                    return storageTryRenditions(text.left(match.capturedStart() + 1).toStdString(), 0);
                return storageGet(address);
            }).unwrap();
        })
        .unwrap();
}

QFuture<void> deleteLegacyBunnyCDNVideo(const std::string &videoId)
{
    return mediaEndpoints()
        .then(continuationAnchor(), [videoId](const MediaEndpoints &endpoints) {
            return storageAccessHeaders().then(continuationAnchor(), [videoId, endpoints](const HttpHeaders &headers) {
                const std::string url = endpoints.videoApi + "/library/" + endpoints.legacyLibraryId + "/videos/" + videoId;
                return httpSend("DELETE", url, headers).then(continuationAnchor(), [videoId](const HttpResponse &response) {
                    if (response.status != 200 && response.status != 404)
                        throw std::runtime_error("Failed to delete legacy BunnyCDN video: " + std::to_string(response.status)
                                                 + " " + response.body.toStdString());
                    debugPrint("Legacy BunnyCDN video deleted (or already gone): " + videoId
                               + " (status=" + std::to_string(response.status) + ")");
                });
            }).unwrap();
        })
        .unwrap();
}

} // namespace movara::media
