#include "utils/pose-features.h"

#include "support/ml-rep-fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace movara;
using namespace movara::test_support;
using L = PoseLandmarkType;

namespace {

/// A pose holding the left-side joints at the given points, all fully visible.
Pose pointsPose(std::initializer_list<std::pair<L, std::pair<double, double>>> points)
{
    Pose pose;
    for (const auto &[type, at] : points)
        pose.set(PoseLandmark{type, at.first, at.second, 0, 1.0});
    return pose;
}

std::optional<double> primitive(const char *id, const Pose &pose, const Json &args, const char *side = "left",
                                double minVisibility = 0.5)
{
    return featurePrimitives().at(id)(pose, side, args, minVisibility);
}

const Json kAngleArgs = Json::parse(R"({"a": "hip", "b": "knee", "c": "ankle"})");
const Json kFourArgs = Json::parse(R"({"num_from": "shoulder", "num_to": "elbow", "den_from": "hip", "den_to": "knee"})");

struct AngleCase {
    const char *name;
    std::pair<double, double> hip, knee, ankle;
    double degrees;
};

class AngleAt : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleAt, MeasuresTheUnsignedAngleAtTheMiddleJoint)
{
    const AngleCase &c = GetParam();
    const Pose pose = pointsPose({{L::leftHip, c.hip}, {L::leftKnee, c.knee}, {L::leftAnkle, c.ankle}});
    const std::optional<double> angle = primitive("angle_at", pose, kAngleArgs);
    ASSERT_TRUE(angle);
    EXPECT_NEAR(*angle, c.degrees, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(, AngleAt,
                         testing::Values(AngleCase{"Straight", {0, -1}, {0, 0}, {0, 1}, 180},
                                         AngleCase{"Folded", {3, 4}, {0, 0}, {3, 4}, 0},
                                         AngleCase{"OnTheVertex", {0, 0}, {0, 0}, {5, 1}, 0},
                                         AngleCase{"Right", {10, 0}, {0, 0}, {0, -7}, 90},
                                         AngleCase{"MirroredIsTheSame", {-10, 0}, {0, 0}, {0, -7}, 90}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DistanceRatio, DividesTheSegmentsAndRefusesAnEmptyReference)
{
    const Pose pose = pointsPose({{L::leftShoulder, {0, 0}}, {L::leftElbow, {0, 30}}, {L::leftHip, {0, 0}}, {L::leftKnee, {40, 0}}});
    EXPECT_NEAR(*primitive("distance_ratio", pose, kFourArgs), 0.75, 1e-12);
    const Pose flat = pointsPose({{L::leftShoulder, {0, 0}}, {L::leftElbow, {0, 30}}, {L::leftHip, {5, 5}}, {L::leftKnee, {5, 5}}});
    EXPECT_EQ(primitive("distance_ratio", flat, kFourArgs), std::nullopt);
}

struct ProjectionCase {
    const char *name;
    std::pair<double, double> to;
    double expected;
};

class SignedProjection : public testing::TestWithParam<ProjectionCase> {};

TEST_P(SignedProjection, IsInUnitsOfTheReference)
{
    // Reference hip -> knee is (4, 2); the vector shoulder -> elbow starts at (1, 1).
    const Pose pose = pointsPose(
        {{L::leftShoulder, {1, 1}}, {L::leftElbow, GetParam().to}, {L::leftHip, {2, 2}}, {L::leftKnee, {6, 4}}});
    EXPECT_NEAR(*primitive("signed_projection", pose, kFourArgs), GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(, SignedProjection,
                         testing::Values(ProjectionCase{"Same", {5, 3}, 1.0}, ProjectionCase{"Opposite", {-3, -1}, -1.0},
                                         ProjectionCase{"Perpendicular", {0, 3}, 0.0}, ProjectionCase{"Half", {3, 2}, 0.5}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FeatureLookup, TooFaintLandmarksAndUnknownJointsAreMissing)
{
    Pose pose = sidePose(90);
    EXPECT_TRUE(primitive("angle_at", pose, kAngleArgs, "left"));
    pose.set(PoseLandmark{L::leftKnee, 0, 0, -0.2, 0.49});
    EXPECT_EQ(primitive("angle_at", pose, kAngleArgs, "left"), std::nullopt);
    // Any other side text is the right side, where the knee is still visible.
    EXPECT_TRUE(primitive("angle_at", pose, kAngleArgs, "whatever"));
    const Json toe = Json::parse(R"({"a": "hip", "b": "toe", "c": "ankle"})");
    EXPECT_EQ(primitive("angle_at", pose, toe, "left"), std::nullopt);
    EXPECT_EQ(primitive("angle_at", pose, toe, "right"), std::nullopt);
    // A NaN threshold lets every present landmark through.
    EXPECT_TRUE(primitive("angle_at", pose, kAngleArgs, "left", std::nan("")));
}

TEST(FeatureLookup, AMissingOrNonTextArgumentIsAnError)
{
    const Pose pose = sidePose(90);
    EXPECT_THROW(primitive("angle_at", pose, Json::parse(R"({"a": "hip", "b": "knee"})")), std::invalid_argument);
    EXPECT_THROW(primitive("distance_ratio", pose, Json::parse(R"({"num_from": "hip", "num_to": 3, "den_from": "hip", "den_to": "knee"})")),
                 std::invalid_argument);
}

TEST(LandmarkNames, CollectsTextJointArgumentsOnly)
{
    const std::vector<FeatureRecipe> recipes = {
        FeatureRecipe::fromJson(Json::parse(R"({"id": "angle_at", "args": {"a": "knee", "b": "hip", "c": "shoulder", "scale": "elbow"}})")),
        FeatureRecipe::fromJson(Json::parse(R"({"id": "distance_ratio", "args": {"num_from": "wrist", "num_to": 4, "den_from": "hip", "den_to": "ankle"}})"))};
    EXPECT_EQ(landmarkNamesInRecipe(recipes), (std::set<std::string>{"ankle", "hip", "knee", "shoulder", "wrist"}));
}

TEST(LandmarkNames, TheChainRunsFromShoulderToAnkleOnTheSide)
{
    const MlRepModelSpec spec = squatSpec([](Json &j) {
        j["features"] = Json::parse(R"([{"id": "angle_at", "args": {"a": "knee", "b": "hip", "c": "shoulder"}}])");
    });
    EXPECT_EQ(chainForSpec(&spec, "left"), (std::vector<L>{L::leftShoulder, L::leftHip, L::leftKnee}));
    EXPECT_TRUE(chainForSpec(&spec, std::nullopt).empty());
    EXPECT_TRUE(chainForSpec(nullptr, "left").empty());
}

} // namespace
