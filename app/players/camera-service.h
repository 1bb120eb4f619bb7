#pragma once

#include "models/pose-estimation/pose.model.h"

#include <QByteArray>
#include <QFuture>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara {

enum class CameraLensDirection { front, back, external };
/// The kind of lens the platform reports for a camera; unknown where it reports none.
enum class CameraLensType { unknown, wide, telephoto, ultraWide };
enum class ResolutionPreset { medium, high };
enum class ImageFormatGroup { bgra8888, jpeg, yuv420 };

/// A camera as the platform lists it.
struct CameraDescription {
    std::string name;
    CameraLensDirection lensDirection = CameraLensDirection::back;
    /// Degrees; the frames of the sensor are turned by it.
    int sensorOrientation = 0;
    CameraLensType lensType = CameraLensType::unknown;
    bool operator==(const CameraDescription &) const = default;
};

struct CameraFramePlane {
    QByteArray bytes;
    int bytesPerRow = 0;
};

/// One frame of the image stream or of a recording.
struct CameraFrame {
    int width = 0;
    int height = 0;
    std::vector<CameraFramePlane> planes;
};

/// A frame made ready for the pose detector.
struct PoseInputImage {
    QByteArray bytes;
    QSize size;
    int rotationDegrees = 0;
    int bytesPerRow = 0;
};

/// A person the detector found in a frame.
using DetectedPose = Pose;

/// A failure of the camera itself, with the platform's code and description.
class CameraException : public std::runtime_error {
public:
    CameraException(std::string code, std::string description)
        : std::runtime_error(code + ": " + description), code(std::move(code)), description(std::move(description))
    {
    }
    std::string code;
    std::string description;
};

using FrameHandler = std::function<void(const CameraFrame &)>;

/// An open camera.
class ICameraController {
public:
    virtual ~ICameraController() = default;
    virtual const CameraDescription &description() const = 0;
    virtual QFuture<void> initialize() = 0;
    virtual QFuture<void> dispose() = 0;
    virtual void lockCaptureOrientation() = 0;
    virtual QFuture<void> startImageStream(FrameHandler onFrame) = 0;
    virtual QFuture<void> stopImageStream() = 0;
    /// Records a video; with a handler the frames of the recording are handed to it as well.
    virtual QFuture<void> startVideoRecording(FrameHandler onAvailable) = 0;
    /// Ends the recording and answers the path of the recorded file.
    virtual QFuture<std::string> stopVideoRecording() = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isRecordingVideo() const = 0;
    virtual bool isStreamingImages() const = 0;
    virtual QSize previewSize() const = 0;
};

/// The platform's cameras.
class ICameraService {
public:
    virtual ~ICameraService() = default;
    virtual QFuture<std::vector<CameraDescription>> availableCameras() = 0;
    virtual std::unique_ptr<ICameraController> createController(const CameraDescription &camera,
                                                                ResolutionPreset resolution,
                                                                ImageFormatGroup format) = 0;
};

/// The on-device pose detector.
class IPoseDetector {
public:
    virtual ~IPoseDetector() = default;
    virtual QFuture<std::vector<DetectedPose>> processImage(const PoseInputImage &image) = 0;
    virtual void close() = 0;
};

/// The desktop has no camera service: listing the cameras fails, so nothing ever opens.
class NoCameraService : public ICameraService {
public:
    QFuture<std::vector<CameraDescription>> availableCameras() override
    {
        return QtFuture::makeExceptionalFuture<std::vector<CameraDescription>>(
            std::make_exception_ptr(CameraException("CameraAccessDenied", "No camera service on this device")));
    }
    std::unique_ptr<ICameraController> createController(const CameraDescription &, ResolutionPreset,
                                                        ImageFormatGroup) override
    {
        throw CameraException("CameraAccessDenied", "No camera service on this device");
    }
};

} // namespace movara
