// The muscle map builds and draws both figures on every change of its state, and tests a press against the
// shapes of the latest frame. Two figures, each beside the same work done with bare Qt in the same run:
// - Frame: the front and back figures (108 regions, every one tinted and labelled, one group outlined)
//   built and drawn into an image, beside a QPainter filling the same paths, built from the same commands.
// - Hit: one press tested against the frame's shapes, topmost first, beside QPainterPath::contains over
//   the same paths in the same order.
// Each figure comes with "direct_us" (the bare time per iteration) and "ratio" (ours / bare).
//
// Run build/bin/anatomy_frame_benchmark (a Release build gives the meaningful numbers).
#include "components/shared/interactive-anatomy-view/anatomy-figure-painters.h"
#include "components/shared/interactive-anatomy-view/anatomy-frame.h"

#include "gui-benchmarks-main.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <chrono>
#include <vector>

namespace {

using namespace movara::anatomy;
using BenchClock = std::chrono::steady_clock;

constexpr double kWidth = 192;
const AnatomyFigure::Value kFigures[] = {AnatomyFigure::MaleFront, AnatomyFigure::MaleBack};

QSizeF areaOf(AnatomyFigure::Value figure)
{
    return {kWidth, kWidth * figureGeometry(figure).heightFactor};
}

RegionReading everyGroupTrained(const std::optional<std::string> &muscleGroup)
{
    RegionReading reading;
    reading.volumes.primary = 3;
    reading.volumes.secondary = 2;
    reading.selected = muscleGroup == "Abs";
    return reading;
}

template <typename Ours, typename Bare>
void sideBySide(benchmark::State &state, Ours &&ours, Bare &&bare)
{
    double ourTime = 0, bareTime = 0;
    for (auto _ : state) {
        const auto t0 = BenchClock::now();
        ours();
        const auto t1 = BenchClock::now();
        bare();
        const auto t2 = BenchClock::now();
        const double ourSeconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(ourSeconds);
        ourTime += ourSeconds;
        bareTime += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["direct_us"] = bareTime / double(state.iterations()) * 1e6;
    state.counters["ratio"] = ourTime / bareTime;
}

void Frame(benchmark::State &state)
{
    FrameStyle style;
    style.labelFont.setPixelSize(10);
    QImage image(int(kWidth), int(kWidth * 2.2), QImage::Format_ARGB32_Premultiplied);
    sideBySide(
        state,
        [&] {
            for (const AnatomyFigure::Value figure : kFigures) {
                const AnatomyFrame frame(*figurePainter(figure), areaOf(figure), style, everyGroupTrained);
                QPainter painter(&image);
                frame.paint(painter);
            }
        },
        [&] {
            for (const AnatomyFigure::Value figure : kFigures) {
                const FigureGeometry &geometry = figureGeometry(figure);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(0x3B, 0x3B, 0x3B));
                painter.drawPath(figurePath(geometry.body, areaOf(figure)));
                painter.drawPath(figurePath(geometry.head, areaOf(figure)));
                painter.setBrush(QColor(0xFF, 0x40, 0x81));
                for (const FigureRegion &region : geometry.regions)
                    painter.drawPath(figurePath(region.commands, areaOf(figure)));
            }
        });
}
BENCHMARK(Frame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void Hit(benchmark::State &state)
{
    const AnatomyFrame frame(MaleFrontAnatomyPainter(), areaOf(AnatomyFigure::MaleFront), FrameStyle{}, everyGroupTrained);
    std::vector<QPainterPath> paths;
    for (const HitShape &shape : frame.shapes())
        paths.push_back(shape.path);
    // A press in the gap between the abdominal regions: every shape is tested, none takes it.
    const QPointF gap(kWidth * 0.5, areaOf(AnatomyFigure::MaleFront).height() * 0.35);
    bool ourHit = false, bareHit = false;
    sideBySide(
        state, [&] { benchmark::DoNotOptimize(ourHit = frame.hit(gap) != nullptr); },
        [&] {
            bareHit = false;
            for (auto path = paths.rbegin(); path != paths.rend() && !bareHit; ++path)
                bareHit = path->contains(gap);
            benchmark::DoNotOptimize(bareHit);
        });
    if (ourHit != bareHit)
        state.SkipWithError("the two sides disagree");
}
BENCHMARK(Hit)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return movara::bench::runGuiBenchmarks(argc, argv);
}
