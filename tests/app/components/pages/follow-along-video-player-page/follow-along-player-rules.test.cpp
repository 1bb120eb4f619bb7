#include "components/pages/follow-along-video-player-page/follow-along-player.rules.h"

#include <gtest/gtest.h>


namespace movara::followalong::rulestest {


namespace {

WorkoutChapter chapter(std::optional<int64_t> start, const char *name = "")
{
    WorkoutChapter made;
    made.name = name;
    made.startTimeInSec = start;
    return made;
}

WorkoutOverlay overlay(WorkoutOverlayType type, std::optional<int64_t> start, std::optional<int64_t> duration)
{
    WorkoutOverlay made;
    made.type = type;
    made.startTimeInSec = start;
    made.durationInSec = duration;
    return made;
}

} // namespace

TEST(FollowAlongPlayerRules, ResumesOnlyFromAStoredSecondBeforeTheLastFive)
{
    struct Case { std::optional<int64_t> stored; int64_t duration; int64_t resume; };
    for (const Case &c : {Case{std::nullopt, 600, 0}, Case{0, 600, 0}, Case{100, 600, 100}, Case{594, 600, 594},
                          Case{595, 600, 0}, Case{596, 600, 0}, Case{10, 0, 0}})
        EXPECT_EQ(resumeSecond(c.stored, c.duration), c.resume) << c.stored.value_or(-1) << " of " << c.duration;
}

TEST(FollowAlongPlayerRules, CountsWholeSecondsByTruncationAndFindsTheEnd)
{
    EXPECT_EQ(wholeSeconds(1'999'999), 1);
    EXPECT_EQ(wholeSeconds(900'000), 0);
    struct Case { int64_t second; int64_t duration; bool end; };
    for (const Case &c : {Case{0, 0, false}, Case{58, 60, false}, Case{59, 60, true}, Case{0, 1, true}})
        EXPECT_EQ(isAtEnd(c.second, c.duration), c.end) << c.second << " of " << c.duration;
    EXPECT_FALSE(isDueForSave(4, 0));
    EXPECT_TRUE(isDueForSave(5, 0));
    EXPECT_TRUE(isDueForSave(90, 100)); // a jump back
}

TEST(FollowAlongPlayerRules, TheActiveChapterIsTheLastStartedInListOrder)
{
    struct Case { std::vector<WorkoutChapter> chapters; int64_t position; int active; };
    const std::vector<Case> cases{
        {{}, 10, -1},
        {{chapter(5), chapter(20)}, 2, -1},                  // none started: no row
        {{chapter(0), chapter(20), chapter(40)}, 25, 1},
        {{chapter(40), chapter(0), chapter(20)}, 45, 2},     // out of order: the last started in the list
        {{chapter(40), chapter(0), chapter(20)}, 10, 1},
        {{chapter(std::nullopt), chapter(30)}, 0, 0},        // no start: started from the first second
        {{chapter(std::nullopt), chapter(30)}, 31, 1},
        {{chapter(30), chapter(std::nullopt)}, 31, 1},       // ... and stays so while it is the last
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(activeChapterIndex(cases[i].chapters, cases[i].position), cases[i].active) << "case " << i;
}

TEST(FollowAlongPlayerRules, TheFirstRunningCountdownIsShown)
{
    const std::vector<WorkoutOverlay> overlays{
        overlay(WorkoutOverlayType::trainer, 0, 100), overlay(WorkoutOverlayType::countdown, 10, std::nullopt),
        overlay(WorkoutOverlayType::countdown, 20, 30), overlay(WorkoutOverlayType::countdown, 30, 30)};
    struct Case { int64_t position; int shown; };
    for (const Case &c : {Case{5, -1}, Case{15, -1}, Case{20, 2}, Case{35, 2}, Case{50, 3}, Case{59, 3}, Case{60, -1}})
        EXPECT_EQ(activeCountdownIndex(overlays, c.position), c.shown) << c.position;
}

TEST(FollowAlongPlayerRules, CountdownFigures)
{
    struct Case { std::optional<int64_t> start; std::optional<int64_t> duration; int64_t position; CountdownFigures shown; };
    for (const Case &c : {Case{100, 30, 112, {18, 0.4}}, Case{100, 30, 90, {30, 0}}, Case{100, 30, 140, {0, 1}},
                          Case{100, std::nullopt, 105, {0, 0}}, Case{std::nullopt, 10, 4, {6, 0.4}}})
        EXPECT_EQ(countdownFigures(overlay(WorkoutOverlayType::countdown, c.start, c.duration), c.position), c.shown)
            << c.position;
}

TEST(FollowAlongPlayerRules, LabelsStandSixtyPixelsApartAndMarkersStayOnTheBar)
{
    const std::vector<WorkoutChapter> chapters{chapter(0, "a"), chapter(5, "b"), chapter(300, "c"),
                                               chapter(std::nullopt, "d")};
    EXPECT_EQ(selectVisibleLabels(chapters, 600, 600), (std::vector<ChapterMark>{{0, 0}, {2, 300}}));
    EXPECT_EQ(chapterMarkers(chapters, 600, 600), (std::vector<ChapterMark>{{0, 0}, {1, 4}, {2, 299}}));
    EXPECT_TRUE(selectVisibleLabels(chapters, 0, 600).empty());
    EXPECT_TRUE(selectVisibleLabels(chapters, 600, 0).empty());
    EXPECT_EQ(labelX(chapter(600), 600, 600), 599);
    EXPECT_EQ(labelX(chapter(std::nullopt), 600, 600), 0);
    EXPECT_EQ(chapterMarkers({chapter(600)}, 600, 600), (std::vector<ChapterMark>{{0, 598}}));
}

TEST(FollowAlongPlayerRules, ATapSeeksToItsShareOfTheDurationWithinTheEnds)
{
    struct Case { double x; int64_t target; };
    for (const Case &c : {Case{600, 90'500}, Case{700, 90'500}, Case{-20, 0}, Case{300, 45'250}, Case{1, 151}})
        EXPECT_EQ(seekFromTap(90'500, c.x, 600), c.target) << c.x;
}

TEST(FollowAlongPlayerRules, AudioIconAndRemainingTime)
{
    struct Case { double volume; const char *icon; };
    for (const Case &c : {Case{0, "volume_off"}, Case{0.2, "volume_mute"}, Case{0.34, "volume_down"},
                          Case{0.67, "volume_up"}, Case{1, "volume_up"}})
        EXPECT_EQ(audioIcon(c.volume), c.icon) << c.volume;
    EXPECT_EQ(formatRemaining(300, 55), "-04:05");
    EXPECT_EQ(formatRemaining(10, 20), "-00:00");
}

TEST(FollowAlongPlayerRules, AStallIsAPlayingVideoWhosePositionStoodStillSinceTheLastLook)
{
    struct Look { bool playingBuffered; int64_t positionMs; bool stalled; };
    // One watch across the looks, as the player's timer takes them; a 90-second video.
    const std::vector<Look> looks{
        {true, 1'000, false},   // the first look has nothing to compare with
        {true, 4'000, false},   // moving
        {true, 4'000, true},    // stood still while playing: a stall
        {false, 4'000, false},  // paused: standing still is right
        {true, 4'000, false},   // playing again: a fresh start
        {true, 4'000, true},
        {true, 89'600, false},  // within the end's half second, standing is right
        {true, 89'600, false},
    };
    PlaybackStallWatch watch;
    for (size_t i = 0; i < looks.size(); ++i)
        EXPECT_EQ(watch.stalled(looks[i].playingBuffered, looks[i].positionMs, 90'000), looks[i].stalled) << "look " << i;
    watch.forget();
    EXPECT_FALSE(watch.stalled(true, 4'000, 90'000)) << "after a nudge the next look starts afresh";
    EXPECT_TRUE(watch.stalled(true, 4'000, 0)) << "a video of unknown length has no end to spare";
}

TEST(FollowAlongPlayerRules, ASeekThatFallsBackToWhereTheVideoWasIsSoughtAgainToWhereItShouldStandByNow)
{
    // A chapter seek from 3 s to 20 s at 10'000 ms on the watch's clock; the player's position reports follow.
    struct Report { int64_t positionMs; int64_t nowMs; std::optional<int64_t> seekAgain; };
    const std::vector<Report> reports{
        {20'000, 10'000, std::nullopt}, // the seek's own report
        {20'100, 10'100, std::nullopt}, // playing on from the chapter
        {19'600, 10'200, std::nullopt}, // within the margin: a frame's jitter, not a fall-back
        {3'140, 10'300, 20'300},        // the frame from before the seek took the clock back
    };
    SeekSettleWatch watch;
    watch.sought(20'000, 10'000);
    for (size_t i = 0; i < reports.size(); ++i)
        EXPECT_EQ(watch.undone(reports[i].positionMs, reports[i].nowMs), reports[i].seekAgain) << "report " << i;

    watch.sought(20'300, 10'300);
    EXPECT_EQ(watch.undone(20'400, 10'400), std::nullopt) << "the second seek held";
    EXPECT_EQ(watch.undone(3'000, 13'301), std::nullopt) << "once the watch is over, a position before it is the user's";
    EXPECT_EQ(watch.undone(3'000, 13'302), std::nullopt) << "and stays so";

    watch.sought(40'000, 0);
    watch.sought(5'000, 100);
    EXPECT_EQ(watch.undone(5'100, 200), std::nullopt) << "a later seek replaces the one before";
    watch.forget();
    EXPECT_EQ(watch.undone(0, 300), std::nullopt) << "a forgotten seek is not watched";
}

} // namespace movara::followalong::rulestest
