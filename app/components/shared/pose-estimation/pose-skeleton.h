#pragma once

#include "models/pose-estimation/pose.model.h"
#include "pose-coordinates.h"

#include <QPointF>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace movara {

/// The joints the camera skeleton marks, left before right.
inline constexpr std::array<PoseLandmarkType, 12> kPoseJoints{
    PoseLandmarkType::leftShoulder, PoseLandmarkType::rightShoulder, PoseLandmarkType::leftElbow,
    PoseLandmarkType::rightElbow,   PoseLandmarkType::leftWrist,     PoseLandmarkType::rightWrist,
    PoseLandmarkType::leftHip,      PoseLandmarkType::rightHip,      PoseLandmarkType::leftKnee,
    PoseLandmarkType::rightKnee,    PoseLandmarkType::leftAnkle,     PoseLandmarkType::rightAnkle,
};

/// The poses of one processed frame. Painters compare lists by identity: a new list repaints even when it
/// holds the same poses, so comparing landmark by landmark at frame rate is never needed.
using PoseListPtr = std::shared_ptr<const std::vector<Pose>>;

struct SkeletonLine {
    QPointF from;
    QPointF to;
    bool highlighted = false;
};

struct SkeletonDot {
    QPointF at;
    bool highlighted = false;
};

/// What one paint of a skeleton draws, in order, in view coordinates.
struct SkeletonDrawing {
    std::vector<SkeletonLine> lines;
    std::vector<SkeletonDot> dots;
};

/// Present and not below the threshold; a likelihood the detector left undefined (NaN) passes.
bool isLandmarkUsable(const PoseLandmark *landmark, double minLikelihood);

/// The camera skeleton: each usable bone, and each joint that ends a usable bone. A pose with fewer than
/// three such joints draws nothing, so two shoulders alone never make a lone line.
SkeletonDrawing cameraSkeleton(const std::vector<Pose> &poses, const PoseCoordinates &coordinates,
                               double minLikelihood);

/// The classifier's skeleton: bones that join consecutive kinds of the chain highlighted, every usable landmark
/// a dot, highlighted when the chain uses it.
SkeletonDrawing chainSkeleton(const std::vector<Pose> &poses, const PoseCoordinates &coordinates,
                              const std::vector<PoseLandmarkType> &chain, double minVisibility);

} // namespace movara
