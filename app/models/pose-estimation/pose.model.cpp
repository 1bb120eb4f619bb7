#include "models/pose-estimation/pose.model.h"

namespace movara {

namespace {

constexpr std::array<std::string_view, kPoseLandmarkCount> kPoseLandmarkNames = {
    "nose", "leftEyeInner", "leftEye", "leftEyeOuter", "rightEyeInner", "rightEye", "rightEyeOuter", "leftEar",
    "rightEar", "leftMouth", "rightMouth", "leftShoulder", "rightShoulder", "leftElbow", "rightElbow", "leftWrist",
    "rightWrist", "leftPinky", "rightPinky", "leftIndex", "rightIndex", "leftThumb", "rightThumb", "leftHip",
    "rightHip", "leftKnee", "rightKnee", "leftAnkle", "rightAnkle", "leftHeel", "rightHeel", "leftFootIndex",
    "rightFootIndex",
};

} // namespace

std::string_view poseLandmarkName(PoseLandmarkType type)
{
    return kPoseLandmarkNames[static_cast<size_t>(type)];
}

std::optional<PoseLandmarkType> poseLandmarkFromName(std::string_view name)
{
    for (size_t i = 0; i < kPoseLandmarkNames.size(); ++i)
        if (kPoseLandmarkNames[i] == name)
            return static_cast<PoseLandmarkType>(i);
    return std::nullopt;
}

} // namespace movara
