#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"

#include "support/exercise-ids.h"
#include "support/fake-model-services.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;
using movara::test_support::idsOf;

namespace {

// A plain member whose duration is 45 s per logged set.
std::string member(const std::string &id, int setCount, const std::string &extra = "")
{
    std::string sets;
    for (int i = 0; i < setCount; ++i)
        sets += std::string(i ? ", " : "") + "{}";
    return R"({"type": "BASE_EXERCISE", "id": ")" + id + R"(", "name": ")" + id + R"(", "sets": [)" + sets + "]"
        + extra + "}";
}

} // namespace

TEST(GroupExerciseWorkout, ConstructorsAndAbsentKeys)
{
    test::FakeModelServices services;
    services.user = "u1";
    services.organization = "o1";
    const SupersetExerciseWorkout superset;
    EXPECT_EQ(superset.id.size(), 36u);
    EXPECT_EQ(superset.createdAt, services.now);
    EXPECT_FALSE(superset.createdBy); // unlike the routine superset, nobody is recorded
    EXPECT_FALSE(superset.organizationId);
    const Json written = superset.toJson();
    EXPECT_EQ(written["currentPlayerIndex"], 0);
    EXPECT_EQ(written["lastScrolledTo"], 0);
    EXPECT_EQ(written["exercises"], Json::array());
    EXPECT_EQ(written["isWarmup"], false);

    const AlternativesExerciseWorkout alternatives;
    EXPECT_FALSE(alternatives.createdAt);
    EXPECT_NE(alternatives.id, superset.id);

    const auto read = SupersetExerciseWorkout::fromJson(
        Json::parse(R"({"id": "s", "name": "S", "exercises": [], "currentPlayerIndex": 2.7, "phaseIds": ["p"]})"));
    EXPECT_EQ(read.currentPlayerIndex, 2);
    EXPECT_FALSE(read.lastScrolledTo);
    EXPECT_FALSE(read.isWarmup);
    EXPECT_FALSE(read.createdAt);
    EXPECT_FALSE(read.toJson().contains("lastScrolledTo"));
    EXPECT_FALSE(read.toJson().contains("phaseIds"));

    const auto group = AlternativesExerciseWorkout::fromJson(
        Json::parse(R"({"id": "a", "name": "A", "exercises": [], "sets": 3, "selectedExercise": 0})"));
    EXPECT_FALSE(group.toJson().contains("sets"));
}

TEST(GroupExerciseWorkout, RequiredKeysFailTheRead)
{
    const char *const supersets[] = {
        R"({"id": "s", "name": "S", "exercises": []})",
        R"({"id": "s", "name": "S", "exercises": [], "currentPlayerIndex": null})",
        R"({"id": "s", "name": "S", "currentPlayerIndex": 0})",
        R"({"id": "s", "name": "S", "exercises": {}, "currentPlayerIndex": 0})",
        R"({"name": "S", "exercises": [], "currentPlayerIndex": 0})",
        R"({"id": "s", "name": "S", "exercises": [], "currentPlayerIndex": 0, "isWarmup": 1})",
    };
    for (const char *text : supersets) {
        SCOPED_TRACE(text);
        EXPECT_THROW(SupersetExerciseWorkout::fromJson(Json::parse(text)), JsonTypeError);
    }
    EXPECT_THROW(AlternativesExerciseWorkout::fromJson(Json::parse(R"({"id": "a", "name": "A"})")), JsonTypeError);
    EXPECT_THROW(AlternativesExerciseWorkout::fromJson(Json::parse(R"({"id": "a", "name": "A", "exercises": null})")),
                 JsonTypeError);
}

TEST(GroupExerciseWorkout, SupersetWarmUpReachesEveryBaseExercise)
{
    const std::string nested = R"({"type": "ALTERNATIVES_EXERCISE", "id": "a", "name": "A", "exercises": [)"
        + member("b", 0, R"(, "isWarmup": false)") + ", " + member("c", 0, R"(, "isWarmup": true)") + "]}";
    const std::string members = R"("exercises": [)" + member("x", 0, R"(, "isWarmup": false)") + ", " + nested + "]";
    struct Case {
        const char *flag;
        std::optional<bool> expected;
    };
    for (const Case &c : {Case{R"("isWarmup": true,)", true}, Case{R"("isWarmup": false,)", false}, Case{"", std::nullopt}}) {
        SCOPED_TRACE(c.flag);
        auto superset = SupersetExerciseWorkout::fromJson(
            Json::parse(std::string(R"({"id": "s", "name": "S", "currentPlayerIndex": 0, )") + c.flag + members + "}"));
        const auto bases = superset.getBaseExercises();
        ASSERT_EQ(idsOf(bases), (std::vector<std::string>{"x", "b", "c"}));
        for (const auto *base : bases)
            EXPECT_EQ(base->isWarmup, c.expected) << base->id;
    }
}

TEST(GroupExerciseWorkout, SelectionDecidesDurationButNotTheBaseExercise)
{
    const std::string group = R"({"type": "ALTERNATIVES_EXERCISE", "id": "g", "name": "G", "exercises": [)"
        + member("A", 1) + ", " + member("B", 2) + ", " + member("C", 3) + "]";
    struct Case {
        const char *selection;
        const char *selected;
        int64_t duration;
    };
    for (const Case &c : {Case{R"(, "selectedExercise": 2)", "C", 135}, Case{"", "A", 45},
                          Case{R"(, "selectedExercise": 1)", "B", 90}}) {
        SCOPED_TRACE(c.selection);
        auto alternatives = AlternativesExerciseWorkout::fromJson(Json::parse(group + c.selection + "}"));
        EXPECT_EQ(alternatives.getSelectedExercise().id, c.selected);
        EXPECT_EQ(alternatives.getExerciseDuration(), c.duration);
        EXPECT_EQ(alternatives.getBaseExercise().id, "A");
        EXPECT_EQ(idsOf(alternatives.getBaseExercises()), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(alternatives.children().size(), 3u);
    }
    auto outside = AlternativesExerciseWorkout::fromJson(Json::parse(group + R"(, "selectedExercise": 3})"));
    EXPECT_THROW(outside.getExerciseDuration(), std::out_of_range);

    // A superset of X (300 s) and a group of A (200 s, selected) and B (700 s) lasts 500 s.
    const std::string choice = R"({"type": "ALTERNATIVES_EXERCISE", "id": "g", "name": "G", "exercises": [)"
        + member("A", 1, R"(, "exerciseDuration": 200)") + ", " + member("B", 1, R"(, "exerciseDuration": 700)") + "]}";
    auto superset = SupersetExerciseWorkout::fromJson(Json::parse(
        R"({"id": "s", "name": "S", "currentPlayerIndex": 0, "exercises": [)"
        + member("X", 1, R"(, "exerciseDuration": 300)") + ", " + choice + "]}"));
    EXPECT_EQ(superset.getExerciseDuration(), 500);
    EXPECT_EQ(idsOf(superset.getBaseExercises()), (std::vector<std::string>{"X", "A", "B"}));
    EXPECT_EQ(superset.getBaseExercise().id, "X");

    SupersetExerciseWorkout empty;
    EXPECT_THROW(empty.getBaseExercise(), std::out_of_range);
    EXPECT_THROW(empty.getExerciseDuration(), std::out_of_range);
    AlternativesExerciseWorkout none;
    EXPECT_THROW(none.getBaseExercise(), std::out_of_range);
}

TEST(GroupExerciseWorkout, NameFollowsTheCurrentLanguage)
{
    test::FakeModelServices services;
    services.language = "de";
    auto superset = SupersetExerciseWorkout::fromJson(Json::parse(
        R"({"id": "s", "name": "Plain", "nameLocalized": {"de": "Satz"}, "exercises": [], "currentPlayerIndex": 0})"));
    EXPECT_EQ(superset.localizedName(), "Satz");
    EXPECT_EQ(superset.toJson()["name"], "Satz");
    services.language = "fr";
    EXPECT_EQ(superset.localizedName(), "Plain");
}
