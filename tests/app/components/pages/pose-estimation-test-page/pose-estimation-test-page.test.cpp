// The pose test page's model over the replay camera, a scripted picker, fake videos and frame timers that
// the test fires, a frame extractor that writes real pictures, and a detector that answers when told.
#include "components/pages/pose-estimation-test-page/pose-estimation-test-page.view-model.h"

#include "support/event-loop.h"
#include "support/fake-page-video.h"
#include "support/ml-rep-fixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPromise>
#include <QTemporaryDir>

#include <deque>
#include <memory>

namespace movara::posetestpage {

using namespace movara::test_support;

namespace {

/// Writes the frame of each asked position as a small picture, or gives none when told.
class PictureFrames : public IFrameExtractor {
public:
    QFuture<std::optional<std::string>> extractImageFromVideo(int64_t positionMs, const VideoFile &video,
                                                              std::optional<int> jpegQuality) override
    {
        asked.push_back(positionMs);
        qualities.push_back(jpegQuality);
        videos.push_back(video.path.value_or(""));
        if (noFrame)
            return QtFuture::makeReadyFuture(std::optional<std::string>());
        const QString file = folder.filePath(QStringLiteral("frame-%1.png").arg(asked.size()));
        QImage(64, 48, QImage::Format_RGB32).save(file);
        written.push_back(file);
        return QtFuture::makeReadyFuture(std::optional<std::string>(file.toStdString()));
    }
    QTemporaryDir folder;
    std::vector<int64_t> asked;
    std::vector<std::optional<int>> qualities;
    std::vector<std::string> videos;
    std::vector<QString> written;
    bool noFrame = false;
};

/// A detector that answers each frame when the test says so.
class HeldFrameDetector : public IVideoFramePoseDetector {
public:
    QFuture<std::vector<DetectedPose>> detect(const PoseInputImage &frame, const std::string &, int64_t) override
    {
        sizes.push_back(frame.size);
        pending = std::make_shared<QPromise<std::vector<DetectedPose>>>();
        pending->start();
        return pending->future();
    }
    void close() override { ++*closes; }
    void answer(std::vector<DetectedPose> poses)
    {
        pending->addResult(std::move(poses));
        pending->finish();
        drainEventChains();
    }
    std::vector<QSize> sizes;
    std::shared_ptr<QPromise<std::vector<DetectedPose>>> pending;
    std::shared_ptr<int> closes = std::make_shared<int>(0);
};

std::shared_ptr<ReplayPosition> replayWithCameras(const Json &cameras)
{
    auto position = std::make_shared<ReplayPosition>();
    position->recording = std::make_shared<const PoseRecording>(PoseRecording::fromJson(
        Json{{"cameras", cameras}, {"width", 640}, {"height", 480}, {"fps", 30}, {"frames", Json::array({Json::array()})}}));
    return position;
}

class PoseEstimationTestPageTest : public testing::Test {
protected:
    PoseEstimationTestPageViewModel &page()
    {
        if (!m_page) {
            PoseEstimationTestPageViewModel::Services s;
            s.cameras = cameraService ? cameraService : &cameras;
            s.pickVideo = [this] {
                std::optional<std::string> next = picks.empty() ? std::nullopt : picks.front();
                if (!picks.empty())
                    picks.pop_front();
                return QtFuture::makeReadyFuture(next);
            };
            s.makeVideo = [this](const QUrl &address) {
                auto video = std::make_unique<FakeVideo>();
                video->failsToOpen = failVideos;
                videoAddresses.push_back(address.toLocalFile().toStdString());
                videos.push_back(video.get());
                QObject::connect(video.get(), &QObject::destroyed, [this] { ++videosReleased; });
                return video;
            };
            s.makeTimer = [this] {
                auto timer = std::make_unique<ManualTimer>();
                timers.push_back(timer.get());
                QObject::connect(timer.get(), &QObject::destroyed, [this, made = timer.get()] {
                    std::erase(timers, made);
                });
                return timer;
            };
            s.frames = &frames;
            s.makeDetector = [this] {
                auto made = std::make_unique<HeldFrameDetector>();
                detector = made.get();
                detectorCloses = made->closes;
                return made;
            };
            m_page = std::make_unique<PoseEstimationTestPageViewModel>(std::move(s));
            drainEventChains();
        }
        return *m_page;
    }
    void leave()
    {
        m_page.reset();
        drainEventChains();
    }
    int activeTimers() const
    {
        return int(std::count_if(timers.begin(), timers.end(), [](const ManualTimer *t) { return t->isActive(); }));
    }
    void pick(const std::optional<std::string> &path)
    {
        picks.push_back(path);
        page().pickVideo();
        drainEventChains();
    }
    /// One tick of the frame timer with the video at the position.
    void tickAt(int64_t positionMs)
    {
        videos.back()->position = positionMs * 1000;
        timers.back()->fire();
        drainEventChains();
    }

    std::shared_ptr<ReplayPosition> replay = replayWithCameras(Json::array(
        {Json{{"name", "back"}, {"lensDirection", "back"}, {"sensorOrientation", 90}},
         Json{{"name", "front"}, {"lensDirection", "front"}, {"sensorOrientation", 270}}}));
    ReplayCameraService cameras{replay, false};
    std::deque<std::optional<std::string>> picks;
    std::vector<FakeVideo *> videos;
    std::vector<std::string> videoAddresses;
    int videosReleased = 0;
    bool failVideos = false;
    std::vector<ManualTimer *> timers;
    PictureFrames frames;
    HeldFrameDetector *detector = nullptr;
    std::shared_ptr<int> detectorCloses;
    /// In place of the replay cameras when set.
    ICameraService *cameraService = nullptr;

private:
    std::unique_ptr<PoseEstimationTestPageViewModel> m_page;
};

TEST_F(PoseEstimationTestPageTest, OpensTheFrontCameraAndShowsTheWorkoutCameraPreview)
{
    EXPECT_EQ(page().title(), "Pose Test (Camera)");
    ASSERT_NE(page().camera(), nullptr);
    EXPECT_EQ(page().camera()->description().lensDirection, CameraLensDirection::front);
    EXPECT_TRUE(page().camera()->isInitialized());
    EXPECT_TRUE(page().showsCameraPreview());
    EXPECT_FALSE(page().showsProgress());
}

TEST_F(PoseEstimationTestPageTest, ADeviceWithOnlyABackCameraSaysSoUntilTheSwitchOpensIt)
{
    replay = replayWithCameras(Json::array({Json{{"name", "back"}, {"lensDirection", "back"}}}));
    cameras = ReplayCameraService(replay, false);
    EXPECT_FALSE(page().showsProgress());
    EXPECT_EQ(page().problem(), "Camera not available: no camera faces front");
    EXPECT_FALSE(page().showsCameraPreview());
    EXPECT_EQ(page().camera(), nullptr);

    page().switchCamera();
    drainEventChains();
    ASSERT_NE(page().camera(), nullptr);
    EXPECT_EQ(page().camera()->description().name, "back");
    EXPECT_TRUE(page().showsCameraPreview());
    EXPECT_FALSE(page().showsProgress());
    EXPECT_TRUE(page().problem().isEmpty());

    page().switchCamera();
    drainEventChains();
    EXPECT_EQ(page().camera(), nullptr) << "the back camera is released although no front camera opens";
    EXPECT_FALSE(page().problem().isEmpty());
}

TEST_F(PoseEstimationTestPageTest, WithoutACameraServiceThePageSaysSoAndAVideoCanStillBePicked)
{
    NoCameraService none;
    cameraService = &none;
    EXPECT_FALSE(page().showsProgress());
    EXPECT_EQ(page().problem(), "Camera not available: CameraAccessDenied: No camera service on this device");
    pick("/videos/a.mp4");
    EXPECT_TRUE(page().problem().isEmpty());
    EXPECT_TRUE(page().showsVideo());
}

TEST_F(PoseEstimationTestPageTest, APickedVideoReplacesTheCameraAndASecondOneReleasesTheFirst)
{
    page();
    pick("/videos/a.mp4");
    EXPECT_EQ(page().title(), "Pose Test (Video)");
    EXPECT_EQ(page().camera(), nullptr);
    EXPECT_EQ(cameras.controller(), nullptr) << "the camera is released";
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videoAddresses[0], "/videos/a.mp4");
    EXPECT_TRUE(videos[0]->looping);
    EXPECT_TRUE(videos[0]->playingNow);
    EXPECT_TRUE(page().showsVideo());
    ASSERT_EQ(activeTimers(), 1);
    EXPECT_EQ(timers.back()->ms, 300);

    pick("/videos/b.mp4");
    EXPECT_EQ(videosReleased, 1) << "the first video goes before the second plays";
    EXPECT_EQ(timers.size(), 1u) << "only the second video's timer is left";
    EXPECT_EQ(activeTimers(), 1);
    tickAt(100);
    ASSERT_EQ(frames.videos.size(), 1u);
    EXPECT_EQ(frames.videos[0], "/videos/b.mp4");

    page().initCamera();
    drainEventChains();
    EXPECT_EQ(videosReleased, 2) << "switching to the camera releases the video";
    EXPECT_TRUE(timers.empty());
    EXPECT_EQ(page().title(), "Pose Test (Camera)");
    EXPECT_TRUE(page().showsCameraPreview());
}

TEST_F(PoseEstimationTestPageTest, CancellingThePickerKeepsTheCamera)
{
    page();
    pick(std::nullopt);
    EXPECT_EQ(page().title(), "Pose Test (Camera)");
    ASSERT_NE(page().camera(), nullptr);
    EXPECT_TRUE(page().camera()->isInitialized());
    EXPECT_TRUE(videos.empty());
}

TEST_F(PoseEstimationTestPageTest, AVideoThatCannotBeOpenedSaysSoAndTheCameraStillOpens)
{
    page();
    failVideos = true;
    pick("/videos/broken.mp4");
    EXPECT_TRUE(page().videoMode());
    EXPECT_FALSE(page().showsProgress());
    EXPECT_TRUE(page().problem().startsWith("The video cannot be opened: "));
    EXPECT_TRUE(timers.empty()) << "no frame is taken of a video that did not open";

    page().initCamera();
    drainEventChains();
    EXPECT_TRUE(page().showsCameraPreview());
}

TEST_F(PoseEstimationTestPageTest, ASlowDetectionDropsTheTicksThatComeWhileItRuns)
{
    page();
    pick("/videos/a.mp4");
    tickAt(300);
    ASSERT_EQ(frames.asked, std::vector<int64_t>{300});
    EXPECT_EQ(frames.qualities[0], std::optional<int>(75)) << "a frame only analysed is a JPEG of quality 75";
    EXPECT_TRUE(page().isProcessingFrame());
    // The detection takes 700 ms: the ticks at 600 and 900 come while it runs.
    tickAt(600);
    tickAt(900);
    EXPECT_EQ(frames.asked, std::vector<int64_t>{300});
    detector->answer({sidePose(120)});
    EXPECT_FALSE(page().isProcessingFrame());
    EXPECT_FALSE(QFileInfo::exists(frames.written[0])) << "the frame's file is deleted after use";
    EXPECT_EQ(detector->sizes[0], QSize(64, 48));
    EXPECT_EQ(page().frameSize(), QSize(64, 48));
    EXPECT_TRUE(page().showsSkeleton());

    tickAt(1200);
    EXPECT_EQ(frames.asked, (std::vector<int64_t>{300, 1200})) << "the next tick after it finished takes a frame";
}

TEST_F(PoseEstimationTestPageTest, AFrameWithoutAPersonRemovesTheSkeletonAndAMissingFrameKeepsIt)
{
    page();
    pick("/videos/a.mp4");
    tickAt(300);
    detector->answer({sidePose(120)});
    ASSERT_TRUE(page().showsSkeleton());

    frames.noFrame = true;
    tickAt(600);
    EXPECT_FALSE(page().isProcessingFrame()) << "no frame: the next tick tries again";
    EXPECT_TRUE(page().showsSkeleton());

    frames.noFrame = false;
    tickAt(900);
    detector->answer({});
    EXPECT_FALSE(page().showsSkeleton());
}

TEST_F(PoseEstimationTestPageTest, LeavingStopsTheTimerAndReleasesTheVideoTheCameraAndTheDetector)
{
    page();
    ASSERT_NE(cameras.controller(), nullptr);
    leave();
    EXPECT_EQ(cameras.controller(), nullptr) << "the camera is released";
    EXPECT_EQ(*detectorCloses, 1);

    page();
    pick("/videos/a.mp4");
    tickAt(300);
    leave();
    EXPECT_TRUE(timers.empty());
    EXPECT_EQ(videosReleased, 1);
    EXPECT_EQ(*detectorCloses, 1) << "the second page's detector";
}

TEST(PoseTrackDetector, AnswersFromTheTrackBesideTheVideoAtThePosition)
{
    QTemporaryDir folder;
    const std::string video = folder.filePath("squats.mp4").toStdString();
    const Json pose{{"leftKnee", Json::array({10, 20, 0, 0.9})}};
    QFile track(QString::fromStdString(PoseTrackDetector::trackPath(video)));
    ASSERT_TRUE(track.open(QIODevice::WriteOnly));
    track.write(Json{{"cameras", Json::array({Json{{"name", "back"}}})}, {"width", 64}, {"height", 48}, {"fps", 10},
                     {"frames", Json::array({Json::array(), Json::array({pose})})}}
                    .dump()
                    .c_str());
    track.close();

    PoseTrackDetector detector;
    const auto at = [&detector](const std::string &path, int64_t ms) {
        QFuture<std::vector<DetectedPose>> poses = detector.detect(PoseInputImage{}, path, ms);
        return poses.result();
    };
    EXPECT_TRUE(at(video, 0).empty()) << "the first frame holds nobody";
    EXPECT_EQ(at(video, 100).size(), 1u) << "10 frames a second: the second frame";
    EXPECT_EQ(at(video, 250).size(), 0u) << "the track loops with the video";
    EXPECT_TRUE(at(folder.filePath("other.mp4").toStdString(), 100).empty()) << "a video without a track";
}

} // namespace

} // namespace movara::posetestpage
