#pragma once

#include <utility>

// Web Mercator (EPSG:3857) in the pixels of 256-pixel tiles, as slippy maps number them: at zoom z the
// world is 256 * 2^z pixels wide, x grows eastwards from longitude -180 and y southwards from the top.
namespace movara::maps {

inline constexpr double kTileSize = 256;
/// The latitude where the square world ends, north and south.
inline constexpr double kMaxLatitude = 85.0511287798066;

struct WorldPixel {
    double x = 0;
    double y = 0;
};

double worldSize(double zoom);
WorldPixel project(double latitude, double longitude, double zoom);
/// {latitude, longitude} of a world pixel; x wraps around the world, y is held inside it.
std::pair<double, double> unproject(double x, double y, double zoom);

} // namespace movara::maps
