#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace movara::video {

/// The CDN video id inside a playback address: the pull-zone domain, "/", 36 lower-case hexadecimal
/// digits or "-", "/". Case-sensitive and unanchored, so every pull-zone host under the domain matches.
std::optional<std::string> extractBunnyCdnVideoId(const std::string &address, const std::string &pullZoneDomain);

/// Seconds a retry waits before its load: none for the first retry after a successful load, then 2, 4,
/// 8, 16 and 30 from then on.
int retryDelaySeconds(int attempt);

/// "07:05" below an hour, "1:02:09" from an hour on; whole seconds, negative durations as zero.
std::string formatDuration(int64_t milliseconds);

/// The frame step is a fixed 33 ms whatever the frame rate, kept within the video.
inline constexpr int64_t kFrameStepMs = 33;
int64_t frameStepTarget(int64_t positionMs, int64_t durationMs, int frames);

/// The played part of the track: 0 until the duration is known (at least 1 ms).
double playedFraction(int64_t positionMs, int64_t durationMs);
/// The buffered part: the end of the last buffered range, never the sum of the ranges.
double bufferedFraction(std::optional<int64_t> lastBufferedEndMs, int64_t durationMs);
/// The end of the last buffered range the player reports; a player that reports no ranges (Qt's FFmpeg back end
/// reports none for a local file) has it all once its buffer is full. Nothing without either.
std::optional<int64_t> lastBufferedEnd(std::optional<int64_t> lastRangeEndMs, double bufferProgress, int64_t durationMs);
/// Where seeking to a fraction of the track lands.
int64_t seekTargetForFraction(double fraction, int64_t durationMs);
double clampFraction(double fraction);

/// The scrub bar's painted geometry: it thickens while dragged.
struct TrackGeometry {
    double trackHeight;
    double handleRadius;
    double handleX;
};
TrackGeometry trackGeometry(double played, double width, bool dragging);

} // namespace movara::video
