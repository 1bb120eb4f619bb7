#include "backend-error-code.h"

#include "backend/catalogue/catalogue-install.h"
#include "backend/programs/workout-generator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace movara::backend::test_support {
namespace {

using programs::WorkoutGenerator;

const Json &workoutCataloguePresets()
{
    static const Json presets = Json::parse(catalogue::builtInCatalogueText()).at("presets");
    return presets;
}

/// Ids counted up from one for each generator, so that two workouts of the same answers are equal to the letter.
WorkoutGenerator countingGenerator()
{
    return WorkoutGenerator(workoutCataloguePresets(), [next = std::make_shared<int>(0)] { return "w" + std::to_string(++*next); });
}

/// Every base exercise of a routine, members of groups included.
std::vector<Json> workoutBaseExercises(const Json &exercises)
{
    std::vector<Json> out;
    for (const Json &exercise : exercises) {
        if (exercise.contains("exercises"))
            for (const Json &member : workoutBaseExercises(exercise["exercises"]))
                out.push_back(member);
        else
            out.push_back(exercise);
    }
    return out;
}

/// What a piece of equipment stands for in the catalogue's requirements, as the generator reads it.
std::set<std::string> allowedEquipment(const Json &chosen)
{
    std::set<std::string> names;
    for (const Json &item : chosen)
        names.insert(item.get<std::string>());
    return names;
}

struct WorkoutAnswersCase {
    const char *tag;
    const char *questionnaire;
    /// Abilities that must be trained, and none of the mobility and handstand practice unless listed.
    std::set<std::string> abilities;
};

class GeneratedWorkout : public testing::TestWithParam<WorkoutAnswersCase> {};

TEST_P(GeneratedWorkout, UsesOnlyTheAnswersEquipmentAndCatalogueExercisesAndGrowsWithTheDuration)
{
    const Json questionnaire = Json::parse(GetParam().questionnaire);
    const auto byId = [] {
        std::map<std::string, Json> presets;
        for (const Json &preset : workoutCataloguePresets())
            presets[preset["id"].get<std::string>()] = preset;
        return presets;
    }();
    const std::set<std::string> equipment = allowedEquipment(questionnaire["equipment"]["equipment"]);

    std::vector<size_t> counts;
    for (int step : {0, 2, 6}) {
        Json answers = questionnaire;
        answers["schedule"]["duration"] = step;
        const Json routine = countingGenerator().generate({{"questionnaire", answers}}, "ann").at("routine");
        std::set<std::string> abilities;
        for (const Json &exercise : workoutBaseExercises(routine["exercises"])) {
            const std::string presetId = exercise["presetId"].get<std::string>();
            ASSERT_TRUE(byId.count(presetId)) << presetId << " is no catalogue preset";
            for (const Json &needed : byId.at(presetId).value("equipment", Json::array()))
                EXPECT_TRUE(equipment.count(needed.get<std::string>()))
                    << presetId << " needs " << needed << " the answers do not hold";
            abilities.insert(exercise["abilityKey"].get<std::string>());
            EXPECT_GE(exercise["sets"].get<int64_t>(), 1);
        }
        for (const std::string &wanted : GetParam().abilities)
            EXPECT_TRUE(abilities.count(wanted)) << wanted << " at step " << step;
        for (const char *practice : {"mobility", "handstand"})
            EXPECT_EQ(abilities.count(practice), GetParam().abilities.count(practice)) << practice;
        counts.push_back(workoutBaseExercises(routine["exercises"]).size());
        EXPECT_EQ(routine["exerciseCount"], routine["exercises"].size());
    }
    EXPECT_LT(counts[0], counts[2]) << "a longer workout holds more exercises";
    EXPECT_LE(counts[1], counts[2]);
}

INSTANTIATE_TEST_SUITE_P(
    , GeneratedWorkout,
    testing::Values(
        WorkoutAnswersCase{"muscleAtTheGym",
                           R"({"priorities": {"goals": ["Build Muscle"]},
                               "equipment": {"equipment": ["Barbells", "Squat Rack", "Flat Bench", "Dumbbells", "Pull Up Bar"]}})",
                           {"squat", "horizontal-push", "vertical-pull"}},
        WorkoutAnswersCase{"liftsWithKettlebellsAndMobility",
                           R"({"priorities": {"goals": ["Improve Main Lifts", "Improve Mobility"],
                                              "mobility": {"mobilitySessionLength": 2}},
                               "equipment": {"equipment": ["Kettlebells"]}})",
                           {"squat", "hinge", "mobility"}},
        WorkoutAnswersCase{"calisthenicsAtHomeWithHandstand",
                           R"({"priorities": {"goals": ["Bodyweight/Calisthenics Skills"], "skills": ["handstand", "muscleup"],
                                              "handstand": {"handstandSessionLength": 1}},
                               "equipment": {"equipment": ["Low Pull Up Bar"]}})",
                           {"horizontal-pull", "core", "handstand"}}),
    [](const testing::TestParamInfo<WorkoutAnswersCase> &info) { return info.param.tag; });

TEST(WorkoutGenerator, TheSameAnswersGiveTheSameWorkout)
{
    const Json request = {{"questionnaire", Json::parse(R"({"priorities": {"goals": ["Loose Weight"]},
        "equipment": {"equipment": ["Dumbbells"]}, "schedule": {"duration": 3},
        "philosophy": {"supersetsWithReducedRest": true}})")}};
    EXPECT_EQ(countingGenerator().generate(request, "ann"), countingGenerator().generate(request, "bob"));
}

TEST(WorkoutGenerator, SupersetsPairAPushWithAPullAndHalveTheirRest)
{
    Json questionnaire = Json::parse(R"({"priorities": {"goals": ["Build Muscle"]},
        "equipment": {"equipment": ["Barbells", "Squat Rack", "Flat Bench", "Dumbbells", "Pull Up Bar"]},
        "schedule": {"duration": 2}})");
    const Json plain = countingGenerator().generate({{"questionnaire", questionnaire}}, "ann")["routine"];
    questionnaire["philosophy"]["supersetsWithReducedRest"] = true;
    const Json paired = countingGenerator().generate({{"questionnaire", questionnaire}}, "ann")["routine"];
    int pairs = 0;
    for (const Json &exercise : paired["exercises"]) {
        if (exercise["type"] != "SUPERSET_EXERCISE" || exercise.value("isWarmup", false))
            continue;
        ++pairs;
        ASSERT_EQ(exercise["exercises"].size(), 2u);
        const Json &first = exercise["exercises"][0];
        const Json &second = exercise["exercises"][1];
        EXPECT_NE(first["isPushing"], second["isPushing"]) << "opposing exercises go together";
        EXPECT_EQ(first["sets"], second["sets"]);
        for (const Json &member : {first, second}) {
            const auto original = std::find_if(plain["exercises"].begin(), plain["exercises"].end(),
                                               [&](const Json &e) { return e.value("presetId", Json()) == member["presetId"]; });
            ASSERT_NE(original, plain["exercises"].end());
            EXPECT_EQ(member["exerciseTimings"]["rest"].get<int64_t>(), (*original)["exerciseTimings"]["rest"].get<int64_t>() / 2);
        }
    }
    EXPECT_GE(pairs, 1);
}

TEST(WorkoutGenerator, RefusesAnswersThatAreNoMap)
{
    const WorkoutGenerator generator = countingGenerator();
    for (const Json &request : {Json::array(), Json{{"questionnaire", "gym"}}, Json::object()})
        EXPECT_EQ(errorCode([&] { generator.generate(request, "ann"); }), "invalid-argument") << request;
}

} // namespace
} // namespace movara::backend::test_support
