#pragma once

#include "players/camera-service.h"

#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <optional>

namespace movara {

/// Maps a landmark of the analysed camera image onto the view that shows it. The detector reports points in
/// the sensor's frame: a quarter turn swaps the image's sides, and the front and external lenses show a
/// mirrored picture unless the image is turned.
struct PoseCoordinates {
    QSizeF view;
    QSizeF image;
    /// 0, 90, 180 or 270 degrees.
    int rotation = 0;
    CameraLensDirection lensDirection = CameraLensDirection::back;

    bool isQuarterTurn() const { return rotation == 90 || rotation == 270; }

    double translateX(double x) const
    {
        if (rotation == 90)
            return x * view.width() / image.height();
        if (rotation == 270)
            return view.width() - x * view.width() / image.height();
        const double scaled = x * view.width() / image.width();
        return lensDirection == CameraLensDirection::back ? scaled : view.width() - scaled;
    }

    double translateY(double y) const
    {
        return y * view.height() / (isQuarterTurn() ? image.width() : image.height());
    }

    QPointF map(double x, double y) const { return {translateX(x), translateY(y)}; }
};

/// The rotation a camera's sensor orientation gives its frames; none for an orientation other than a
/// quarter-turn multiple.
inline std::optional<int> poseImageRotation(int sensorOrientation)
{
    switch (sensorOrientation) {
    case 0:
    case 90:
    case 180:
    case 270:
        return sensorOrientation;
    default:
        return std::nullopt;
    }
}

/// Width over height of the box that shows a camera's picture upright, 0.75 without a preview size. A sensor
/// turned a quarter shows its landscape preview upright; one that is not turned shows it as is, so the box
/// keeps the picture's own proportions and the skeleton's mapping stays undistorted.
inline double cameraBoxAspectRatio(const QSize &preview, int sensorOrientation)
{
    if (preview.isEmpty())
        return 0.75;
    const std::optional<int> rotation = poseImageRotation(sensorOrientation);
    if (rotation && (*rotation == 0 || *rotation == 180))
        return double(preview.width()) / preview.height();
    return double(preview.height()) / preview.width();
}

} // namespace movara
