#include "components/shared/media/video-edit.rules.h"

#include <algorithm>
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

namespace {

QRect wholePicture(QSize upright)
{
    return QRect(QPoint(0, 0), upright);
}

/// Upright picture to shown picture: turned clockwise about the origin, moved back into view, then mirrored.
QTransform uprightToView(QSize upright, int quarterTurns, bool flipHorizontal)
{
    QTransform turn;
    turn.rotate(90.0 * (((quarterTurns % 4) + 4) % 4));
    const QRectF bounds = turn.mapRect(QRectF(wholePicture(upright)));
    QTransform view = turn * QTransform::fromTranslate(-bounds.x(), -bounds.y());
    if (flipHorizontal)
        view = view * QTransform(-1, 0, 0, 1, bounds.width(), 0);
    return view;
}

} // namespace

QRect uprightCrop(QSize upright, const VideoEditTransform &transform)
{
    const QRect crop(transform.cropX, transform.cropY, transform.cropWidth, transform.cropHeight);
    return crop.isEmpty() ? wholePicture(upright) : crop.intersected(wholePicture(upright));
}

bool changesPicture(QSize upright, const VideoEditTransform &transform)
{
    return transform.quarterTurns % 4 != 0 || transform.flipHorizontal || transform.flipVertical
           || uprightCrop(upright, transform) != wholePicture(upright);
}

QSize turnedSize(QSize upright, int quarterTurns)
{
    return quarterTurns % 2 == 0 ? upright : upright.transposed();
}

QTransform uprightToRendered(QSize upright, const VideoEditTransform &transform)
{
    const QRect crop = uprightCrop(upright, transform);
    // The crop's corner is the rendered picture's origin before the turn.
    QTransform rendered = QTransform::fromTranslate(-crop.x(), -crop.y());
    rendered = rendered * uprightToView(crop.size(), transform.quarterTurns, transform.flipHorizontal);
    if (transform.flipVertical)
        rendered = rendered * QTransform(1, 0, 0, -1, 0, turnedSize(crop.size(), transform.quarterTurns).height());
    return rendered;
}

QRectF cropInView(QSize upright, const VideoEditTransform &transform)
{
    return uprightToView(upright, transform.quarterTurns, transform.flipHorizontal).mapRect(QRectF(uprightCrop(upright, transform)));
}

VideoEditTransform withCropFromView(QSize upright, VideoEditTransform transform, const QRectF &viewRect)
{
    const QRectF mapped = uprightToView(upright, transform.quarterTurns, transform.flipHorizontal).inverted().mapRect(viewRect);
    const QRect picture = wholePicture(upright);
    QRect crop = QRect(QPoint(int(std::lround(mapped.left())), int(std::lround(mapped.top()))),
                       QSize(int(std::lround(mapped.width())), int(std::lround(mapped.height()))))
                     .intersected(picture);
    const int shortestWidth = std::min(kShortestCropSide, upright.width());
    const int shortestHeight = std::min(kShortestCropSide, upright.height());
    if (crop.width() < shortestWidth)
        crop.setWidth(shortestWidth);
    if (crop.height() < shortestHeight)
        crop.setHeight(shortestHeight);
    // Grown past the picture's far edge: slid back inside it.
    crop.moveRight(std::min(crop.right(), picture.right()));
    crop.moveBottom(std::min(crop.bottom(), picture.bottom()));
    crop.moveLeft(std::max(crop.left(), 0));
    crop.moveTop(std::max(crop.top(), 0));
    transform.cropX = crop.x();
    transform.cropY = crop.y();
    transform.cropWidth = crop.width();
    transform.cropHeight = crop.height();
    return transform;
}

QRectF centredCropOfAspect(QSize view, double aspect)
{
    const QRectF whole(QPointF(0, 0), QSizeF(view));
    if (aspect <= 0 || view.isEmpty())
        return whole;
    QSizeF size(view.width(), view.width() / aspect);
    if (size.height() > view.height())
        size = QSizeF(view.height() * aspect, view.height());
    return QRectF(QPointF((view.width() - size.width()) / 2, (view.height() - size.height()) / 2), size);
}

const std::vector<CropAspect> &cropAspects()
{
    static const std::vector<CropAspect> aspects{
        {"Free", 0}, {"1:1", 1.0}, {"4:5", 4.0 / 5.0}, {"16:9", 16.0 / 9.0}, {"9:16", 9.0 / 16.0}};
    return aspects;
}

const std::vector<VideoColourFilter> &videoColourFilters()
{
    // Luma weights of the common HD standard for the grey; the others are gentle shifts a coach can still read
    // the movement through.
    static const std::vector<VideoColourFilter> filters{
        {"Original", std::nullopt},
        {"Mono", VideoColourMatrix{0.2126f, 0.7152f, 0.0722f, 0, 0, 0.2126f, 0.7152f, 0.0722f, 0, 0,
                                   0.2126f, 0.7152f, 0.0722f, 0, 0, 0, 0, 0, 1, 0}},
        {"Sepia", VideoColourMatrix{0.393f, 0.769f, 0.189f, 0, 0, 0.349f, 0.686f, 0.168f, 0, 0,
                                    0.272f, 0.534f, 0.131f, 0, 0, 0, 0, 0, 1, 0}},
        {"Warm", VideoColourMatrix{1.08f, 0, 0, 0, 8, 0, 1.0f, 0, 0, 0, 0, 0, 0.86f, 0, 0, 0, 0, 0, 1, 0}},
        {"Cool", VideoColourMatrix{0.88f, 0, 0, 0, 0, 0, 1.0f, 0, 0, 0, 0, 0, 1.1f, 0, 10, 0, 0, 0, 1, 0}},
        {"High contrast", VideoColourMatrix{1.4f, 0, 0, 0, -51, 0, 1.4f, 0, 0, -51, 0, 0, 1.4f, 0, -51, 0, 0, 0, 1, 0}},
        {"Fade", VideoColourMatrix{0.8f, 0, 0, 0, 32, 0, 0.8f, 0, 0, 32, 0, 0, 0.8f, 0, 32, 0, 0, 0, 1, 0}},
    };
    return filters;
}

QImage withVideoLook(QImage image, const std::vector<VideoColourMatrix> &matrices, double blur)
{
    if (!matrices.empty()) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            QRgb *pixel = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (QRgb *end = pixel + image.width(); pixel != end; ++pixel) {
                std::array<float, 4> channels{float(qRed(*pixel)), float(qGreen(*pixel)), float(qBlue(*pixel)),
                                              float(qAlpha(*pixel))};
                for (const VideoColourMatrix &matrix : matrices) {
                    std::array<float, 4> next{};
                    for (size_t row = 0; row < 4; ++row) {
                        float sum = matrix[row * 5 + 4];
                        for (size_t column = 0; column < 4; ++column)
                            sum += matrix[row * 5 + column] * channels[column];
                        next[row] = std::clamp(sum, 0.f, 255.f);
                    }
                    channels = next;
                }
                *pixel = qRgba(int(std::lround(channels[0])), int(std::lround(channels[1])),
                               int(std::lround(channels[2])), int(std::lround(channels[3])));
            }
        }
    }
    if (blur > 0 && !image.isNull()) {
        const QSize reduced(std::max(1, int(image.width() / (1 + blur))), std::max(1, int(image.height() / (1 + blur))));
        image = image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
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
