#pragma once

#include "embedding/plugin-registry.h"
#include "host/services/service-kit/method-table.h"
#include "host/services/service-kit/service-worker.h"

#include <QString>

#include <memory>

namespace movara::host {

/// The native side of media processing on "movara/media_processing": "extractFrame" ({"path",
/// "positionMs", optional "jpegQuality" 1..100}) writes the video's frame at that position as a PNG file, or
/// a JPEG of that quality, of a unique name in the frames folder and answers {"path", "log"}; without a frame it answers {"path": null, "log"} with the decoder's
/// messages. The caller owns the file.
/// "videoMetadata" ({"path"}) answers {"durationMs", "width", "height", "rotation"}; "videoThumbnails" ({"path",
/// "timesMs", "width", "height"}) answers {"images": [Base64 JPEG or null]}, each frame made upright and
/// scaled to cover the box; "renderVideo" ({"path", "startMs", "endMs", "transform", "overlay" (Base64
/// PNG), "blur", "colorMatrices", "keepAudio"}) writes an MP4 of a unique name in the frames folder and
/// answers {"path", "width", "height"}; the caller owns it. All of it runs on the service's worker.
class MediaProcessingService {
public:
    static constexpr const char *kChannel = "movara/media_processing";

    static std::shared_ptr<MediaProcessingService> create(embedding::BinaryMessenger &messenger, QString framesFolder);
    static void registerWith(embedding::PluginRegistrar &registrar);

    /// "frames" in the user's cache folder of this application.
    static QString defaultFramesFolder();

    explicit MediaProcessingService(QString framesFolder) : m_framesFolder(std::move(framesFolder)) {}

private:
    void extractFrame(const ServiceArgs &args, const ServiceReply &reply);
    void videoMetadata(const ServiceArgs &args, const ServiceReply &reply);
    void videoThumbnails(const ServiceArgs &args, const ServiceReply &reply);
    void renderVideo(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<MediaProcessingService> kMethods;

    QString m_framesFolder;
    std::weak_ptr<MediaProcessingService> m_self;
    // Last: it is joined, finishing the extraction under way, before the members it uses go away.
    OwnServiceWorker m_worker;
};

} // namespace movara::host
