#include "components/pages/cardio-workout-page/metrics-grid.list-model.h"

#include "support/english-record-texts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movara {
namespace {

using M = MetricColor;

QStringList values(const MetricsGridModel &grid)
{
    QStringList shown;
    for (int row = 0; row < grid.rowCount(); ++row)
        shown << grid.data(grid.index(row), MetricsGridModel::ValueRole).toString();
    return shown;
}

LiveReadings withEnergy()
{
    FtmsWorkoutDataPoint sample;
    sample.totalEnergy = 42;
    return LiveReadings{.latest = sample};
}

TEST(MetricsGrid, ColumnsByWidth)
{
    const std::vector<std::pair<double, int>> cases{{291, 2}, {443, 2}, {444, 3}, {595, 3}, {596, 4}, {2000, 4}};
    for (const auto &[width, columns] : cases)
        EXPECT_EQ(MetricsGridModel::columnsFor(width), columns) << width;
}

TEST(MetricsGrid, WithoutDataTheTilesReadZero)
{
    test::EnglishRecordTexts texts;
    MetricsGridModel grid;
    EXPECT_EQ(grid.shownKinds(), (std::vector<M>{M::power, M::cadence, M::speed, M::duration, M::distance}));
    EXPECT_EQ(values(grid), (QStringList{"0", "0", "0.0", "0:00", "0.00"}));
    EXPECT_EQ(grid.data(grid.index(0), MetricsGridModel::LabelRole).toString(), "Power");
}

TEST(MetricsGrid, ReadingsReachTheirTiles)
{
    test::EnglishRecordTexts texts;
    MetricsGridModel grid;
    FtmsWorkoutDataPoint sample;
    sample.power = 180;
    sample.cadence = 85;
    sample.speed = 28.25;
    sample.totalEnergy = 42;
    grid.setReadings({.latest = sample, .distanceKm = 1.236, .durationMs = 65'900, .heartRate = 140, .calories = 12});
    EXPECT_EQ(grid.shownKinds(), MetricsGridModel::initialOrder());
    EXPECT_EQ(values(grid), (QStringList{"180", "85", "28.3", "1:05", "1.24", "140", "12", "42"}));
    sample.elapsedTime = 3725;
    grid.setReadings({.latest = sample, .durationMs = 65'900});
    EXPECT_EQ(values(grid).at(3), "62:05") << "the machine's elapsed time wins over the workout's clock";
}

TEST(MetricsGrid, EnergyDraggedOntoPowerGoesFirstWhileHiddenKindsKeepTheirPlaces)
{
    test::EnglishRecordTexts texts;
    MetricsGridModel grid;
    grid.setReadings(withEnergy());
    ASSERT_EQ(grid.shownKinds(), (std::vector<M>{M::power, M::cadence, M::speed, M::duration, M::distance, M::energy}));
    QSignalSpy reset(&grid, &QAbstractItemModel::modelReset);

    grid.startDrag(5);
    EXPECT_TRUE(grid.dragging());
    grid.dragOver(3);
    grid.dragOver(0);
    EXPECT_EQ(grid.shownKinds(), (std::vector<M>{M::energy, M::power, M::cadence, M::speed, M::duration, M::distance}))
        << "each hover rebuilds from the committed order";
    EXPECT_TRUE(grid.data(grid.index(0), MetricsGridModel::DimmedRole).toBool());
    EXPECT_EQ(reset.count(), 0) << "tiles move, so the dragged one lives on";
    grid.finishDrag();
    EXPECT_FALSE(grid.dragging());

    // Once the watch reports, its tiles come back where the initial order had them.
    grid.setReadings({.latest = withEnergy().latest, .heartRate = 120, .calories = 30});
    EXPECT_EQ(grid.shownKinds(), (std::vector<M>{M::energy, M::power, M::cadence, M::speed, M::duration, M::distance,
                                                 M::heartRate, M::calories}));
}

TEST(MetricsGrid, ADropOutsideAnyTileCommitsAndAFreshGridStartsOver)
{
    test::EnglishRecordTexts texts;
    MetricsGridModel grid;
    grid.startDrag(0);
    grid.dragOver(2);
    // Released away from the tiles: no further hover, only the end of the drag.
    grid.finishDrag();
    const std::vector<M> committed{M::cadence, M::speed, M::power, M::duration, M::distance};
    EXPECT_EQ(grid.shownKinds(), committed);
    grid.startDrag(1);
    grid.finishDrag();
    EXPECT_EQ(grid.shownKinds(), committed) << "a drag without a hover keeps the order";

    grid.resetOrder();
    EXPECT_EQ(grid.shownKinds(), (std::vector<M>{M::power, M::cadence, M::speed, M::duration, M::distance}));
    MetricsGridModel reopened;
    EXPECT_EQ(reopened.shownKinds(), (std::vector<M>{M::power, M::cadence, M::speed, M::duration, M::distance}));
}

} // namespace
} // namespace movara
