#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/emom-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/rep-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/time-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

// A transformation text holding an "add" action whose exercise is itself a superset.
std::string transformationText()
{
    const Json transformation = Json::parse(R"({"id": "t1", "conditionLogicOperator": "and",
        "conditions": [{"exerciseId": "e1", "minReps": 8, "exercise": {"id": "cond", "name": "Dip"}}],
        "actions": [{"type": "add", "exercise": {"type": "SUPERSET_EXERCISE", "id": "added", "name": "Added superset",
            "exercises": [{"type": "BASE_EXERCISE", "id": "added-1", "name": "Row"}]}},
                    {"type": "remove", "removeExerciseId": "old", "exercise": {"id": "gone", "name": "Gone"}}]})");
    return transformation.dump();
}

Json fixtureList()
{
    Json list = Json::parse(R"([
      {"type": "BASE_EXERCISE", "id": "e1", "name": "Push-up", "sets": 3, "isBilateral": false,
       "behavior": {"goal": 10, "rest": 90}, "exerciseEvolutions": [{"id": "ev", "whenLogicOperator": "or",
         "whenLiteralIds": ["l1"], "actions": [{"type": "unlock", "exercise": {"type": "EMOM_TYPE", "id": "x", "name": "X"}}]}],
       "exerciseEvolutionLiterals": [{"id": "l1", "minReps": 8}],
       "alternativeExercises": [{"type": "REP_CHALLENGE_TYPE", "id": "alt", "name": "Alt", "challengeGoal": 50}]},
      {"type": "TIME_CHALLENGE_TYPE", "id": "e2", "name": "Plank", "challengeTime": 60},
      {"type": "REP_CHALLENGE_TYPE", "id": "e3", "name": "Burpees", "challengeGoal": 100},
      {"type": "EMOM_TYPE", "id": "e4", "name": "Swings", "sets": 10},
      {"type": "SUPERSET_EXERCISE", "id": "s1", "name": "Superset", "sets": 4, "exercises": [
        {"type": "ALTERNATIVES_EXERCISE", "id": "a1", "name": "Choice", "selectedExercise": 1, "exercises": [
          {"type": "BASE_EXERCISE", "id": "m1", "name": "Pull-up"},
          {"type": "BASE_EXERCISE", "id": "m2", "name": "Chin-up"}]},
        {"type": "BASE_EXERCISE", "id": "m3", "name": "Squat"}]}
    ])");
    list[4]["exercises"][0]["exercises"][1]["exerciseTransformations"] = Json::array({transformationText()});
    return list;
}

ExerciseRoutineList read(const Json &list)
{
    return *exercisesFromJsonNull(&list);
}

} // namespace

TEST(RoutineExerciseList, NestedFixtureReadsWritesAndReadsBackEqual)
{
    test::FakeModelServices services;
    const Json fixture = fixtureList();
    const ExerciseRoutineList exercises = read(fixture);
    ASSERT_EQ(exercises.size(), 5u);
    EXPECT_TRUE(exercises[0].as<BaseExerciseRoutine>());
    EXPECT_EQ(exercises[1].as<TimeChallengeExerciseRoutine>()->getChallengeTime(), 60);
    EXPECT_EQ(exercises[2].as<RepChallengeExerciseRoutine>()->getChallengeGoal(), 100);
    EXPECT_TRUE(exercises[3].as<EmomExerciseRoutine>());
    auto *superset = exercises[4].as<SupersetExerciseRoutine>();
    ASSERT_TRUE(superset);
    auto *alternatives = superset->exercises[0].as<AlternativesExerciseRoutine>();
    ASSERT_TRUE(alternatives);
    EXPECT_EQ(alternatives->getBaseExercise().id, "m2");
    const auto &action = (*alternatives->exercises[1].as<BaseExerciseRoutine>()->exerciseTransformations)[0].actions->at(0);
    EXPECT_TRUE(action.exercise.as<SupersetExerciseRoutine>());

    const Json written = exercisesToJsonNull(exercises);
    const Json rewritten = exercisesToJsonNull(read(written));
    EXPECT_EQ(rewritten.dump(), written.dump());
    // The first keys keep the order the writers give them.
    EXPECT_EQ(written[0].begin().key(), "id");
    EXPECT_EQ(written[1]["type"], "TIME_CHALLENGE_TYPE");
    EXPECT_EQ(written[4]["exercises"][0]["type"], "ALTERNATIVES_EXERCISE");
    EXPECT_TRUE(services.warnings.empty());
    EXPECT_TRUE(services.severes.empty());
}

TEST(RoutineExerciseList, DiscriminatorPicksTheKindAndWritesItsOwnValue)
{
    test::FakeModelServices services;
    struct Case {
        Json type;
        const char *written;
        bool readAsEmom;
    };
    const Case cases[] = {
        {"BASE_EXERCISE", "BASE_EXERCISE", false},       {"BASE_EXERCISE_TYPE", "BASE_EXERCISE", false},
        {"SOMETHING_ELSE", "BASE_EXERCISE", false},      {nullptr, "BASE_EXERCISE", false},
        {"emom_type", "BASE_EXERCISE", false},
        {"EMOM_TYPE", "EMOM_TYPE", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.dump());
        Json element = Json::parse(R"({"id": "e", "name": "Squat"})");
        if (!c.type.is_null())
            element["type"] = c.type;
        const auto exercise = exerciseFromJson(element);
        ASSERT_TRUE(exercise);
        EXPECT_EQ(exercise.as<EmomExerciseRoutine>() != nullptr, c.readAsEmom);
        const Json written = *exerciseToJson(exercise.get());
        EXPECT_EQ(written["type"], c.written);
        if (c.type.is_string()) {
            EXPECT_EQ(exercise->type, c.type.get<std::string>()); // the stored value stays as read
        }
    }

    // A superset's stored type does not decide what a plain exercise is written as.
    auto plain = BaseExerciseRoutine::fromJson(Json::parse(R"({"id": "e", "name": "n", "type": "SUPERSET_EXERCISE"})"));
    EXPECT_EQ((*exerciseToJson(&plain))["type"], "BASE_EXERCISE");
    EXPECT_EQ(plain.toJson()["type"], "SUPERSET_EXERCISE");
    EXPECT_FALSE(exerciseToJson(nullptr));
    // A type that is no text takes the fallback row, whose plain reader then fails on it.
    EXPECT_FALSE(exerciseFromJson(Json::parse(R"({"id": "e", "name": "n", "type": 5})")));
}

TEST(RoutineExerciseList, MissingIdsAreMadeAndBadElementsFailTheList)
{
    test::FakeModelServices services;
    const Json list = Json::parse(R"([null, "x", 3, [1], {"type": "EMOM_TYPE", "name": "Swings"}])");
    const auto exercises = read(list);
    ASSERT_EQ(exercises.size(), 1u);
    EXPECT_EQ(exercises[0]->id.size(), 36u);
    ASSERT_EQ(services.warnings.size(), 1u);
    EXPECT_EQ(services.warnings[0], "exercisesFromJsonNull: exercise missing id (type=EMOM_TYPE, name=Swings). "
                                    "Falling back to generated id=" + exercises[0]->id);

    const Json withoutName = Json::parse(R"([{"type": "BASE_EXERCISE", "id": "e"}])");
    EXPECT_THROW(read(withoutName), JsonTypeError);
    ASSERT_GE(services.severes.size(), 2u);
    EXPECT_NE(services.severes[0].find("missingFields=[name]"), std::string::npos) << services.severes[0];
    EXPECT_EQ(services.severes.back().rfind("Error ", 0), 0u);

    // An unknown type that is no valid exercise either gives no exercise, which fails a list.
    services.severes.clear();
    EXPECT_FALSE(exerciseFromJson(Json::parse(R"({"type": "X", "id": "e"})")));
    EXPECT_EQ(services.severes.at(0).rfind("Could not create an Exercise Object from the json of the routine. Type: X {", 0), 0u);
    EXPECT_THROW(read(Json::parse(R"([{"type": "X", "id": "e"}])")), JsonTypeError);

    EXPECT_FALSE(exercisesFromJsonNull(nullptr));
    EXPECT_EQ(read(Json::array()).size(), 0u);
    EXPECT_FALSE(exercisesToJsonNull(std::optional<ExerciseRoutineList>()));
    EXPECT_EQ(exercisesToJsonNull(ExerciseRoutineList{}).dump(), "[]");
}

TEST(RoutineExerciseList, ChallengeAndGroupErrors)
{
    test::FakeModelServices services;
    for (const char *text : {R"([{"type": "TIME_CHALLENGE_TYPE", "id": "e", "name": "n"}])",
                             R"([{"type": "REP_CHALLENGE_TYPE", "id": "e", "name": "n", "challengeGoal": "60"}])",
                             R"([{"type": "TIME_CHALLENGE_TYPE", "id": "e", "name": "n", "challengeTime": null}])",
                             R"([{"type": "SUPERSET_EXERCISE", "id": "s", "name": "n"}])",
                             R"([{"type": "ALTERNATIVES_EXERCISE", "id": "a", "name": "n", "exercises": {}}])",
                             R"([{"id": "e", "name": "n", "exerciseTransformations": ["{"]}])"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(read(Json::parse(text)), JsonTypeError);
    }

    TimeChallengeExerciseRoutine unset;
    EXPECT_THROW(unset.toJson(), FieldNotSetError);
    // The list writer logs the failure and writes null in the element's place.
    ExerciseRoutineList list;
    list.emplace_back(unset);
    list.emplace_back(BaseExerciseRoutine::fromJson(Json::parse(R"({"id": "e", "name": "n"})")));
    const Json written = exercisesToJsonNull(list);
    EXPECT_TRUE(written[0].is_null());
    EXPECT_EQ(written[1]["id"], "e");
}

TEST(RoutineExerciseList, NestingIsBoundedThroughMembersAndAlternatives)
{
    test::FakeModelServices services;
    // Each level holds the next as a group member or as an alternative exercise; too deep fails the read
    // instead of recursing without end.
    for (const char *key : {"exercises", "alternativeExercises"}) {
        SCOPED_TRACE(key);
        Json deepest = Json::parse(R"({"type": "BASE_EXERCISE", "id": "leaf", "name": "Leaf"})");
        for (int level = 0; level < json::kMaxNesting + 1; ++level) {
            Json holder = Json::parse(R"({"id": "h", "name": "Holder"})");
            holder["type"] = std::string(key) == "exercises" ? "SUPERSET_EXERCISE" : "BASE_EXERCISE";
            holder[key] = Json::array({std::move(deepest)});
            deepest = std::move(holder);
        }
        EXPECT_THROW(read(Json::array({deepest})), JsonTypeError);
        EXPECT_EQ(read(Json::array({deepest[key][0][key][0]})).size(), 1u);
    }
}

TEST(RoutineExerciseList, SearchFindsMembersAndActionExercisesButNotAlternatives)
{
    test::FakeModelServices services;
    const ExerciseRoutineList exercises = read(fixtureList());
    auto byId = [&](const std::string &id) {
        auto *found = getExerciseRoutineFirstWhere(exercises, [&](const ExerciseRoutine &e) { return e.id == id; });
        return found ? found->id : std::string("none");
    };
    EXPECT_EQ(byId("m2"), "m2");        // inside an alternatives group inside a superset
    EXPECT_EQ(byId("added-1"), "added-1"); // inside a superset carried by a transformation's action
    EXPECT_EQ(byId("gone"), "gone");
    EXPECT_EQ(byId("alt"), "none");     // only in an alternatives list
    EXPECT_EQ(byId("x"), "none");       // only in an evolution's action
    EXPECT_EQ(byId("cond"), "none");    // only in a transformation's condition
}
