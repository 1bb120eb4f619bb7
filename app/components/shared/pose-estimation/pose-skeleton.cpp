#include "components/shared/pose-estimation/pose-skeleton.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

QPointF skeletonViewPoint(const PoseCoordinates &coordinates, const PoseLandmark &landmark)
{
    return coordinates.map(landmark.x, landmark.y);
}

bool isSkeletonChainEdge(const std::vector<PoseLandmarkType> &chain, const PoseBone &bone)
{
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        if ((chain[i] == bone.first && chain[i + 1] == bone.second) ||
            (chain[i] == bone.second && chain[i + 1] == bone.first))
            return true;
    }
    return false;
}

} // namespace

bool isLandmarkUsable(const PoseLandmark *landmark, double minLikelihood)
{
    return landmark && !(landmark->likelihood < minLikelihood);
}

SkeletonDrawing cameraSkeleton(const std::vector<Pose> &poses, const PoseCoordinates &coordinates,
                               double minLikelihood)
{
    SkeletonDrawing drawing;
    for (const Pose &pose : poses) {
        std::array<int, kPoseLandmarkCount> counts{};
        std::vector<SkeletonLine> lines;
        for (const PoseBone &bone : kPoseBones) {
            const PoseLandmark *a = pose.find(bone.first);
            const PoseLandmark *b = pose.find(bone.second);
            if (!isLandmarkUsable(a, minLikelihood) || !isLandmarkUsable(b, minLikelihood))
                continue;
            ++counts[static_cast<size_t>(bone.first)];
            ++counts[static_cast<size_t>(bone.second)];
            lines.push_back({skeletonViewPoint(coordinates, *a), skeletonViewPoint(coordinates, *b), false});
        }
        if (std::count_if(counts.begin(), counts.end(), [](int count) { return count > 0; }) < 3)
            continue;
        drawing.lines.insert(drawing.lines.end(), lines.begin(), lines.end());
        for (PoseLandmarkType joint : kPoseJoints) {
            if (counts[static_cast<size_t>(joint)] > 0)
                drawing.dots.push_back({skeletonViewPoint(coordinates, *pose.find(joint)), false});
        }
    }
    return drawing;
}

SkeletonDrawing chainSkeleton(const std::vector<Pose> &poses, const PoseCoordinates &coordinates,
                              const std::vector<PoseLandmarkType> &chain, double minVisibility)
{
    SkeletonDrawing drawing;
    for (const Pose &pose : poses) {
        for (const PoseBone &bone : kPoseBones) {
            const PoseLandmark *a = pose.find(bone.first);
            const PoseLandmark *b = pose.find(bone.second);
            if (isLandmarkUsable(a, minVisibility) && isLandmarkUsable(b, minVisibility))
                drawing.lines.push_back(
                    {skeletonViewPoint(coordinates, *a), skeletonViewPoint(coordinates, *b), isSkeletonChainEdge(chain, bone)});
        }
        for (const auto &slot : pose.landmarks) {
            if (!slot || !isLandmarkUsable(&*slot, minVisibility))
                continue;
            const bool inChain = std::find(chain.begin(), chain.end(), slot->type) != chain.end();
            drawing.dots.push_back({skeletonViewPoint(coordinates, *slot), inChain});
        }
    }
    return drawing;
}

} // namespace movara
