#pragma once

#include "models/file-attachment.model.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Videos of the signed library: the server creates each video and signs its upload, and deletes it.
namespace movara::media {

/// The outcome is written into the attachment.
struct SignedVideoUploadResult {};

/// Creates the video through "createVideoUpload", uploads the file resumably with the server's signature and
/// tells the server through "notifyUploadComplete" (whose failure does not fail the upload).
QFuture<SignedVideoUploadResult> uploadVideoBunnyCDNSigned(const QString &file, std::shared_ptr<FileAttachment> attachment,
                                                           const std::optional<std::string> &contextType,
                                                           std::function<void(double)> onProgress);

/// Deletes the video through "deleteVideo" and forgets its signed addresses.
QFuture<void> deleteSignedVideo(const std::string &videoId);

} // namespace movara::media
