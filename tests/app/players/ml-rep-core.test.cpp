#include "players/ml-rep-core.h"

#include "players/armnn-classifier-runner.h"
#include "players/rep-counter.h"

#include "support/event-loop.h"
#include "support/ml-rep-fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

using namespace movara;
using namespace movara::test_support;

namespace {

// ---- The counter -----------------------------------------------------------------------------------

struct CounterCase {
    const char *name;
    const char *edge;
    int consecutive;
    int commit;
    /// One frame each: F flexed, N neutral, T a tie, L too unsure, v neutral but unseen, n neutral with NaN
    /// visibility.
    const char *frames;
    int64_t count;
    const char *phase;
};

class RepCounting : public testing::TestWithParam<CounterCase> {};

TEST_P(RepCounting, CountsTheConfirmedEdges)
{
    const CounterCase &c = GetParam();
    RepCounter counter(squatSpec([&c](Json &j) {
        j["edgeKind"] = c.edge;
        j["smConsecutiveFrames"] = c.consecutive;
        j["smRepCommitFrames"] = c.commit;
    }));
    for (const char *frame = c.frames; *frame; ++frame) {
        switch (*frame) {
        case 'F': counter.update({0.1, 0.9}, 1.0); break;
        case 'N': counter.update({0.9, 0.1}, 1.0); break;
        case 'T': counter.update({0.5, 0.5}, 1.0); break;
        case 'L': counter.update({0.45, 0.55}, 1.0); break;
        case 'v': counter.update({0.9, 0.1}, 0.0); break;
        case 'n': counter.update({0.9, 0.1}, std::nan("")); break;
        }
    }
    EXPECT_EQ(counter.count, c.count);
    EXPECT_EQ(counter.phase, c.phase);
}

INSTANTIATE_TEST_SUITE_P(
    , RepCounting,
    testing::Values(CounterCase{"ExitOnTheConfirmingFrame", "exit", 1, 1, "FN", 1, "neutral"},
                    CounterCase{"ExitWaitsForCommitFrames", "exit", 1, 3, "FFNN", 0, "neutral"},
                    CounterCase{"ExitCommitsAfterThem", "exit", 1, 3, "FFNNN", 1, "neutral"},
                    CounterCase{"FlexedAgainCancels", "exit", 1, 3, "FNFNNN", 1, "neutral"},
                    CounterCase{"ShortRunRestarts", "exit", 3, 1, "FFNFF", 0, "neutral"},
                    CounterCase{"UnsureFramesBreakTheRun", "exit", 2, 1, "FLF", 0, "neutral"},
                    CounterCase{"UnseenFramesHoldTheCommit", "exit", 1, 2, "FNvvN", 1, "neutral"},
                    CounterCase{"NaNVisibilityPasses", "exit", 1, 1, "Fn", 1, "neutral"},
                    CounterCase{"EnterNeedsArming", "enter", 2, 1, "FF", 0, "flexed"},
                    CounterCase{"EnterCountsOnceArmed", "enter", 2, 1, "FFNNFF", 1, "flexed"},
                    CounterCase{"NeutralAtStartArms", "enter", 2, 1, "NNFFNNFF", 2, "flexed"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RepTracking, ATieCountsAsNeutral)
{
    RepCounter counter(squatSpec([](Json &j) { j["smConfidenceThreshold"] = 0.5; }));
    counter.update({0.1, 0.9}, 1.0);
    counter.update({0.5, 0.5}, 1.0);
    EXPECT_EQ(counter.phase, "neutral");
    EXPECT_EQ(counter.count, 1);
}

TEST(RepTracking, IsLostAfterUnseenFramesAndFoundAgain)
{
    RepCounter counter(squatSpec());
    counter.update({0.1, 0.9}, 1.0);
    counter.update({0.1, 0.9}, 0.0);
    counter.update({0.1, 0.9}, 0.0);
    EXPECT_FALSE(counter.trackingLost);
    counter.update({0.1, 0.9}, 0.0);
    EXPECT_TRUE(counter.trackingLost);
    EXPECT_EQ(counter.candidate, std::nullopt);
    counter.update({0.9, 0.1}, 1.0);
    EXPECT_FALSE(counter.trackingLost);
    EXPECT_EQ(counter.count, 1);
}

// ---- The core with a scripted classifier -------------------------------------------------------------

class CoreTest : public testing::Test {
protected:
    MlRepCore &makeCore(const MlRepModelSpec &spec)
    {
        core = std::make_unique<MlRepCore>(MlRepCore::Services{
            .bytes = bytes,
            .createRunner = [this](const QByteArray &) {
                auto made = std::make_unique<ScriptedRunner>(script);
                runner = made.get();
                return made;
            },
            .nowMicros = [this] { return nowMicros; },
        });
        waitFor(core->setSpec(spec));
        return *core;
    }
    void frames(int n, const Pose &pose)
    {
        for (int i = 0; i < n; ++i) {
            core->processPose(&pose);
            nowMicros += 33'333;
        }
    }

    FixedModelBytes bytes;
    std::shared_ptr<std::deque<std::vector<double>>> script = std::make_shared<std::deque<std::vector<double>>>();
    ScriptedRunner *runner = nullptr;
    int64_t nowMicros = 0;
    std::unique_ptr<MlRepCore> core;
};

struct LagCase {
    double fps;
    std::vector<double> scales;
    std::vector<int64_t> lags;
};

class Lags : public testing::TestWithParam<LagCase> {};

TEST_P(Lags, RoundHalvesAwayFromZero)
{
    FixedModelBytes bytes;
    MlRepCore core({bytes, [](const QByteArray &) { return std::unique_ptr<IClassifierRunner>(); }, [] { return int64_t(0); }});
    EXPECT_EQ(core.lagFrames(), (std::vector<int64_t>{3, 15}));
    Json scales = Json::array();
    for (double s : GetParam().scales)
        scales.push_back(s);
    core.setSpec(squatSpec([&](Json &j) {
        j["targetFps"] = GetParam().fps;
        j["velocityScalesSec"] = scales;
    }));
    EXPECT_EQ(core.lagFrames(), GetParam().lags);
}

INSTANTIATE_TEST_SUITE_P(, Lags,
                         testing::Values(LagCase{30, {0.1, 0.5}, {3, 15}}, LagCase{10, {0.25}, {3}},
                                         LagCase{10, {-0.25}, {-3}}, LagCase{30, {}, {}}));

TEST_F(CoreTest, TheWindowFillsBeforeAnythingIsClassified)
{
    makeCore(squatSpec([](Json &j) {
        j["windowFrames"] = 4;
        j["pastFrames"] = 2;
        j["smTrackingLostFrames"] = 1;
    }));
    frames(3, sidePose(90));
    EXPECT_TRUE(runner->windows.empty());
    EXPECT_EQ(core->lastProbs(), (std::vector<double>{1.0, 0.0}));
    EXPECT_FALSE(core->counter()->trackingLost);
    frames(1, sidePose(90));
    ASSERT_EQ(runner->windows.size(), 1u);
    EXPECT_EQ(runner->windows[0].size(), 4u);
}

TEST_F(CoreTest, FramesWithoutABaseRepeatTheLastOneOnceThereIsOne)
{
    makeCore(squatSpec([](Json &j) { j["windowFrames"] = 3; }));
    core->processPose(nullptr);
    Pose kneeless = sidePose(90);
    kneeless.remove(PoseLandmarkType::leftKnee);
    kneeless.remove(PoseLandmarkType::rightKnee);
    core->processPose(&kneeless);
    EXPECT_EQ(core->ticks(), 0);
    EXPECT_EQ(core->windowRows(), 0u);
    EXPECT_FALSE(core->lastBase());

    const Pose bent = sidePose(90);
    core->processPose(&bent);
    core->processPose(nullptr);
    EXPECT_EQ(core->ticks(), 2);
    EXPECT_FALSE(core->lastBaseValid());
    ASSERT_TRUE(core->lastBase());
    EXPECT_NEAR((*core->lastBase())[0], 90, 1e-9);
    // The lag difference of the repeated row is zero: it equals the row before it.
    EXPECT_EQ(core->windowRows(), 2u);
}

TEST_F(CoreTest, TheOtherSideStandsInForAFaintOne)
{
    makeCore(squatSpec([](Json &j) { j["windowFrames"] = 3; }));
    Pose pose = sidePose(100);
    pose.set(PoseLandmark{PoseLandmarkType::leftKnee, 0, 0, -0.2, 0.1});
    core->processPose(&pose);
    EXPECT_EQ(core->visibleSide(), "left");
    ASSERT_TRUE(core->lastBaseValid());
    EXPECT_NEAR((*core->lastBase())[0], 100, 1e-9);
}

struct SideCase {
    double leftZ, rightZ;
    std::optional<std::string> side;
};

class VisibleSide : public testing::TestWithParam<SideCase> {};

TEST_P(VisibleSide, NeedsADepthDifferenceOfAtLeastTheThreshold)
{
    FixedModelBytes bytes;
    MlRepCore core({bytes, [](const QByteArray &) { return std::unique_ptr<IClassifierRunner>(); }, [] { return int64_t(0); }});
    core.setSpec(squatSpec());
    Pose pose = sidePose(90);
    for (auto type : {PoseLandmarkType::leftHip, PoseLandmarkType::leftShoulder, PoseLandmarkType::rightHip,
                      PoseLandmarkType::rightShoulder}) {
        PoseLandmark moved = *pose.find(type);
        const bool left = type == PoseLandmarkType::leftHip || type == PoseLandmarkType::leftShoulder;
        moved.z = left ? GetParam().leftZ : GetParam().rightZ;
        pose.set(moved);
    }
    core.processPose(&pose);
    EXPECT_EQ(core.visibleSide(), GetParam().side);
    EXPECT_EQ(core.lastBase().has_value(), GetParam().side.has_value());
}

INSTANTIATE_TEST_SUITE_P(, VisibleSide,
                         testing::Values(SideCase{0, 0.08, "left"}, SideCase{0.08, 0, "right"},
                                         SideCase{0, 0.0799, std::nullopt}, SideCase{0.3, 0.3, std::nullopt},
                                         SideCase{std::nan(""), 0, std::nullopt}));

TEST_F(CoreTest, AGateOutsideItsBoundsTurnsFlexedIntoNeutral)
{
    makeCore(squatSpec([](Json &j) {
        j["flexedAngleGates"] = Json::parse(R"({"knee": [null, 150], "ankle": [0, 1]})");
        j["smConsecutiveFrames"] = 1;
        j["edgeKind"] = "enter";
    }));
    script->push_back({0.2, 0.8});
    frames(1, sidePose(160));
    EXPECT_EQ(core->lastProbs(), (std::vector<double>{1.0, 0.0}));
    EXPECT_EQ(core->counter()->phase, "neutral");
    EXPECT_TRUE(core->counter()->armed);
    script->push_back({0.2, 0.8});
    frames(1, sidePose(149));
    EXPECT_EQ(core->lastProbs(), (std::vector<double>{0.2, 0.8}));
    EXPECT_EQ(core->counter()->count, 1);
    EXPECT_TRUE(core->repCountedThisFrame());
    EXPECT_TRUE(core->enteredFlexedThisFrame());
}

TEST_F(CoreTest, AZeroOrBrokenDivisorLeavesTheEntryUnscaled)
{
    for (const double bad : {0.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        makeCore(squatSpec([bad](Json &j) {
            j["mean"] = Json::parse("[10, 0]");
            j["std"] = Json::array({bad, 1});
        }));
        frames(1, sidePose(90));
        ASSERT_EQ(runner->windows.size(), 1u);
        EXPECT_NEAR(runner->windows[0][0][0], 80, 1e-9) << bad;
        EXPECT_TRUE(std::isfinite(runner->windows[0][0][1]));
    }
}

TEST_F(CoreTest, WithoutAModelTrackingIsLostAndNothingCounts)
{
    bytes.bytes.reset();
    makeCore(squatSpec());
    EXPECT_EQ(core->loadError(), "Squat model bytes unavailable");
    EXPECT_FALSE(core->hasInterpreter());
    frames(3, sidePose(90));
    EXPECT_TRUE(core->counter()->trackingLost);
    EXPECT_EQ(core->counter()->count, 0);
}

TEST_F(CoreTest, ASpecThatDoesNotFitFailsTheFrame)
{
    makeCore(squatSpec([](Json &j) { j["std"] = Json::parse("[1]"); }));
    const Pose pose = sidePose(90);
    EXPECT_THROW(core->processPose(&pose), std::runtime_error);
    makeCore(squatSpec([](Json &j) { j["pastFrames"] = 1; }));
    EXPECT_THROW(core->processPose(&pose), std::runtime_error);
}

TEST_F(CoreTest, ASecondSpecKeepsTheFirstModelLoaded)
{
    makeCore(squatSpec());
    waitFor(core->setSpec(squatSpec([](Json &j) { j["exerciseKey"] = "lunge"; })));
    waitFor(core->setSpec(squatSpec()));
    EXPECT_EQ(bytes.asked, (std::vector<std::string>{"squat-1", "lunge-1"}));
    EXPECT_TRUE(core->hasInterpreter());
}

// ---- The real models through Arm NN ------------------------------------------------------------------

QByteArray sourceFile(const std::string &path)
{
    QFile file(QString::fromStdString(std::string(MOVARA_SOURCE_DIR) + "/" + path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

MlRepModelSpec shippedSpec(const std::string &key)
{
    const Json catalogue = Json::parse(sourceFile("backend/catalogue/ml-rep-models.json").toStdString());
    for (const Json &model : catalogue["models"])
        if (model["exerciseKey"] == key)
            return MlRepModelSpec::fromJson(model);
    throw std::runtime_error("no spec " + key);
}

TEST(ArmnnRunner, TheSquatModelReadsTheKneeAngleOfTheLabelledRow)
{
    const std::unique_ptr<IClassifierRunner> runner = createArmnnClassifierRunner(sourceFile("backend/catalogue/ml-rep-models/squat-1.tflite"));
    EXPECT_EQ(runner->inputShape(), (std::pair<size_t, size_t>(30, 9)));
    std::vector<float> window(30 * 9, 0.7f);
    window[20 * 9 + 0] = 0.5f;
    const std::array<double, 2> answer = runner->run(window, 30, 9);
    // softmax([3 z, -3 z]) with z = 0.5: the other entries of the window weigh nothing.
    EXPECT_NEAR(answer[0], 1.0 / (1.0 + std::exp(-3.0)), 1e-6);
    EXPECT_NEAR(answer[1], 1.0 / (1.0 + std::exp(3.0)), 1e-6);
    const std::vector<float> shorter(29 * 9, 0.0f);
    EXPECT_THROW(runner->run(shorter, 29, 9), std::runtime_error);
    EXPECT_THROW(runner->run(std::span<const float>(window).first(29 * 9), 30, 9), std::runtime_error);
}

TEST(ArmnnRunner, BytesThatAreNoModelAreNotLoaded)
{
    FixedModelBytes bytes;
    bytes.bytes = QByteArray("TFL3 but not a model at all, just text");
    MlRepCore core({bytes, createArmnnClassifierRunner, [] { return int64_t(0); }});
    waitFor(core.setSpec(shippedSpec("squat")));
    ASSERT_TRUE(core.loadError());
    EXPECT_EQ(core.loadError()->rfind("Squat model not loaded: ", 0), 0u) << *core.loadError();
    EXPECT_FALSE(core.hasInterpreter());
}

/// A take of keypoint frames at 30 fps: knee angles, with frames whose knees the detector missed.
struct Take {
    const char *name;
    std::vector<double> knee;
    /// Frames (by index) that lose both knees.
    std::pair<size_t, size_t> kneesMissing;
    int64_t count;
    bool loaded = true;
    const char *model = "backend/catalogue/ml-rep-models/squat-1.tflite";
};

std::vector<double> kneeTake(std::initializer_list<std::pair<double, int>> steps)
{
    // Each step moves the knee linearly to an angle over that many frames.
    std::vector<double> angles{175};
    for (const auto &[to, frames] : steps) {
        const double from = angles.back();
        for (int i = 1; i <= frames; ++i)
            angles.push_back(from + (to - from) * i / frames);
    }
    return angles;
}

std::vector<double> noisyStanding()
{
    std::vector<double> angles;
    for (int i = 0; i < 120; ++i)
        angles.push_back(172 + 4 * std::sin(i * 1.7));
    return angles;
}

class SquatTakes : public testing::TestWithParam<Take> {};

TEST_P(SquatTakes, CountThroughTheShippedModel)
{
    const Take &take = GetParam();
    FixedModelBytes bytes;
    bytes.bytes = sourceFile(take.model);
    int64_t micros = 0;
    MlRepCore core({bytes, createArmnnClassifierRunner, [&micros] { return micros; }});
    waitFor(core.setSpec(shippedSpec("squat")));
    EXPECT_EQ(core.hasInterpreter(), take.loaded) << core.loadError().value_or("");
    for (size_t i = 0; i < take.knee.size(); ++i) {
        Pose pose = sidePose(take.knee[i]);
        if (i >= take.kneesMissing.first && i < take.kneesMissing.second) {
            pose.remove(PoseLandmarkType::leftKnee);
            pose.remove(PoseLandmarkType::rightKnee);
        }
        core.processPose(&pose);
        micros += 33'333;
    }
    EXPECT_EQ(core.counter()->count, take.count);
    EXPECT_NEAR(core.fps(), 30.0, 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    , SquatTakes,
    testing::Values(Take{"OneRepetition", kneeTake({{175, 30}, {90, 30}, {175, 30}, {175, 30}}), {}, 1},
                    Take{"TwoRepetitions", kneeTake({{175, 30}, {90, 30}, {175, 30}, {90, 30}, {175, 30}, {175, 30}}), {}, 2},
                    Take{"HalfARepetition", kneeTake({{175, 30}, {90, 30}, {90, 60}}), {}, 0},
                    Take{"NotDeepEnough", kneeTake({{175, 30}, {140, 30}, {175, 30}, {175, 30}}), {}, 0},
                    Take{"Noise", noisyStanding(), {}, 0},
                    Take{"KneesLostAtTheBottom", kneeTake({{175, 30}, {90, 30}, {175, 30}, {175, 30}}), {20, 75}, 0},
                    Take{"AnotherModelVersion", kneeTake({{175, 30}, {90, 30}, {175, 30}, {175, 30}}), {}, 0, false,
                         "backend/catalogue/ml-rep-models/push_up-1.tflite"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
