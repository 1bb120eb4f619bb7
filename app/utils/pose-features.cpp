#include "utils/pose-features.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace movara {

namespace {

constexpr std::array<std::string_view, 6> kJointNames = {"shoulder", "elbow", "wrist", "hip", "knee", "ankle"};
constexpr std::array<PoseLandmarkType, 6> kLeftJoints = {
    PoseLandmarkType::leftShoulder, PoseLandmarkType::leftElbow, PoseLandmarkType::leftWrist,
    PoseLandmarkType::leftHip,      PoseLandmarkType::leftKnee,  PoseLandmarkType::leftAnkle};
constexpr std::array<PoseLandmarkType, 6> kRightJoints = {
    PoseLandmarkType::rightShoulder, PoseLandmarkType::rightElbow, PoseLandmarkType::rightWrist,
    PoseLandmarkType::rightHip,      PoseLandmarkType::rightKnee,  PoseLandmarkType::rightAnkle};
constexpr std::array<std::string_view, 7> kJointArgumentKeys = {"a", "b", "c", "num_from", "num_to", "den_from", "den_to"};

std::string featureArgument(const Json &args, const char *key)
{
    const auto found = args.is_object() ? args.find(key) : args.end();
    if (found == args.end() || !found->is_string())
        throw std::invalid_argument(std::string("feature argument \"") + key + "\" must be a text");
    return found->get<std::string>();
}

const PoseLandmark *featureLandmark(const Pose &pose, const Json &args, const char *key, std::string_view side,
                                    double minVisibility)
{
    return lookupLandmark(pose, featureArgument(args, key), side, minVisibility);
}

std::optional<double> angleAt(const Pose &pose, std::string_view side, const Json &args, double minVisibility)
{
    const PoseLandmark *a = featureLandmark(pose, args, "a", side, minVisibility);
    const PoseLandmark *b = featureLandmark(pose, args, "b", side, minVisibility);
    const PoseLandmark *c = featureLandmark(pose, args, "c", side, minVisibility);
    if (!a || !b || !c)
        return std::nullopt;
    const double ux = a->x - b->x, uy = a->y - b->y;
    const double vx = c->x - b->x, vy = c->y - b->y;
    const double cross = ux * vy - uy * vx;
    const double dot = ux * vx + uy * vy;
    return std::atan2(std::fabs(cross), dot) * 180.0 / std::numbers::pi;
}

struct FourPoints {
    const PoseLandmark *p1, *p2, *p3, *p4;
};

std::optional<FourPoints> fourPoints(const Pose &pose, std::string_view side, const Json &args, double minVisibility)
{
    // Every argument is read before any lookup, so a missing one fails even when a landmark is absent.
    const FourPoints points{featureLandmark(pose, args, "num_from", side, minVisibility),
                            featureLandmark(pose, args, "num_to", side, minVisibility),
                            featureLandmark(pose, args, "den_from", side, minVisibility),
                            featureLandmark(pose, args, "den_to", side, minVisibility)};
    if (!points.p1 || !points.p2 || !points.p3 || !points.p4)
        return std::nullopt;
    return points;
}

std::optional<double> distanceRatio(const Pose &pose, std::string_view side, const Json &args, double minVisibility)
{
    const auto p = fourPoints(pose, side, args, minVisibility);
    if (!p)
        return std::nullopt;
    const double den = std::hypot(p->p3->x - p->p4->x, p->p3->y - p->p4->y);
    if (den == 0)
        return std::nullopt;
    return std::hypot(p->p1->x - p->p2->x, p->p1->y - p->p2->y) / den;
}

std::optional<double> signedProjection(const Pose &pose, std::string_view side, const Json &args, double minVisibility)
{
    const auto p = fourPoints(pose, side, args, minVisibility);
    if (!p)
        return std::nullopt;
    const double dx = p->p4->x - p->p3->x, dy = p->p4->y - p->p3->y;
    const double length = dx * dx + dy * dy;
    if (length == 0)
        return std::nullopt;
    return ((p->p2->x - p->p1->x) * dx + (p->p2->y - p->p1->y) * dy) / length;
}

} // namespace

const std::map<std::string, FeaturePrimitive, std::less<>> &featurePrimitives()
{
    static const std::map<std::string, FeaturePrimitive, std::less<>> primitives = {
        {"angle_at", &angleAt}, {"distance_ratio", &distanceRatio}, {"signed_projection", &signedProjection}};
    return primitives;
}

std::optional<PoseLandmarkType> landmarkForJoint(std::string_view jointName, std::string_view side)
{
    for (size_t i = 0; i < kJointNames.size(); ++i)
        if (kJointNames[i] == jointName)
            return side == "left" ? kLeftJoints[i] : kRightJoints[i];
    return std::nullopt;
}

const PoseLandmark *lookupLandmark(const Pose &pose, std::string_view jointName, std::string_view side,
                                   double minVisibility)
{
    const auto type = landmarkForJoint(jointName, side);
    if (!type)
        return nullptr;
    const PoseLandmark *landmark = pose.find(*type);
    // Written as "not below" so that a NaN on either side lets the landmark through.
    if (!landmark || landmark->likelihood < minVisibility)
        return nullptr;
    return landmark;
}

std::set<std::string> landmarkNamesInRecipe(const std::vector<FeatureRecipe> &recipes)
{
    std::set<std::string> names;
    for (const FeatureRecipe &recipe : recipes) {
        if (!recipe.args.is_object())
            continue;
        for (std::string_view key : kJointArgumentKeys) {
            const auto found = recipe.args.find(std::string(key));
            if (found != recipe.args.end() && found->is_string())
                names.insert(found->get<std::string>());
        }
    }
    return names;
}

std::vector<PoseLandmarkType> chainForSpec(const MlRepModelSpec *spec, const std::optional<std::string> &side)
{
    std::vector<PoseLandmarkType> chain;
    if (!spec || !side)
        return chain;
    const std::set<std::string> used = landmarkNamesInRecipe(spec->features);
    for (std::string_view joint : kJointNames)
        if (used.contains(std::string(joint)))
            chain.push_back(*landmarkForJoint(joint, *side));
    return chain;
}

} // namespace movara
