#include "backend/catalogue/catalogue-install.h"
#include "backend/programs/program-focus.h"
#include "backend/programs/program-generator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace movara::backend::test_support {
namespace {

using programs::ProgramFocus;
using programs::ProgramGenerator;

const Json &focusCataloguePresets()
{
    static const Json presets = Json::parse(catalogue::builtInCatalogueText()).at("presets");
    return presets;
}

/// The catalogue's presets by id.
const std::map<std::string, Json> &focusPresetsById()
{
    static const std::map<std::string, Json> byId = [] {
        std::map<std::string, Json> out;
        for (const Json &preset : focusCataloguePresets())
            out[preset["id"].get<std::string>()] = preset;
        return out;
    }();
    return byId;
}

ProgramGenerator focusGenerator()
{
    return ProgramGenerator(focusCataloguePresets(), [next = std::make_shared<int>(0)] { return "id" + std::to_string(++*next); });
}

void collectFocusExercises(const Json &exercises, std::vector<Json> &out)
{
    for (const Json &exercise : exercises) {
        if (exercise.contains("exercises"))
            collectFocusExercises(exercise["exercises"], out);
        else
            out.push_back(exercise);
    }
}

/// One edition's answers and what its program must keep to.
struct FocusProgramCase {
    const char *name;
    ProgramFocus focus;
    Json questionnaire;
    /// Whether each day of the first week trains (the program starts on a Monday).
    std::vector<bool> week;
    /// The abilities the routines may train besides the warm-up; everything else is a fault.
    std::set<std::string> allowed;
    /// Abilities that must be in the program: the answers ask for them and the equipment serves them.
    std::set<std::string> required;
    /// Abilities that must not be in it although the equipment would serve them.
    std::set<std::string> forbidden;
    std::string title;
    int64_t targetMinutes;
};

const Json kFocusGym = {"Barbells", "Dumbbells", "Pull Up Bar", "Dip Bar", "Top Cable", "Low Pull Up Bar", "Flat Bench"};

Json handstandAnswers(const char *freestand, const char *wall, const char *kickup, Json skills, Json schedule)
{
    return {{"status", {{"canFreestand10Sec", freestand}, {"canHoldAgainstWall45Sec", wall}, {"canKickupAgainstWall", kickup},
                        {"canBail", "Yes"}}},
            {"selectedSkills", std::move(skills)},
            {"schedule", std::move(schedule)},
            {"equipment", {{"equipment", kFocusGym}}}};
}

Json mobilityAnswers(Json weights, Json schedule, Json equipment)
{
    return {{"mobilityMuscleGroupPriorities", std::move(weights)},
            {"schedule", std::move(schedule)},
            {"equipment", {{"equipment", std::move(equipment)}}},
            {"priorities", {{"goals", {"Improve Mobility"}}}}};
}

const Json kNoArea = {{"neck", 0},          {"shoulders", 0}, {"upper_back", 0},
                      {"lower_back_core", 0}, {"hips", 0},      {"hamstrings", 0},
                      {"quads", 0},         {"ankles_calfs_shins", 0}, {"forearms_wrists", 0}};

Json weighted(std::initializer_list<std::pair<const char *, double>> areas)
{
    Json weights = kNoArea;
    for (const auto &[area, weight] : areas)
        weights[area] = weight;
    return weights;
}

class FocusProgram : public ::testing::TestWithParam<FocusProgramCase> {};

TEST_P(FocusProgram, TrainsWhatTheAnswersAskOnTheChosenDays)
{
    const FocusProgramCase &c = GetParam();
    const Json request = {{"questionnaire", c.questionnaire}, {"currentSchedule", nullptr}, {"previousQuestionnaire", nullptr}};
    const auto generated = focusGenerator().generate(request, "ann", c.focus);
    const Json &schedule = generated.answer["schedule"];
    EXPECT_EQ(schedule["title"], c.title);
    EXPECT_EQ(generated.answer["questionnaire"], c.questionnaire);

    std::map<std::string, const Json *> routines;
    for (const Json &routine : generated.routines)
        routines[routine["id"].get<std::string>()] = &routine;

    // Every phase repeats the first week's pattern of training days, and every training day names a routine made here.
    ASSERT_EQ(schedule["phases"].size(), 3U);
    for (const Json &phase : schedule["phases"]) {
        const Json &days = phase["schedule"];
        ASSERT_EQ(days.size(), 28U);
        for (size_t day = 0; day < days.size(); ++day) {
            EXPECT_EQ(days[day].contains("routineId"), c.week[day % 7]) << "day " << day;
            if (days[day].contains("routineId"))
                EXPECT_TRUE(routines.count(days[day]["routineId"].get<std::string>()));
        }
    }

    std::set<std::string> trained;
    for (const Json &routine : generated.routines) {
        std::vector<Json> exercises;
        collectFocusExercises(routine["exercises"], exercises);
        int64_t seconds = 0;
        for (const Json &exercise : exercises) {
            const std::string presetId = exercise["presetId"].get<std::string>();
            ASSERT_TRUE(focusPresetsById().count(presetId)) << presetId << " is no catalogue exercise";
            const Json &preset = focusPresetsById().at(presetId);
            const Json &owned = c.questionnaire["equipment"]["equipment"];
            for (const Json &needed : preset["equipment"])
                EXPECT_NE(std::find(owned.begin(), owned.end(), needed), owned.end()) << presetId << " needs " << needed;
            const std::string ability = exercise["abilityKey"].get<std::string>();
            EXPECT_EQ(preset["mainAbility"], ability);
            seconds += exercise["sets"].get<int64_t>() * programs::RoutineBuilder::setSeconds(exercise);
            if (ability == "warm-up")
                continue;
            EXPECT_TRUE(c.allowed.count(ability)) << routine["name"] << " trains " << ability;
            trained.insert(ability);
        }
        // Sized to the chosen length: not more than two minutes over it.
        EXPECT_LE(seconds, c.targetMinutes * 60 + 120) << routine["name"];
    }
    for (const std::string &ability : c.required)
        EXPECT_TRUE(trained.count(ability)) << ability << " is missing";
    for (const std::string &ability : c.forbidden)
        EXPECT_FALSE(trained.count(ability)) << ability << " should not be trained";

    // The same answers give the same program, to the letter with the same ids.
    const auto again = focusGenerator().generate(request, "ann", c.focus);
    EXPECT_EQ(again.answer, generated.answer);
    EXPECT_EQ(again.routines, generated.routines);
}

const std::vector<bool> kMonWedFri = {true, false, true, false, true, false, false};
const Json kMonWedFriDays = {{"selectedDays", {true, false, true, false, true, false, false}}};

INSTANTIATE_TEST_SUITE_P(
    , FocusProgram,
    ::testing::Values(
        // Not even on the wall yet: the foundation, no balance-only shoulder work; a chosen 45 minutes.
        FocusProgramCase{"handstandBeginner", ProgramFocus::Handstand,
                         handstandAnswers("No", "No", "No", {"frogstand"},
                                          {{"selectedDays", {true, false, true, false, true, false, false}}, {"specifyDuration", 0}, {"duration", 1}}),
                         kMonWedFri, {"core", "horizontal-push", "vertical-push", "triceps"},
                         {"core", "horizontal-push", "vertical-push", "triceps"}, {"side-shoulders", "rear-shoulders", "conditioning"},
                         "Handstand Program", 45},
        // Holds and kicks up on the wall: wall work; handstand push-ups add their pressing. Two days a week by count.
        FocusProgramCase{"handstandWallWithPushups", ProgramFocus::Handstand,
                         handstandAnswers("No", "Yes", "Yes", {"handstand", "hspu", "notASkill"},
                                          {{"useFrequency", true}, {"frequency", 1}, {"specifyDuration", 0}, {"duration", 2}}),
                         {true, false, false, true, false, false, false},
                         {"vertical-push", "core", "side-shoulders", "triceps", "rear-shoulders", "horizontal-push"},
                         {"vertical-push", "side-shoulders", "rear-shoulders"}, {"conditioning", "squat", "vertical-pull"},
                         "Handstand Program", 60},
        // Freestanding and pressing: the balance line and the press's core and hinge.
        FocusProgramCase{"handstandFreestandPress", ProgramFocus::Handstand,
                         handstandAnswers("Yes", "Yes", "No", {"straddlePress"},
                                          {{"selectedDays", {false, true, false, true, false, true, true}}}),
                         {false, true, false, true, false, true, true},
                         {"vertical-push", "core", "rear-shoulders", "side-shoulders", "hinge"}, {"hinge", "core"},
                         {"triceps", "conditioning"}, "Handstand Program", 60},
        // Hips and hamstrings only: nothing of the areas weighted 0.
        FocusProgramCase{"mobilityHipsAndHamstrings", ProgramFocus::Mobility,
                         mobilityAnswers(weighted({{"hips", 1.5}, {"hamstrings", 1.0}}), {{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 14}},
                                         kFocusGym),
                         kMonWedFri, {"single-leg", "glutes", "hinge"}, {"single-leg", "glutes", "hinge"},
                         {"core", "squat", "conditioning", "vertical-push"}, "Mobility Program", 40},
        // Upper body areas with no equipment at all: only what the body weight allows.
        FocusProgramCase{"mobilityUpperBodyNoEquipment", ProgramFocus::Mobility,
                         mobilityAnswers(weighted({{"shoulders", 1.0}, {"upper_back", 0.5}, {"lower_back_core", 0.5}, {"neck", 1.5}}),
                                         {{"selectedDays", {false, false, false, false, false, true, true}}, {"duration", 6}}, Json::array()),
                         {false, false, false, false, false, true, true}, {"vertical-push", "horizontal-push", "vertical-pull", "horizontal-pull", "rear-shoulders", "core", "hinge"},
                         {"horizontal-push", "core"}, {"squat", "glutes", "calves", "conditioning"}, "Mobility Program", 20}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FocusProgramAnswers, UnansweredLevelsStartFromTheFoundationAndUnweightedAreasTrainEverything)
{
    const auto handstand = programs::handstandSplit(Json::object());
    ASSERT_FALSE(handstand.days.empty());
    EXPECT_EQ(handstand.days[0].components, std::vector<std::string>{"handstand-foundation"});
    // "Yes" on the wall hold alone is not enough for wall work: a kick-up is needed too.
    const auto wallOnly = programs::handstandSplit({{"status", {{"canHoldAgainstWall45Sec", "Yes"}, {"canKickupAgainstWall", "No"}}}});
    EXPECT_EQ(wallOnly.days[0].components, std::vector<std::string>{"handstand-foundation"});

    // Weights out of range or of the wrong type read as the nearest bound or as not weighted; ties keep the
    // questionnaire's order.
    const auto mobility = programs::mobilitySplit(
        {{"mobilityMuscleGroupPriorities", {{"quads", 9.0}, {"hips", 1.5}, {"neck", "high"}, {"shoulders", -1}, {"upper_back", 1.5}}}});
    EXPECT_EQ(mobility.days[0].components,
              (std::vector<std::string>{"mobility-upper_back", "mobility-hips", "mobility-quads"}));
    const auto none = programs::mobilitySplit({{"mobilityMuscleGroupPriorities", kNoArea}});
    EXPECT_EQ(none.days[0].components.size(), 9U);
    for (const auto &day : none.days)
        EXPECT_FALSE(day.fillers);
}

} // namespace
} // namespace movara::backend::test_support
