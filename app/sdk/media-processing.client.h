#pragma once

#include "sdk/service-channel.h"

#include <QByteArray>
#include <QFuture>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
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

/// What the editing service reads of a video.
struct VideoMetadata {
    int64_t durationMs = 0;
    int width = 0;
    int height = 0;
    int rotation = 0; ///< clockwise degrees

    /// The size as shown: width and height swapped when the rotation is not a multiple of 180.
    QSize displaySize() const { return rotation % 180 == 0 ? QSize(width, height) : QSize(height, width); }
};

/// Crop (in the shown picture's pixels), clockwise quarter turns and flips of an edited video.
struct VideoEditTransform {
    int cropWidth = 0;
    int cropHeight = 0;
    int quarterTurns = 0;
    int cropX = 0;
    int cropY = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
    bool operator==(const VideoEditTransform &) const = default;
};

/// One render of an edited video to MP4.
struct VideoRenderRequest {
    std::string taskId;
    int64_t startMs = 0;
    std::optional<int64_t> endMs;
    std::optional<VideoEditTransform> transform;
    std::optional<QByteArray> overlayPng; ///< drawn over every frame, scaled to it
    double blur = 0;
    std::vector<std::array<float, 20>> colorMatrices;
    bool keepAudio = true;
};

/// Reads, samples and renders videos for the video trimming page.
class IVideoEditingService {
public:
    virtual ~IVideoEditingService() = default;
    virtual QFuture<VideoMetadata> videoMetadata(const VideoFile &video) = 0;
    /// JPEG thumbnails at the times, each scaled to cover the box; an empty entry where no frame was found.
    virtual QFuture<std::vector<QByteArray>> videoThumbnails(const VideoFile &video, const std::vector<int64_t> &timesMs,
                                                             QSize box) = 0;
    /// The bytes of the rendered MP4.
    virtual QFuture<QByteArray> renderVideo(const VideoFile &video, const VideoRenderRequest &request) = 0;
};

/// The extension of the temporary copy of a video without a file: the MIME subtype, else the path's
/// extension, else "mp4"; reduced to lower-case letters, digits, ".", "+" and "-", so that it can never
/// name another folder.
std::string temporaryVideoExtension(const std::optional<std::string> &mimeType, const std::optional<std::string> &path);

/// The App's side of the host's media processing: frames through FFmpeg on the host's worker. A video that
/// exists only in memory is copied to a file of a unique name in the cache folder for the extraction and
/// removed after it. The same holds for the editing operations.
class MediaProcessingClient : public IFrameExtractor, public IVideoEditingService {
public:
    static constexpr const char *kChannel = "movara/media_processing";

    MediaProcessingClient(embedding::BinaryMessenger &messenger, QString cacheFolder);

    QFuture<std::optional<std::string>> extractImageFromVideo(int64_t positionMs, const VideoFile &video,
                                                              std::optional<int> jpegQuality) override;
    QFuture<VideoMetadata> videoMetadata(const VideoFile &video) override;
    QFuture<std::vector<QByteArray>> videoThumbnails(const VideoFile &video, const std::vector<int64_t> &timesMs,
                                                     QSize box) override;
    QFuture<QByteArray> renderVideo(const VideoFile &video, const VideoRenderRequest &request) override;

private:
    struct VideoOnDisk {
        std::string path;
        std::shared_ptr<void> copy; ///< the temporary copy, removed when the last holder lets go
    };
    /// The video's file, or a temporary copy of its bytes; throws with the operation's name when it has neither.
    VideoOnDisk onDisk(const VideoFile &video, const std::string &operation) const;

    ServiceChannel m_channel;
    QString m_cacheFolder;
};

} // namespace movara
