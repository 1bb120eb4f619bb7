// The developer classifier page's engine: its own camera, pose detector and classifier core, here over the
// replay camera, scripted detectors and the shipped squat model.
#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-camera.controller.h"
#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-panel.h"
#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-readouts.h"
#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier.h"

#include "players/armnn-classifier-runner.h"
#include "players/replay-camera.service.h"

#include "support/event-loop.h"
#include "support/ml-rep-fixtures.h"
#include "support/shipped-squat.h"
#include "support/virtual-single-shots.h"

#include <gtest/gtest.h>

#include <QPromise>

using namespace movara;
using namespace movara::test_support;

namespace {

/// A detector that answers what the test hands it, when the test says so.
class HeldDetector : public IPoseDetector {
public:
    QFuture<std::vector<DetectedPose>> processImage(const PoseInputImage &image) override
    {
        images.push_back(image);
        pending = std::make_shared<QPromise<std::vector<DetectedPose>>>();
        pending->start();
        return pending->future();
    }
    void close() override { ++closes; }
    void answer(std::vector<DetectedPose> poses)
    {
        pending->addResult(std::move(poses));
        pending->finish();
        drainEvents();
    }

    std::vector<PoseInputImage> images;
    std::shared_ptr<QPromise<std::vector<DetectedPose>>> pending;
    int closes = 0;
};

CameraFrame blankFrame()
{
    return CameraFrame{640, 480, {CameraFramePlane{QByteArray(640 * 4, '\0'), 640 * 4}}};
}

class MlRepClassifierTest : public testing::Test {
protected:
    MlRepClassifier &classifier()
    {
        if (!m_classifier) {
            m_classifier = std::make_unique<MlRepClassifier>(MlRepClassifier::Services{
                .core = MlRepCore::Services{.bytes = bytes,
                                            .createRunner = [this](const QByteArray &) -> std::unique_ptr<IClassifierRunner> {
                                                return std::make_unique<ScriptedRunner>(script);
                                            },
                                            .nowMicros = [this] { return nowMicros; }},
                .makeDetector = [this](bool accurate) -> std::unique_ptr<IPoseDetector> {
                    detectorsMade.push_back(accurate);
                    auto made = std::make_unique<HeldDetector>();
                    detector = made.get();
                    return made;
                },
                .catalogEntries = [this] { return catalogue; },
                .speak = [this](const std::string &word) { spoken.push_back(word); },
                .singleShot = shots.singleShot(),
            });
            changes = 0;
            QObject::connect(m_classifier.get(), &MlRepClassifier::changed, [this] { ++changes; });
        }
        return *m_classifier;
    }

    /// Standing, squatting, standing: one repetition, counted as the squat ends.
    void oneRepetition()
    {
        for (const std::vector<double> &probs : std::vector<std::vector<double>>{{0.9, 0.1}, {0.1, 0.9}, {0.9, 0.1}})
            script->push_back(probs);
        for (double knee : {170.0, 90.0, 170.0})
            frameAt(knee);
    }

    /// One frame through the held detector, answered with a squat at the knee angle, `gapMicros` before the next.
    void frameAt(double kneeDegrees, int64_t gapMicros = 33'000)
    {
        classifier().processFrame(blankFrame(), 0);
        detector->answer({sidePose(kneeDegrees)});
        nowMicros += gapMicros;
    }

    FixedModelBytes bytes;
    std::shared_ptr<std::deque<std::vector<double>>> script = std::make_shared<std::deque<std::vector<double>>>();
    int64_t nowMicros = 0;
    std::vector<bool> detectorsMade;
    HeldDetector *detector = nullptr;
    std::vector<MlRepModelSpec> catalogue{squatSpec()};
    std::vector<std::string> spoken;
    VirtualSingleShots shots;
    int changes = 0;

private:
    std::unique_ptr<MlRepClassifier> m_classifier;
};

TEST_F(MlRepClassifierTest, AnEmptyCatalogueLeavesItWithoutAModelUntilOneIsPicked)
{
    catalogue.clear();
    ASSERT_TRUE(waitFor(classifier().init()));
    EXPECT_EQ(classifier().spec(), nullptr);
    EXPECT_EQ(classifier().label(), "—");
    EXPECT_EQ(classifier().state(), "neutral");
    EXPECT_EQ(classifier().repCount(), 0);
    EXPECT_EQ(changes, 1) << "the start is told";
    catalogue = {squatSpec()};
    EXPECT_EQ(classifier().spec(), nullptr) << "a catalogue filled later picks nothing by itself";
    ASSERT_TRUE(waitFor(classifier().setSpec(catalogue.front())));
    EXPECT_EQ(classifier().label(), "Squat");
}

TEST_F(MlRepClassifierTest, CountsAndSpeaksFlexedOncePerEntryAndKeepsTheCountForTheSameModel)
{
    ASSERT_TRUE(waitFor(classifier().init()));
    EXPECT_EQ(detectorsMade, std::vector<bool>{false}) << "the fast pose model first";
    // neutral, flexed three frames, neutral: one repetition counted on leaving the flexed phase.
    for (const std::vector<double> &probs :
         std::vector<std::vector<double>>{{0.9, 0.1}, {0.1, 0.9}, {0.1, 0.9}, {0.1, 0.9}, {0.9, 0.1}})
        script->push_back(probs);
    for (double knee : {170.0, 90.0, 90.0, 90.0, 170.0})
        frameAt(knee);
    EXPECT_EQ(classifier().repCount(), 1);
    EXPECT_EQ(spoken, std::vector<std::string>{"flexed"}) << "once per entry, not per flexed frame";
    EXPECT_EQ(classifier().lastImageSize(), QSize(640, 480));
    EXPECT_EQ(classifier().lastRotation(), 0);

    ASSERT_TRUE(waitFor(classifier().setSpec(squatSpec())));
    EXPECT_EQ(classifier().repCount(), 1) << "the model in use keeps its count";
    ASSERT_TRUE(waitFor(classifier().setSpec(squatSpec([](Json &json) { json["version"] = "2"; }))));
    EXPECT_EQ(classifier().repCount(), 0) << "another model starts again";
}

TEST_F(MlRepClassifierTest, OnlyAnotherPoseModelRebuildsTheDetectorAndResetsTheCount)
{
    ASSERT_TRUE(waitFor(classifier().init()));
    oneRepetition();
    ASSERT_EQ(classifier().repCount(), 1);
    HeldDetector *fast = detector;
    const int before = changes;
    classifier().setPoseModel(false);
    EXPECT_EQ(changes, before) << "the pose model in use changes nothing";
    EXPECT_EQ(classifier().repCount(), 1);
    classifier().setPoseModel(true);
    EXPECT_EQ(detectorsMade, (std::vector<bool>{false, true}));
    EXPECT_EQ(fast->closes, 1) << "the old detector is closed";
    EXPECT_EQ(classifier().repCount(), 0);
    EXPECT_TRUE(classifier().accuratePoseModel());
}

TEST_F(MlRepClassifierTest, SkipsFramesWithoutARotationOrWhileOneIsInWork)
{
    ASSERT_TRUE(waitFor(classifier().init()));
    classifier().processFrame(blankFrame(), std::nullopt);
    EXPECT_TRUE(detector->images.empty()) << "no rotation yet: skipped";
    classifier().processFrame(CameraFrame{640, 480, {}}, 90);
    EXPECT_TRUE(detector->images.empty()) << "a frame without planes gives nothing";
    EXPECT_FALSE(classifier().isBusy());

    classifier().processFrame(blankFrame(), 90);
    classifier().processFrame(blankFrame(), 90);
    ASSERT_EQ(detector->images.size(), 1u) << "the second frame came while the first was in work";
    EXPECT_EQ(detector->images[0].rotationDegrees, 90);
    EXPECT_EQ(detector->images[0].bytesPerRow, 640 * 4);
    detector->answer({});
    classifier().processFrame(blankFrame(), 90);
    EXPECT_EQ(detector->images.size(), 2u);
}

TEST_F(MlRepClassifierTest, ADetectorThatHangsPastTwoSecondsCountsAsAFrameWithoutAPose)
{
    ASSERT_TRUE(waitFor(classifier().init()));
    frameAt(90);
    ASSERT_FALSE(classifier().lastPoses().empty());
    ASSERT_TRUE(classifier().core().lastBaseValid());
    classifier().processFrame(blankFrame(), 0);
    shots.advance(std::chrono::milliseconds(1999));
    EXPECT_TRUE(classifier().isBusy());
    shots.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(classifier().isBusy());
    EXPECT_TRUE(classifier().lastPoses().empty()) << "the skeleton goes";
    EXPECT_FALSE(classifier().core().lastBaseValid()) << "the core was handed a frame without anybody";
    detector->answer({sidePose(90)});
    EXPECT_TRUE(classifier().lastPoses().empty()) << "the late answer is dropped";
}

TEST_F(MlRepClassifierTest, ResetBringsTheCountBackAndADisposedClassifierTakesNoFrame)
{
    ASSERT_TRUE(waitFor(classifier().init()));
    EXPECT_FALSE(classifier().hasCountingState()) << "before the first frame a reset has nothing to clear";
    oneRepetition();
    ASSERT_EQ(classifier().repCount(), 1);
    EXPECT_TRUE(classifier().hasCountingState());
    classifier().resetCounting();
    EXPECT_EQ(classifier().repCount(), 0);
    EXPECT_FALSE(classifier().hasCountingState());
    script->push_back({0.9, 0.1});
    frameAt(170);
    EXPECT_TRUE(classifier().hasCountingState()) << "a frame in the window, no count yet";
    HeldDetector *held = detector;
    classifier().dispose();
    EXPECT_EQ(held->closes, 1);
    classifier().processFrame(blankFrame(), 0);
    EXPECT_EQ(held->images.size(), 4u) << "no frame after the classifier is gone";
}

TEST_F(MlRepClassifierTest, ThePanelSaysWhyNothingCountsOrShowsTheCounterAndItsReadouts)
{
    catalogue.clear();
    ASSERT_TRUE(waitFor(classifier().init()));
    EXPECT_EQ(classifierPanel(classifier()).message, "No spec loaded");

    bytes.bytes.reset();
    ASSERT_TRUE(waitFor(classifier().setSpec(squatSpec())));
    ClassifierPanel panel = classifierPanel(classifier());
    EXPECT_EQ(panel.message, "Model load failed: Squat model bytes unavailable");
    EXPECT_EQ(panel.messageColor, ClassifierPanelColors::red());

    bytes.bytes = QByteArray("model");
    ASSERT_TRUE(waitFor(classifier().setSpec(squatSpec([](Json &json) {
        json["version"] = "2";
        json["windowFrames"] = 3;
    }))));
    panel = classifierPanel(classifier());
    EXPECT_FALSE(panel.message);
    EXPECT_EQ(panel.phaseChip, "NEUTRAL");
    EXPECT_EQ(panel.rateRow[0], (ClassifierReadout{"fps", "0.0"})) << "not measured yet: no warning";
    EXPECT_FALSE(panel.slowRateNote);
    EXPECT_EQ(panel.rateRow[1].value, "0/3");
    EXPECT_TRUE(panel.warmingUpNote);
    EXPECT_EQ(panel.sourceRow, (std::vector<ClassifierReadout>{{"src", "network", ClassifierPanelColors::cyan()}, {"ver", "2"}}));

    struct RateCase {
        double fps;
        bool slow;
    };
    for (const RateCase &rate : {RateCase{27, false}, RateCase{24.9, true}}) {
        classifier().resetCounting();
        for (int i = 0; i < 4; ++i)
            frameAt(90, static_cast<int64_t>(1e6 / rate.fps));
        panel = classifierPanel(classifier());
        EXPECT_EQ(panel.slowRateNote, rate.slow) << rate.fps;
        EXPECT_EQ(panel.rateRow[0].color, rate.slow ? ClassifierPanelColors::orange() : ClassifierPanelColors::text())
            << rate.fps;
    }
    EXPECT_EQ(panel.rateRow[1].value, "4") << "a full window shows the number alone";
    EXPECT_FALSE(panel.warmingUpNote);
    ASSERT_EQ(panel.featureRow.size(), 2u);
    EXPECT_EQ(panel.featureRow[1], (ClassifierReadout{"knee", "90"}));
    ASSERT_EQ(panel.bars.size(), 2u);
    EXPECT_EQ(panel.bars[0].label, "neutral");
    EXPECT_EQ(panel.bars[1].valueText, "0.00");
}

TEST(MlRepClassifierReplay, CountsTheTenRecordedSquatsOnItsOwnCamera)
{
    const ShippedSquat squat = ShippedSquat::load(MOVARA_SOURCE_DIR);
    auto replay = std::make_shared<ReplayPosition>();
    replay->recording = squat.recording;
    const std::vector<MlRepModelSpec> specs = squat.specs;
    FixedModelBytes bytes;
    bytes.bytes = squat.modelBytes;
    int64_t nowMicros = 0;
    VirtualSingleShots shots;
    std::vector<std::string> spoken;
    MlRepClassifier classifier(MlRepClassifier::Services{
        .core = MlRepCore::Services{.bytes = bytes, .createRunner = createArmnnClassifierRunner,
                                    .nowMicros = [&nowMicros] { return nowMicros; }},
        .makeDetector = [replay](bool) { return std::make_unique<ReplayPoseDetector>(replay); },
        .catalogEntries = [specs] { return specs; },
        .speak = [&spoken](const std::string &word) { spoken.push_back(word); },
        .singleShot = shots.singleShot(),
    });
    ReplayCameraService cameras(replay, false);
    MlRepClassifierCameraController camera(cameras);
    ASSERT_TRUE(waitFor(classifier.init()));
    ASSERT_EQ(classifier.label(), specs.front().label);
    ASSERT_TRUE(waitFor(camera.initialize([&](const CameraFrame &frame) { classifier.processFrame(frame, camera.rotation()); })));
    ASSERT_TRUE(camera.controller());
    EXPECT_EQ(camera.direction(), CameraLensDirection::back);

    const size_t frames = replay->recording->frames.size();
    for (size_t i = 0; i < frames; ++i) {
        ASSERT_TRUE(cameras.controller()->showNextFrame()) << i;
        drainEvents();
        nowMicros += static_cast<int64_t>(1e6 / replay->recording->fps);
    }
    EXPECT_EQ(classifier.core().loadError(), std::nullopt);
    EXPECT_EQ(classifier.repCount(), 10);
    EXPECT_EQ(spoken.size(), 10u);
    classifier.resetCounting();
    EXPECT_EQ(classifier.repCount(), 0);
    waitFor(camera.dispose());
}

TEST(MlRepClassifierCamera, OpensTheBackCameraFirstAndFlipsAtAnyTime)
{
    auto replay = std::make_shared<ReplayPosition>();
    replay->recording = std::make_shared<const PoseRecording>(PoseRecording::fromJson(Json::parse(R"({
        "cameras": [{"name": "Front", "lensDirection": "front", "sensorOrientation": 270},
                    {"name": "Back", "lensDirection": "back", "sensorOrientation": 90}],
        "width": 640, "height": 480, "fps": 30, "frames": [[]]})")));
    ReplayCameraService cameras(replay, false);
    MlRepClassifierCameraController camera(cameras);
    EXPECT_EQ(camera.rotation(), std::nullopt) << "no camera chosen yet";
    int frames = 0;
    ASSERT_TRUE(waitFor(camera.initialize([&](const CameraFrame &) { ++frames; })));
    ASSERT_TRUE(camera.controller());
    EXPECT_EQ(camera.controller()->description().name, "Back");
    EXPECT_EQ(camera.rotation(), 90);
    ASSERT_TRUE(cameras.controller()->showNextFrame());
    EXPECT_EQ(frames, 1) << "the frames stream to the page";

    ASSERT_TRUE(waitFor(camera.switchCamera()));
    EXPECT_EQ(camera.direction(), CameraLensDirection::front);
    EXPECT_EQ(camera.controller()->description().name, "Front");
    EXPECT_EQ(camera.rotation(), 270);
    ASSERT_TRUE(waitFor(camera.dispose()));
    EXPECT_EQ(camera.controller(), nullptr);
}

TEST(MlRepClassifierCamera, WithoutACameraItStaysWithoutAController)
{
    NoCameraService none;
    MlRepClassifierCameraController failing(none);
    const QFuture<void> bound = failing.initialize({});
    ASSERT_TRUE(waitFor(bound));
    EXPECT_TRUE(bound.isCanceled()) << "a camera service that fails passes the failure on";
    EXPECT_EQ(failing.controller(), nullptr);

    auto replay = std::make_shared<ReplayPosition>();
    replay->recording = std::make_shared<const PoseRecording>();
    ReplayCameraService empty(replay, false);
    MlRepClassifierCameraController listedNone(empty);
    EXPECT_TRUE(waitFor(listedNone.initialize({}))) << "no camera listed ends normally";
    EXPECT_EQ(listedNone.controller(), nullptr);
}

TEST(MlRepClassifierReadouts, ShortLabelsTicksAndTheSlowRateWarning)
{
    const auto recipe = [](const char *json) { return FeatureRecipe::fromJson(Json::parse(json)); };
    struct LabelCase {
        const char *recipe;
        std::string label;
    };
    for (const LabelCase &c : std::vector<LabelCase>{
             {R"({"id": "angle_at", "args": {"a": "hip", "b": "knee", "c": "ankle"}})", "knee"},
             {R"({"id": "distance_ratio", "args": {"num_to": "wrist", "den_to": "shoulder"}})", "wrist/shoulder"},
             {R"({"id": "signed_projection", "args": {"num_to": "wrist"}})", "signed_projection"},
             {R"({"id": "torso_lean", "args": {}})", "torso_lean"}})
        EXPECT_EQ(shortRecipeLabel(recipe(c.recipe)), c.label) << c.recipe;
    EXPECT_EQ(featureValueText(recipe(R"({"id": "angle_at", "args": {}})"), 91.6), "92");
    EXPECT_EQ(featureValueText(recipe(R"({"id": "distance_ratio", "args": {}})"), 0.456), "0.46");

    EXPECT_EQ(ticksText(12, 30), "12/30");
    EXPECT_EQ(ticksText(30, 30), "30");
    EXPECT_EQ(ticksText(31, 30), "31");

    EXPECT_FALSE(isSlowFrameRate(27));
    EXPECT_TRUE(isSlowFrameRate(24.9));
    EXPECT_FALSE(isSlowFrameRate(0)) << "not measured yet";
}

TEST(MlRepClassifierReadouts, TheMenuMarksNetworkModelsAndChecksTheModelInUseByItsCacheKey)
{
    const MlRepModelSpec downloaded = squatSpec();
    const MlRepModelSpec bundled = squatSpec([](Json &json) {
        json["modelSource"] = "bundle";
        json["label"] = "Squat (app)";
    });
    const std::vector<MlRepModelSpec> entries{downloaded, bundled};
    std::vector<ExerciseMenuEntry> menu = exerciseMenu(entries, &bundled);
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].text, "Squat ⟂");
    EXPECT_EQ(menu[1].text, "Squat (app)");
    EXPECT_FALSE(menu[0].checked);
    EXPECT_TRUE(menu[1].checked);
    const MlRepModelSpec newer = squatSpec([](Json &json) { json["version"] = "2"; });
    menu = exerciseMenu(entries, &newer);
    EXPECT_FALSE(menu[0].checked || menu[1].checked) << "another version has another cache key";
    EXPECT_FALSE(exerciseMenu(entries, nullptr)[0].checked);
}

} // namespace
