// The distance sensor's views repaint on every frame. One frame of each, beside the same shapes drawn with
// bare QPainter into an image of the same size in the same run:
// - Bars: 50 repetitions laid out and painted (split bars, outlines, labels), beside QPainter filling and
//   outlining the same 100 rectangles and drawing the same 50 labels.
// - Distance: a 1,000-sample set charted (last ten seconds, grid, labels, area and line), beside QPainter
//   drawing the same polyline and polygon.
// - Coin game: one game frame (rules and painting), beside QPainter stroking the same track path and drawing
//   the same circles.
// Each figure comes with "direct_us" (the bare time per iteration) and "ratio" (ours / bare).
//
// Run build/bin/tavik_frames_benchmark (a Release build gives the meaningful numbers).
#include "components/pages/workout-page/workout-exercise-items/tavik-chart-painting.h"

#include "gui-benchmarks-main.h"
#include "side-by-side.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace {

using namespace movara;

const QSizeF kArea(900, 420);

TavikChartColors benchColors()
{
    return {QColor(0x4C, 0x6F, 0xFF), QColor(0x8C, 0xA3, 0xFF), QColor(0xFF, 0x40, 0x81), Qt::white,
            QColor(255, 255, 255, 160), QColor(0x2A, 0x2A, 0x2A)};
}

void Bars(benchmark::State &state)
{
    std::vector<RepStatistics> reps;
    for (int i = 0; i < 50; ++i)
        reps.push_back({std::chrono::milliseconds(900 + (i % 7) * 150), std::chrono::milliseconds(400 + (i % 5) * 60)});
    QImage image(kArea.toSize(), QImage::Format_ARGB32_Premultiplied);
    const TavikChartColors colors = benchColors();
    const TavikBarChartLayout reference = tavikBarChartLayout(reps, 0, 0, false, kArea.width(), kArea.height());
    movara::bench::sideBySide(
        state, "direct_us", 1e6,
        [&] {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            const TavikBarChartLayout layout = tavikBarChartLayout(reps, 0, 0, false, kArea.width(), kArea.height());
            paintTavikBars(painter, layout, kArea, colors);
            return layout.bars.size();
        },
        [&] {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            QFont font;
            font.setPixelSize(12);
            font.setWeight(QFont::Bold);
            painter.setFont(font);
            for (const TavikBar &bar : reference.bars) {
                const QRectF upper(bar.rect.left(), bar.rect.top(), bar.rect.width(), bar.rect.height() - bar.upHeight);
                const QRectF lower(bar.rect.left(), upper.bottom(), bar.rect.width(), bar.upHeight);
                painter.fillRect(upper, colors.accentLight);
                painter.fillRect(lower, colors.accent);
                painter.setPen(QPen(colors.accent, 3));
                painter.drawRoundedRect(bar.rect, 2, 2);
                painter.setPen(colors.text);
                painter.drawText(QRectF(bar.rect.center().x() - 40, bar.rect.top() - 35, 80, 31),
                                 Qt::AlignHCenter | Qt::AlignBottom, bar.label);
            }
            return reference.bars.size();
        },
        "the two sides drew different bars");
}
BENCHMARK(Bars)->UseManualTime()->Unit(benchmark::kMicrosecond);

void Distance(benchmark::State &state)
{
    std::vector<int64_t> samples;
    for (int i = 0; i < 1000; ++i)
        samples.push_back(250 + static_cast<int64_t>(200 * (1 + std::sin(i * 0.25))));
    QImage image(kArea.toSize(), QImage::Format_ARGB32_Premultiplied);
    const TavikChartColors colors = benchColors();
    const auto reference = tavikDistanceChart(samples, 10);
    QPolygonF line;
    for (const QPointF &p : reference->points)
        line.append(QPointF(25 + p.x() * 8.7, 400 - (p.y() - reference->minY) * 10));
    QPolygonF area = line;
    area.append(QPointF(line.last().x(), 400));
    area.append(QPointF(line.first().x(), 400));
    movara::bench::sideBySide(
        state, "direct_us", 1e6,
        [&] {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            const auto chart = tavikDistanceChart(samples, 10);
            paintTavikDistanceChart(painter, *chart, kArea, colors);
            return chart->points.size();
        },
        [&] {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colors.accentLight);
            painter.drawPolygon(area);
            painter.setPen(QPen(colors.accent, 7));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(line);
            return static_cast<size_t>(line.size());
        },
        "the two sides drew different lines");
}
BENCHMARK(Distance)->UseManualTime()->Unit(benchmark::kMicrosecond);

void CoinGame(benchmark::State &state)
{
    TavikCoinGame game;
    game.tick(0, false);
    game.tick(0.016, true);
    double now = 0.016;
    QImage image(kArea.toSize(), QImage::Format_ARGB32_Premultiplied);
    const TavikChartColors colors = benchColors();
    movara::bench::sideBySide(
        state, "direct_us", 1e6,
        [&] {
            now += 0.016;
            game.tick(now, true);
            const double ballY = game.playerY(40, kArea.height());
            game.checkCollisions(kArea.width(), kArea.height(), 0.2 * kArea.width(), ballY);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            paintTavikCoinGame(painter, game, kArea, ballY, colors);
            return game.coins().size();
        },
        [&] {
            const std::vector<QPointF> track = game.trackPath(kArea.width(), kArea.height());
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.moveTo(track.front());
            for (size_t i = 1; i < track.size(); ++i)
                path.lineTo(track[i]);
            painter.strokePath(path, QPen(colors.foreground, 100));
            painter.setPen(Qt::NoPen);
            for (const Coin &coin : game.coins()) {
                if (const auto at = game.coinOnScreen(coin, kArea.width(), kArea.height())) {
                    painter.setBrush(QColor(255, 193, 7, 77));
                    painter.drawEllipse(*at, 14.4, 14.4);
                    painter.setBrush(QColor(255, 193, 7));
                    painter.drawEllipse(*at, 8, 8);
                    painter.drawEllipse(*at, 4, 4);
                }
            }
            painter.setBrush(Qt::red);
            painter.drawEllipse(QPointF(0.2 * kArea.width(), 200), 20, 20);
            painter.drawEllipse(QPointF(0.2 * kArea.width(), 200), 30, 30);
            return game.coins().size();
        },
        "the two sides drew different games");
}
BENCHMARK(CoinGame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return movara::bench::runGuiBenchmarks(argc, argv);
}
