#include "players/replay-camera.service.h"
#include "support/future-results.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

/// A short recording: three frames of one person with a single landmark.
std::shared_ptr<ReplayPosition> replayRecordingFixture()
{
    auto recording = std::make_shared<PoseRecording>();
    recording->cameras = {{"back-0", CameraLensDirection::back}};
    recording->width = 64;
    recording->height = 48;
    for (int i = 0; i < 3; ++i) {
        Pose pose;
        pose.set(PoseLandmark{PoseLandmarkType::nose, 10.0 + 10 * i, 20, 0, 1});
        recording->frames.push_back({pose});
    }
    auto position = std::make_shared<ReplayPosition>();
    position->recording = recording;
    return position;
}

/// The JPEG images of a file written one after the other.
int replayJpegCount(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    int count = 0;
    while (buffer.pos() < buffer.size()) {
        QImageReader reader(&buffer, "JPEG");
        if (reader.read().size() != QSize(64, 48))
            break;
        ++count;
    }
    return count;
}

/// A replay camera over the position whose encoder keeps the frames it is handed and answers "an mp4".
struct KeptFramesCamera {
    QByteArray handed;
    int encodings = 0;
    ReplayCameraService cameras;
    std::unique_ptr<ICameraController> controller;

    explicit KeptFramesCamera(std::shared_ptr<ReplayPosition> position)
        : cameras(std::move(position), false, [this](const QString &frames) {
              ++encodings;
              QFile file(frames);
              EXPECT_TRUE(file.open(QIODevice::ReadOnly));
              handed = file.readAll();
              return QtFuture::makeReadyFuture(QByteArray("an mp4"));
          })
    {
        controller = cameras.createController(cameras.availableCameras().result().front(), ResolutionPreset::high,
                                              ImageFormatGroup::yuv420);
        settled(controller->initialize());
        settled(controller->startVideoRecording({}));
    }
};

} // namespace

TEST(ReplayCameraRecording, RecordsTheFramesShownAsAVideoThroughTheEncoder)
{
    KeptFramesCamera camera(replayRecordingFixture());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(camera.cameras.controller()->showNextFrame()) << "frames are shown while recording without a listener";
    const std::string video = settled(camera.controller->stopVideoRecording());
    EXPECT_EQ(camera.encodings, 1);
    EXPECT_EQ(replayJpegCount(camera.handed), 5);
    QFile file(QString::fromStdString(video));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "an mp4");
    file.remove();
    EXPECT_FALSE(camera.cameras.controller()->showNextFrame()) << "nothing is shown once the recording stopped";
}

// The recorded video shows the replayed person: the bones between the joints as well as the joints.
TEST(ReplayCameraRecording, TheRecordedFramesShowTheReplayedSkeleton)
{
    auto position = replayRecordingFixture();
    auto recording = std::make_shared<PoseRecording>(*position->recording);
    Pose arm;
    arm.set(PoseLandmark{PoseLandmarkType::leftShoulder, 8, 24, 0, 1});
    arm.set(PoseLandmark{PoseLandmarkType::leftElbow, 56, 24, 0, 1});
    recording->frames = {{arm}};
    position->recording = recording;
    KeptFramesCamera camera(position);
    EXPECT_TRUE(camera.cameras.controller()->showNextFrame());
    QFile::remove(QString::fromStdString(settled(camera.controller->stopVideoRecording())));
    const QImage frame = QImage::fromData(camera.handed, "JPEG");
    ASSERT_EQ(frame.size(), QSize(64, 48));
    const auto isGreen = [](QColor c) { return c.green() > 120 && c.green() > c.red() + 40 && c.green() > c.blue() + 40; };
    EXPECT_TRUE(isGreen(frame.pixelColor(32, 24))) << "the bone between shoulder and elbow";
    EXPECT_TRUE(isGreen(frame.pixelColor(8, 24))) << "the shoulder";
    EXPECT_FALSE(isGreen(frame.pixelColor(32, 4))) << "the ground around";
}

TEST(ReplayCameraRecording, WithoutAnEncoderStoppingFailsAsBefore)
{
    ReplayCameraService cameras(replayRecordingFixture(), false);
    auto controller = cameras.createController(cameras.availableCameras().result().front(), ResolutionPreset::high,
                                               ImageFormatGroup::yuv420);
    settled(controller->initialize());
    settled(controller->startVideoRecording({}));
    EXPECT_EQ(failureOf<CameraException>(controller->stopVideoRecording()).code, "recordingUnavailable");
}

TEST(ReplayCameraRecording, AFailedEncodingFailsTheStopAndLeavesNoFrames)
{
    QString framesFile;
    ReplayCameraService cameras(replayRecordingFixture(), false, [&](const QString &frames) {
        framesFile = frames;
        return QtFuture::makeExceptionalFuture<QByteArray>(std::make_exception_ptr(std::runtime_error("no encoder")));
    });
    auto controller = cameras.createController(cameras.availableCameras().result().front(), ResolutionPreset::high,
                                               ImageFormatGroup::yuv420);
    settled(controller->initialize());
    settled(controller->startVideoRecording({}));
    const auto failure = failureOf<CameraException>(controller->stopVideoRecording());
    EXPECT_NE(std::string(failure.what()).find("no encoder"), std::string::npos);
    EXPECT_FALSE(framesFile.isEmpty());
    EXPECT_FALSE(QFile::exists(framesFile));
}
