#pragma once

#include "sdk/service-channel.h"

#include <QFuture>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A video to take a frame of: its file, or its bytes when it has no file, with its MIME type if known.
struct VideoFile {
    std::optional<std::string> path;
    std::optional<std::vector<uint8_t>> bytes;
    std::optional<std::string> mimeType;
};

/// Takes one frame of a video as an image file.
class IFrameExtractor {
public:
    virtual ~IFrameExtractor() = default;
    /// The frame file at the position, or none when nothing could be decoded there; the caller owns the
    /// file. It is a PNG, or a JPEG of that quality (1 to 100) when one is asked for: a frame that is only
    /// analysed and thrown away need not be lossless. Other failures fail the future.
    virtual QFuture<std::optional<std::string>> extractImageFromVideo(int64_t positionMs, const VideoFile &video,
                                                                      std::optional<int> jpegQuality) = 0;
};

/// The extension of the temporary copy of a video without a file: the MIME subtype, else the path's
/// extension, else "mp4"; reduced to lower-case letters, digits, ".", "+" and "-", so that it can never
/// name another folder.
std::string temporaryVideoExtension(const std::optional<std::string> &mimeType, const std::optional<std::string> &path);

/// The App's side of the host's media processing: frames through FFmpeg on the host's worker. A video that
/// exists only in memory is copied to a file of a unique name in the cache folder for the extraction and
/// removed after it.
class MediaProcessingClient : public IFrameExtractor {
public:
    static constexpr const char *kChannel = "movara/media_processing";

    MediaProcessingClient(embedding::BinaryMessenger &messenger, QString cacheFolder);

    QFuture<std::optional<std::string>> extractImageFromVideo(int64_t positionMs, const VideoFile &video,
                                                              std::optional<int> jpegQuality) override;

private:
    ServiceChannel m_channel;
    QString m_cacheFolder;
};

} // namespace movara
