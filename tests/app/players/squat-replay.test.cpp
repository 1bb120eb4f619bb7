// The recorded squats played through the replay camera into a running workout: camera player, pose
// detector, learned counter with the shipped model, and the workout player, all real.
#include "blocs/ml-rep-catalog.h"
#include "components/shared/pose-estimation/pose-estimation-overlay.view-model.h"
#include "players/armnn-classifier-runner.h"
#include "players/ml-rep.interpreter.h"
#include "players/pose-estimation.interpreter.h"
#include "players/replay-camera.service.h"
#include "players/video-capture.player.h"

#include "player-fixture.h"
#include "support/english-record-texts.h"
#include "support/ml-rep-fixtures.h"

#include <QFile>
#include <QTemporaryDir>

using namespace movara;
using namespace movara::test_support;

namespace {

QString sourcePath(const char *path)
{
    return QString::fromStdString(std::string(MOVARA_SOURCE_DIR) + "/" + path);
}

class SquatReplay : public PlayerTest {
protected:
    SquatReplay()
    {
        prefer("PLAY_GET_READY", false);
        prefer("RECORD_FORM", true);
        prefer("RECORD_VIDEO_OF_SET", false);
        QFile model(sourcePath("backend/catalogue/ml-rep-models/squat-1.tflite"));
        model.open(QIODevice::ReadOnly);
        bytes.bytes = model.readAll();
        QFile shipped(sourcePath("backend/catalogue/ml-rep-models.json"));
        shipped.open(QIODevice::ReadOnly);
        const Json catalogue = Json::parse(shipped.readAll().toStdString());
        std::vector<MlRepModelSpec> specs;
        for (const Json &model : catalogue["models"])
            specs.push_back(MlRepModelSpec::fromJson(model));
        std::vector<std::pair<std::string, std::string>> routes;
        for (const auto &[key, value] : catalogue["routes"].items())
            routes.emplace_back(key, value.get<std::string>());
        catalog.applyServerCatalog(specs, routes);
        replay->recording = std::make_shared<const PoseRecording>(
            PoseRecording::load(sourcePath("tools/ml-rep-models/recordings/squats-10.json")));
        counters.forwardTo = &cameraCounters;
    }

    /// Plays every frame of the recording at its rate of virtual time.
    void playRecording()
    {
        ReplayCameraController *controller = camera.controller();
        ASSERT_TRUE(controller);
        const size_t frames = replay->recording->frames.size();
        const double fps = replay->recording->fps;
        for (size_t i = 0; i < frames; ++i) {
            ASSERT_TRUE(controller->showNextFrame()) << i;
            drainEvents();
            clock->advance(static_cast<int64_t>((i + 1) * 1000 / fps) - static_cast<int64_t>(i * 1000 / fps));
        }
    }

    FakePreferences catalogPreferences;
    MlRepCatalog catalog{MlRepCatalog::Services{catalogPreferences, [](const Json &) { return QtFuture::makeReadyFuture(Json()); },
                                                shots.singleShot()}};
    FixedModelBytes bytes;
    MlRepInterpreter interpreter{MlRepInterpreter::Services{
        .settings = settings,
        .catalog = catalog,
        .timer = timer,
        .audio = audio,
        .core = MlRepCore::Services{.bytes = bytes,
                                    .createRunner = createArmnnClassifierRunner,
                                    .nowMicros = [this] { return clock->nowMs * 1000; }},
        .workoutPlayer = [this] { return player.get(); },
        .playTickSound5 = [] {},
        .playTickSound6 = [] {},
        .logEvent = [](const std::string &, const Json &) {},
        .nowMs = [this] { return clock->nowMs; },
    }};
    PoseEstimationInterpreter rules{PoseEstimationInterpreter::Services{settings, [this] { return player.get(); }}};
    CameraRepCounters cameraCounters{rules, interpreter};
    std::shared_ptr<ReplayPosition> replay = std::make_shared<ReplayPosition>();
    ReplayCameraService camera{replay, false};
    QTemporaryDir documents;
    VideoCapturePlayer capture{VideoCapturePlayer::Context{
        .settings = settings,
        .cameraService = camera,
        .mlRepInterpreter = interpreter,
        .poseEstimationInterpreter = rules,
        .editionPoseEstimation = true,
        .createPoseDetector = [this](bool) { return std::make_unique<ReplayPoseDetector>(replay); },
        .documentsDirectory = [this] { return documents.path().toStdString(); },
        .runInBackground = [](std::function<QByteArray()> work) { return QtFuture::makeReadyFuture(work()); },
        .singleShot = shots.singleShot(),
    }};
};

TEST_F(SquatReplay, TenRecordedSquatsLandInTheRunningSet)
{
    BaseExerciseWorkout squat = withRest("Barbell Back Squat", 3, 90);
    squat.id = "catalogue-full-body-foundations-ff-1";
    makePlayer(workoutOf({std::move(squat)}));
    player->playPause();
    ASSERT_TRUE(waitFor(capture.initCamera()));
    drainEvents();
    ASSERT_TRUE(interpreter.isActiveForCurrentPreset());
    ASSERT_TRUE(camera.controller() && camera.controller()->isStreamingImages());
    playRecording();
    EXPECT_EQ(interpreter.core().loadError(), std::nullopt);
    // Seven still seconds after the last squat ended the set, with its count.
    EXPECT_EQ(state(0).exerciseState(), ExerciseState::Rest);
    EXPECT_EQ(exercise(0).sets[0].repsVisuallyDetected, 10);
    EXPECT_EQ(exercise(0).sets[0].reps, 10.0);
    EXPECT_EQ(audio.counted, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(capture.snapshots().size(), 10u);
}

TEST_F(SquatReplay, TheCameraOverlayTakesTheKindOfTheExerciseInPlay)
{
    test::EnglishRecordTexts texts;
    // A squat the shipped model counts, a curl the elbow rules follow and an incline press nothing counts.
    BaseExerciseWorkout squat = withRest("Barbell Back Squat", 1, 0);
    squat.id = "catalogue-full-body-foundations-ff-1";
    BaseExerciseWorkout curl = withRest("Dumbbell Curl", 1, 0);
    curl.repTrackingConfig = RepTrackingConfig::fromJson(Json::parse(R"({"trackingJoint": "elbow"})"));
    BaseExerciseWorkout press = withRest("Incline Press", 1, 0);
    press.equipment = std::vector<std::string>{"Dumbbells", "Incline Bench"};
    makePlayer(workoutOf({std::move(squat), std::move(curl), std::move(press)}));
    ASSERT_TRUE(waitFor(capture.initCamera()));
    drainEvents();
    auto poses = std::make_shared<const std::vector<Pose>>(replay->recording->frames.front());
    PoseEstimationOverlayModel overlay(PoseEstimationOverlayModel::Services{
        .read = [this, poses] {
            return readPoseOverlayInputs({.rules = &rules, .learned = &interpreter, .camera = &capture}, poses);
        }});

    struct Case {
        const char *exercise;
        bool learned;
        QString jointNames;
        QString banner;
    };
    const Case cases[] = {
        {"Barbell Back Squat", true, "", ""},
        {"Dumbbell Curl", false, "elbows", "Rep counting not available for this exercise"},
        {"Incline Press", false, "", "Rep counting not available for this exercise"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.exercise);
        ASSERT_EQ(player->currentBasePlayer()->baseExercise().name, c.exercise);
        overlay.refresh();
        const PoseOverlayInputs read =
            readPoseOverlayInputs({.rules = &rules, .learned = &interpreter, .camera = &capture}, poses);
        EXPECT_EQ(read.useMl, c.learned);
        EXPECT_EQ(poseOverlayJointNames(read.jointConfigs), c.jointNames);
        EXPECT_EQ(overlay.bannerText(), c.banner);
        player->nextExercise(true);
    }
}

TEST(PoseRecordings, ABrokenRecordingIsRefused)
{
    for (const char *text : {R"({"cameras": [], "width": 640, "height": 480, "fps": 30, "frames": [[]]})",
                             R"({"cameras": [{"name": "c"}], "width": 99999, "height": 480, "fps": 30, "frames": [[]]})",
                             R"({"cameras": [{"name": "c"}], "width": 640, "height": 480, "fps": 30, "frames": [[{"tail": [1, 2, 3, 4]}]]})",
                             R"({"cameras": [{"name": "c"}], "width": 640, "height": 480, "fps": 30, "frames": [[{"nose": [1, 2]}]]})"})
        EXPECT_THROW(PoseRecording::fromJson(Json::parse(text)), JsonTypeError) << text;
}

} // namespace
