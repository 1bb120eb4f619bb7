// The geometry of the distance sensor's charts and the rules of its coin game.
#include "components/pages/workout-page/workout-exercise-items/tavik-chart-painting.h"
#include "components/pages/workout-page/workout-exercise-items/tavik-coin-game.game.h"
#include "components/pages/workout-page/workout-exercise-items/tavik-distance-chart.geometry.h"
#include "components/pages/workout-page/workout-exercise-items/tavik-rep-bar-chart.geometry.h"
#include "components/pages/workout-page/workout-exercise-items/tavik-rep-progress.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace movara;
using namespace std::chrono_literals;

namespace {

RepStatistics tavikChartRep(int64_t total, int64_t up)
{
    return RepStatistics{std::chrono::milliseconds(total), std::chrono::milliseconds(up)};
}

TEST(TavikBarChartTest, TheLongestRepetitionOrOneSecondSetsTheScale)
{
    const TavikBarChartLayout two =
        tavikBarChartLayout({tavikChartRep(800, 400), tavikChartRep(1200, 500)}, 0, 0, false, 400, 316);
    EXPECT_EQ(two.scaleMs, 1320);
    ASSERT_EQ(two.bars.size(), 2u);
    EXPECT_DOUBLE_EQ(two.bars[1].rect.height(), 1200.0 / 1320 * 300);
    EXPECT_DOUBLE_EQ(two.bars[1].rect.bottom(), 300);

    const TavikBarChartLayout one = tavikBarChartLayout({tavikChartRep(500, 200)}, 0, 0, false, 400, 316);
    EXPECT_EQ(one.scaleMs, 1100);
    EXPECT_DOUBLE_EQ(one.bars[0].rect.height(), 500.0 / 1100 * 300);
    EXPECT_DOUBLE_EQ(one.bars[0].upHeight, 200.0 / 500 * one.bars[0].rect.height());
    // One bar fills the width between the 16 px insets.
    EXPECT_DOUBLE_EQ(one.bars[0].rect.left(), 16);
    EXPECT_DOUBLE_EQ(one.bars[0].rect.width(), 400 - 32);

    EXPECT_TRUE(tavikBarChartLayout({}, 0, 0, false, 400, 316).showsEmptyState);
    EXPECT_FALSE(tavikBarChartLayout({}, 0, 0, false, 0, 316).showsEmptyState);
}

TEST(TavikBarChartTest, ManyRepetitionsKeepVisibleBarsAndShowTheNewest)
{
    std::vector<RepStatistics> reps(200, tavikChartRep(1000, 500));
    const TavikBarChartLayout layout = tavikBarChartLayout(reps, 0, 0, false, 400, 316);
    // (400 − 32 + 8) / (2 + 8) bars of at least 2 px fit.
    ASSERT_EQ(layout.bars.size(), 37u);
    for (const TavikBar &bar : layout.bars)
        EXPECT_GE(bar.rect.width(), kTavikBarMinWidth);
    EXPECT_EQ(layout.bars.front().repNumber, 164);
    EXPECT_EQ(layout.bars.back().repNumber, 200);
    EXPECT_LE(layout.bars.back().rect.right(), 400 - 16 + 1e-9);
}

TEST(TavikBarChartTest, TheBarInProgressGrowsBelowWhileMovingUpThenOnlyAbove)
{
    TavikRepProgress progress;
    auto at = [&](int64_t ms, bool movingUp) {
        progress.tick(TavikRepFrame{.nowMs = ms, .repCount = 0, .isExercising = true, .movingUp = movingUp,
                                    .recordedReps = 0});
        return tavikBarChartLayout({}, progress.currentRepMs(), progress.currentUpMs(), progress.showsCurrentRep(),
                                   400, 1116);
    };
    at(10'000, true);
    const TavikBarChartLayout rising = at(10'600, true);
    ASSERT_EQ(rising.bars.size(), 1u);
    EXPECT_TRUE(rising.bars[0].inProgress);
    EXPECT_EQ(rising.bars[0].label, "1st Rep\n0.6s");
    EXPECT_DOUBLE_EQ(rising.bars[0].upHeight, rising.bars[0].rect.height());

    at(10'800, false);
    const TavikBarChartLayout lowering = at(11'100, false);
    // The way up keeps its 800 ms after the turn, only the part above grows (scale 1.1 × 1100 ms).
    EXPECT_EQ(progress.currentUpMs(), 800);
    EXPECT_EQ(progress.currentRepMs(), 1100);
    EXPECT_NEAR(lowering.bars[0].upHeight, 800.0 / 1210 * 1100, 1e-9);
    EXPECT_GT(lowering.bars[0].rect.height(), lowering.bars[0].upHeight);

    // The repetition is done: the set holds its timing and the bar in progress starts again.
    progress.tick(TavikRepFrame{.nowMs = 11'200, .repCount = 1, .isExercising = true, .movingUp = true, .recordedReps = 1});
    EXPECT_EQ(progress.currentRepMs(), 0);
    progress.tick(TavikRepFrame{.nowMs = 11'500, .repCount = 1, .isExercising = true, .movingUp = true, .recordedReps = 1});
    EXPECT_EQ(progress.currentRepMs(), 300);
    progress.tick(TavikRepFrame{.nowMs = 11'600, .repCount = 1, .isExercising = false, .movingUp = false, .recordedReps = 1});
    EXPECT_FALSE(progress.showsCurrentRep());
}

TEST(TavikBarChartTest, LabelsTakeTheOrdinalAndTheSeconds)
{
    const std::vector<std::pair<int, const char *>> suffixes = {
        {1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"}, {12, "th"},
        {13, "th"}, {111, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"}, {101, "st"}};
    for (const auto &[number, suffix] : suffixes)
        EXPECT_EQ(tavikOrdinalSuffix(number), suffix) << number;
    EXPECT_EQ(tavikRepLabel(1, 2300), "1st Rep\n2.3s");
    EXPECT_EQ(tavikSecondsText(9960), "10.0s");
    EXPECT_EQ(tavikSecondsText(12340), "12s");
    EXPECT_EQ(tavikSecondsText(0), "0.0s");
}

/// The rows of ink above the bar, as bands of consecutive inked rows, each with the width of its ink.
struct InkBand {
    int top = 0;
    int bottom = 0;
    int width = 0;
};
std::vector<InkBand> inkBandsAbove(const QImage &image, int belowY)
{
    std::vector<InkBand> bands;
    bool inBand = false;
    for (int y = 0; y < belowY; ++y) {
        int left = image.width(), right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (right < 0) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.push_back({y, y, 0});
        inBand = true;
        bands.back().bottom = y;
        bands.back().width = std::max(bands.back().width, right - left + 1);
    }
    return bands;
}

TEST(TavikBarChartTest, ALabelBreaksBetweenTheRepAndItsSecondsOnly)
{
    // A narrow bar, as a set of many repetitions gives: the label is wider than the bar.
    TavikBarChartLayout layout;
    TavikBar bar;
    bar.rect = QRectF(70, 100, 20, 60);
    bar.upHeight = 30;
    bar.label = tavikRepLabel(2, 12340);
    layout.bars.push_back(bar);
    QImage image(160, 170, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const TavikChartColors colors{Qt::transparent, Qt::transparent, Qt::transparent, Qt::black, Qt::black, Qt::transparent};
    paintTavikBars(painter, layout, image.size(), colors);
    painter.end();

    const std::vector<InkBand> lines = inkBandsAbove(image, 96);
    ASSERT_EQ(lines.size(), 2u) << "two lines: the repetition, then its seconds";
    QFont font;
    font.setPixelSize(12);
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    EXPECT_NEAR(lines[0].width, metrics.boundingRect(QStringLiteral("2nd Rep")).width(), 3);
    EXPECT_NEAR(lines[1].width, metrics.boundingRect(QStringLiteral("12s")).width(), 3);
    EXPECT_LT(lines[1].width, lines[0].width);
}

TEST(TavikDistanceChartTest, PlotsWholeCentimetresOnTheTenSecondWindow)
{
    const auto chart = tavikDistanceChart({500, 505, 510, 520}, 10);
    ASSERT_TRUE(chart);
    std::vector<double> ys;
    for (const QPointF &p : chart->points)
        ys.push_back(p.y());
    EXPECT_EQ(ys, (std::vector<double>{50, 51, 51, 52}));
    EXPECT_DOUBLE_EQ(chart->points.back().x(), 3);
    EXPECT_DOUBLE_EQ(chart->minX, 0);
    EXPECT_DOUBLE_EQ(chart->maxX, 99);
    EXPECT_NEAR(chart->minY, 49.8, 1e-9);
    EXPECT_NEAR(chart->maxY, 74.8, 1e-9);
    // One label every 5 cm inside the axis.
    EXPECT_EQ(chart->labelValues, (std::vector<double>{50, 55, 60, 65, 70}));
}

TEST(TavikDistanceChartTest, ShowsOnlyTheNewestWindowAndNothingWithoutARate)
{
    std::vector<int64_t> samples;
    for (int i = 0; i < 150; ++i)
        samples.push_back(300 + i);
    const auto chart = tavikDistanceChart(samples, 10);
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->points.size(), 100u);
    EXPECT_DOUBLE_EQ(chart->points.front().x(), 0);
    EXPECT_DOUBLE_EQ(chart->points.front().y(), 35); // 350 mm
    EXPECT_DOUBLE_EQ(chart->points.back().x(), 99);
    EXPECT_DOUBLE_EQ(chart->points.back().y(), 45); // 449 mm
    EXPECT_FALSE(tavikDistanceChart(samples, 0));
    EXPECT_FALSE(tavikDistanceChart({}, 10));
    // The bottom of the axis never goes below 0.
    EXPECT_DOUBLE_EQ(tavikDistanceChart({0, 1000}, 10)->minY, 0);
}

// ---- The coin game ----------------------------------------------------------------------------------------

std::vector<double> tavikCoinXs(const TavikCoinGame &game)
{
    std::vector<double> xs;
    for (const Coin &coin : game.coins())
        xs.push_back(std::round(coin.x));
    return xs;
}

TEST(TavikCoinGameTest, TheFirstRunningFrameSpawnsTwentyCoinsAheadAndLaterFramesNoDuplicates)
{
    TavikCoinGame game;
    game.tick(5.0, false);
    game.tick(5.016, true);
    EXPECT_NEAR(game.scrollOffset(), 1.6, 1e-9);
    EXPECT_EQ(tavikCoinXs(game), (std::vector<double>{68, 132, 268, 400, 468, 532, 668, 800, 868, 932, 1068, 1200,
                                                      1268, 1332, 1468, 1600, 1668, 1732, 1868, 2000}));
    for (int frame = 1; frame <= 600; ++frame)
        game.tick(5.016 + frame * 0.016, true);
    std::set<double> distinct;
    for (double x : tavikCoinXs(game))
        EXPECT_TRUE(distinct.insert(x).second) << "second coin at " << x;
    // Coins further than 500 px behind are gone, none lies further than 2000 px ahead.
    for (const Coin &coin : game.coins()) {
        EXPECT_GE(coin.x - game.scrollOffset(), -500);
        EXPECT_LE(coin.x - game.scrollOffset(), 2000);
    }
}

TEST(TavikCoinGameTest, OneWavePeriodPassesEveryFourSecondsAtTheDefaultSpeed)
{
    TavikCoinGame game;
    game.tick(0, false);
    game.tick(0, true);
    for (int frame = 1; frame <= 250; ++frame)
        game.tick(frame * 0.016, true);
    EXPECT_NEAR(game.scrollOffset(), TavikCoinGame::kWaveLength, 1e-6);
    EXPECT_NEAR(TavikCoinGame::waveValue(0), -1, 1e-12);
    EXPECT_NEAR(TavikCoinGame::waveValue(0.33), 1, 1e-12);
    EXPECT_NEAR(TavikCoinGame::phaseOf(-100), 0.75, 1e-12);
}

TEST(TavikCoinGameTest, TheBallFollowsTheDistanceInsideTheArea)
{
    TavikCoinGame game;
    game.applyStoredSettings({});
    ASSERT_EQ(game.maxDistance(), 100);
    // The ball and the glow around it (1.5 times its radius) stay whole inside the area, at either end.
    const std::vector<std::pair<double, double>> cases = {{0, 170}, {50, 100}, {100, 30}, {150, 30}, {-5, 170}};
    for (const auto &[distance, y] : cases)
        EXPECT_DOUBLE_EQ(game.playerY(distance, 200), y) << distance;
    // An area lower than the glowing ball keeps it in the middle.
    EXPECT_DOUBLE_EQ(game.playerY(0, 40), 20);
    EXPECT_DOUBLE_EQ(game.playerY(100, 40), 20);
}

TEST(TavikCoinGameTest, ACoinCountsOnceWhenTheBallTouchesItAndANewPhaseClearsTheScore)
{
    TavikCoinGame game;
    game.tick(0, false);
    game.tick(0.68, true);
    game.tick(1.32, true);
    ASSERT_NEAR(game.scrollOffset(), 132, 1e-9);
    // The peak coin at 132 stands right at the ball, 0.35 × H above the centre line.
    const double height = 400;
    const double coinY = 0.5 * height - 0.35 * height;
    EXPECT_EQ(game.checkCollisions(800, height, 160, coinY + 28), 0);
    EXPECT_EQ(game.checkCollisions(800, height, 160, coinY + 27.9), 1);
    EXPECT_EQ(game.checkCollisions(800, height, 160, coinY), 0);
    EXPECT_EQ(game.score(), 1);

    game.tick(2, false);
    EXPECT_EQ(game.score(), 1);
    game.tick(3, true);
    EXPECT_EQ(game.score(), 0);
}

TEST(TavikCoinGameTest, UnusableMaximumDistancesAreRefusedInTheDialogAndWhenStored)
{
    TavikCoinGame game;
    game.applyStoredSettings({{TavikCoinGame::kMaxDistanceKey, 250.0}, {TavikCoinGame::kWaveSpeedKey, int64_t(80)}});
    EXPECT_EQ(game.maxDistance(), 250);
    EXPECT_EQ(game.waveSpeed(), 80);

    for (const char *bad : {"0", "-5", "nan", "inf", "abc", ""}) {
        const TavikCoinGameSettingsResult result = applyTavikCoinGameSettings(game, bad, "150");
        EXPECT_FALSE(result.maxDistanceApplied) << bad;
        EXPECT_TRUE(result.waveSpeedApplied) << bad;
        EXPECT_FALSE(result.message.isEmpty()) << bad;
        EXPECT_EQ(game.maxDistance(), 250) << bad;
        EXPECT_EQ(game.waveSpeed(), 150) << bad;
    }
    const TavikCoinGameSettingsResult good = applyTavikCoinGameSettings(game, "320", "x");
    EXPECT_TRUE(good.maxDistanceApplied);
    EXPECT_FALSE(good.waveSpeedApplied);
    EXPECT_EQ(game.maxDistance(), 320);
    EXPECT_EQ(game.waveSpeed(), 150);

    for (const PreferenceValue stored : {PreferenceValue(0.0), PreferenceValue(-3.0), PreferenceValue(std::nan("")),
                                         PreferenceValue(std::string("400"))}) {
        game.applyStoredSettings({{TavikCoinGame::kMaxDistanceKey, stored}});
        EXPECT_EQ(game.maxDistance(), 100);
    }
}

} // namespace
