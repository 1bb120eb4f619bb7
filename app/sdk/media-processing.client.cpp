#include "sdk/media-processing.client.h"

#include "utils/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cctype>
#include <memory>
#include <stdexcept>

namespace movara {

std::string temporaryVideoExtension(const std::optional<std::string> &mimeType, const std::optional<std::string> &path)
{
    std::string raw;
    if (mimeType && !mimeType->empty())
        raw = mimeType->substr(mimeType->find_last_of('/') + 1);
    else if (path) {
        const size_t dot = path->find_last_of('.');
        const size_t slash = path->find_last_of('/');
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
            raw = path->substr(dot + 1);
    }
    std::string extension;
    for (const char c : raw) {
        const char lower = char(std::tolower(static_cast<unsigned char>(c)));
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '+' || lower == '-')
            extension += lower;
        else if (lower == '.' && !extension.empty() && extension.back() != '.')
            extension += lower;
    }
    while (!extension.empty() && extension.back() == '.')
        extension.pop_back();
    return extension.empty() ? "mp4" : extension;
}

MediaProcessingClient::VideoOnDisk MediaProcessingClient::onDisk(const VideoFile &video, const std::string &operation) const
{
    if (video.path && !video.path->empty())
        return {*video.path, nullptr};
    if (!video.bytes)
        throw std::invalid_argument(operation + ": the video has neither a file nor bytes");
    if (!QDir().mkpath(m_cacheFolder))
        throw std::runtime_error(operation + ": cannot create " + m_cacheFolder.toStdString());
    const std::string extension = temporaryVideoExtension(video.mimeType, video.path);
    auto copy = std::make_shared<QTemporaryFile>(
        QDir(m_cacheFolder).filePath(QStringLiteral("video-XXXXXX.") + QString::fromStdString(extension)));
    if (!copy->open() || copy->write(reinterpret_cast<const char *>(video.bytes->data()), qint64(video.bytes->size()))
                             != qint64(video.bytes->size()) || !copy->flush())
        throw std::runtime_error(operation + ": cannot write the video copy");
    return {copy->fileName().toStdString(), copy};
}

MediaProcessingClient::MediaProcessingClient(embedding::BinaryMessenger &messenger, QString cacheFolder)
    : m_channel(messenger, kChannel), m_cacheFolder(std::move(cacheFolder))
{
}

QFuture<std::optional<std::string>> MediaProcessingClient::extractImageFromVideo(int64_t positionMs, const VideoFile &video,
                                                                                 std::optional<int> jpegQuality)
{
    const VideoOnDisk file = onDisk(video, "Error extracting frame");
    const std::string &path = file.path;
    const std::shared_ptr<void> copy = file.copy;
    log().info("video path: " + path);
    log().info("FFmpeg command: one frame at " + std::to_string(positionMs) + " ms of " + path);
    // The copy lives until the host has answered.
    Json request{{"path", path}, {"positionMs", positionMs}};
    if (jpegQuality)
        request["jpegQuality"] = *jpegQuality;
    return m_channel.call("extractFrame", request)
        .then([copy](const Json &answer) -> std::optional<std::string> {
            const Json &file = answer["path"];
            if (!file.is_string()) {
                log().warning("FFmpeg failed: " + answer.value("log", std::string()));
                return std::nullopt;
            }
            const QFileInfo info(QString::fromStdString(file.get<std::string>()));
            if (!info.isFile() || info.size() == 0) {
                log().warning("Extracted image file is empty or missing");
                return std::nullopt;
            }
            log().info("Extracted Image: " + file.get<std::string>());
            return file.get<std::string>();
        });
}

QFuture<VideoMetadata> MediaProcessingClient::videoMetadata(const VideoFile &video)
{
    const VideoOnDisk file = onDisk(video, "Error getting metadata");
    return m_channel.call("videoMetadata", Json{{"path", file.path}}).then([copy = file.copy](const Json &answer) {
        VideoMetadata metadata;
        metadata.durationMs = answer.value("durationMs", int64_t(0));
        metadata.width = answer.value("width", 0);
        metadata.height = answer.value("height", 0);
        metadata.rotation = answer.value("rotation", 0);
        return metadata;
    });
}

QFuture<std::vector<QByteArray>> MediaProcessingClient::videoThumbnails(const VideoFile &video,
                                                                         const std::vector<int64_t> &timesMs, QSize box)
{
    const VideoOnDisk file = onDisk(video, "Error making thumbnails");
    const Json request{{"path", file.path}, {"timesMs", timesMs}, {"width", box.width()}, {"height", box.height()}};
    return m_channel.call("videoThumbnails", request).then([copy = file.copy](const Json &answer) {
        std::vector<QByteArray> images;
        for (const Json &image : answer.value("images", Json::array()))
            images.push_back(image.is_string() ? QByteArray::fromBase64(QByteArray::fromStdString(image.get<std::string>()))
                                               : QByteArray());
        return images;
    });
}

QFuture<QByteArray> MediaProcessingClient::renderVideo(const VideoFile &video, const VideoRenderRequest &request)
{
    const VideoOnDisk file = onDisk(video, "Error generating video");
    Json arguments{{"path", file.path}, {"taskId", request.taskId}, {"startMs", request.startMs},
                   {"endMs", request.endMs ? Json(*request.endMs) : Json()}, {"blur", request.blur},
                   {"keepAudio", request.keepAudio}, {"colorMatrices", Json::array()}};
    if (const auto &t = request.transform)
        arguments["transform"] = Json{{"cropWidth", t->cropWidth}, {"cropHeight", t->cropHeight},
                                      {"quarterTurns", t->quarterTurns}, {"cropX", t->cropX}, {"cropY", t->cropY},
                                      {"flipHorizontal", t->flipHorizontal}, {"flipVertical", t->flipVertical}};
    if (request.overlayPng)
        arguments["overlay"] = request.overlayPng->toBase64().toStdString();
    for (const auto &matrix : request.colorMatrices)
        arguments["colorMatrices"].push_back(Json(std::vector<float>(matrix.begin(), matrix.end())));
    return m_channel.call("renderVideo", arguments).then([copy = file.copy](const Json &answer) {
        const QString path = QString::fromStdString(answer.value("path", std::string()));
        QFile rendered(path);
        if (!rendered.open(QIODevice::ReadOnly))
            throw std::runtime_error("Error generating video: the rendered file cannot be read");
        QByteArray bytes = rendered.readAll();
        rendered.close();
        rendered.remove();
        return bytes;
    });
}

} // namespace movara
