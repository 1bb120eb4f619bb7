#include "player-fixture.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/audio-callbacks.h"

#include <QPromise>

using namespace movara;
using namespace movara::test_support;
using namespace std::chrono_literals;

namespace {

using S = ExerciseState;

/// Everything played, in one list across the players and the speech: "clip:", "tick:", "file:", "say:".
struct Heard {
    std::vector<std::string> items;
    std::vector<double> volumes;
    int stops = 0;
};

class FakeAudioPlayer : public IAudioPlayer {
public:
    FakeAudioPlayer(Heard &heard, std::string kind) : m_heard(heard), m_kind(std::move(kind)) {}
    QFuture<void> play(const std::string &source, bool, double volume) override
    {
        m_heard.items.push_back(m_kind + source);
        m_heard.volumes.push_back(volume);
        if (fail)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("cannot play")));
        if (hold) {
            pending = std::make_shared<QPromise<void>>();
            pending->start();
            return pending->future();
        }
        return QtFuture::makeReadyFuture();
    }
    void stop() override { ++m_heard.stops; }
    bool fail = false;
    bool hold = false;
    std::shared_ptr<QPromise<void>> pending;

private:
    Heard &m_heard;
    std::string m_kind;
};

class FakeSpeech : public ISpeech {
public:
    explicit FakeSpeech(Heard &heard) : m_heard(heard) {}
    QFuture<void> speakReplace(const std::string &text) override
    {
        m_heard.items.push_back("say:" + text);
        return QtFuture::makeReadyFuture();
    }
    void stop() override {}

private:
    Heard &m_heard;
};

class AudioCuesTest : public PlayerTest {
protected:
    AudioCuesTest() { prefer("PLAY_GET_READY", false); }

    AudioCallbacks &cues(std::vector<std::string> manifest = {}, std::string language = "en")
    {
        auto tick = std::make_unique<FakeAudioPlayer>(heard, "tick:");
        auto server = std::make_unique<FakeAudioPlayer>(heard, "file:");
        auto clip = std::make_unique<FakeAudioPlayer>(heard, "clip:");
        serverPlayer = server.get();
        clipPlayer = clip.get();
        AudioCallbacks::Context context{settings,
                                        timer,
                                        Texts::instance(),
                                        [language]() { return language; },
                                        [this]() { return player.get(); },
                                        [manifest]() { return manifest; },
                                        {"https://media.movara.test/"},
                                        shots.singleShot()};
        callbacks = std::make_unique<AudioCallbacks>(std::move(context), std::move(tick), std::move(server),
                                                     std::move(clip), speech);
        audio.forwardTo = callbacks.get();
        return *callbacks;
    }
    std::vector<std::string> heardSince(size_t from) const
    {
        return {heard.items.begin() + static_cast<std::ptrdiff_t>(from), heard.items.end()};
    }

    Heard heard;
    FakeSpeech speech{heard};
    FakeAudioPlayer *serverPlayer = nullptr;
    FakeAudioPlayer *clipPlayer = nullptr;
    std::unique_ptr<AudioCallbacks> callbacks;
};

TEST_F(AudioCuesTest, AShippedClipOfTheLanguageWinsOverSpeech)
{
    prefer("EXERCISE_STATE_AUDIO", true);
    prefer("USE_EXERCISE_TIMINGS", true);
    BaseExerciseWorkout row = exerciseWithSets("Row", 1);
    row.exerciseTimings->positives = 2;
    row.exerciseTimings->negatives = 2;
    makePlayer(workoutOf({row}));
    AudioCallbacks &withClip = cues({"assets/voice-packs/alloy/de/up.mp3", "assets/sounds/other.mp3"}, "de");
    EXPECT_EQ(withClip.prerenderedAssets(), (std::set<std::string>{"voice-packs/alloy/de/up.mp3"}));
    player->playPause();
    state(0).setExerciseState(S::Positive);
    withClip.speakExerciseState();
    EXPECT_EQ(heard.items.back(), "clip:voice-packs/alloy/de/up.mp3");
    state(0).setExerciseState(S::Negative);
    withClip.speakExerciseState();
    EXPECT_EQ(heard.items.back(), "say:Down");
    EXPECT_EQ(heard.volumes.back(), 1.0);
}

TEST_F(AudioCuesTest, WhilePausedOnlySpeechIsHeldBack)
{
    makePlayer(workoutOf({exerciseWithSets("Row", 2)}));
    AudioCallbacks &c = cues({"assets/voice-packs/alloy/en/numbers/3.mp3"});
    ASSERT_FALSE(state(0).isPlaying());
    EXPECT_TRUE(c.countOutRepsLoud(3));
    EXPECT_TRUE(c.countOutRepsLoud(4));
    c.playTickSound5();
    EXPECT_EQ(heard.items, (std::vector<std::string>{"clip:voice-packs/alloy/en/numbers/3.mp3", "tick:sounds/tick5.mp3"}));
    // The starting position of a tempo set is silent.
    EXPECT_FALSE(c.countOutRepsLoud(0));
    player->playPause();
    c.countOutRepsLoud(4);
    EXPECT_EQ(heard.items.back(), "say:4");
}

TEST_F(AudioCuesTest, OnlyAHyphenBetweenDigitsIsSaidAsTo)
{
    cues();
    EXPECT_EQ(AudioCallbacks::replaceRangeHyphens("8-12 reps of Pull-Up, 3 - 4"), "8 to 12 reps of Pull-Up, 3 - 4");
    callbacks->speak("Do 8-12 Pull-Ups", false);
    EXPECT_EQ(heard.items.back(), "say:Do 8 to 12 Pull-Ups");
}

TEST_F(AudioCuesTest, RemoteAudioPlaysOnlyFromTrustedAddresses)
{
    cues();
    callbacks->playPrerenderedOrSpeak("announcements/x", "Next Up: Dip", "https://cdn.example/dip.mp3");
    callbacks->playPrerenderedOrSpeak("announcements/x", "Next Up: Dip", "http://tracker.example/dip.mp3");
    callbacks->playPrerenderedOrSpeak("announcements/x", "Next Up: Dip", "file:///etc/passwd");
    EXPECT_EQ(heard.items,
              (std::vector<std::string>{"clip:https://cdn.example/dip.mp3", "say:Next Up: Dip", "say:Next Up: Dip"}));

    // A remote clip that cannot be played settles at once instead of failing the cue.
    clipPlayer->fail = true;
    QFuture<void> played = callbacks->playPrerenderedOrSpeak("k", "text", "https://cdn.example/broken.mp3");
    drainEvents();
    EXPECT_TRUE(played.isFinished());
    EXPECT_NO_THROW(played.waitForFinished());
}

TEST_F(AudioCuesTest, ARestOfNinetySecondsSpeaksItsSchedule)
{
    BaseExerciseWorkout dip = exerciseWithSets("Dip", 2);
    dip.behavior->rest = 90;
    dip.sets[0].goal = 10;
    makePlayer(workoutOf({dip}));
    cues();
    player->playPause();
    seconds(20);
    player->stop();
    EXPECT_TRUE(heard.items.empty());
    shots.advance(750ms);
    EXPECT_EQ(heard.items, std::vector<std::string>{"say:Rest for 1 minute and 30 seconds"});
    seconds(90);
    EXPECT_EQ(heardSince(1), (std::vector<std::string>{"say:1 minute remaining", "say:30 seconds left",
                                                       "say:Next goal is 10 " + exercise(0).getPreset().getMetricFull(),
                                                       "say:10 seconds left", "tick:sounds/tick5.mp3",
                                                       "tick:sounds/tick5.mp3", "tick:sounds/tick6.mp3"}));
    EXPECT_EQ(exercise(0).currentSet(), 1);
}

TEST_F(AudioCuesTest, AShortRestOrAUserWhoMovesOnHearsLess)
{
    BaseExerciseWorkout dip = exerciseWithSets("Dip", 3);
    dip.behavior->rest = 12;
    dip.sets[0].goal = 10;
    makePlayer(workoutOf({dip}));
    cues();
    player->playPause();
    player->stop();
    shots.advance(750ms);
    seconds(12);
    EXPECT_EQ(heard.items, (std::vector<std::string>{"say:Rest for  12 seconds", "say:10 seconds left",
                                                     "tick:sounds/tick5.mp3", "tick:sounds/tick5.mp3",
                                                     "tick:sounds/tick6.mp3"}));
    const size_t before = heard.items.size();
    player->stop();
    player->nextSet();
    shots.advance(750ms);
    EXPECT_EQ(heard.items.size(), before);
}

TEST_F(AudioCuesTest, TheLastSetAnnouncesTheNextExerciseAfterTheRest)
{
    BaseExerciseWorkout dip = exerciseWithSets("Dip", 1);
    dip.behavior->rest = 20;
    makePlayer(workoutOf({dip, exerciseWithSets("Squat", 1)}));
    cues();
    player->playPause();
    player->stop();
    shots.advance(750ms);
    EXPECT_EQ(heard.items, (std::vector<std::string>{"say:Rest for  20 seconds", "say:Next Up: Squat"}));
}

TEST_F(AudioCuesTest, ASupersetIsAnnouncedByItsNameAndItsMemberInPlay)
{
    SupersetExerciseWorkout superset;
    superset.name = "Arms";
    superset.exercises.emplace_back(exerciseWithSets("Curl", 1));
    superset.exercises.emplace_back(exerciseWithSets("Dip", 1));
    ExerciseWorkoutList list;
    list.emplace_back(exerciseWithSets("Row", 1));
    list.emplace_back(std::move(superset));
    makePlayer(workoutOfKinds(std::move(list)));
    cues();
    player->playPause();
    callbacks->announceNextExercise(base(0));
    EXPECT_EQ(heard.items.back(), "say:Next Up: Arms Starting with Curl");
    // A member always announces the member after it.
    player->workout.currentExercise = 1;
    state(1).setPlaying(true);
    callbacks->shouldAnnounceNextExercise(base(1));
    EXPECT_EQ(heard.items.back(), "say:Next Up: Dip");
}

TEST_F(AudioCuesTest, HoldSecondsAreCountedOnlyWhenAsked)
{
    BaseExerciseWorkout plank = exerciseWithSets("Plank", 1);
    plank.isStatic = true;
    makePlayer(workoutOf({plank}));
    cues();
    // A hold that starts paused and is then resumed never counts out loud; this one starts playing.
    player->playPause();
    player->start(true);
    seconds(2);
    EXPECT_TRUE(heard.items.empty());

    prefer("USE_BLACK_AS_DARK_MODE", true);
    prefer("DID_SHOW_FIRST_WORKOUT_DIALOG", true);
    makePlayer(workoutOf({plank}));
    player->playPause();
    player->start(true);
    seconds(2);
    EXPECT_EQ(heard.items, (std::vector<std::string>{"tick:sounds/tick4.mp3", "tick:sounds/tick4.mp3"}));
}

TEST_F(AudioCuesTest, RestLengthsAreSpokenInMinutesAndSeconds)
{
    cues();
    EXPECT_EQ(callbacks->secondsToMinutesString(90), "1 minute and 30 seconds");
    EXPECT_EQ(callbacks->secondsToMinutesString(60), "1 minute");
    EXPECT_EQ(callbacks->secondsToMinutesString(45), " 45 seconds");
    EXPECT_EQ(callbacks->secondsToMinutesString(121), "2 minutes and 1 second");
}

TEST_F(AudioCuesTest, AFormCueFileIsPublishedWhilePlaying)
{
    cues();
    std::vector<std::optional<std::string>> published;
    QObject context;
    callbacks->playingServerAudioSubject().listen(&context, [&published](const std::optional<std::string> &url) {
        published.push_back(url);
    });
    serverPlayer->hold = true;
    QFuture<void> done = callbacks->playRemoveFile("https://cdn.example/cue.mp3");
    EXPECT_EQ(published.back(), "https://cdn.example/cue.mp3");
    EXPECT_FALSE(done.isFinished());
    serverPlayer->pending->finish();
    EXPECT_TRUE(done.isFinished());
    EXPECT_EQ(published.back(), std::nullopt);

    // An untrusted address is not fetched: the call settles with the failure.
    done = callbacks->playRemoveFile("http://tracker.example/cue.mp3");
    EXPECT_TRUE(done.isFinished());
    EXPECT_THROW(done.waitForFinished(), std::runtime_error);
    EXPECT_EQ(published.back(), std::nullopt);
    EXPECT_EQ(heard.items, std::vector<std::string>{"file:https://cdn.example/cue.mp3"});
}

} // namespace
