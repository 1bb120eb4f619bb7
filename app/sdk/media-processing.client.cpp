#include "sdk/media-processing.client.h"

#include "utils/logging.h"

#include <QDir>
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

MediaProcessingClient::MediaProcessingClient(embedding::BinaryMessenger &messenger, QString cacheFolder)
    : m_channel(messenger, kChannel), m_cacheFolder(std::move(cacheFolder))
{
}

QFuture<std::optional<std::string>> MediaProcessingClient::extractImageFromVideo(int64_t positionMs, const VideoFile &video,
                                                                                 std::optional<int> jpegQuality)
{
    std::string path;
    std::shared_ptr<QTemporaryFile> copy;
    if (video.path && !video.path->empty()) {
        path = *video.path;
    } else if (video.bytes) {
        if (!QDir().mkpath(m_cacheFolder))
            throw std::runtime_error("Error extracting frame: cannot create " + m_cacheFolder.toStdString());
        const std::string extension = temporaryVideoExtension(video.mimeType, video.path);
        copy = std::make_shared<QTemporaryFile>(QDir(m_cacheFolder).filePath(
            QStringLiteral("video-XXXXXX.") + QString::fromStdString(extension)));
        if (!copy->open() || copy->write(reinterpret_cast<const char *>(video.bytes->data()), qint64(video.bytes->size()))
                                 != qint64(video.bytes->size()) || !copy->flush())
            throw std::runtime_error("Error extracting frame: cannot write the video copy");
        path = copy->fileName().toStdString();
    } else {
        throw std::invalid_argument("Error extracting frame: the video has neither a file nor bytes");
    }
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

} // namespace movara
