#pragma once

#include "sdk/media-processing.client.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QTransform>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The video to trim: a picked file's path, its MIME type and its bytes, each optional (a path or bytes).
struct PickedVideo {
    std::optional<std::string> path;
    std::optional<std::string> mimeType;
    std::optional<QByteArray> bytes;
};

/// A rendered edit: in memory only.
struct EditedVideo {
    QByteArray bytes;
    QString fileName;
    QString mimeType = QStringLiteral("video/mp4");
};

/// The thumbnails of the trim bar.
inline constexpr int kTrimThumbnailCount = 7;
/// The shortest span the trim bar lets a user choose.
inline constexpr int64_t kShortestTrimSpanMs = 1000;

/// A trim span: from start to end, in milliseconds.
struct TrimSpan {
    int64_t startMs = 0;
    int64_t endMs = 0;
    bool operator==(const TrimSpan &) const = default;
};

/// The centres of seven equal slices of the video, rounded to the nearest millisecond (halves away from 0).
std::vector<int64_t> trimThumbnailTimes(int64_t durationMs);

/// The side of a square thumbnail in physical pixels: a seventh of the screen's width at its pixel ratio.
int trimThumbnailSide(double screenWidth, double devicePixelRatio);

/// The smallest crop the crop tool keeps, on each side, in the picture's pixels.
inline constexpr int kShortestCropSide = 32;

/// Whether the transform changes the picture: a quarter turn, a flip, or a crop smaller than the picture.
bool changesPicture(QSize upright, const VideoEditTransform &transform);

/// The crop on the upright picture, kept inside it; the whole picture when the transform has none.
QRect uprightCrop(QSize upright, const VideoEditTransform &transform);

/// Maps the upright picture's pixels onto the rendered picture's: cropped (an empty crop is the whole
/// picture), turned clockwise, then flipped, as the render does it.
QTransform uprightToRendered(QSize upright, const VideoEditTransform &transform);

/// The whole picture as the editor shows it, turned and flipped but not cropped.
QSize turnedSize(QSize upright, int quarterTurns);

/// The crop as a rectangle on the shown (turned and flipped, uncropped) picture.
QRectF cropInView(QSize upright, const VideoEditTransform &transform);

/// The transform with the crop the user drew on the shown picture: mapped back onto the upright picture,
/// kept inside it and at least kShortestCropSide (or the picture) on each side.
VideoEditTransform withCropFromView(QSize upright, VideoEditTransform transform, const QRectF &viewRect);

/// The largest rectangle of the aspect ratio (width / height) centred on the shown picture; the whole
/// picture for a ratio of 0 or less.
QRectF centredCropOfAspect(QSize view, double aspect);

/// A crop shape offered by the crop tool: a name and its width / height (0: free, the whole picture).
struct CropAspect {
    const char *name;
    double ratio;
};
const std::vector<CropAspect> &cropAspects();

using VideoColourMatrix = std::array<float, 20>;

/// A colour filter offered by the editor: a name and its 4 x 5 matrix (none for the unfiltered picture).
struct VideoColourFilter {
    const char *name;
    std::optional<VideoColourMatrix> matrix;
};
const std::vector<VideoColourFilter> &videoColourFilters();

/// The picture as the render colours and blurs it: each matrix in turn (rows of R, G, B, A as weighted sums
/// of R, G, B, A plus an offset on 0..255, clamped), then a smooth scale down by 1 + blur and back up. The
/// editor shows its look previews with it.
QImage withVideoLook(QImage image, const std::vector<VideoColourMatrix> &matrices, double blur);

/// What the editor hands over when the user finishes.
struct VideoEditCompletion {
    QByteArray overlayPng;
    int layerCount = 0;
    bool transformed = false;
    VideoEditTransform transform;
    int64_t startMs = 0;
    int64_t endMs = 0;
    double blur = 0;
    std::vector<VideoColourMatrix> colorMatrices;
};

/// The completion as the editor's view sends it: {"layerCount", "overlay" (PNG bytes), "transformed",
/// "cropWidth", "cropHeight", "cropX", "cropY", "quarterTurns", "flipHorizontal", "flipVertical", "startMs",
/// "endMs", "blur", "colorMatrices"}.
VideoEditCompletion videoEditCompletionOf(const QVariantMap &map);

/// The render request of a finished edit: the overlay only with a layer, the transform only when the video
/// was transformed, the sound only when the editor is not muted.
VideoRenderRequest videoRenderRequestFor(const VideoEditCompletion &completion, bool muted, const std::string &taskId);

/// "submission_edit_<ms>.mp4".
QString editedVideoName(qint64 msSinceEpoch);

/// The extension of the player's temporary copy: the MIME subtype, else the path's extension, kept only when
/// it is one of a fixed list of video types (lower-cased), else "mp4". Both come from outside and never
/// name anything but one of these.
QString trimCopyExtension(const std::optional<std::string> &mimeType, const std::optional<std::string> &path);

} // namespace movara

Q_DECLARE_METATYPE(movara::EditedVideo)
