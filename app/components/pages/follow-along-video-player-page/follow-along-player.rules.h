#pragma once

#include "models/content/routine-workout/follow-along/workout-chapter.model.h"
#include "models/content/routine-workout/follow-along/workout-overlay.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara::followalong {

/// Whole seconds of a controller's microseconds, by truncation: every rule on chapters, countdowns,
/// resuming, saving and the end counts in these.
int64_t wholeSeconds(int64_t microseconds);

/// "-MM:SS" of what is left, never below zero: 245 s left read "-04:05".
std::string formatRemaining(int64_t durationSeconds, int64_t positionSeconds);

/// The second to start the video at: the stored one, unless it is none, zero or within the last five
/// seconds, where the video starts again from the beginning.
int64_t resumeSecond(std::optional<int64_t> stored, int64_t durationSeconds);
/// The unfinished workout is saved after five seconds of movement in either direction.
bool isDueForSave(int64_t second, int64_t lastSavedSecond);
/// The last second of a video of at least one whole second; a shorter one has no end to ask about.
bool isAtEnd(int64_t second, int64_t durationSeconds);

/// The last chapter in list order that has started (an absent start counts as started from before the
/// first second); -1 when none has. The list is taken as stored, not sorted.
int activeChapterIndex(const std::vector<WorkoutChapter> &chapters, int64_t positionSeconds);
/// The first countdown in list order with a start and a duration that runs at the position; -1 for none.
int activeCountdownIndex(const std::vector<WorkoutOverlay> &overlays, int64_t positionSeconds);

/// What a countdown card shows: the seconds left and the ring's share (0..1) of the time gone.
struct CountdownFigures {
    int64_t remaining = 0;
    double progress = 0;
    bool operator==(const CountdownFigures &) const = default;
};
CountdownFigures countdownFigures(const WorkoutOverlay &overlay, int64_t positionSeconds);

/// The chapters whose names stand over the bar, at least 60 px apart, with their x; those without a start
/// are left out.
struct ChapterMark {
    int index = 0;
    double x = 0;
    bool operator==(const ChapterMark &) const = default;
};
std::vector<ChapterMark> selectVisibleLabels(const std::vector<WorkoutChapter> &chapters, int64_t durationSeconds,
                                             double width);
/// A chapter name's left edge on the label strip, kept within the bar.
double labelX(const WorkoutChapter &chapter, int64_t durationSeconds, double width);
/// The 2 px markers of every chapter with a start, centred on its start and kept within the bar.
std::vector<ChapterMark> chapterMarkers(const std::vector<WorkoutChapter> &chapters, int64_t durationSeconds,
                                        double width);
/// The millisecond a touch at x on a bar of the width seeks to; beyond either end, that end.
int64_t seekFromTap(int64_t durationMs, double x, double width);

/// Watches a playing video for a stall: Qt 6.4's FFmpeg player now and then reports playing its buffered media
/// while its position stands still for good, and a seek to where it stands starts it again. Looked at every
/// kCheckEveryMs while the video plays.
class PlaybackStallWatch {
public:
    static constexpr int kCheckEveryMs = 3000;

    /// Whether the position stood still since the last look, with the media buffered and playing and the video
    /// not at its end. A look that finds no play forgets the last position.
    bool stalled(bool playingBuffered, int64_t positionMs, int64_t durationMs);
    /// After a nudge, the next look starts afresh.
    void forget() { m_lastMs.reset(); }

private:
    std::optional<int64_t> m_lastMs;
};

/// Watches a seek of a playing video settle: Qt 6.4's FFmpeg player that is sought while its video renderer is
/// still showing a frame from before the seek now and then takes that frame's time as the clock's, so the
/// position falls back to where the video was and the picture stands still until the clock has caught up with
/// the sought frame. A fall-back below the seek soon after it means the seek was undone; the video is then sought
/// again to where it should stand by now.
class SeekSettleWatch {
public:
    /// How long after a seek a fall-back counts as the seek undone, and how far below the target it must be.
    static constexpr int64_t kWatchMs = 3000;
    static constexpr int64_t kMarginMs = 500;

    /// A seek to targetMs at the moment atMs (any steady clock's milliseconds); a later seek replaces it.
    void sought(int64_t targetMs, int64_t atMs);
    /// The millisecond to seek to again when the position reported at nowMs shows the last seek undone; none
    /// while it holds, and for good once the watch is over.
    std::optional<int64_t> undone(int64_t positionMs, int64_t nowMs);
    void forget() { m_seek.reset(); }

private:
    struct Seek {
        int64_t targetMs = 0;
        int64_t atMs = 0;
    };
    std::optional<Seek> m_seek;
};

/// The Material icon of the audio pill for a volume.
std::string audioIcon(double volume);

} // namespace movara::followalong
