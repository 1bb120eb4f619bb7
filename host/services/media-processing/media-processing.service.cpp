#include "host/services/media-processing/media-processing.service.h"

#include "backend/backend-error.h"
#include "host/services/media-processing/frame-extractor.h"
#include "host/services/service-kit/shared-plugin.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace movara::host {

using backend::BackendError;

const MethodTable<MediaProcessingService> MediaProcessingService::kMethods = {
    {"extractFrame", &MediaProcessingService::extractFrame},
};

std::shared_ptr<MediaProcessingService> MediaProcessingService::create(embedding::BinaryMessenger &messenger, QString framesFolder)
{
    auto service = std::make_shared<MediaProcessingService>(std::move(framesFolder));
    service->m_self = service;
    installMethodTable(messenger, kChannel, service, service->m_worker, kMethods);
    return service;
}

void MediaProcessingService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), defaultFramesFolder())));
}

QString MediaProcessingService::defaultFramesFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath("frames");
}

void MediaProcessingService::extractFrame(const ServiceArgs &args, const ServiceReply &reply)
{
    const QString video = QString::fromStdString(args.text("path"));
    const int64_t positionMs = args.integer("positionMs", 0);
    if (positionMs < 0)
        throw BackendError("invalid-argument", "A frame position cannot be negative");
    if (!QFileInfo(video).isFile())
        throw BackendError("not-found", "No video file at " + video.toStdString());
    // Absent: a lossless PNG, as callers that never ask for a quality have always had.
    const std::optional<int> jpegQuality =
        args.has("jpegQuality") ? std::optional<int>(int(args.integer("jpegQuality", 0))) : std::nullopt;
    if (jpegQuality && (*jpegQuality < 1 || *jpegQuality > 100))
        throw BackendError("invalid-argument", "A JPEG quality lies between 1 and 100");
    const QString folder = m_framesFolder;
    replyFromWorker(m_worker, m_self, reply, [video, positionMs, jpegQuality, folder]() -> backend::Json {
        const ExtractedFrame extracted = movara::host::extractFrame(video, positionMs);
        if (!extracted.image)
            return backend::Json{{"path", nullptr}, {"log", extracted.log}};
        if (!QDir().mkpath(folder))
            throw BackendError("internal", "Cannot create the frames folder " + folder.toStdString());
        // A name of its own per call: two extractions at once never write over each other.
        const QString file = QDir(folder).filePath("output_" + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                                   + (jpegQuality ? ".jpg" : ".png"));
        const bool saved = jpegQuality ? extracted.image->save(file, "JPEG", *jpegQuality)
                                       : extracted.image->save(file, "PNG");
        if (!saved)
            throw BackendError("internal", "Cannot write the frame to " + file.toStdString());
        return backend::Json{{"path", file.toStdString()}, {"log", extracted.log}};
    });
}

} // namespace movara::host
