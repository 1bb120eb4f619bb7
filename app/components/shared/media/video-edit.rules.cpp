#include "components/shared/media/video-edit.rules.h"

#include <cmath>

namespace movara {

std::vector<int64_t> trimThumbnailTimes(int64_t durationMs)
{
    std::vector<int64_t> times;
    const double slice = double(durationMs) / kTrimThumbnailCount;
    for (int i = 0; i < kTrimThumbnailCount; ++i)
        times.push_back(std::llround(slice * (i + 0.5)));
    return times;
}

int trimThumbnailSide(double screenWidth, double devicePixelRatio)
{
    return std::max(1, int(std::lround(screenWidth / kTrimThumbnailCount * devicePixelRatio)));
}

VideoEditCompletion videoEditCompletionOf(const QVariantMap &map)
{
    VideoEditCompletion completion;
    completion.overlayPng = map.value("overlay").toByteArray();
    completion.layerCount = map.value("layerCount").toInt();
    completion.transformed = map.value("transformed").toBool();
    completion.transform.cropWidth = map.value("cropWidth").toInt();
    completion.transform.cropHeight = map.value("cropHeight").toInt();
    completion.transform.cropX = map.value("cropX").toInt();
    completion.transform.cropY = map.value("cropY").toInt();
    completion.transform.quarterTurns = map.value("quarterTurns").toInt();
    completion.transform.flipHorizontal = map.value("flipHorizontal").toBool();
    completion.transform.flipVertical = map.value("flipVertical").toBool();
    completion.startMs = map.value("startMs").toLongLong();
    completion.endMs = map.value("endMs").toLongLong();
    completion.blur = map.value("blur").toDouble();
    for (const QVariant &matrix : map.value("colorMatrices").toList()) {
        const QVariantList values = matrix.toList();
        if (values.size() != 20)
            continue;
        std::array<float, 20> m{};
        for (int i = 0; i < 20; ++i)
            m[size_t(i)] = values[i].toFloat();
        completion.colorMatrices.push_back(m);
    }
    return completion;
}

VideoRenderRequest videoRenderRequestFor(const VideoEditCompletion &completion, bool muted, const std::string &taskId)
{
    VideoRenderRequest request;
    request.taskId = taskId;
    if (completion.layerCount > 0)
        request.overlayPng = completion.overlayPng;
    if (completion.transformed)
        request.transform = completion.transform;
    request.keepAudio = !muted;
    request.startMs = completion.startMs;
    request.endMs = completion.endMs;
    request.blur = completion.blur;
    request.colorMatrices = completion.colorMatrices;
    return request;
}

QString editedVideoName(qint64 msSinceEpoch)
{
    return QStringLiteral("submission_edit_") + QString::number(msSinceEpoch) + QStringLiteral(".mp4");
}

QString trimCopyExtension(const std::optional<std::string> &mimeType, const std::optional<std::string> &path)
{
    static const QStringList kVideoTypes{"mp4", "m4v", "mov", "quicktime", "webm", "mkv", "avi",
                                         "3gp", "3gpp", "mpeg", "ogg", "ogv"};
    QString raw;
    if (mimeType && !mimeType->empty())
        raw = QString::fromStdString(mimeType->substr(mimeType->find_last_of('/') + 1));
    else if (path) {
        const size_t dot = path->find_last_of('.');
        const size_t slash = path->find_last_of('/');
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
            raw = QString::fromStdString(path->substr(dot + 1));
    }
    raw = raw.toLower();
    return kVideoTypes.contains(raw) ? raw : QStringLiteral("mp4");
}

} // namespace movara
