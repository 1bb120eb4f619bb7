#include "host/services/media-processing/frame-extractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace movara::host {

namespace {

using FrameEntry = void (*)(const QString &videoPath, int64_t positionMs, ExtractedFrame *frame);

struct FrameModule {
    FrameEntry entry = nullptr;
    std::string failure;
};

/// The decoding module beside the program, loaded once and kept: FFmpeg's libraries, and the hundred or
/// so that they load in turn, come in with the first frame asked for instead of with the program's start.
const FrameModule &frameModule()
{
    static const FrameModule module = [] {
        QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("movara_frames")));
        FrameModule loaded;
        if (library.load())
            loaded.entry = reinterpret_cast<FrameEntry>(library.resolve("movaraExtractFrame"));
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

} // namespace movara::host
