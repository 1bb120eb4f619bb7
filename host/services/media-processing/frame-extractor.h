#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace movara::host {

/// What one extraction gave: the frame, or none with the decoder's messages.
struct ExtractedFrame {
    std::optional<QImage> image;
    std::string log;
};

/// Decodes the frame of a video shown at the position: seeks to the key frame before it and decodes up to
/// the first frame at or after it, as FFmpeg's accurate input seeking does. A position past the end gives
/// no frame. Runs in-process through libavformat, libavcodec and libswscale; never through a shell. The
/// first call loads the module that holds the decoding (movara_frames, beside the program); without it
/// every call gives no frame and says why.
ExtractedFrame extractFrame(const QString &videoPath, int64_t positionMs);

/// How long the video lasts by its container, in milliseconds; none when it cannot be read or names no
/// duration. Loads the same module as extractFrame.
std::optional<int64_t> videoDurationMs(const QString &videoPath);

/// The position as FFmpeg's seek argument reads it: seconds with at least one decimal (0.0, 1.5, 12.345).
std::string positionInSeconds(int64_t positionMs);

} // namespace movara::host
