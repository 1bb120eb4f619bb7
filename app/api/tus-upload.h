#pragma once

#include <QFuture>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The resumable upload of a video to a video library (tus 1.0.0 with creation), in chunks of 5 MiB, resuming
// from the server's offset after a failed chunk.
namespace movara::media {

inline constexpr int64_t kTusChunkSize = 5 * 1024 * 1024;
inline constexpr int kTusRetryLimit = 3;

struct TusOptions {
    /// The library's key; the signature is made from it when none is precomputed.
    std::optional<std::string> apiKey;
    std::optional<std::string> precomputedSignature;
    std::optional<int64_t> precomputedExpire;
    /// The file's MIME type; "video/mp4" when none.
    std::optional<std::string> mimeType;
    /// The video API base address; the configured one when none.
    std::optional<std::string> endpointBase;
    /// Unix seconds; the system clock when empty.
    std::function<int64_t()> now;
};

/// "filetype <base64 of the MIME type>,title <base64 of the file name>".
std::string tusMetadata(const std::string &filePath, const std::optional<std::string> &mimeType);

/// Uploads the file to the video; completes when the whole file is on the server. onProgress may be empty.
QFuture<void> uploadVideoTus(const QString &file, const std::string &libraryId, std::function<void(double)> onProgress,
                             const std::string &videoId, TusOptions options = {});

} // namespace movara::media
