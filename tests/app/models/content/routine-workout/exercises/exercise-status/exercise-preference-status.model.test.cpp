#include "models/content/routine-workout/exercises/exercise-status/exercise-preference-status.model.h"

#include <gtest/gtest.h>

using namespace movara;

TEST(ExercisePreferenceStatus, RoundTripsAndFailsOnMissingTitles)
{
    EXPECT_EQ(ExercisePreferenceStatus::fromJson(Json::object()).toJson().dump(), "{}");
    EXPECT_EQ(ExercisePreferenceStatus::fromJson(Json::parse(R"({"statuses": {}})")).toJson().dump(), R"({"statuses":{}})");
    const Json full = Json::parse(R"({"statuses":{"pull":{"key":"pull","title":"Pull","selectedOption":"o1",
        "selectedOptions":["o1"],"maxSelections":1,"category":"upper","position":2,"options":[{"id":"o1","title":"Row",
        "subtitle":"s","previewUrl":"p","equipment":["bar"],"isMissingEquipment":false}]},"push":{"key":"push","title":"Push"}}})");
    EXPECT_EQ(ExercisePreferenceStatus::fromJson(full).toJson().dump(), full.dump());

    const auto read = ExercisePreferenceStatus::fromJson(Json::parse(
        R"({"statuses": {"a": {"key": "a", "title": "A", "position": 2.7, "selectedOption": null}}})"));
    EXPECT_EQ(read.statuses->at(0).second.position, 2);
    EXPECT_EQ(read.toJson().dump(), R"({"statuses":{"a":{"key":"a","title":"A","position":2}}})");

    for (const char *bad : {R"({"statuses": {"a": {"key": "a", "title": "A", "options": [{"id": "o"}]}}})",
                            R"({"statuses": {"a": {"title": "A"}}})", R"({"statuses": {"a": 1}})", R"({"statuses": []})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ExercisePreferenceStatus::fromJson(Json::parse(bad)), JsonTypeError);
    }
}
