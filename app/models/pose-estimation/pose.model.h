#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace movara {

/// The 33 landmark kinds of the pose detector, in the detector's own index order.
enum class PoseLandmarkType {
    nose, leftEyeInner, leftEye, leftEyeOuter, rightEyeInner, rightEye, rightEyeOuter, leftEar, rightEar,
    leftMouth, rightMouth, leftShoulder, rightShoulder, leftElbow, rightElbow, leftWrist, rightWrist,
    leftPinky, rightPinky, leftIndex, rightIndex, leftThumb, rightThumb, leftHip, rightHip, leftKnee,
    rightKnee, leftAnkle, rightAnkle, leftHeel, rightHeel, leftFootIndex, rightFootIndex,
};

inline constexpr size_t kPoseLandmarkCount = 33;

/// The kind's name as recordings write it ("leftShoulder").
std::string_view poseLandmarkName(PoseLandmarkType type);
/// The kind of a name, none for a name that is not one of the 33.
std::optional<PoseLandmarkType> poseLandmarkFromName(std::string_view name);

/// One detected point: x and y in pixels of the analysed image, a depth z (smaller is nearer the camera) and
/// the detector's likelihood from 0 to 1.
struct PoseLandmark {
    PoseLandmarkType type = PoseLandmarkType::nose;
    double x = 0;
    double y = 0;
    double z = 0;
    double likelihood = 0;
};

using PoseBone = std::pair<PoseLandmarkType, PoseLandmarkType>;

/// The twelve main bones of a skeleton, in drawing order: arms, shoulders and torso, legs.
inline constexpr std::array<PoseBone, 12> kPoseBones{{
    {PoseLandmarkType::leftShoulder, PoseLandmarkType::leftElbow},
    {PoseLandmarkType::leftElbow, PoseLandmarkType::leftWrist},
    {PoseLandmarkType::rightShoulder, PoseLandmarkType::rightElbow},
    {PoseLandmarkType::rightElbow, PoseLandmarkType::rightWrist},
    {PoseLandmarkType::leftShoulder, PoseLandmarkType::rightShoulder},
    {PoseLandmarkType::leftShoulder, PoseLandmarkType::leftHip},
    {PoseLandmarkType::rightShoulder, PoseLandmarkType::rightHip},
    {PoseLandmarkType::leftHip, PoseLandmarkType::rightHip},
    {PoseLandmarkType::leftHip, PoseLandmarkType::leftKnee},
    {PoseLandmarkType::leftKnee, PoseLandmarkType::leftAnkle},
    {PoseLandmarkType::rightHip, PoseLandmarkType::rightKnee},
    {PoseLandmarkType::rightKnee, PoseLandmarkType::rightAnkle},
}};

/// One person in one frame: the landmarks the detector returned, by kind.
struct Pose {
    std::array<std::optional<PoseLandmark>, kPoseLandmarkCount> landmarks{};

    const PoseLandmark *find(PoseLandmarkType type) const
    {
        const auto &slot = landmarks[static_cast<size_t>(type)];
        return slot ? &*slot : nullptr;
    }
    void set(const PoseLandmark &landmark) { landmarks[static_cast<size_t>(landmark.type)] = landmark; }
    void remove(PoseLandmarkType type) { landmarks[static_cast<size_t>(type)].reset(); }
};

} // namespace movara
