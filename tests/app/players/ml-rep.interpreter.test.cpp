#include "players/ml-rep.interpreter.h"

#include "blocs/ml-rep-catalog.h"
#include "players/pose-estimation.interpreter.h"

#include "player-fixture.h"
#include "support/ml-rep-fixtures.h"

using namespace movara;
using namespace movara::test_support;

namespace {

using S = ExerciseState;

/// A workout of one squat exercise whose learned counter answers from a script: each repetition is a
/// "flexed" frame and then a "neutral" one.
class MlInterpreterTest : public PlayerTest {
protected:
    MlInterpreterTest()
    {
        catalog.applyServerCatalog({squatSpec()}, {{"ex-squat", "squat"}});
        counters.forwardTo = &cameraCounters;
        prefer("PLAY_GET_READY", false);
    }

    void makeWorkout(bool started = true)
    {
        BaseExerciseWorkout squat = withRest("Squat", 3, 60);
        squat.id = "ex-squat";
        makePlayer(workoutOf({std::move(squat)}));
        if (started)
            player->playPause();
    }

    bool frame(bool flexed, const Pose &pose = sidePose(90))
    {
        script->push_back(flexed ? std::vector<double>{0.0, 1.0} : std::vector<double>{1.0, 0.0});
        return interpreter.processPose(pose);
    }
    /// One repetition; true when the interpreter committed it.
    bool rep()
    {
        frame(true);
        return frame(false);
    }
    void ms(int64_t milliseconds) { clock->advance(milliseconds); }

    FakePreferences catalogPreferences;
    MlRepCatalog catalog{MlRepCatalog::Services{catalogPreferences, [](const Json &) { return QtFuture::makeReadyFuture(Json()); },
                                                shots.singleShot()}};
    FixedModelBytes bytes;
    std::shared_ptr<std::deque<std::vector<double>>> script = std::make_shared<std::deque<std::vector<double>>>();
    std::vector<int> ticks;
    std::vector<std::pair<std::string, Json>> events;
    MlRepInterpreter interpreter{MlRepInterpreter::Services{
        .settings = settings,
        .catalog = catalog,
        .timer = timer,
        .audio = audio,
        .core = MlRepCore::Services{.bytes = bytes,
                                    .createRunner = [this](const QByteArray &) { return std::make_unique<ScriptedRunner>(script); },
                                    .nowMicros = [this] { return clock->nowMs * 1000; }},
        .workoutPlayer = [this] { return player.get(); },
        .playTickSound5 = [this] { ticks.push_back(5); },
        .playTickSound6 = [this] { ticks.push_back(6); },
        .logEvent = [this](const std::string &name, const Json &properties) { events.emplace_back(name, properties); },
        .nowMs = [this] { return clock->nowMs; },
    }};
    PoseEstimationInterpreter rules{PoseEstimationInterpreter::Services{settings, [this] { return player.get(); }}};
    CameraRepCounters cameraCounters{rules, interpreter};
};

TEST_F(MlInterpreterTest, ARepetitionIsWrittenSpokenAndRecorded)
{
    makeWorkout();
    EXPECT_TRUE(interpreter.isActiveForCurrentPreset());
    ms(1000);
    EXPECT_FALSE(frame(true));
    ASSERT_TRUE(interpreter.pendingSnapshot());
    EXPECT_EQ(interpreter.pendingSnapshot()->timestamp, 1000);
    EXPECT_TRUE(frame(false));
    EXPECT_EQ(interpreter.repsDetected(), 1);
    EXPECT_EQ(base(0).liveCount, 1);
    EXPECT_EQ(audio.counted, (std::vector<int64_t>{1}));
    ASSERT_EQ(interpreter.reps().size(), 1u);
    EXPECT_EQ(interpreter.reps()[0].toJson(), Json::parse(R"({"repNumber": 1, "topAngle": null, "topTimestamp": 1000,
                                                               "bottomAngle": null, "bottomTimestamp": 1000})"));
}

TEST_F(MlInterpreterTest, AFrameWithFiveOfTheEightBodyLandmarksIsDropped)
{
    makeWorkout();
    Pose pose = sidePose(90);
    pose.remove(PoseLandmarkType::leftElbow);
    pose.remove(PoseLandmarkType::rightElbow);
    pose.set(PoseLandmark{PoseLandmarkType::rightKnee, 0, 0, 0.2, 0.3});
    EXPECT_FALSE(frame(true, pose));
    EXPECT_EQ(interpreter.framesIn(), 1);
    EXPECT_EQ(interpreter.framesProcessed(), 0);
    EXPECT_EQ(interpreter.visibleLandmarks(), 5);
    EXPECT_FALSE(interpreter.landmarksOk());
    prefer("MIN_VISIBLE_LANDMARKS", int64_t(0));
    waitFor(settings.loadPreferences());
    frame(true, pose);
    EXPECT_EQ(interpreter.framesProcessed(), 1);
}

TEST_F(MlInterpreterTest, ARepetitionTooSoonAfterTheLastIsNotCounted)
{
    makeWorkout();
    EXPECT_TRUE(rep());
    ms(400);
    EXPECT_FALSE(rep());
    EXPECT_EQ(interpreter.fastRejected(), 1);
    ms(200);
    EXPECT_TRUE(rep());
    EXPECT_EQ(interpreter.repsDetected(), 2);
    EXPECT_EQ(base(0).liveCount, 2);
}

TEST_F(MlInterpreterTest, WithEarlyStartTheFirstRepetitionStartsTheWorkoutWithoutGetReady)
{
    prefer("START_SET_EARLY_ON_REP", true);
    prefer("PLAY_GET_READY", true);
    makeWorkout(false);
    const size_t before = shown.size();
    EXPECT_FALSE(player->wasStarted());
    EXPECT_TRUE(rep());
    EXPECT_TRUE(player->wasStarted());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
    for (size_t i = before; i < shown.size(); ++i)
        EXPECT_NE(shown[i].state, S::GetReady);
    EXPECT_EQ(interpreter.repsDetected(), 1);
    EXPECT_EQ(base(0).liveCount, 1);
}

TEST_F(MlInterpreterTest, WithEarlyStartARepetitionInRestStartsTheNextSet)
{
    prefer("START_SET_EARLY_ON_REP", true);
    makeWorkout();
    player->stop();
    ASSERT_EQ(state(0).exerciseState(), S::Rest);
    EXPECT_TRUE(rep());
    EXPECT_EQ(base(0).currentSetIndex(), 1);
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
    EXPECT_EQ(base(0).liveCount, 1);
}

struct IgnoredPhase {
    const char *name;
    bool getReady;
};

class FramesOutsideTheSet : public MlInterpreterTest, public testing::WithParamInterface<IgnoredPhase> {};

TEST_P(FramesOutsideTheSet, AreIgnoredWithoutEarlyStart)
{
    prefer("PLAY_GET_READY", GetParam().getReady);
    makeWorkout();
    if (!GetParam().getReady)
        player->stop();
    ASSERT_EQ(state(0).exerciseState(), GetParam().getReady ? S::GetReady : S::Rest);
    EXPECT_FALSE(rep());
    EXPECT_EQ(interpreter.framesIn(), 2);
    EXPECT_EQ(interpreter.framesProcessed(), 0);
}

INSTANTIATE_TEST_SUITE_P(, FramesOutsideTheSet, testing::Values(IgnoredPhase{"Rest", false}, IgnoredPhase{"GetReady", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(MlInterpreterTest, SevenStillSecondsEndTheSetAfterThreeTicks)
{
    makeWorkout();
    ASSERT_TRUE(rep());
    std::vector<std::pair<int, std::vector<int>>> heard;
    for (int second = 1; second <= 7; ++second) {
        ms(1000);
        const bool ended = interpreter.checkInactivity();
        heard.emplace_back(second, ticks);
        EXPECT_EQ(ended, second == 7) << second;
        if (second == 2) {
            EXPECT_EQ(interpreter.secondsUntilReset(), 5.0);
        }
    }
    EXPECT_EQ(heard[2].second, (std::vector<int>{}));
    EXPECT_EQ(heard[3].second, (std::vector<int>{5}));
    EXPECT_EQ(heard[4].second, (std::vector<int>{5, 5}));
    EXPECT_EQ(heard[5].second, (std::vector<int>{5, 5, 6}));
    EXPECT_EQ(ticks, (std::vector<int>{5, 5, 6}));
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    EXPECT_EQ(exercise(0).sets[0].repsVisuallyDetected, 1);
    EXPECT_EQ(exercise(0).sets[0].reps, 1.0);
    EXPECT_EQ(interpreter.repsDetected(), 0);
}

TEST_F(MlInterpreterTest, APauseHoldsTheInactivityClock)
{
    makeWorkout();
    ASSERT_TRUE(rep());
    player->pause();
    for (int second = 0; second < 10; ++second) {
        ms(1000);
        EXPECT_FALSE(frame(false));
    }
    player->playPause();
    ms(6000);
    EXPECT_FALSE(interpreter.checkInactivity());
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
    ms(1000);
    EXPECT_TRUE(interpreter.checkInactivity());
}

TEST_F(MlInterpreterTest, ASetWithoutProcessedFramesWritesZeroAndReportsNothing)
{
    makeWorkout();
    exercise(0).sets[0].repsVisuallyDetected = 4;
    player->stop();
    EXPECT_EQ(exercise(0).sets[0].repsVisuallyDetected, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(MlInterpreterTest, AFinishedSetIsReportedWithItsModel)
{
    makeWorkout();
    ASSERT_TRUE(rep());
    frame(false);
    player->stop();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "Set Finished Visual Rep Detection");
    EXPECT_EQ(events[0].second, Json::parse(R"({
        "repsDetected": 1, "anglesComputed": 3, "videoRecorded": true, "repTrackingFeatureEnabled": true,
        "poseEstimationEnabled": true, "hadRepDetectionConfig": true, "exerciseName": "Squat",
        "mlExerciseKey": "squat", "mlModelVersion": "1", "mlModelSource": "network", "interpreter": "ml"})"));
    EXPECT_EQ(exercise(0).sets[0].repsVisuallyDetected, 1);
}

TEST_F(MlInterpreterTest, AnExerciseWithoutARouteIsNotCounted)
{
    catalog.applyServerCatalog({squatSpec()}, {{"ex-squat", "__disabled__"}});
    makeWorkout();
    EXPECT_FALSE(interpreter.isActiveForCurrentPreset());
    EXPECT_FALSE(rep());
    EXPECT_EQ(interpreter.framesIn(), 2);
    EXPECT_EQ(interpreter.visibleLandmarks(), 0);
}

} // namespace
