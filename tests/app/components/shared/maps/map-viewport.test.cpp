// The offline map's camera: Web Mercator placement in tile pixels, and the moves the map's buttons and
// gestures make.
#include "components/shared/maps/map-backdrop.h"
#include "components/shared/maps/map-viewport.h"
#include "utils/web-mercator.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

TEST(WebMercator, PlacesPointsAsSlippyMapTilesNumberThem)
{
    const maps::WorldPixel origin = maps::project(0, 0, 0);
    EXPECT_DOUBLE_EQ(origin.x, 128);
    EXPECT_NEAR(origin.y, 128, 1e-9);
    // Berlin lies in tile 8802/5373 at zoom 14 (x = floor(pixel / 256)).
    const maps::WorldPixel berlin = maps::project(52.52, 13.405, 14);
    EXPECT_EQ(static_cast<int>(berlin.x / 256), 8802);
    EXPECT_EQ(static_cast<int>(berlin.y / 256), 5373);
    EXPECT_NEAR(maps::project(maps::kMaxLatitude, 0, 0).y, 0, 1e-6);
    const auto [latitude, longitude] = maps::unproject(berlin.x, berlin.y, 14);
    EXPECT_NEAR(latitude, 52.52, 1e-9);
    EXPECT_NEAR(longitude, 13.405, 1e-9);
}

TEST(MapViewport, TheCentreSitsInTheMiddleAndMovesFollowTheButtonsAndTheDrag)
{
    MapViewport viewport;
    viewport.setViewWidth(800);
    viewport.setViewHeight(600);
    viewport.moveTo(52.52, 13.405, 12);
    EXPECT_NEAR(viewport.xOf(52.52, 13.405), 400, 1e-6);
    EXPECT_NEAR(viewport.yOf(52.52, 13.405), 300, 1e-6);
    // North is up and east is right.
    EXPECT_LT(viewport.yOf(53, 13.405), 300);
    EXPECT_GT(viewport.xOf(52.52, 14), 400);

    viewport.zoomBy(1);
    EXPECT_EQ(viewport.zoom(), 13);
    EXPECT_NEAR(viewport.latitude(), 52.52, 1e-9);
    viewport.moveTo(52.52, 13.405, 40);
    EXPECT_EQ(viewport.zoom(), MapViewport::kMaxZoom);
    viewport.moveTo(52.52, 13.405, -3);
    EXPECT_EQ(viewport.zoom(), MapViewport::kMinZoom);

    viewport.moveTo(52.52, 13.405, 12);
    const double eastX = viewport.xOf(52.52, 13.5);
    viewport.panBy(-100, 0); // dragging to the left brings the east into view
    EXPECT_NEAR(viewport.xOf(52.52, 13.5), eastX - 100, 1e-6);
    EXPECT_GT(viewport.longitude(), 13.405);
}

TEST(MapViewport, APointAcrossTheDateLineShowsBesideTheCentre)
{
    MapViewport viewport;
    viewport.setViewWidth(400);
    viewport.setViewHeight(400);
    viewport.moveTo(0, 179.9, 6);
    EXPECT_NEAR(viewport.xOf(0, -179.9), 200 + (0.2 / 360) * 256 * 64, 1e-6);
}

TEST(MapBackdrop, LinesAreSpacedToSuitTheZoom)
{
    EXPECT_EQ(MapBackdrop::lineSpacing(1), 90);
    EXPECT_EQ(MapBackdrop::lineSpacing(3), 30);
    EXPECT_EQ(MapBackdrop::lineSpacing(12), 0.05);
    EXPECT_EQ(MapBackdrop::lineSpacing(15), 0.005);
}

} // namespace
} // namespace movara
