#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara::host {

/// What the container and the video stream say about a video.
struct VideoMetadata {
    int64_t durationMs = 0;
    int width = 0;  ///< as stored, before the rotation
    int height = 0;
    int rotation = 0; ///< clockwise degrees the picture is turned when shown: 0, 90, 180 or 270
};

/// A colour filter as a 4 x 5 matrix, row-major: each of R, G, B, A is a weighted sum of R, G, B, A plus an
/// offset on the 0..255 scale.
using ColourMatrix = std::array<float, 20>;

/// Crop, quarter turns and flips of an edited video, in the shown (upright) picture's pixels.
struct VideoTransform {
    QRect crop;          ///< empty: the whole picture
    int quarterTurns = 0; ///< clockwise, after the crop
    bool flipHorizontal = false;
    bool flipVertical = false;
};

/// One render: the part [startMs, endMs) of the input, each frame made upright, transformed, filtered and
/// overlaid, written as H.264 in MP4 (MPEG-4 part 2 when no H.264 encoder is present); the audio is copied
/// for the same part, or dropped.
struct RenderRequest {
    QString inputPath;
    QString outputPath;
    int64_t startMs = 0;
    std::optional<int64_t> endMs;
    std::optional<VideoTransform> transform;
    QImage overlay; ///< drawn over each frame, scaled to it; null: none
    double blur = 0;
    std::vector<ColourMatrix> colourMatrices;
    bool keepAudio = true;
};

struct RenderResult {
    bool ok = false;
    int width = 0;
    int height = 0;
    int64_t frames = 0;
    std::string log;
};

/// The metadata, or none with the reason in `log` when the file is no readable video. Loads the decoding
/// module beside the program (as extractFrame does).
std::optional<VideoMetadata> videoMetadata(const QString &videoPath, std::string *log = nullptr);

/// Renders the request; runs in-process through FFmpeg's libraries, never through a shell.
RenderResult renderVideo(const RenderRequest &request);

/// The frame as it is written: made upright by the rotation, cropped (to the picture), turned, flipped,
/// colour-filtered, blurred and overlaid; its sides rounded down to even numbers, as the encoders need.
QImage renderedFrame(const QImage &stored, int rotation, const RenderRequest &request);

/// The size the render gives for a video shown at `upright` size.
QSize renderedSize(QSize upright, const std::optional<VideoTransform> &transform);

} // namespace movara::host
