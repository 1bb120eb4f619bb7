#include "host/services/media-processing/frame-extractor.h"
#include "host/services/media-processing/video-render.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace movara::host {

namespace {

using FrameEntry = void (*)(const QString &videoPath, int64_t positionMs, ExtractedFrame *frame);
using DurationEntry = int64_t (*)(const QString &videoPath);
using MetadataEntry = bool (*)(const QString &videoPath, VideoMetadata *metadata, std::string *log);
using RenderEntry = void (*)(const RenderRequest *request, RenderResult *result);

struct FrameModule {
    FrameEntry entry = nullptr;
    DurationEntry duration = nullptr;
    MetadataEntry metadata = nullptr;
    RenderEntry render = nullptr;
    std::string failure;
};

/// The decoding module beside the program, loaded once and kept: FFmpeg's libraries, and the hundred or
/// so that they load in turn, come in with the first frame asked for instead of with the program's start.
const FrameModule &frameModule()
{
    static const FrameModule module = [] {
        QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("movara_frames")));
        FrameModule loaded;
        if (library.load()) {
            loaded.entry = reinterpret_cast<FrameEntry>(library.resolve("movaraExtractFrame"));
            loaded.duration = reinterpret_cast<DurationEntry>(library.resolve("movaraVideoDuration"));
            loaded.metadata = reinterpret_cast<MetadataEntry>(library.resolve("movaraVideoMetadata"));
            loaded.render = reinterpret_cast<RenderEntry>(library.resolve("movaraRenderVideo"));
        }
        if (!loaded.entry)
            loaded.failure = "The video decoder could not be loaded: " + library.errorString().toStdString() + "\n";
        return loaded;
    }();
    return module;
}

} // namespace

ExtractedFrame extractFrame(const QString &videoPath, int64_t positionMs)
{
    const FrameModule &module = frameModule();
    ExtractedFrame frame;
    if (!module.entry) {
        frame.log = module.failure;
        return frame;
    }
    module.entry(videoPath, positionMs, &frame);
    return frame;
}

std::optional<int64_t> videoDurationMs(const QString &videoPath)
{
    const FrameModule &module = frameModule();
    if (!module.duration)
        return std::nullopt;
    const int64_t duration = module.duration(videoPath);
    return duration > 0 ? std::optional<int64_t>(duration) : std::nullopt;
}

std::optional<VideoMetadata> videoMetadata(const QString &videoPath, std::string *log)
{
    const FrameModule &module = frameModule();
    std::string ignored;
    std::string &messages = log ? *log : ignored;
    if (!module.metadata) {
        messages += module.failure;
        return std::nullopt;
    }
    VideoMetadata metadata;
    if (!module.metadata(videoPath, &metadata, &messages))
        return std::nullopt;
    return metadata;
}

RenderResult renderVideo(const RenderRequest &request)
{
    const FrameModule &module = frameModule();
    RenderResult result;
    if (!module.render) {
        result.log = module.failure;
        return result;
    }
    module.render(&request, &result);
    return result;
}

} // namespace movara::host
