// The camera views redraw on every processed frame, 30 a second: the overlay reads the counters again and
// the skeleton painter draws the new poses. One frame of both, beside a bare QPainter drawing the same
// strokes (the glow and the line of each of the 12 bones, the ring and the dot of each of the 12 joints)
// from points worked out before the timer.
// "direct_us" is the bare time per frame and "ratio" ours / bare.
//
// Run build-release/bin/pose_overlay_benchmark (a Release build gives the meaningful numbers).
#include "components/shared/pose-estimation/pose-estimation-overlay.view-model.h"
#include "components/shared/pose-estimation/pose-painter.item.h"
#include "components/shared/pose-estimation/skeleton-strokes.h"

#include "gui-benchmarks-main.h"
#include "side-by-side.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

using namespace movara;

/// A standing person with every main joint clearly seen, shifted a little each frame.
std::vector<Pose> personAt(double shift)
{
    Pose pose;
    const auto at = [&](PoseLandmarkType type, double x, double y) { pose.set({type, x + shift, y, 0, 0.95}); };
    at(PoseLandmarkType::leftShoulder, 280, 90);
    at(PoseLandmarkType::rightShoulder, 360, 90);
    at(PoseLandmarkType::leftElbow, 270, 160);
    at(PoseLandmarkType::rightElbow, 370, 160);
    at(PoseLandmarkType::leftWrist, 265, 220);
    at(PoseLandmarkType::rightWrist, 375, 220);
    at(PoseLandmarkType::leftHip, 295, 240);
    at(PoseLandmarkType::rightHip, 345, 240);
    at(PoseLandmarkType::leftKnee, 290, 330);
    at(PoseLandmarkType::rightKnee, 350, 330);
    at(PoseLandmarkType::leftAnkle, 288, 420);
    at(PoseLandmarkType::rightAnkle, 352, 420);
    return {pose};
}

void OverlayAndPainterFrame(benchmark::State &state)
{
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    PosePainter painter;
    painter.setSize(QSizeF(640, 480));
    painter.setImageSize(QSize(640, 480));
    PoseOverlayInputs inputs;
    inputs.useMl = inputs.hasPlayer = inputs.poseEstimationEnabled = inputs.isDevUser = true;
    inputs.jointConfigs = jointAngleConfigsFor("knee");
    PoseEstimationOverlayModel::Services services;
    services.read = [&inputs] { return inputs; };
    PoseEstimationOverlayModel overlay(services);

    // The 30 frames of a second, with the bare side's strokes worked out before the timer.
    struct Frame {
        std::shared_ptr<const std::vector<Pose>> poses;
        SkeletonDrawing planned;
    };
    std::vector<Frame> frames;
    for (int shift = 0; shift < 30; ++shift) {
        auto poses = std::make_shared<const std::vector<Pose>>(personAt(shift));
        frames.push_back({poses, cameraSkeleton(*poses, painter.coordinates(), 0.5)});
    }

    // Each side answers the frame it drew, so that both are seen to draw the same one.
    std::size_t frame = 0;
    bench::sideBySide(
        state, "direct_us", 1e6,
        [&] {
            const std::size_t at = frame % frames.size();
            inputs.poses = frames[at].poses;
            overlay.refresh();
            benchmark::DoNotOptimize(overlay.banner());
            painter.setPoses(PoseList(frames[at].poses));
            QPainter canvas(&image);
            painter.paint(&canvas);
            return at;
        },
        [&] {
            const std::size_t at = frame++ % frames.size();
            const SkeletonDrawing &planned = frames[at].planned;
            QPainter canvas(&image);
            canvas.setRenderHint(QPainter::Antialiasing);
            for (const SkeletonLine &line : planned.lines)
                skeleton_strokes::drawGlow(canvas, line);
            for (const SkeletonLine &line : planned.lines)
                skeleton_strokes::drawLine(canvas, line, QColor::fromRgbF(1, 1, 1, 0.85f), 3);
            for (const SkeletonDot &dot : planned.dots)
                skeleton_strokes::drawJoint(canvas, dot.at);
            return at;
        },
        "the two sides drew different frames");
}
BENCHMARK(OverlayAndPainterFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return movara::bench::runGuiBenchmarks(argc, argv);
}
