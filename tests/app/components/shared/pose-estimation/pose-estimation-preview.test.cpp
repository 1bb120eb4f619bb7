#include "components/shared/pose-estimation/pose-estimation-preview.view-model.h"

#include "replay-camera-fixture.h"

using namespace movara;
using namespace movara::test_support;

namespace {

using PoseEstimationPreviewTest = ReplayCameraTest;

TEST_F(PoseEstimationPreviewTest, ShowsTheReplayedSkeletonOnceTheCameraDeliversAnImageSize)
{
    PoseEstimationPreviewModel preview(camera.get(), nullptr);
    EXPECT_FALSE(preview.ready()) << "no camera open yet: the progress indicator";
    EXPECT_EQ(preview.aspectRatio(), 0.75);

    openCamera();
    ASSERT_TRUE(preview.ready());
    EXPECT_DOUBLE_EQ(preview.aspectRatio(), 640.0 / 480.0) << "an upright sensor keeps the picture's proportions";
    EXPECT_FALSE(preview.showsSkeleton()) << "the camera without a skeleton before the first image size";

    camera->syncImageStream();
    drainEvents();
    ASSERT_TRUE(service.controller());
    ASSERT_TRUE(service.controller()->showNextFrame());
    drainEvents();
    EXPECT_TRUE(preview.showsSkeleton());
    EXPECT_EQ(preview.imageSize(), QSize(640, 480));
    EXPECT_EQ(preview.imageRotation(), 0);
    EXPECT_EQ(preview.lensDirection(), SkeletonPainterItem::Back);
    ASSERT_EQ(preview.poses().poses().size(), 1u);
    const PoseList first = preview.poses();
    service.controller()->showNextFrame();
    drainEvents();
    EXPECT_FALSE(preview.poses() == first) << "every frame hands the painter a new list";
}

TEST_F(PoseEstimationPreviewTest, TheFrontCameraIsTurnedAndMirrored)
{
    settings.setFrontCamera(true);
    openCamera();
    PoseEstimationPreviewModel preview(camera.get(), nullptr);
    ASSERT_TRUE(preview.ready());
    EXPECT_EQ(preview.imageRotation(), 270);
    EXPECT_EQ(preview.lensDirection(), SkeletonPainterItem::Front);
    EXPECT_DOUBLE_EQ(preview.aspectRatio(), 480.0 / 640.0);
}

TEST(PoseEstimationPreviewWithoutCamera, SaysThereIsNoCamera)
{
    PoseEstimationPreviewModel preview(nullptr, nullptr);
    EXPECT_FALSE(preview.ready());
    EXPECT_FALSE(preview.showsSkeleton());
    EXPECT_EQ(preview.unavailableText(), "No camera is available on this device.");
}

TEST_F(PoseEstimationPreviewTest, ADesktopWithoutACameraServiceSaysSoInPlaceOfTheIndicator)
{
    NoCameraService none;
    VideoCapturePlayer desktop({settings, none, ml, rules, true, {}, [] { return std::string("/nonexistent"); },
                                [](std::function<QByteArray()> work) { return QtFuture::makeReadyFuture(work()); },
                                shots.singleShot()});
    PoseEstimationPreviewModel preview(&desktop, nullptr);
    EXPECT_TRUE(preview.unavailableText().isEmpty()) << "before the camera is asked for: the indicator";
    desktop.initCamera();
    drainEvents();
    EXPECT_FALSE(preview.ready());
    EXPECT_EQ(preview.unavailableText(), "No camera is available on this device.");
}

} // namespace
