#pragma once

#include <cstdint>
#include <vector>

namespace movara {

/// One camera frame handed to the background conversion: a copy of its first plane, four bytes per pixel in
/// the order blue, green, red, alpha, rows exactly width × 4 bytes apart.
struct CameraImageData {
    std::vector<uint8_t> bytes;
    int width = 0;
    int height = 0;
};

/// An 8-bit RGB picture, rows packed.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    bool operator==(const RgbImage &) const = default;
};

/// The frame as RGB, alpha dropped. Pixels the byte array is too short for stay black.
RgbImage decodeBGRA(const std::vector<uint8_t> &bytes, int width, int height);

/// The frame as a baseline JFIF JPEG of quality 85 without chroma subsampling. Pure: safe to run off the
/// interface thread.
std::vector<uint8_t> convertCameraImageToJpeg(const CameraImageData &data);

} // namespace movara
