#include "components/shared/pose-estimation/ml-rep-classifier-painter.item.h"
#include "components/shared/pose-estimation/pose-coordinates.h"
#include "components/shared/pose-estimation/pose-painter.item.h"
#include "components/shared/pose-estimation/pose-skeleton.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace movara;

namespace {

using PainterLandmark = PoseLandmarkType;

struct PoseCoordinateCase {
    const char *name;
    int rotation;
    CameraLensDirection lens;
    double x, y;
    double expectedX, expectedY;
};

class PoseCoordinateMapping : public testing::TestWithParam<PoseCoordinateCase> {};

// A 640 × 480 image shown in a 320 × 400 view.
TEST_P(PoseCoordinateMapping, MapsImagePointsOntoTheView)
{
    const PoseCoordinateCase &c = GetParam();
    const PoseCoordinates coordinates{QSizeF(320, 400), QSizeF(640, 480), c.rotation, c.lens};
    EXPECT_DOUBLE_EQ(coordinates.translateX(c.x), c.expectedX);
    EXPECT_DOUBLE_EQ(coordinates.translateY(c.y), c.expectedY);
}

constexpr auto kPainterFront = CameraLensDirection::front;
constexpr auto kPainterBack = CameraLensDirection::back;
constexpr auto kPainterExternal = CameraLensDirection::external;

INSTANTIATE_TEST_SUITE_P(
    , PoseCoordinateMapping,
    testing::Values(
        // Upright and upside down: scaled by the image's width and height; front and external mirrored.
        PoseCoordinateCase{"back0", 0, kPainterBack, 160, 120, 80, 100},
        PoseCoordinateCase{"front0", 0, kPainterFront, 160, 120, 240, 100},
        PoseCoordinateCase{"external0", 0, kPainterExternal, 160, 120, 240, 100},
        PoseCoordinateCase{"back180", 180, kPainterBack, 640, 480, 320, 400},
        PoseCoordinateCase{"front180", 180, kPainterFront, 640, 480, 0, 400},
        PoseCoordinateCase{"external180", 180, kPainterExternal, 0, 0, 320, 0},
        // A quarter turn swaps the sides: x runs over the image's height, y over its width; x = h is the
        // right edge whatever the lens.
        PoseCoordinateCase{"back90", 90, kPainterBack, 480, 320, 320, 200},
        PoseCoordinateCase{"front90", 90, kPainterFront, 480, 640, 320, 400},
        PoseCoordinateCase{"external90", 90, kPainterExternal, 240, 0, 160, 0},
        PoseCoordinateCase{"back270", 270, kPainterBack, 480, 320, 0, 200},
        PoseCoordinateCase{"front270", 270, kPainterFront, 120, 160, 240, 100},
        PoseCoordinateCase{"external270", 270, kPainterExternal, 0, 640, 320, 400}),
    [](const auto &info) { return std::string(info.param.name); });

PoseLandmark painterLandmark(PainterLandmark type, double x, double y, double likelihood = 0.9)
{
    return PoseLandmark{type, x, y, 0, likelihood};
}

Pose painterPoseOf(std::initializer_list<PoseLandmark> landmarks)
{
    Pose pose;
    for (const PoseLandmark &landmark : landmarks)
        pose.set(landmark);
    return pose;
}

const PoseCoordinates kPainterSameSize{QSizeF(100, 100), QSizeF(100, 100), 0, CameraLensDirection::back};

TEST(CameraSkeleton, NeedsThreeJointsOnUsableBonesBeforeItDrawsAPose)
{
    const Pose shoulders = painterPoseOf({painterLandmark(PainterLandmark::leftShoulder, 10, 10), painterLandmark(PainterLandmark::rightShoulder, 30, 10)});
    EXPECT_TRUE(cameraSkeleton({shoulders}, kPainterSameSize, 0.5).lines.empty());
    EXPECT_TRUE(cameraSkeleton({shoulders}, kPainterSameSize, 0.5).dots.empty());

    Pose withElbow = shoulders;
    withElbow.set(painterLandmark(PainterLandmark::leftElbow, 10, 30));
    const SkeletonDrawing drawn = cameraSkeleton({withElbow}, kPainterSameSize, 0.5);
    ASSERT_EQ(drawn.lines.size(), 2u) << "shoulder-elbow and shoulder-shoulder, in bone order";
    EXPECT_EQ(drawn.lines[0].from, QPointF(10, 10));
    EXPECT_EQ(drawn.lines[0].to, QPointF(10, 30));
    EXPECT_EQ(drawn.lines[1].to, QPointF(30, 10));
    ASSERT_EQ(drawn.dots.size(), 3u);
    EXPECT_EQ(drawn.dots[2].at, QPointF(10, 30)) << "joints in their order: shoulders, then elbows";

    // An unlikely elbow takes its bone with it, and the pose falls back under three joints.
    Pose unlikely = shoulders;
    unlikely.set(painterLandmark(PainterLandmark::leftElbow, 10, 30, 0.4));
    EXPECT_TRUE(cameraSkeleton({unlikely}, kPainterSameSize, 0.5).lines.empty());
    // A likelihood the detector left undefined passes.
    Pose undefined = shoulders;
    undefined.set(painterLandmark(PainterLandmark::leftElbow, 10, 30, std::nan("")));
    EXPECT_EQ(cameraSkeleton({undefined}, kPainterSameSize, 0.5).lines.size(), 2u);
}

TEST(CameraSkeleton, DrawsEveryPersonOnItsOwn)
{
    const Pose arm = painterPoseOf({painterLandmark(PainterLandmark::rightShoulder, 50, 10), painterLandmark(PainterLandmark::rightElbow, 50, 30), painterLandmark(PainterLandmark::rightWrist, 50, 50)});
    const Pose lone = painterPoseOf({painterLandmark(PainterLandmark::leftHip, 0, 0), painterLandmark(PainterLandmark::rightHip, 10, 0)});
    const SkeletonDrawing drawn = cameraSkeleton({arm, lone, arm}, kPainterSameSize, 0.5);
    EXPECT_EQ(drawn.lines.size(), 4u) << "the lone hip line of the second person is left out";
    EXPECT_EQ(drawn.dots.size(), 6u);
}

struct SkeletonChainCase {
    const char *name;
    std::vector<PainterLandmark> chain;
    size_t greenBones;
    size_t greenJoints;
};

class ChainSkeleton : public testing::TestWithParam<SkeletonChainCase> {};

TEST_P(ChainSkeleton, HighlightsTheBonesAndJointsOfTheChain)
{
    const Pose pose = painterPoseOf({painterLandmark(PainterLandmark::leftShoulder, 10, 10), painterLandmark(PainterLandmark::leftElbow, 10, 30), painterLandmark(PainterLandmark::leftWrist, 10, 50),
                              painterLandmark(PainterLandmark::leftHip, 10, 60), painterLandmark(PainterLandmark::nose, 12, 2), painterLandmark(PainterLandmark::rightShoulder, 30, 10, 0.3)});
    const SkeletonDrawing drawn = chainSkeleton({pose}, kPainterSameSize, GetParam().chain, 0.5);
    const auto green = [](const auto &items) {
        return static_cast<size_t>(std::count_if(items.begin(), items.end(), [](const auto &i) { return i.highlighted; }));
    };
    EXPECT_EQ(drawn.lines.size(), 3u) << "arm, forearm and flank; the unlikely right shoulder draws no bone";
    EXPECT_EQ(green(drawn.lines), GetParam().greenBones);
    EXPECT_EQ(drawn.dots.size(), 5u) << "every likely landmark the detector returned, the nose too";
    EXPECT_EQ(green(drawn.dots), GetParam().greenJoints);
}

INSTANTIATE_TEST_SUITE_P(, ChainSkeleton,
                         testing::Values(SkeletonChainCase{"shoulderElbowWrist", {PainterLandmark::leftShoulder, PainterLandmark::leftElbow, PainterLandmark::leftWrist}, 2, 3},
                                         // Shoulder to wrist is no bone: nothing green but the two joints.
                                         SkeletonChainCase{"shoulderWrist", {PainterLandmark::leftShoulder, PainterLandmark::leftWrist}, 0, 2},
                                         SkeletonChainCase{"none", {}, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

PoseList painterPoseList(std::vector<Pose> poses)
{
    return PoseList(std::make_shared<const std::vector<Pose>>(std::move(poses)));
}

TEST(SkeletonPainterRepaints, OnANewPoseListOrImageSizeButNotOnTheLensOrRotation)
{
    const Pose pose = painterPoseOf({painterLandmark(PainterLandmark::leftShoulder, 10, 10), painterLandmark(PainterLandmark::leftElbow, 10, 30), painterLandmark(PainterLandmark::leftWrist, 10, 50)});
    PosePainter painter;
    MlRepClassifierPainter classifier;
    for (SkeletonPainterItem *item : {static_cast<SkeletonPainterItem *>(&painter),
                                      static_cast<SkeletonPainterItem *>(&classifier)}) {
        const PoseList first = painterPoseList({pose});
        item->setPoses(first);
        item->setImageSize(QSize(640, 480));
        const int before = item->repaintRequests();
        item->setPoses(first);
        item->setImageSize(QSize(640, 480));
        item->setLensDirection(SkeletonPainterItem::Front);
        item->setImageRotation(90);
        EXPECT_EQ(item->repaintRequests(), before) << "the same list, the same size, a lens and a rotation";
        item->setPoses(painterPoseList({pose}));
        EXPECT_EQ(item->repaintRequests(), before + 1) << "an equal but new list";
        item->setImageSize(QSize(480, 640));
        EXPECT_EQ(item->repaintRequests(), before + 2);
    }
    const int before = classifier.repaintRequests();
    classifier.setMinVisibility(0.8);
    EXPECT_EQ(classifier.repaintRequests(), before);
    classifier.setChainNames({"leftShoulder", "leftElbow", "nonsense"});
    EXPECT_EQ(classifier.repaintRequests(), before + 1);
    EXPECT_EQ(classifier.chainNames(), QStringList({"leftShoulder", "leftElbow"}));
    classifier.setChainNames({"leftShoulder", "leftElbow"});
    EXPECT_EQ(classifier.repaintRequests(), before + 1) << "the same chain";
}

TEST(SkeletonPainterDrawing, FollowsTheLensAndDrawsNothingBeforeTheImageSizeIsKnown)
{
    PosePainter painter;
    painter.setSize(QSizeF(320, 240));
    painter.setPoses(painterPoseList({painterPoseOf({painterLandmark(PainterLandmark::leftShoulder, 160, 120), painterLandmark(PainterLandmark::leftElbow, 160, 240), painterLandmark(PainterLandmark::leftWrist, 320, 240)})}));
    EXPECT_TRUE(painter.drawing().lines.empty());
    painter.setImageSize(QSize(640, 480));
    ASSERT_EQ(painter.drawing().lines.size(), 2u);
    EXPECT_EQ(painter.drawing().lines[0].from, QPointF(80, 60));
    painter.setLensDirection(SkeletonPainterItem::Front);
    EXPECT_EQ(painter.drawing().lines[0].from, QPointF(240, 60)) << "the front lens shows a mirror image";
}

} // namespace
