#include "components/pages/follow-along-video-player-page/follow-along-player.rules.h"

#include "models/seconds-text.h"

#include <algorithm>
#include <cmath>

namespace movara::followalong {

int64_t wholeSeconds(int64_t microseconds)
{
    return microseconds / 1'000'000;
}

std::string formatRemaining(int64_t durationSeconds, int64_t positionSeconds)
{
    return "-" + secondsToMMSS(std::max<int64_t>(0, durationSeconds - positionSeconds));
}

int64_t resumeSecond(std::optional<int64_t> stored, int64_t durationSeconds)
{
    const int64_t second = stored.value_or(0);
    return second > 0 && second < durationSeconds - 5 ? second : 0;
}

bool isDueForSave(int64_t second, int64_t lastSavedSecond)
{
    return std::llabs(second - lastSavedSecond) >= 5;
}

bool isAtEnd(int64_t second, int64_t durationSeconds)
{
    return durationSeconds > 0 && second >= durationSeconds - 1;
}

int activeChapterIndex(const std::vector<WorkoutChapter> &chapters, int64_t positionSeconds)
{
    int active = -1;
    for (size_t i = 0; i < chapters.size(); ++i)
        if (chapters[i].startTimeInSec.value_or(-1) <= positionSeconds)
            active = static_cast<int>(i);
    return active;
}

int activeCountdownIndex(const std::vector<WorkoutOverlay> &overlays, int64_t positionSeconds)
{
    for (size_t i = 0; i < overlays.size(); ++i) {
        const WorkoutOverlay &overlay = overlays[i];
        if (overlay.type != WorkoutOverlayType::countdown || !overlay.startTimeInSec || !overlay.durationInSec)
            continue;
        const int64_t start = *overlay.startTimeInSec;
        if (start <= positionSeconds && positionSeconds < start + *overlay.durationInSec)
            return static_cast<int>(i);
    }
    return -1;
}

CountdownFigures countdownFigures(const WorkoutOverlay &overlay, int64_t positionSeconds)
{
    const int64_t start = overlay.startTimeInSec.value_or(0);
    const int64_t duration = std::max<int64_t>(0, overlay.durationInSec.value_or(0));
    const int64_t elapsed = std::clamp<int64_t>(positionSeconds - start, 0, duration);
    const int64_t remaining = std::clamp<int64_t>(duration - elapsed, 0, duration);
    return {remaining, duration < 1 ? 0.0 : static_cast<double>(elapsed) / static_cast<double>(duration)};
}

std::vector<ChapterMark> selectVisibleLabels(const std::vector<WorkoutChapter> &chapters, int64_t durationSeconds,
                                             double width)
{
    std::vector<ChapterMark> taken;
    if (durationSeconds < 1 || width <= 0)
        return taken;
    for (size_t i = 0; i < chapters.size(); ++i) {
        if (!chapters[i].startTimeInSec)
            continue;
        const double x = static_cast<double>(*chapters[i].startTimeInSec) / static_cast<double>(durationSeconds) * width;
        if (taken.empty() || x - taken.back().x >= 60)
            taken.push_back({static_cast<int>(i), x});
    }
    return taken;
}

double labelX(const WorkoutChapter &chapter, int64_t durationSeconds, double width)
{
    if (durationSeconds < 1 || width <= 0)
        return 0;
    const double x = static_cast<double>(chapter.startTimeInSec.value_or(0)) / static_cast<double>(durationSeconds) * width;
    return std::clamp(x, 0.0, std::max(0.0, width - 1));
}

std::vector<ChapterMark> chapterMarkers(const std::vector<WorkoutChapter> &chapters, int64_t durationSeconds,
                                        double width)
{
    std::vector<ChapterMark> markers;
    if (durationSeconds < 1 || width <= 0)
        return markers;
    for (size_t i = 0; i < chapters.size(); ++i) {
        if (!chapters[i].startTimeInSec)
            continue;
        const double x =
            static_cast<double>(*chapters[i].startTimeInSec) / static_cast<double>(durationSeconds) * width - 1;
        markers.push_back({static_cast<int>(i), std::clamp(x, 0.0, std::max(0.0, width - 2))});
    }
    return markers;
}

int64_t seekFromTap(int64_t durationMs, double x, double width)
{
    const double share = width > 0 ? std::clamp(x / width, 0.0, 1.0) : 0.0;
    return std::llround(static_cast<double>(durationMs) * share);
}

std::string audioIcon(double volume)
{
    if (volume <= 0)
        return "volume_off";
    if (volume < 0.34)
        return "volume_mute";
    if (volume < 0.67)
        return "volume_down";
    return "volume_up";
}

bool PlaybackStallWatch::stalled(bool playingBuffered, int64_t positionMs, int64_t durationMs)
{
    // The last half second may legitimately stand while the player reaches the end.
    constexpr int64_t kEndMarginMs = 500;
    if (!playingBuffered || (durationMs > 0 && positionMs >= durationMs - kEndMarginMs)) {
        m_lastMs.reset();
        return false;
    }
    const bool stoodStill = m_lastMs == positionMs;
    m_lastMs = positionMs;
    return stoodStill;
}

void SeekSettleWatch::sought(int64_t targetMs, int64_t atMs)
{
    m_seek = Seek{targetMs, atMs};
}

std::optional<int64_t> SeekSettleWatch::undone(int64_t positionMs, int64_t nowMs)
{
    if (!m_seek)
        return std::nullopt;
    const int64_t since = nowMs - m_seek->atMs;
    if (since > kWatchMs) {
        m_seek.reset();
        return std::nullopt;
    }
    if (positionMs >= m_seek->targetMs - kMarginMs)
        return std::nullopt;
    return m_seek->targetMs + std::max<int64_t>(0, since);
}

} // namespace movara::followalong
