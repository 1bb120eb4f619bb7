#include "components/pages/statistics-page/heat-map-legend.item.h"
#include "components/pages/statistics-page/heat-map-legend.layout.h"

#include <gtest/gtest.h>

#include <vector>

using movara::statistics::HeatMapLegendItem;
using movara::statistics::LegendPlacement;
using movara::statistics::placeLegend;

namespace {

/// Entries of the widths in a width, 8 apart, 16 high: where each one stands and how high the key is.
struct LegendCase {
    const char *name;
    std::vector<double> widths;
    double available;
    std::vector<QPointF> positions;
    double height;
};

class LegendPlacing : public testing::TestWithParam<LegendCase> {};

TEST_P(LegendPlacing, WrapsAndCentresTheBlockByItsWidestLine)
{
    const LegendCase &c = GetParam();
    const LegendPlacement placement = placeLegend(c.widths, 16, c.available, 8);
    EXPECT_EQ(placement.positions, c.positions);
    EXPECT_DOUBLE_EQ(placement.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    , LegendPlacing,
    testing::Values(
        // One line of 100 + 8 + 100 in 300: centred, 46 in.
        LegendCase{"OneLine", {100, 100}, 300, {{46, 0}, {154, 0}}, 16},
        // An entry that fits exactly stays on its line.
        LegendCase{"ExactFit", {100, 100}, 208, {{0, 0}, {108, 0}}, 16},
        // The lines stand as one block: the shorter second line starts where the widest one does.
        LegendCase{"TwoLines", {100, 100, 60}, 220, {{6, 0}, {114, 0}, {6, 24}}, 40},
        // An entry wider than the width still takes a line of its own, from the left.
        LegendCase{"TooWide", {80, 300, 80}, 200, {{0, 0}, {0, 24}, {0, 48}}, 64},
        LegendCase{"None", {}, 200, {}, 0}),
    [](const testing::TestParamInfo<LegendCase> &info) { return std::string(info.param.name); });

TEST(HeatMapLegendItem, GrowsToItsLinesAsItNarrows)
{
    HeatMapLegendItem legend;
    legend.setLabels({"Primarily trained", "Secondarily trained", "Primarily stretched", "Secondarily stretched"});
    legend.setWidth(2000);
    const double oneLine = legend.implicitHeight();
    EXPECT_GT(oneLine, 0);
    EXPECT_EQ(legend.placement().positions.size(), 4u);
    legend.setWidth(150);
    // Each entry is wider than 150 less the margins: four lines.
    EXPECT_DOUBLE_EQ(legend.implicitHeight(), 4 * oneLine + 3 * HeatMapLegendItem::kSpacing);
    EXPECT_EQ(legend.placement().positions.back().y(), 3 * (oneLine + HeatMapLegendItem::kSpacing));
}

} // namespace
