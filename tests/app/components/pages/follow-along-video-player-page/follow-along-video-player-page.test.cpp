#include "components/pages/follow-along-video-player-page/follow-along-video-player-page.view-model.h"

#include "support/event-loop.h"
#include "support/fake-page-video.h"

#include <gtest/gtest.h>

#include <QPromise>

#include <memory>
#include <vector>


namespace movara::followalong::playertest {

using namespace movara::test_support;

namespace {

constexpr int64_t kSecond = 1'000'000;

/// The player over a workout of the test, a fake video and timers it fires by hand. The finish dialog
/// answers with the action the test chooses.
class FollowAlongPlayerTest : public ::testing::Test {
protected:
    Workout workout;
    bool hasPlayer = true;
    bool hasThread = true;
    FakeVideo *video = nullptr;
    std::vector<ManualTimer *> timers; // polling, controls hide, volume hide
    std::vector<int64_t> playbackTimes;
    int saves = 0;
    int dialogs = 0;
    bool confirms = false;
    int finishes = 0;
    std::optional<WorkoutThread> finished;
    int stops = 0;
    std::vector<std::string> logs;
    double storedVolume = 1.0;
    std::vector<double> storedVolumes;
    /// Where the back end's media answer; none fails the question.
    std::optional<std::string> mediaOrigin = "http://127.0.0.1:8123";
    std::unique_ptr<FollowAlongVideoPlayerPageViewModel> page;
    /// The address the last player was made for.
    QUrl played;

    FollowAlongPlayerTest()
    {
        workout.workoutVideo.emplace();
        workout.workoutVideo->videoUrl = "http://127.0.0.1:8123/stream/1001/ride/play_720p.mp4";
    }

    FollowAlongVideoPlayerPageViewModel &open(int64_t durationUs, bool failsToOpen = false)
    {
        // The page before saves on its way out, before this one reads the workout.
        page.reset();
        timers.clear();
        video = nullptr;
        FollowAlongVideoPlayerPageViewModel::Services s;
        s.workout = [this]() -> Workout * { return hasPlayer ? &workout : nullptr; };
        s.updatePlaybackTime = [this](int64_t seconds) {
            playbackTimes.push_back(seconds);
            workout.playbackTime = seconds;
        };
        s.hasWorkoutThread = [this] { return hasThread; };
        s.persistUnfinishedWorkout = [this] { ++saves; };
        s.showFinishWorkoutDialog = [this](std::function<std::optional<QFuture<void>>()> onFinish) {
            ++dialogs;
            if (confirms)
                if (std::optional<QFuture<void>> running = onFinish())
                    return *running;
            return QtFuture::makeReadyFuture();
        };
        s.finishWorkout = [this] {
            ++finishes;
            return QtFuture::makeReadyFuture(finished);
        };
        s.stopWorkout = [this] {
            ++stops;
            return QtFuture::makeReadyFuture(true);
        };
        s.replaceWithLog = [this](const WorkoutThread &thread) { logs.push_back(thread.id); };
        s.storedVolume = [this] { return storedVolume; };
        s.storeVolume = [this](double volume) {
            storedVolumes.push_back(volume);
            storedVolume = volume;
        };
        s.ownMediaOrigin = [this] {
            if (!mediaOrigin)
                return QtFuture::makeExceptionalFuture<std::string>(std::make_exception_ptr(std::runtime_error("no storage")));
            return QtFuture::makeReadyFuture(*mediaOrigin);
        };
        s.makeController = [this, durationUs, failsToOpen](const QUrl &address) {
            played = address;
            auto made = std::make_unique<FakeVideo>();
            made->duration = durationUs;
            made->failsToOpen = failsToOpen;
            video = made.get();
            return made;
        };
        s.makeTimer = [this] {
            auto made = std::make_unique<ManualTimer>();
            timers.push_back(made.get());
            return made;
        };
        page = std::make_unique<FollowAlongVideoPlayerPageViewModel>(std::move(s));
        drainEvents();
        return *page;
    }

    ManualTimer &polling() { return *timers.at(0); }
    ManualTimer &controlsHide() { return *timers.at(1); }
    ManualTimer &volumeHide() { return *timers.at(2); }
    /// One poll at the position.
    void tickAt(int64_t positionUs)
    {
        video->position = positionUs;
        polling().fire();
        drainEvents();
    }
};

} // namespace

TEST_F(FollowAlongPlayerTest, ResumesFromTheStoredSecondAndSavesOnTheFirstTick)
{
    struct Case { std::optional<int64_t> stored; int64_t duration; std::vector<int64_t> seeks; int firstTickSaves; };
    for (const Case &c : {Case{0, 600, {}, 0}, Case{100, 600, {100'000}, 1}, Case{596, 600, {}, 0}}) {
        page.reset(); // the page before saves its own position on its way out
        workout.playbackTime = c.stored;
        open(c.duration * kSecond);
        saves = 0;
        ASSERT_TRUE(page->initialized());
        EXPECT_EQ(video->seeks, c.seeks) << c.stored.value_or(-1);
        EXPECT_TRUE(video->playingNow);
        EXPECT_TRUE(polling().active);
        EXPECT_EQ(polling().ms, 250);
        tickAt(video->position);
        EXPECT_EQ(saves, c.firstTickSaves) << c.stored.value_or(-1);
    }
}

TEST_F(FollowAlongPlayerTest, SavesAfterFiveSecondsOfMovementInEitherDirection)
{
    open(600 * kSecond);
    tickAt(4 * kSecond + 999'999);
    EXPECT_EQ(saves, 0);
    tickAt(5 * kSecond);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(playbackTimes.back(), 5);
    tickAt(30 * kSecond);
    EXPECT_EQ(saves, 2);
    page->seekRelative(-10);
    EXPECT_EQ(video->seeks.back(), 20'000);
    tickAt(video->position);
    EXPECT_EQ(saves, 3);
    page->seekRelative(-100);
    EXPECT_EQ(video->seeks.back(), 0);
    page->seekRelative(1000);
    EXPECT_EQ(video->seeks.back(), 600'000);
}

TEST_F(FollowAlongPlayerTest, AsksToFinishOnceAtTheEndOfTheVideo)
{
    struct Case { int64_t duration; int64_t tickAt; int asks; };
    for (const Case &c : {Case{900'000, 899'000, 0}, Case{60 * kSecond, 58 * kSecond, 0},
                          Case{60 * kSecond, 59 * kSecond, 1}, Case{1'500'000, 0, 1}}) {
        dialogs = 0;
        open(c.duration);
        tickAt(c.tickAt);
        EXPECT_EQ(dialogs, c.asks) << c.duration << " at " << c.tickAt;
    }
    // Cancelled: the video stays paused, the end does not ask again, the done pill still does.
    EXPECT_FALSE(video->playingNow);
    EXPECT_TRUE(page->endReached());
    video->play();
    tickAt(1'400'000);
    EXPECT_EQ(dialogs, 1);
    page->confirmAndFinish();
    EXPECT_EQ(dialogs, 2);
    EXPECT_FALSE(video->playingNow);
}

TEST_F(FollowAlongPlayerTest, AFinishedThreadStopsTheWorkoutAndTheLogReplacesThePage)
{
    confirms = true;
    finished = WorkoutThread{};
    finished->id = "thread-1";
    open(60 * kSecond);
    tickAt(59 * kSecond);
    drainEventChains();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(logs, std::vector<std::string>{"thread-1"});
    EXPECT_TRUE(page->finishing());
    // Neither the done pill nor a later end finishes a second time.
    page->confirmAndFinish();
    tickAt(59 * kSecond + 500'000);
    drainEventChains();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(FollowAlongPlayerTest, NoThreadClearsFinishingAndLeavesTheVideoPaused)
{
    confirms = true;
    open(600 * kSecond);
    page->confirmAndFinish();
    drainEventChains();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(page->finishing());
    EXPECT_FALSE(video->playingNow);
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(logs.empty());
    page->confirmAndFinish(); // the athlete may try again
    drainEventChains();
    EXPECT_EQ(finishes, 2);
}

TEST_F(FollowAlongPlayerTest, FinishingNeedsAPlayerAndAThread)
{
    struct Case { bool player; bool thread; int dialogs; };
    for (const Case &c : {Case{true, false, 0}, Case{false, true, 0}, Case{true, true, 1}}) {
        hasPlayer = c.player;
        hasThread = c.thread;
        dialogs = 0;
        open(600 * kSecond);
        page->confirmAndFinish();
        EXPECT_EQ(dialogs, c.dialogs) << c.player << c.thread;
    }
}

TEST_F(FollowAlongPlayerTest, TheAudioPillMutesAndRestoresTheLevelAndStoresEveryChange)
{
    storedVolume = 0;
    open(600 * kSecond);
    EXPECT_EQ(video->level, 0); // left muted, starts muted
    EXPECT_EQ(page->audioIcon(), "volume_off");
    page->toggleAudio();
    EXPECT_EQ(video->level, 1.0);
    EXPECT_TRUE(page->volumeSliderVisible());
    EXPECT_TRUE(volumeHide().active);
    page->onVolumeSliderChanged(0.4);
    page->toggleAudio();
    EXPECT_EQ(video->level, 0);
    page->toggleAudio();
    EXPECT_EQ(video->level, 0.4);
    EXPECT_EQ(storedVolumes, (std::vector<double>{1.0, 0.4, 0, 0.4}));
    volumeHide().fire();
    EXPECT_FALSE(page->volumeSliderVisible());
}

TEST_F(FollowAlongPlayerTest, TheControlsHideThreeSecondsAfterTheLastTouchOnlyWhilePlaying)
{
    open(600 * kSecond);
    EXPECT_TRUE(controlsHide().active);
    EXPECT_EQ(controlsHide().ms, 3000);
    controlsHide().fire();
    EXPECT_FALSE(page->controlsVisible());
    page->toggleControls();
    EXPECT_TRUE(page->controlsVisible());
    page->togglePlayPause(); // paused: they stay
    EXPECT_FALSE(controlsHide().active);
    page->toggleControls();
    page->toggleControls();
    EXPECT_FALSE(controlsHide().active);
    page->togglePlayPause();
    EXPECT_TRUE(controlsHide().active);

    // A pointer moving over the hidden controls brings them back, and every move keeps them a while longer.
    controlsHide().fire();
    EXPECT_FALSE(page->controlsVisible());
    page->pointerMoved();
    EXPECT_TRUE(page->controlsVisible());
    EXPECT_TRUE(controlsHide().active);
    controlsHide().active = false;
    page->pointerMoved();
    EXPECT_TRUE(page->controlsVisible());
    EXPECT_TRUE(controlsHide().active);

    // Buffering shows them and keeps them; its end schedules the hide again.
    controlsHide().fire();
    video->bufferingNow = true;
    emit video->changed();
    EXPECT_TRUE(page->controlsVisible());
    EXPECT_FALSE(controlsHide().active);
    page->scheduleHideControls();
    EXPECT_FALSE(controlsHide().active);
    video->bufferingNow = false;
    emit video->changed();
    EXPECT_TRUE(controlsHide().active);
}

TEST_F(FollowAlongPlayerTest, ChaptersAndCountdownFollowThePosition)
{
    WorkoutChapter spinUp;
    spinUp.name = "Spin up";
    spinUp.startTimeInSec = 0;
    WorkoutChapter noStart;
    noStart.name = "Warm";
    WorkoutChapter steady;
    steady.name = "Steady";
    steady.startTimeInSec = 20;
    workout.chapters = std::vector<WorkoutChapter>{spinUp, noStart, steady};
    WorkoutOverlay countdown;
    countdown.type = WorkoutOverlayType::countdown;
    countdown.startTimeInSec = 40;
    countdown.durationInSec = 30;
    workout.overlays = std::vector<WorkoutOverlay>{countdown};
    open(90 * kSecond);

    tickAt(5 * kSecond);
    EXPECT_EQ(page->activeChapterName(), "Warm");
    const QVariantList rows = page->chapters();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].toMap().value("startText").toString(), "--:--");
    EXPECT_TRUE(rows[1].toMap().value("active").toBool());
    EXPECT_FALSE(page->countdownVisible());

    tickAt(52 * kSecond + 700'000);
    EXPECT_EQ(page->activeChapterName(), "Steady");
    EXPECT_TRUE(page->countdownVisible());
    EXPECT_EQ(page->countdownRemaining(), 18);
    EXPECT_DOUBLE_EQ(page->countdownProgress(), 0.4);
    EXPECT_EQ(page->remainingText(), "-00:38");

    // A chapter without a start leaves the video where it is; one with a start seeks and plays.
    video->pause();
    const size_t seeks = video->seeks.size();
    page->seekToChapter(1);
    EXPECT_EQ(video->seeks.size(), seeks);
    EXPECT_FALSE(video->playingNow);
    page->seekToChapter(2);
    EXPECT_EQ(video->seeks.back(), 20'000);
    EXPECT_TRUE(video->playingNow);

    page->setBarWidth(900);
    EXPECT_EQ(page->chapterLabels().size(), 2);
    EXPECT_EQ(page->chapterMarkers().size(), 2);
    page->seekFromTap(950, 900);
    EXPECT_EQ(video->seeks.back(), 90'000);
}

TEST_F(FollowAlongPlayerTest, PlaysOnlyHttpsAndTheBackEndsOwnMediaAndShowsAFailedLoad)
{
    // `played`: the address the player gets; none when the page refuses it. A stored address of this machine's
    // media names the port of the run that wrote it, or only its path: played from this run's endpoints only.
    struct Case { const char *address; std::optional<std::string> origin; const char *played; };
    for (const Case &c : {Case{"https://cdn.example.com/v.mp4", "http://127.0.0.1:8123", "https://cdn.example.com/v.mp4"},
                          Case{"https://cdn.example.com/v.mp4", std::nullopt, "https://cdn.example.com/v.mp4"},
                          Case{"http://127.0.0.1:8123/stream/1001/v/play_720p.mp4", "http://127.0.0.1:8123",
                               "http://127.0.0.1:8123/stream/1001/v/play_720p.mp4"},
                          Case{"http://127.0.0.1:8124/stream/1001/v/play_720p.mp4", "http://127.0.0.1:8123",
                               "http://127.0.0.1:8123/stream/1001/v/play_720p.mp4"},
                          Case{"stream/1001/v/play_720p.mp4", "http://127.0.0.1:8123", "http://127.0.0.1:8123/stream/1001/v/play_720p.mp4"},
                          Case{"http://127.0.0.1:8124/v.mp4", "http://127.0.0.1:8123", nullptr},
                          Case{"http://localhost:8123/v.mp4", "http://127.0.0.1:8123", nullptr},
                          Case{"http://example.com/v.mp4", "http://127.0.0.1:8123", nullptr},
                          Case{"http://example.com/stream/1001/v/play_720p.mp4", "http://127.0.0.1:8123", nullptr},
                          Case{"http://127.0.0.1:8123/stream/v.mp4", std::nullopt, nullptr},
                          Case{"stream/1001/v/play_720p.mp4", std::nullopt, nullptr},
                          Case{"https:///v.mp4", "http://127.0.0.1:8123", nullptr},
                          Case{"file:///etc/passwd", "http://127.0.0.1:8123", nullptr},
                          Case{"v.mp4", "http://127.0.0.1:8123", nullptr},
                          Case{"ftp://127.0.0.1:8123/v.mp4", "http://127.0.0.1:8123", nullptr}}) {
        workout.workoutVideo->videoUrl = c.address;
        mediaOrigin = c.origin;
        played = QUrl();
        open(60 * kSecond);
        const bool plays = c.played != nullptr;
        EXPECT_EQ(video != nullptr, plays) << c.address;
        EXPECT_EQ(played.toString().toStdString(), plays ? c.played : "") << c.address;
        EXPECT_EQ(page->loadFailed(), !plays) << c.address;
        EXPECT_FALSE(page->loading() && !plays) << c.address;
    }

    workout.workoutVideo->videoUrl = "https://cdn.example.com/v.mp4";
    open(60 * kSecond, true);
    EXPECT_TRUE(page->loadFailed());
    EXPECT_FALSE(page->loading());
    EXPECT_FALSE(polling().active);
}

TEST_F(FollowAlongPlayerTest, WithoutAnAddressTheLoadingStaysAndWithoutAPlayerNothingLoads)
{
    workout.workoutVideo->videoUrl = "";
    open(60 * kSecond);
    EXPECT_TRUE(page->loading());
    EXPECT_FALSE(page->loadFailed());
    EXPECT_EQ(video, nullptr);

    hasPlayer = false;
    open(60 * kSecond);
    EXPECT_FALSE(page->hasPlayer());
    EXPECT_FALSE(page->loading());
    EXPECT_EQ(video, nullptr);
}

TEST_F(FollowAlongPlayerTest, LeavingSavesThePositionSoThatReopeningContinues)
{
    open(600 * kSecond);
    tickAt(42 * kSecond);
    const int before = saves;
    video->position = 44 * kSecond + 600'000;
    page.reset();
    timers.clear();
    EXPECT_EQ(workout.playbackTime, 44);
    EXPECT_EQ(saves, before + 1);

    open(600 * kSecond);
    EXPECT_EQ(video->seeks, std::vector<int64_t>{44'000});
}

} // namespace movara::followalong::playertest
