#include "components/shared/media/video-rules.h"

#include <algorithm>
#include <cstdio>

namespace movara::video {

std::optional<std::string> extractBunnyCdnVideoId(const std::string &address, const std::string &pullZoneDomain)
{
    constexpr size_t idLength = 36;
    if (pullZoneDomain.empty())
        return std::nullopt;
    const std::string marker = pullZoneDomain + "/";
    for (size_t at = address.find(marker); at != std::string::npos; at = address.find(marker, at + 1)) {
        const size_t start = at + marker.size();
        if (start + idLength >= address.size() || address[start + idLength] != '/')
            continue;
        const std::string id = address.substr(start, idLength);
        if (std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-'; }))
            return id;
    }
    return std::nullopt;
}

int retryDelaySeconds(int attempt)
{
    if (attempt <= 0)
        return 0;
    if (attempt >= 5)
        return 30;
    return std::min(30, std::max(2, 1 << attempt));
}

std::string formatDuration(int64_t milliseconds)
{
    const int64_t totalSeconds = std::max<int64_t>(0, milliseconds) / 1000;
    const int64_t hours = totalSeconds / 3600;
    const int64_t minutes = totalSeconds / 60 - 60 * hours;
    const int64_t seconds = totalSeconds - 60 * (totalSeconds / 60);
    char text[32];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(seconds));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(seconds));
    return text;
}

int64_t frameStepTarget(int64_t positionMs, int64_t durationMs, int frames)
{
    const int64_t target = positionMs + frames * kFrameStepMs;
    return std::clamp<int64_t>(target, 0, std::max<int64_t>(0, durationMs));
}

double clampFraction(double fraction)
{
    return std::clamp(fraction, 0.0, 1.0);
}

double playedFraction(int64_t positionMs, int64_t durationMs)
{
    if (durationMs < 1)
        return 0;
    return clampFraction(double(positionMs) / double(durationMs));
}

double bufferedFraction(std::optional<int64_t> lastBufferedEndMs, int64_t durationMs)
{
    if (!lastBufferedEndMs || durationMs <= 0)
        return 0;
    return clampFraction(double(*lastBufferedEndMs) / double(durationMs));
}

std::optional<int64_t> lastBufferedEnd(std::optional<int64_t> lastRangeEndMs, double bufferProgress, int64_t durationMs)
{
    if (lastRangeEndMs)
        return lastRangeEndMs;
    if (bufferProgress >= 1 && durationMs > 0)
        return durationMs;
    return std::nullopt;
}

int64_t seekTargetForFraction(double fraction, int64_t durationMs)
{
    return int64_t(double(std::max<int64_t>(0, durationMs)) * clampFraction(fraction));
}

TrackGeometry trackGeometry(double played, double width, bool dragging)
{
    const double radius = dragging ? 8 : 6;
    return {dragging ? 5.0 : 3.0, radius, std::clamp(played * width, radius, std::max(radius, width - radius))};
}

} // namespace movara::video
