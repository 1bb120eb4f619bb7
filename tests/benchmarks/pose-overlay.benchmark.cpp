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

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <chrono>

namespace {

using namespace movara;
using BenchClock = std::chrono::steady_clock;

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

    double ourTime = 0, bareTime = 0;
    int frame = 0;
    for (auto _ : state) {
        const double shift = frame++ % 30;
        auto poses = std::make_shared<const std::vector<Pose>>(personAt(shift));
        const SkeletonDrawing planned = cameraSkeleton(*poses, painter.coordinates(), 0.5);

        const auto t0 = BenchClock::now();
        inputs.poses = poses;
        overlay.refresh();
        benchmark::DoNotOptimize(overlay.banner());
        painter.setPoses(PoseList(poses));
        {
            QPainter canvas(&image);
            painter.paint(&canvas);
        }
        const auto t1 = BenchClock::now();
        {
            QPainter canvas(&image);
            canvas.setRenderHint(QPainter::Antialiasing);
            for (const SkeletonLine &line : planned.lines)
                skeleton_strokes::drawGlow(canvas, line);
            for (const SkeletonLine &line : planned.lines)
                skeleton_strokes::drawLine(canvas, line, QColor::fromRgbF(1, 1, 1, 0.85f), 3);
            for (const SkeletonDot &dot : planned.dots)
                skeleton_strokes::drawJoint(canvas, dot.at);
        }
        const auto t2 = BenchClock::now();
        const double ourSeconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(ourSeconds);
        ourTime += ourSeconds;
        bareTime += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["direct_us"] = bareTime / double(state.iterations()) * 1e6;
    state.counters["ratio"] = ourTime / bareTime;
}
BENCHMARK(OverlayAndPainterFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
