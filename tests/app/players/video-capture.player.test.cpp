#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "players/video-capture.player.h"
#include "utils/app-settings.h"
#include "utils/camera-image-utils.h"

#include "logging/logging.h"
#include "support/log-capture.h"
#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "support/virtual-single-shots.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPromise>
#include <QTemporaryDir>

using namespace movara;
using namespace movara::test_support;
using namespace std::chrono_literals;

namespace {

class FakeController : public ICameraController {
public:
    FakeController(CameraDescription camera, int failures, int &disposals)
        : m_camera(std::move(camera)), m_failures(failures), m_disposals(disposals)
    {
    }
    const CameraDescription &description() const override { return m_camera; }
    QFuture<void> initialize() override
    {
        if (m_failures > 0)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(CameraException("busy", "in use")));
        initialized = true;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> dispose() override
    {
        ++m_disposals;
        initialized = false;
        return QtFuture::makeReadyFuture();
    }
    void lockCaptureOrientation() override { locked = true; }
    QFuture<void> startImageStream(FrameHandler onFrame) override
    {
        streaming = true;
        stream = std::move(onFrame);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> stopImageStream() override
    {
        streaming = false;
        stream = {};
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> startVideoRecording(FrameHandler onAvailable) override
    {
        if (failRecording)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(CameraException("rec", "no space")));
        recording = true;
        recordingFrames = std::move(onAvailable);
        return QtFuture::makeReadyFuture();
    }
    QFuture<std::string> stopVideoRecording() override
    {
        recording = false;
        return QtFuture::makeReadyFuture(std::string("/videos/set.mp4"));
    }
    bool isInitialized() const override { return initialized; }
    bool isRecordingVideo() const override { return recording; }
    bool isStreamingImages() const override { return streaming; }
    QSize previewSize() const override { return {640, 480}; }

    bool initialized = false;
    bool recording = false;
    bool streaming = false;
    bool locked = false;
    bool failRecording = false;
    FrameHandler stream;
    FrameHandler recordingFrames;

private:
    CameraDescription m_camera;
    int m_failures;
    /// Counted by the service: the player releases a disposed controller for good.
    int &m_disposals;
};

class FakeCameras : public ICameraService {
public:
    QFuture<std::vector<CameraDescription>> availableCameras() override
    {
        return QtFuture::makeReadyFuture(listed);
    }
    std::unique_ptr<ICameraController> createController(const CameraDescription &camera, ResolutionPreset resolution,
                                                        ImageFormatGroup format) override
    {
        auto controller = std::make_unique<FakeController>(camera, failuresLeft, disposals);
        if (failuresLeft > 0)
            --failuresLeft;
        created.push_back(controller.get());
        resolutions.push_back(resolution);
        formats.push_back(format);
        return controller;
    }
    std::vector<CameraDescription> listed = {{"back 1", CameraLensDirection::back, 90},
                                             {"front 1", CameraLensDirection::front, 270},
                                             {"back 2", CameraLensDirection::back, 90}};
    int failuresLeft = 0;
    int disposals = 0;
    std::vector<FakeController *> created;
    std::vector<ResolutionPreset> resolutions;
    std::vector<ImageFormatGroup> formats;
};

class FakeMl : public IMlRepInterpreter {
public:
    bool isActiveForCurrentPreset() const override { return active; }
    bool processPose(const DetectedPose &) override
    {
        ++poses;
        return false;
    }
    bool checkInactivity() override
    {
        ++inactive;
        return false;
    }
    int64_t repCount() const override { return count; }
    const std::vector<RepData> &reps() const override { return detected; }
    std::optional<RepSnapshotMarker> pendingSnapshot() const override { return marker; }
    void clearPendingSnapshot() override { marker.reset(); }

    bool active = true;
    int poses = 0;
    int inactive = 0;
    int64_t count = 0;
    std::vector<RepData> detected;
    std::optional<RepSnapshotMarker> marker;
};

class FakeRuleBased : public IPoseEstimationInterpreter {
public:
    std::optional<std::string> exerciseDetectionConfig() const override { return "squat"; }
    std::optional<std::string> exerciseName() const override { return "Squat"; }
    const std::vector<RepData> &reps() const override { return detected; }
    std::vector<RepData> detected;
};

class FakeDetector : public IPoseDetector {
public:
    explicit FakeDetector(std::shared_ptr<QPromise<std::vector<DetectedPose>>> &slow) : m_slow(slow) {}
    QFuture<std::vector<DetectedPose>> processImage(const PoseInputImage &) override
    {
        if (m_slow) {
            m_slow->start();
            return m_slow->future();
        }
        return QtFuture::makeReadyFuture(std::vector<DetectedPose>{DetectedPose{}});
    }
    void close() override {}

private:
    std::shared_ptr<QPromise<std::vector<DetectedPose>>> &m_slow;
};

/// A frame of one colour, its BGRA bytes made here.
CameraFrame frameOf(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    CameraFrame frame{width, height, {}};
    frame.planes.push_back({QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()), width * 4});
    return frame;
}

class VideoCaptureTest : public ::testing::Test {
protected:
    using Background = std::function<QFuture<QByteArray>(std::function<QByteArray()>)>;
    /// The camera player; photos are encoded at once unless the test holds the encoding back.
    VideoCapturePlayer &make(ICameraService &service, Background background = {})
    {
        waitFor(settings.loadPreferences());
        if (!background)
            background = [](std::function<QByteArray()> work) { return QtFuture::makeReadyFuture(work()); };
        VideoCapturePlayer::Context context{settings,
                                            service,
                                            ml,
                                            ruleBased,
                                            true,
                                            [this](bool) { return std::make_unique<FakeDetector>(slowDetection); },
                                            [this]() { return documents.path().toStdString(); },
                                            std::move(background),
                                            shots.singleShot()};
        camera = std::make_unique<VideoCapturePlayer>(std::move(context));
        camera->controllerSubject().listen(&listener, [this](ICameraController *c) { controllers.push_back(c); });
        camera->cameraStateSubject().listen(&listener, [this](const std::optional<bool> &s) { states.push_back(s); });
        return *camera;
    }
    void prefer(const std::string &key, PreferenceValue value) { preferences.values[key] = std::move(value); }
    FakeController &open()
    {
        prefer("RECORD_FORM", true);
        VideoCapturePlayer &c = make(cameras);
        c.initCamera();
        drainEvents();
        return *cameras.created.back();
    }

    FakePreferences preferences;
    AppSettings settings{preferences};
    FakeCameras cameras;
    FakeMl ml;
    FakeRuleBased ruleBased;
    std::shared_ptr<QPromise<std::vector<DetectedPose>>> slowDetection;
    QTemporaryDir documents;
    VirtualSingleShots shots;
    QObject listener;
    std::unique_ptr<VideoCapturePlayer> camera;
    std::vector<ICameraController *> controllers;
    std::vector<std::optional<bool>> states;
    LogCapture logs;
};

TEST_F(VideoCaptureTest, WithoutRecordFormNothingOpensOrRecords)
{
    VideoCapturePlayer &c = make(cameras);
    c.initCamera();
    c.startVideoRecording();
    drainEvents();
    EXPECT_TRUE(cameras.created.empty());
    EXPECT_FALSE(c.isRecording());
    EXPECT_TRUE(logs.has("[VideoCapturePlayer.initCamera] recordForm off"));
}

TEST_F(VideoCaptureTest, OnTheDesktopTheCameraListingFailsAndNothingOpens)
{
    prefer("RECORD_FORM", true);
    NoCameraService none;
    VideoCapturePlayer &c = make(none);
    QFuture<void> opened = c.initCamera();
    drainEvents();
    EXPECT_THROW(opened.waitForFinished(), CameraException);
    EXPECT_TRUE(controllers.empty());
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(c.unavailableSubject().value(),
              std::optional<std::optional<std::string>>("CameraAccessDenied: No camera service on this device"));
    c.startVideoRecording();
    EXPECT_TRUE(logs.has("Error: select a camera first."));
    ExerciseSet set;
    c.stopVideoRecording(set);
    EXPECT_FALSE(set.attachment);
    waitFor(c.dispose());
    EXPECT_EQ(controllers, std::vector<ICameraController *>{nullptr});
}

TEST_F(VideoCaptureTest, OpensTheFirstCameraOfTheWantedDirection)
{
    FakeController &controller = open();
    EXPECT_EQ(controller.description().name, "back 1");
    EXPECT_TRUE(controller.initialized);
    EXPECT_EQ(cameras.resolutions.back(), ResolutionPreset::medium);
    EXPECT_EQ(cameras.formats.back(), ImageFormatGroup::bgra8888);
    EXPECT_EQ(controllers, std::vector<ICameraController *>{&controller});
    EXPECT_EQ(states, std::vector<std::optional<bool>>{std::nullopt});
    // The learned counter is active, so frames stream outside recordings.
    EXPECT_TRUE(controller.streaming);
    EXPECT_EQ(camera->getCamerasForCurrentDirection().size(), 2u);

    // Switching twice comes back to the first direction, choosing its first camera afresh.
    camera->switchCameras();
    drainEvents();
    EXPECT_EQ(cameras.created.back()->description().name, "front 1");
    EXPECT_EQ(cameras.disposals, 1);
    camera->switchCameras();
    drainEvents();
    EXPECT_EQ(cameras.created.back()->description().name, "back 1");
}

TEST_F(VideoCaptureTest, WithoutACameraOfTheWantedDirectionNothingOpens)
{
    prefer("FRONT_CAMERA", true);
    cameras.listed = {{"back 1", CameraLensDirection::back, 90}};
    prefer("RECORD_FORM", true);
    make(cameras).initCamera();
    drainEvents();
    EXPECT_TRUE(cameras.created.empty());
    EXPECT_TRUE(logs.has("initCamera"));
    EXPECT_TRUE(camera->getCamerasForCurrentDirection().empty());
    EXPECT_EQ(controllers, std::vector<ICameraController *>{nullptr});
}

TEST_F(VideoCaptureTest, AFailedOpeningIsTriedOnceMoreAfter300Ms)
{
    cameras.failuresLeft = 1;
    open();
    EXPECT_TRUE(controllers.empty());
    shots.advance(299ms);
    drainEvents();
    EXPECT_TRUE(controllers.empty());
    shots.advance(1ms);
    drainEvents();
    ASSERT_EQ(cameras.created.size(), 2u);
    EXPECT_EQ(controllers, std::vector<ICameraController *>{cameras.created[1]});

    // With no retry left the failed controller is published all the same, and why no camera is open.
    cameras.failuresLeft = 1;
    camera->initCamera(0);
    drainEvents();
    EXPECT_EQ(controllers.back(), cameras.created.back());
    EXPECT_FALSE(cameras.created.back()->initialized);
    ASSERT_TRUE(camera->unavailableSubject().value());
    EXPECT_TRUE(camera->unavailableSubject().value()->has_value());
    // A camera that opens then clears it.
    camera->initCamera(0);
    drainEvents();
    EXPECT_TRUE(cameras.created.back()->initialized);
    ASSERT_TRUE(camera->unavailableSubject().value());
    EXPECT_FALSE(camera->unavailableSubject().value()->has_value());
}

TEST_F(VideoCaptureTest, ARecordingIsAttachedToItsSetWithTheCountersRecord)
{
    FakeController &controller = open();
    camera->startVideoRecording();
    drainEvents();
    EXPECT_TRUE(camera->isRecording());
    EXPECT_FALSE(controller.streaming);
    EXPECT_TRUE(controller.recordingFrames);
    EXPECT_EQ(states.back(), std::optional<bool>(true));
    // A second start while recording does nothing.
    camera->startVideoRecording();
    drainEvents();

    // The counter finds two repetitions and marks a photo while the set is recorded.
    ml.detected = {RepData{1, 170, 1000, 60, 1500}, RepData{2, 168, 2500, 62, 3000}};
    ml.count = 2;
    ml.marker = RepSnapshotMarker{2, 1700000000123};
    controller.recordingFrames(frameOf(8, 4, qRgb(255, 0, 0)));
    drainEvents();
    EXPECT_EQ(ml.poses, 1);
    EXPECT_FALSE(ml.marker);
    ASSERT_EQ(camera->snapshots().size(), 1u);
    EXPECT_EQ(camera->imageSizeSubject().value(), std::optional<QSize>(QSize(8, 4)));

    ExerciseSet set;
    set.poseEstimation = Json{{"model", "v2"}, {"repCount", 9}};
    camera->stopVideoRecording(set);
    drainEvents();
    EXPECT_FALSE(camera->isRecording());
    EXPECT_EQ(states.back(), std::optional<bool>(false));
    ASSERT_TRUE(set.attachment);
    EXPECT_EQ(set.attachment->fileType, "video");
    EXPECT_TRUE(set.attachment->isVideoRecording);
    const Json &record = *set.poseEstimation;
    EXPECT_EQ(record["model"], "v2");
    EXPECT_EQ(record["repCount"], 2);
    EXPECT_EQ(record["reps"].size(), 2u);
    EXPECT_EQ(record["reps"][1]["bottomAngle"], 62);
    EXPECT_EQ(record["snapshots"][0]["position"], "bottom");
    EXPECT_EQ(record["snapshots"][0]["repNumber"], 2);
    const std::string file = record["snapshots"][0]["localFilePath"];
    EXPECT_EQ(file, documents.filePath("rep-snapshots/1700000000123.jpg").toStdString());
    QImage photo;
    ASSERT_TRUE(photo.load(QString::fromStdString(file), "JPEG"));
    EXPECT_EQ(photo.size(), QSize(8, 4));
    EXPECT_GT(qRed(photo.pixel(4, 2)), 200);
    EXPECT_LT(qBlue(photo.pixel(4, 2)), 60);
    // The lists are emptied once attached, and the stream resumes for the counter.
    EXPECT_TRUE(camera->snapshots().empty());
    EXPECT_EQ(camera->repCount(), 0);
    EXPECT_TRUE(controller.streaming);

    // A recording without repetitions leaves the record as it was.
    camera->startVideoRecording();
    drainEvents();
    ExerciseSet plain;
    plain.poseEstimation = Json{{"model", "v1"}};
    camera->stopVideoRecording(plain);
    drainEvents();
    EXPECT_EQ(*plain.poseEstimation, (Json{{"model", "v1"}}));
    EXPECT_TRUE(plain.attachment);
}

TEST_F(VideoCaptureTest, SetsAreNotRecordedWhenRecordingOfSetsIsOff)
{
    prefer("RECORD_VIDEO_OF_SET", false);
    FakeController &controller = open();
    camera->startVideoRecording();
    drainEvents();
    EXPECT_FALSE(controller.recording);
    EXPECT_TRUE(controller.initialized);
}

TEST_F(VideoCaptureTest, ACameraErrorOnStartIsLoggedAndChangesNothing)
{
    FakeController &controller = open();
    controller.failRecording = true;
    QFuture<void> started = camera->startVideoRecording();
    drainEvents();
    EXPECT_NO_THROW(started.waitForFinished());
    EXPECT_FALSE(camera->isRecording());
    EXPECT_TRUE(logs.has("Error: rec"));
}

TEST_F(VideoCaptureTest, FramesAreDroppedWhileOneIsDetectedAndASlowOneTimesOut)
{
    FakeController &controller = open();
    // The detector answers only when the test says so.
    slowDetection = std::make_shared<QPromise<std::vector<DetectedPose>>>();
    ASSERT_TRUE(controller.stream);
    controller.stream(frameOf(4, 4, qRgb(0, 0, 255)));
    EXPECT_TRUE(camera->isProcessingFrame());
    controller.stream(frameOf(4, 4, qRgb(0, 0, 255)));
    shots.advance(2s);
    drainEvents();
    EXPECT_FALSE(camera->isProcessingFrame());
    EXPECT_EQ(ml.inactive, 1);
    EXPECT_EQ(ml.poses, 0);
    EXPECT_TRUE(logs.has("[_processImage] pose detection timed out"));
    // The late answer changes nothing.
    slowDetection->addResult(std::vector<DetectedPose>{DetectedPose{}});
    slowDetection->finish();
    drainEvents();
    EXPECT_EQ(ml.poses, 0);
}

TEST_F(VideoCaptureTest, ACounterThatStopsClearsTheShownPosesOnce)
{
    FakeController &controller = open();
    controller.stream(frameOf(4, 4, qRgb(0, 255, 0)));
    drainEvents();
    ASSERT_EQ(camera->posesSubject().value()->size(), 1u);
    ml.active = false;
    int cleared = 0;
    camera->posesSubject().listen(&listener, [&cleared](const std::vector<DetectedPose> &poses) {
        if (poses.empty())
            ++cleared;
    });
    controller.stream(frameOf(4, 4, qRgb(0, 255, 0)));
    controller.stream(frameOf(4, 4, qRgb(0, 255, 0)));
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(ml.poses, 1);
}

TEST_F(VideoCaptureTest, WhileAPhotoIsWrittenANewMarkerWaitsForALaterFrame)
{
    std::vector<std::function<void()>> held;
    prefer("RECORD_FORM", true);
    // Encoding that has not come back yet keeps the photo being written.
    make(cameras, [&held](std::function<QByteArray()> work) {
        auto promise = std::make_shared<QPromise<QByteArray>>();
        promise->start();
        held.push_back([promise, work]() {
            promise->addResult(work());
            promise->finish();
        });
        return promise->future();
    });
    camera->initCamera();
    drainEvents();
    FakeController &now = *cameras.created.back();
    ml.marker = RepSnapshotMarker{1, 1000};
    now.stream(frameOf(4, 4, qRgb(9, 9, 9)));
    drainEvents();
    EXPECT_TRUE(camera->isCapturingSnapshot());
    ml.marker = RepSnapshotMarker{2, 2000};
    now.stream(frameOf(4, 4, qRgb(9, 9, 9)));
    drainEvents();
    EXPECT_TRUE(ml.marker);
    held.front()();
    drainEvents();
    EXPECT_FALSE(camera->isCapturingSnapshot());
    now.stream(frameOf(4, 4, qRgb(9, 9, 9)));
    drainEvents();
    EXPECT_FALSE(ml.marker);
    ASSERT_EQ(held.size(), 2u);
    held.back()();
    drainEvents();
    EXPECT_EQ(camera->snapshots().size(), 2u);
}

} // namespace
