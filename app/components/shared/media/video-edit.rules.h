#pragma once

#include "sdk/media-processing.client.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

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

/// What the editor hands over when the user finishes.
struct VideoEditCompletion {
    QByteArray overlayPng;
    int layerCount = 0;
    bool transformed = false;
    VideoEditTransform transform;
    int64_t startMs = 0;
    int64_t endMs = 0;
    double blur = 0;
    std::vector<std::array<float, 20>> colorMatrices;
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
