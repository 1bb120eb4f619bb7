#include "models/pose-estimation/ml-rep-model-spec.model.h"

#include "support/ml-rep-fixtures.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

struct ReadCase {
    const char *name;
    std::function<void(Json &)> change;
    std::function<void(const MlRepModelSpec &)> check;
};

class SpecReading : public testing::TestWithParam<ReadCase> {};

TEST_P(SpecReading, FollowsTheReadingRules)
{
    const MlRepModelSpec spec = squatSpec(GetParam().change);
    GetParam().check(spec);
}

INSTANTIATE_TEST_SUITE_P(
    , SpecReading,
    testing::Values(
        ReadCase{"SourceFromAddress", [](Json &j) { j.erase("modelSource"); },
                 [](const MlRepModelSpec &s) { EXPECT_EQ(s.modelSource, ModelSource::network); }},
        ReadCase{"NoSourceNoAddress",
                 [](Json &j) {
                     j.erase("modelSource");
                     j["modelUrl"] = nullptr;
                 },
                 [](const MlRepModelSpec &s) { EXPECT_EQ(s.modelSource, ModelSource::bundle); }},
        ReadCase{"SourceCaseMatters", [](Json &j) { j["modelSource"] = "Network"; },
                 [](const MlRepModelSpec &s) {
                     EXPECT_EQ(s.modelSource, ModelSource::bundle);
                     EXPECT_EQ(s.cacheKey(), "squat-bundle");
                 }},
        ReadCase{"WholeNumbersTruncate",
                 [](Json &j) {
                     j["windowFrames"] = 30.9;
                     j["smRepCommitFrames"] = -2.7;
                 },
                 [](const MlRepModelSpec &s) {
                     EXPECT_EQ(s.windowFrames, 30);
                     EXPECT_EQ(s.smRepCommitFrames, -2);
                 }},
        ReadCase{"DigestLowerCased", [](Json &) {},
                 [](const MlRepModelSpec &s) {
                     EXPECT_EQ(s.modelSha256, "ab");
                     EXPECT_EQ(s.cacheKey(), "squat-1");
                 }},
        ReadCase{"GatesKeepNulls", [](Json &j) { j["flexedAngleGates"] = Json::parse(R"({"knee": [null, 150], "hip": [40]})"); },
                 [](const MlRepModelSpec &s) {
                     ASSERT_EQ(s.flexedAngleGates.size(), 2u);
                     EXPECT_EQ(s.flexedAngleGates[0].first, "knee");
                     EXPECT_EQ(s.flexedAngleGates[0].second, (AngleGateBounds{std::nullopt, 150.0}));
                     EXPECT_EQ(s.flexedAngleGates[1].second, (AngleGateBounds{40.0}));
                 }},
        ReadCase{"FlagDefaults", [](Json &) {},
                 [](const MlRepModelSpec &s) {
                     EXPECT_TRUE(s.isEnabled);
                     EXPECT_FALSE(s.isPreview);
                     EXPECT_TRUE(s.flexedAngleGates.empty());
                 }}),
    [](const testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

struct BrokenCase {
    const char *name;
    std::function<void(Json &)> change;
};

class SpecRejection : public testing::TestWithParam<BrokenCase> {};

TEST_P(SpecRejection, FailsTheWholeRecord)
{
    EXPECT_THROW(squatSpec(GetParam().change), JsonTypeError);
}

INSTANTIATE_TEST_SUITE_P(
    , SpecRejection,
    testing::Values(BrokenCase{"MissingLabel", [](Json &j) { j.erase("label"); }},
                    BrokenCase{"TextWindow", [](Json &j) { j["windowFrames"] = "30"; }},
                    BrokenCase{"TextInMean", [](Json &j) { j["mean"] = Json::parse(R"([0, "1"])"); }},
                    BrokenCase{"FeatureNotAMap", [](Json &j) { j["features"] = Json::parse(R"(["angle_at"])"); }},
                    BrokenCase{"FeatureWithoutArgs", [](Json &j) { j["features"] = Json::parse(R"([{"id": "angle_at"}])"); }},
                    BrokenCase{"GateOfText", [](Json &j) { j["flexedAngleGates"] = Json::parse(R"({"knee": ["low"]})"); }},
                    BrokenCase{"FlagOfText", [](Json &j) { j["isEnabled"] = "yes"; }}),
    [](const testing::TestParamInfo<BrokenCase> &info) { return std::string(info.param.name); });

TEST(SpecWriting, KeepsTheKeyOrderAndReadsBackTheSame)
{
    const MlRepModelSpec spec = squatSpec([](Json &j) {
        j["flexedAngleGates"] = Json::parse(R"({"knee": [null, 150]})");
        j["minAppVersion"] = "2.1";
    });
    const Json written = spec.toJson();
    std::vector<std::string> keys;
    for (const auto &[key, value] : written.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "exerciseKey", "label", "abilityKey", "version", "modelSource", "modelUrl", "modelSha256",
                        "mean", "std", "windowFrames", "pastFrames", "futureFrames", "targetFps", "velocityScalesSec",
                        "edgeKind", "smConfidenceThreshold", "smConsecutiveFrames", "smTrackingLostVis",
                        "smTrackingLostFrames", "smRepCommitFrames", "minVisibility", "flexedAngleGates", "features",
                        "minAppVersion", "isEnabled", "isPreview"}));
    EXPECT_EQ(written["flexedAngleGates"]["knee"][0], nullptr);
    EXPECT_EQ(MlRepModelSpec::fromJson(written), spec);
}

TEST(SpecWriting, LeavesOutWhatIsNotSet)
{
    const Json written = squatSpec([](Json &j) {
                             j.erase("modelUrl");
                             j.erase("modelSha256");
                             j["modelSource"] = "bundle";
                         }).toJson();
    EXPECT_FALSE(written.contains("modelUrl"));
    EXPECT_FALSE(written.contains("modelSha256"));
    EXPECT_FALSE(written.contains("modelAssetPath"));
    EXPECT_FALSE(written.contains("flexedAngleGates"));
    EXPECT_FALSE(written.contains("minAppVersion"));
    EXPECT_EQ(written["modelSource"], "bundle");
    EXPECT_EQ(modelSourceText(ModelSource::network), "ModelSource.network");
}

} // namespace
