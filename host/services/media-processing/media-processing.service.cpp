#include "host/services/media-processing/media-processing.service.h"

#include "backend/backend-error.h"
#include "host/services/media-processing/frame-extractor.h"
#include "host/services/media-processing/video-render.h"
#include "host/services/service-kit/shared-plugin.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTransform>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

namespace movara::host {

using backend::BackendError;

namespace {

QString existingVideo(const ServiceArgs &args)
{
    const QString video = QString::fromStdString(args.text("path"));
    if (!QFileInfo(video).isFile())
        throw BackendError("not-found", "No video file at " + video.toStdString());
    return video;
}

VideoMetadata readableVideo(const QString &video)
{
    std::string log;
    const std::optional<VideoMetadata> metadata = host::videoMetadata(video, &log);
    if (!metadata)
        throw BackendError("invalid-argument", "Not a readable video: " + log);
    return *metadata;
}

/// The frame made upright and scaled to cover the box, centred, as JPEG bytes.
QByteArray coverThumbnail(const QImage &frame, int rotation, QSize box)
{
    const QImage upright = rotation == 0 ? frame : frame.transformed(QTransform().rotate(rotation));
    const QImage covering = upright.scaled(box, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage cut = covering.copy((covering.width() - box.width()) / 2, (covering.height() - box.height()) / 2,
                                     box.width(), box.height());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    cut.save(&buffer, "JPEG", 85);
    return bytes;
}

std::optional<VideoTransform> transformOf(const backend::Json &value)
{
    if (!value.is_object())
        return std::nullopt;
    VideoTransform transform;
    transform.crop = QRect(int(value.value("cropX", 0.0)), int(value.value("cropY", 0.0)),
                           int(value.value("cropWidth", 0.0)), int(value.value("cropHeight", 0.0)));
    if (transform.crop.x() < 0 || transform.crop.y() < 0 || transform.crop.width() < 0 || transform.crop.height() < 0)
        throw BackendError("invalid-argument", "A crop lies inside the picture");
    transform.quarterTurns = value.value("quarterTurns", 0);
    transform.flipHorizontal = value.value("flipHorizontal", false);
    transform.flipVertical = value.value("flipVertical", false);
    return transform;
}

std::vector<ColourMatrix> colourMatricesOf(const backend::Json &value)
{
    std::vector<ColourMatrix> matrices;
    if (!value.is_array())
        return matrices;
    for (const backend::Json &matrix : value) {
        if (!matrix.is_array() || matrix.size() != 20)
            throw BackendError("invalid-argument", "A colour matrix has 20 numbers");
        ColourMatrix m{};
        for (size_t i = 0; i < 20; ++i) {
            if (!matrix[i].is_number())
                throw BackendError("invalid-argument", "A colour matrix has 20 numbers");
            m[i] = matrix[i].get<float>();
        }
        matrices.push_back(m);
    }
    return matrices;
}

} // namespace

const MethodTable<MediaProcessingService> MediaProcessingService::kMethods = {
    {"extractFrame", &MediaProcessingService::extractFrame},
    {"videoMetadata", &MediaProcessingService::videoMetadata},
    {"videoThumbnails", &MediaProcessingService::videoThumbnails},
    {"renderVideo", &MediaProcessingService::renderVideo},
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

void MediaProcessingService::videoMetadata(const ServiceArgs &args, const ServiceReply &reply)
{
    const QString video = existingVideo(args);
    replyFromWorker(m_worker, m_self, reply, [video]() -> backend::Json {
        const VideoMetadata metadata = readableVideo(video);
        return backend::Json{{"durationMs", metadata.durationMs}, {"width", metadata.width},
                             {"height", metadata.height}, {"rotation", metadata.rotation}};
    });
}

void MediaProcessingService::videoThumbnails(const ServiceArgs &args, const ServiceReply &reply)
{
    const QString video = existingVideo(args);
    const QSize box(int(args.integer("width", 0)), int(args.integer("height", 0)));
    if (box.width() < 1 || box.height() < 1 || box.width() > 4096 || box.height() > 4096)
        throw BackendError("invalid-argument", "A thumbnail is between 1 and 4096 pixels on each side");
    std::vector<int64_t> times;
    for (const backend::Json &time : args.list("timesMs")) {
        if (!time.is_number_integer() || time.get<int64_t>() < 0)
            throw BackendError("invalid-argument", "Thumbnail times are whole milliseconds from 0");
        times.push_back(time.get<int64_t>());
    }
    replyFromWorker(m_worker, m_self, reply, [video, box, times]() -> backend::Json {
        const VideoMetadata metadata = readableVideo(video);
        backend::Json images = backend::Json::array();
        for (const int64_t time : times) {
            const ExtractedFrame frame = movara::host::extractFrame(video, time);
            if (!frame.image)
                images.push_back(nullptr);
            else
                images.push_back(coverThumbnail(*frame.image, metadata.rotation, box).toBase64().toStdString());
        }
        return backend::Json{{"images", images}};
    });
}

void MediaProcessingService::renderVideo(const ServiceArgs &args, const ServiceReply &reply)
{
    RenderRequest request;
    request.inputPath = existingVideo(args);
    request.startMs = args.integer("startMs", 0);
    if (args.value("endMs").is_number())
        request.endMs = args.integer("endMs", 0);
    if (request.startMs < 0 || (request.endMs && *request.endMs <= request.startMs))
        throw BackendError("invalid-argument", "A trim ends after it starts, and starts at 0 or later");
    request.transform = transformOf(args.value("transform"));
    if (const backend::Json overlay = args.value("overlay"); overlay.is_string()) {
        request.overlay = QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(overlay.get<std::string>())));
        if (request.overlay.isNull())
            throw BackendError("invalid-argument", "The overlay is no image");
    }
    if (const backend::Json blur = args.value("blur"); blur.is_number())
        request.blur = std::clamp(blur.get<double>(), 0.0, 50.0);
    request.colourMatrices = colourMatricesOf(args.value("colorMatrices"));
    request.keepAudio = args.flag("keepAudio", true);
    const QString folder = m_framesFolder;
    replyFromWorker(m_worker, m_self, reply, [request, folder]() mutable -> backend::Json {
        if (!QDir().mkpath(folder))
            throw BackendError("internal", "Cannot create the frames folder " + folder.toStdString());
        request.outputPath =
            QDir(folder).filePath("render_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".mp4");
        const RenderResult result = host::renderVideo(request);
        if (!result.ok) {
            QFile::remove(request.outputPath);
            throw BackendError("internal", "The video could not be rendered: " + result.log);
        }
        return backend::Json{{"path", request.outputPath.toStdString()}, {"width", result.width},
                             {"height", result.height}};
    });
}

} // namespace movara::host
