#include "utils/web-mercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace movara::maps {

double worldSize(double zoom)
{
    return kTileSize * std::exp2(zoom);
}

WorldPixel project(double latitude, double longitude, double zoom)
{
    const double size = worldSize(zoom);
    const double sine = std::sin(std::clamp(latitude, -kMaxLatitude, kMaxLatitude) * std::numbers::pi / 180);
    return WorldPixel{(longitude + 180) / 360 * size,
                      (0.5 - std::log((1 + sine) / (1 - sine)) / (4 * std::numbers::pi)) * size};
}

std::pair<double, double> unproject(double x, double y, double zoom)
{
    const double size = worldSize(zoom);
    const double wrapped = std::fmod(std::fmod(x, size) + size, size);
    const double n = std::numbers::pi - 2 * std::numbers::pi * std::clamp(y, 0.0, size) / size;
    return {std::atan(std::sinh(n)) * 180 / std::numbers::pi, wrapped / size * 360 - 180};
}

} // namespace movara::maps
