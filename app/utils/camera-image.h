#pragma once

#include <QByteArray>

namespace movara {

/// A camera frame of BGRA pixels (four bytes each, rows packed) as a JPEG image of quality 85; empty when
/// the bytes do not hold width × height pixels.
QByteArray convertCameraImageToJpeg(const QByteArray &bgra, int width, int height);

} // namespace movara
