#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "models/file-attachment.model.h"
#include "models/json.h"
#include "support/nested-json.h"

#include <gtest/gtest.h>

#include <functional>

using namespace movara;
using movara::test_support::nestedObject;

namespace {

struct KeptValue {
    const char *record;
    const char *key;
    Json base;
    std::function<void(const Json &)> read;
};

class KeptJsonDepth : public ::testing::TestWithParam<KeptValue> {};

} // namespace

TEST_P(KeptJsonDepth, ADeepValueFailsTheReadInsteadOfTheStack)
{
    const KeptValue &c = GetParam();
    Json j = c.base;
    j[c.key] = nestedObject(json::kMaxDepth);
    EXPECT_NO_THROW(c.read(j));
    for (const int depth : {json::kMaxDepth + 1, 100'000}) {
        j[c.key] = nestedObject(depth);
        try {
            c.read(j);
            ADD_FAILURE() << depth << " levels were read";
        } catch (const JsonTypeError &e) {
            EXPECT_EQ(e.key(), c.key);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, KeptJsonDepth,
    ::testing::Values(
        KeptValue{"routine", "data", {{"id", "r"}, {"name", "Push"}}, [](const Json &j) { Routine::fromJson(j); }},
        KeptValue{"workout", "data", {{"id", "w"}, {"name", "Push"}}, [](const Json &j) { Workout::fromJson(j); }},
        KeptValue{"set", "poseEstimation", Json::object(), [](const Json &j) { ExerciseSet::fromJson(j); }},
        KeptValue{"attachment", "metadata", Json::object(), [](const Json &j) { FileAttachment::fromJson(j); }}),
    [](const auto &info) { return std::string(info.param.record); });

TEST(JsonText, ParsesWithoutRecursionAndFailsPastTheDepthLimit)
{
    const auto nestedText = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(json::parse(R"({"a": [1, 2.5, "x"]})", "k"), Json::parse(R"({"a": [1, 2.5, "x"]})"));
    EXPECT_NO_THROW(json::parse(nestedText(json::kMaxDepth), "k"));
    for (const std::string &text : {nestedText(json::kMaxDepth + 1), nestedText(100'000), std::string("{\"a\":")}) {
        try {
            json::parse(text, "k");
            ADD_FAILURE() << "read " << text.size() << " characters";
        } catch (const JsonTypeError &e) {
            EXPECT_EQ(e.key(), "k");
        }
    }
}

TEST(JsonText, LogTextOfADeepValueNamesItInsteadOfWritingIt)
{
    const Json deep = nestedObject(100'000);
    EXPECT_EQ(json::logText(&deep), "an object nested deeper than 256 levels");
    EXPECT_FALSE(json::nestedDeeperThan(nestedObject(3), 3));
    EXPECT_TRUE(json::nestedDeeperThan(nestedObject(4), 3));
    EXPECT_FALSE(json::nestedDeeperThan(Json(1), 0));
}
