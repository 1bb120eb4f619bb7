#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace movara::host {

/// One of the 33 body points the landmark model finds, in pixels of the analysed image: x to the right, y down,
/// z the depth relative to the hips (smaller nearer the camera), and how likely the point is visible (0..1).
struct PoseLandmark {
    double x = 0;
    double y = 0;
    double z = 0;
    double visibility = 0;
};

/// The landmark model's kinds in its order (nose, eyes, ears, mouth, shoulders, elbows, wrists, hand points,
/// hips, knees, ankles, heels, foot points), each body point left then right.
inline constexpr std::array<const char *, 33> kPoseLandmarkNames = {
    "nose", "leftEyeInner", "leftEye", "leftEyeOuter", "rightEyeInner", "rightEye", "rightEyeOuter", "leftEar",
    "rightEar", "leftMouth", "rightMouth", "leftShoulder", "rightShoulder", "leftElbow", "rightElbow", "leftWrist",
    "rightWrist", "leftPinky", "rightPinky", "leftIndex", "rightIndex", "leftThumb", "rightThumb", "leftHip",
    "rightHip", "leftKnee", "rightKnee", "leftAnkle", "rightAnkle", "leftHeel", "rightHeel", "leftFootIndex",
    "rightFootIndex"};

/// The person the model found in one image.
struct DetectedPoseLandmarks {
    std::array<PoseLandmark, 33> landmarks;
    /// How sure the model is that a person is in the image (0..1).
    double presence = 0;
};

/// A pose landmark model loaded for one thread of work: one image at a time.
class IPoseLandmarker {
public:
    virtual ~IPoseLandmarker() = default;
    /// The person in the image, or none when the model finds nobody. The image is fitted whole into the model's
    /// square input; the landmarks come back in the image's own pixels.
    virtual std::optional<DetectedPoseLandmarks> detect(const QImage &image) = 0;
};

/// The models the build made beside the program ("lite", "full"): the float32 form of the landmark model of
/// that name; none when the build had no models to make it from.
std::optional<QString> poseLandmarkModelPath(const std::string &variant);

/// Loads the model of the file; fails with the reason (no module, a file that is no such model).
std::unique_ptr<IPoseLandmarker> createPoseLandmarker(const QString &modelPath);

} // namespace movara::host
