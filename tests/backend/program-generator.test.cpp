#include "backend-error-code.h"

#include "backend/catalogue/catalogue-install.h"
#include "backend/programs/program-answers.h"
#include "backend/programs/program-generator.h"
#include "backend/programs/program-routine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace movara::backend::test_support {
namespace {

using programs::ProgramAnswers;
using programs::ProgramGenerator;

const Json &cataloguePresets()
{
    static const Json presets = Json::parse(catalogue::builtInCatalogueText()).at("presets");
    return presets;
}

/// Ids counted up, so that two generations of the same request are equal to the letter.
ProgramGenerator::IdSource countingIds()
{
    return [next = std::make_shared<int>(0)] { return "id" + std::to_string(++*next); };
}

Json questionnaire(const Json &schedule, const Json &equipment, int startingWeekday = 0)
{
    return {{"schedule", schedule},
            {"priorities", {{"goals", {"Build Muscle"}}}},
            {"equipment", {{"equipment", equipment}}},
            {"startingWeekday", startingWeekday},
            {"locale", "de"}};
}

const Json kGym = {"Barbells", "Squat Rack", "Flat Bench", "Adjustable Bench", "Dumbbells", "Kettlebells", "Pull Up Bar",
                   "Lat Pulldown", "Seated Row", "Adjustable Cable Tower", "Dip Bar", "Low Pull Up Bar"};

/// Every base exercise of a routine, members of groups included.
std::vector<Json> baseExercises(const Json &exercises)
{
    std::vector<Json> out;
    for (const Json &exercise : exercises) {
        if (exercise.contains("exercises"))
            for (const Json &member : baseExercises(exercise["exercises"]))
                out.push_back(member);
        else
            out.push_back(exercise);
    }
    return out;
}

int64_t secondsOf(const Json &routine)
{
    int64_t total = 0;
    for (const Json &exercise : baseExercises(routine["exercises"]))
        total += exercise["sets"].get<int64_t>() * programs::RoutineBuilder::setSeconds(exercise);
    return total;
}

std::vector<Json> allDays(const Json &schedule)
{
    std::vector<Json> days;
    for (const Json &phase : schedule["phases"])
        for (const Json &day : phase["schedule"])
            days.push_back(day);
    return days;
}

std::set<std::string> titlesOf(const Json &hints)
{
    std::set<std::string> titles;
    for (const Json &hint : hints)
        titles.insert(hint["title"].get<std::string>());
    return titles;
}

struct AnswersCase {
    const char *name;
    Json questionnaire;
    std::optional<std::vector<bool>> weekdays;
    int frequency;
    int minutes;
    bool minutesChosen;
};

class ProgramAnswersReading : public ::testing::TestWithParam<AnswersCase> {};

TEST_P(ProgramAnswersReading, ReadsTheScheduleQuestions)
{
    const AnswersCase &c = GetParam();
    const ProgramAnswers answers = ProgramAnswers::read(c.questionnaire);
    EXPECT_EQ(answers.weekdays, c.weekdays);
    EXPECT_EQ(answers.frequency, c.frequency);
    EXPECT_EQ(answers.minutes, c.minutes);
    EXPECT_EQ(answers.minutesChosen, c.minutesChosen);
}

const Json kMuscle = {{"goals", {"Build Muscle"}}};

INSTANTIATE_TEST_SUITE_P(
    , ProgramAnswersReading,
    ::testing::Values(
        AnswersCase{"countAsText", {{"schedule", {{"useFrequency", true}, {"frequency", "2"}, {"selectedDays", {true}}}}},
                    std::nullopt, 3, 60, false},
        AnswersCase{"countAsReal", {{"schedule", {{"useFrequency", true}, {"frequency", 3.0}}}}, std::nullopt, 4, 60, false},
        AnswersCase{"countNotANumber", {{"schedule", {{"useFrequency", true}, {"frequency", "two"}}}}, std::nullopt, 0, 60, false},
        AnswersCase{"weekdays",
                    {{"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 2}, {"specifyDuration", 0}}},
                     {"priorities", kMuscle}},
                    std::vector<bool>{true, false, true, false, true, false, false}, 3, 60, true},
        // Mobility and handstand practice alone make no training day; the split wins over the stored days.
        AnswersCase{"customSplit",
                    {{"schedule", {{"selectedDays", {true, true, true, true, true, true, true}},
                                   {"scheduleBuilderSelections", {"chest#mobility", nullptr, "mobility", "fullbody", nullptr, nullptr, "handstand"}}}}},
                    std::vector<bool>{true, false, false, true, false, false, false}, 2, 60, false},
        AnswersCase{"twoWeekSplit",
                    {{"schedule", {{"scheduleBuilderSelections", {"upper", nullptr, "lower", nullptr, "upper", nullptr, nullptr,
                                                                  "lower", nullptr, "upper", nullptr, "lower", "core", nullptr}}}}},
                    std::vector<bool>{true, false, true, false, true, false, false, true, false, true, false, true, true, false}, 4, 60, false},
        AnswersCase{"durationOnlyWhenSpecified",
                    {{"schedule", {{"duration", 1}, {"specifyDuration", 1}}}, {"priorities", kMuscle}}, std::nullopt, 0, 60, false},
        AnswersCase{"durationNotForMobilityAlone",
                    {{"schedule", {{"duration", 1}, {"specifyDuration", 0}}}, {"priorities", {{"goals", {"Improve Mobility"}}}}},
                    std::nullopt, 0, 60, false},
        AnswersCase{"shortestDuration", {{"schedule", {{"duration", 0}, {"specifyDuration", 0}}}, {"priorities", kMuscle}},
                    std::nullopt, 0, 30, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProgramAnswers, EquipmentStandsForWhatItProvidesInEitherForm)
{
    const ProgramAnswers bench = ProgramAnswers::read({{"equipment", {"Adjustable Bench", "Kettlebells"}}});
    for (const char *item : {"Adjustable Bench", "Flat Bench", "Incline Bench", "Kettlebells", "Dumbbells or Kettlebells"})
        EXPECT_TRUE(bench.has(item)) << item;
    EXPECT_FALSE(bench.has("Dumbbells"));
    const ProgramAnswers tower = ProgramAnswers::read({{"equipment", {{"equipment", {"Crossover Cable"}}}}});
    EXPECT_TRUE(tower.has("Top Cable"));
    EXPECT_TRUE(tower.has("Parallel Cable Tower Adjustable"));
}

class ProgramGeneratorTest : public ::testing::Test {
protected:
    ProgramGenerator generator{cataloguePresets(), countingIds()};
    const Json threeDays = questionnaire({{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 2},
                                          {"specifyDuration", 0}},
                                         kGym);

    /// The started program as the App sends it back: the given days done, today on the day after them.
    static Json running(Json schedule, const std::vector<size_t> &doneDays, int64_t today)
    {
        for (size_t i = 0; i < doneDays.size(); ++i) {
            Json &day = schedule["phases"][0]["schedule"][doneDays[i]];
            day["workoutId"] = "workout" + std::to_string(i);
            day["finishedAt"] = 1700000000000 + int64_t(i);
        }
        schedule["isStarted"] = true;
        schedule["startedAt"] = 1700000000000;
        schedule["scheduleRounds"] = 2;
        schedule["currentPhaseIndex"] = 0;
        schedule["currentDayInCurrentPhase"] = today;
        return schedule;
    }
};

TEST_F(ProgramGeneratorTest, RoutinesLastAsLongAsChosenWherePresetsAllowIt)
{
    struct Case {
        int step;
        Json equipment;
        bool fills;
    };
    for (const Case &c : {Case{0, kGym, true}, Case{2, kGym, true}, Case{4, kGym, true}, Case{5, kGym, true},
                          Case{0, Json::array(), true}, Case{2, Json::array(), false}}) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " with " + c.equipment.dump());
        const int64_t target = programs::minutesOfDurationStep(c.step) * 60;
        const auto generated = generator.generate(
            {{"questionnaire", questionnaire({{"useFrequency", true}, {"frequency", 4}, {"duration", c.step}, {"specifyDuration", 0}},
                                             c.equipment)}},
            "ann");
        ASSERT_FALSE(generated.routines.empty());
        for (const Json &routine : generated.routines) {
            EXPECT_EQ(secondsOf(routine), routine["calculatedDuration"].get<int64_t>());
            if (c.fills)
                EXPECT_NEAR(double(secondsOf(routine)), double(target), 150.0) << routine["name"];
            else
                EXPECT_LE(secondsOf(routine), target + 120) << routine["name"];
        }
        const auto hints = titlesOf(generated.answer["schedule"]["programImprovementHints"]);
        EXPECT_EQ(hints.count("Shorter workouts than chosen"), c.fills ? 0u : 1u);
    }
}

TEST_F(ProgramGeneratorTest, TheSameRequestGivesTheSameProgram)
{
    ProgramGenerator again{cataloguePresets(), countingIds()};
    const auto first = generator.generate({{"questionnaire", threeDays}}, "ann");
    const auto second = again.generate({{"questionnaire", threeDays}}, "ann");
    EXPECT_EQ(first.answer, second.answer);
    EXPECT_EQ(first.routines, second.routines);
    EXPECT_EQ(first.answer["schedule"]["locale"], "de");
    EXPECT_EQ(first.answer["schedule"]["programVersion"], 5);
    EXPECT_EQ(first.answer["questionnaire"], threeDays);
}

TEST_F(ProgramGeneratorTest, AnUpdateKeepsTheDaysUpToTheLastDoneOneAndPlansTheRestAnew)
{
    const Json program = generator.generate({{"questionnaire", threeDays}}, "ann").answer["schedule"];
    // Monday and Wednesday done, and Friday's workout done ahead of today (Thursday).
    const Json current = running(program, {0, 2, 4}, 3);
    const Json changed = questionnaire({{"selectedDays", {false, true, false, true, false, false, true}}, {"duration", 1},
                                        {"specifyDuration", 0}},
                                       kGym);
    const auto update = generator.generate({{"questionnaire", changed}, {"currentSchedule", current}}, "ann");
    const Json &schedule = update.answer["schedule"];

    const std::vector<Json> before = allDays(current);
    const std::vector<Json> after = allDays(schedule);
    ASSERT_EQ(after.size(), before.size());
    for (size_t day = 0; day < 5; ++day)
        EXPECT_EQ(after[day], before[day]) << "day " << day;
    std::set<std::string> newRoutines;
    for (const Json &routine : update.routines)
        newRoutines.insert(routine["id"].get<std::string>());
    // From Saturday on the days follow the new weekdays (Tuesday, Thursday, Sunday) with the new routines.
    for (size_t day = 5; day < after.size(); ++day) {
        const size_t weekday = day % 7;
        EXPECT_EQ(after[day].contains("routineId"), weekday == 1 || weekday == 3 || weekday == 6) << "day " << day;
        if (after[day].contains("routineId")) {
            EXPECT_TRUE(newRoutines.count(after[day]["routineId"].get<std::string>())) << "day " << day;
        }
    }
    EXPECT_EQ(schedule["startedAt"], current["startedAt"]);
    EXPECT_EQ(schedule["scheduleRounds"], 2);
    EXPECT_EQ(schedule["id"], ProgramGenerator::kPersonalProgramId);
    EXPECT_EQ(schedule["questionnaire"], changed);
}

// The program page finds a day again by its "dayIndex" and takes a smaller one after a larger one for days
// moved by hand: every planned day carries its place in its phase, rest days too, and an update goes on
// counting from the days it keeps.
TEST_F(ProgramGeneratorTest, EveryDayIsNumberedByItsPlaceInItsPhase)
{
    const Json weekdays = questionnaire({{"selectedDays", {true, true, true, true, true, false, false}}, {"duration", 2},
                                         {"specifyDuration", 0}},
                                        kGym);
    const auto numberedByPlace = [](const Json &schedule) {
        for (const Json &phase : schedule["phases"])
            for (size_t at = 0; at < phase["schedule"].size(); ++at)
                if (phase["schedule"][at].value("dayIndex", Json()) != Json(at))
                    return "day " + std::to_string(at) + " of " + phase.value("title", "") + ": "
                           + phase["schedule"][at].dump();
        return std::string();
    };
    const Json program = generator.generate({{"questionnaire", weekdays}}, "ann").answer["schedule"];
    EXPECT_EQ(numberedByPlace(program), "");
    const auto update = generator.generate({{"questionnaire", weekdays}, {"currentSchedule", running(program, {0, 1}, 2)}}, "ann");
    EXPECT_EQ(numberedByPlace(update.answer["schedule"]), "");
}

// The routine page's "adjust this workout" sends the day's changed answers with the current workout only.
TEST_F(ProgramGeneratorTest, AnAdjustedWorkoutChangesThatDayAloneAndRemembersWhatItWas)
{
    const auto first = generator.generate({{"questionnaire", threeDays}}, "ann");
    const Json current = running(first.answer["schedule"], {0}, 2);
    Json shorter = threeDays;
    shorter["schedule"]["duration"] = 0;
    shorter["creationId"] = "another request";
    const auto adjust = [&](const Json &program, const Json &phaseIndex, int64_t dayIndex) {
        return generator.generate({{"questionnaire", shorter}, {"currentSchedule", program}, {"modifyCurrentWorkoutOnly", true},
                                   {"adjustedDayIndex", dayIndex}, {"adjustedPhaseIndex", phaseIndex}},
                                  "ann");
    };
    const auto routineOf = [](const std::vector<Json> &routines, const Json &id) {
        return *std::find_if(routines.begin(), routines.end(), [&](const Json &r) { return r["id"] == id; });
    };

    const auto adjusted = adjust(current, 0, 2);
    const Json &schedule = adjusted.answer["schedule"];
    const std::vector<Json> before = allDays(current), after = allDays(schedule);
    ASSERT_EQ(after.size(), before.size());
    for (size_t day = 0; day < after.size(); ++day)
        if (day != 2)
            EXPECT_EQ(after[day], before[day]) << "day " << day;
    ASSERT_EQ(adjusted.routines.size(), 1u);
    EXPECT_EQ(after[2]["routineId"], adjusted.routines[0]["id"]);
    EXPECT_EQ(after[2]["previousRoutineId"], before[2]["routineId"]);
    EXPECT_EQ(after[2]["adjustedQuestionnaireMin"], Json({{"schedule", shorter["schedule"]}}));
    EXPECT_EQ(after[2]["scheduledSplitComponents"], before[2]["scheduledSplitComponents"]);
    EXPECT_LT(secondsOf(adjusted.routines[0]), secondsOf(routineOf(first.routines, before[2]["routineId"])));
    EXPECT_EQ(schedule["questionnaire"], threeDays) << "the program keeps its own answers";
    EXPECT_EQ(adjusted.answer["questionnaire"], threeDays);

    // Adjusted again, in the program's current phase as an edition without a phase index asks: the day still
    // remembers its first routine.
    const Json again = allDays(adjust(schedule, Json(), 2).answer["schedule"])[2];
    EXPECT_EQ(again["previousRoutineId"], before[2]["routineId"]);

    for (const int64_t notOpen : {0, 1})
        EXPECT_EQ(errorCode([&] { adjust(current, 0, notOpen); }), "invalid-argument") << "day " << notOpen;
    EXPECT_EQ(errorCode([&] { adjust(current, 9, 2); }), "invalid-argument");
}

namespace {

/// The phases whose training days do not stand in the order of their places: what the App reads as a
/// schedule reordered by hand.
std::vector<std::string> phasesOutOfOrder(const Json &schedule)
{
    std::vector<std::string> out;
    for (const Json &phase : schedule["phases"]) {
        int64_t last = -1;
        for (const Json &day : phase["schedule"]) {
            if (!day.contains("dayIndex"))
                continue;
            if (day["dayIndex"].get<int64_t>() <= last)
                out.push_back(phase.value("title", "?"));
            last = day["dayIndex"].get<int64_t>();
        }
    }
    return out;
}

} // namespace

// A program just made, or planned anew from today, holds its days in order: the page offers no reset of a
// reordering nobody made.
TEST_F(ProgramGeneratorTest, TheDaysOfEveryPhaseStandInTheOrderOfTheirPlaces)
{
    const Json program = generator.generate({{"questionnaire", threeDays}}, "ann").answer["schedule"];
    EXPECT_EQ(phasesOutOfOrder(program), std::vector<std::string>{});
    const Json changed = questionnaire({{"selectedDays", {false, true, false, true, false, false, true}}, {"duration", 1},
                                        {"specifyDuration", 0}},
                                       kGym);
    const auto update = generator.generate({{"questionnaire", changed}, {"currentSchedule", running(program, {0, 2}, 3)}}, "ann");
    EXPECT_EQ(phasesOutOfOrder(update.answer["schedule"]), std::vector<std::string>{});
}

TEST_F(ProgramGeneratorTest, ANextCycleIsPlannedAnewFromItsStart)
{
    Json current = running(generator.generate({{"questionnaire", threeDays}}, "ann").answer["schedule"], {0, 2}, 3);
    current["startNextCycle"] = true;
    const auto next = generator.generate({{"questionnaire", threeDays}, {"currentSchedule", current}}, "ann");
    const Json &schedule = next.answer["schedule"];
    EXPECT_EQ(schedule["startNextCycle"], false);
    EXPECT_EQ(schedule["scheduleRounds"], 2);
    for (const Json &day : allDays(schedule))
        EXPECT_FALSE(day.contains("workoutId"));
    EXPECT_EQ(schedule["phases"].size(), programs::PhasePlan::phases().size());
}

TEST_F(ProgramGeneratorTest, TheAthletesExerciseChoiceHoldsForEveryDayOfItsAbility)
{
    const Json first = generator.generate({{"questionnaire", threeDays}}, "ann").answer["schedule"];
    const Json squat = first["exercisePreferenceStatus"]["statuses"]["squat"];
    EXPECT_FALSE(squat.contains("selectedOption")) << "nothing chosen yet";
    std::map<std::string, bool> missing;
    for (const Json &option : squat["options"])
        missing[option["id"].get<std::string>()] = option["isMissingEquipment"].get<bool>();
    EXPECT_FALSE(missing.at("catalogue-preset-goblet-squat"));
    EXPECT_FALSE(missing.at("catalogue-preset-barbell-back-squat"));

    Json current = running(first, {}, 0);
    current["exercisePreferenceStatus"]["statuses"]["squat"]["selectedOption"] = "catalogue-preset-goblet-squat";
    const auto update = generator.generate({{"questionnaire", threeDays}, {"currentSchedule", current}}, "ann");
    EXPECT_EQ(update.answer["schedule"]["exercisePreferenceStatus"]["statuses"]["squat"]["selectedOption"],
              "catalogue-preset-goblet-squat");
    int squats = 0;
    for (const Json &routine : update.routines)
        for (const Json &exercise : baseExercises(routine["exercises"]))
            if (exercise["abilityKey"] == "squat") {
                ++squats;
                EXPECT_EQ(exercise["presetId"], "catalogue-preset-goblet-squat") << routine["name"];
            }
    EXPECT_GT(squats, 0);
}

// Swapping an ability's exercise writes the program's volume configuration, not the recorded preference: the
// next generation takes the configured option, also over a preference recorded before the swap.
TEST_F(ProgramGeneratorTest, TheVolumeConfigurationsOptionIsTheChoiceOfItsAbility)
{
    const Json first = generator.generate({{"questionnaire", threeDays}}, "ann").answer["schedule"];
    struct Case {
        const char *recorded;
        Json selectedOptions;
        const char *expected;
    };
    const Case cases[] = {
        {nullptr, {{"default", {"catalogue-preset-goblet-squat"}}}, "catalogue-preset-goblet-squat"},
        {"catalogue-preset-barbell-back-squat", {{"default", {"catalogue-preset-goblet-squat"}}}, "catalogue-preset-goblet-squat"},
        {nullptr, {{"some-phase", {"catalogue-preset-goblet-squat", "catalogue-preset-barbell-back-squat"}}},
         "catalogue-preset-goblet-squat"},
        // Nothing selected leaves the recorded preference.
        {"catalogue-preset-goblet-squat", {{"default", Json::array()}}, "catalogue-preset-goblet-squat"},
    };
    for (const Case &row : cases) {
        Json current = running(first, {}, 0);
        if (row.recorded)
            current["exercisePreferenceStatus"]["statuses"]["squat"]["selectedOption"] = row.recorded;
        current["programConfig"] = {
            {"categories", {{{"key", "main-lifts"}, {"abilities", {{{"key", "squat"}, {"selectedOptions", row.selectedOptions}}}}}}}};
        const auto update = generator.generate({{"questionnaire", threeDays}, {"currentSchedule", current}}, "ann");
        EXPECT_EQ(update.answer["schedule"]["exercisePreferenceStatus"]["statuses"]["squat"].value("selectedOption", Json()), row.expected)
            << row.selectedOptions.dump();
        // A day's first squat is the chosen one; a long day's further squats take the next options.
        int squatDays = 0;
        for (const Json &routine : update.routines) {
            const auto exercises = baseExercises(routine["exercises"]);
            const auto squat = std::find_if(exercises.begin(), exercises.end(),
                                            [](const Json &exercise) { return exercise["abilityKey"] == "squat"; });
            if (squat == exercises.end())
                continue;
            ++squatDays;
            EXPECT_EQ((*squat)["presetId"], row.expected) << routine["name"] << " " << row.selectedOptions.dump();
        }
        EXPECT_GT(squatDays, 0);
    }
}

/// The sets of each ability over the given days of a phase, as the routines of the generation plan them.
std::map<std::string, int64_t> plannedSets(const Json &phase, const std::vector<Json> &routines, size_t fromDay = 0)
{
    std::map<std::string, const Json *> byId;
    for (const Json &routine : routines)
        byId[routine["id"].get<std::string>()] = &routine;
    std::map<std::string, int64_t> sets;
    for (size_t day = fromDay; day < phase["schedule"].size(); ++day)
        if (const Json &entry = phase["schedule"][day]; entry.contains("routineId"))
            for (const Json &exercise : byId.at(entry["routineId"].get<std::string>())->at("exercises"))
                if (!exercise.value("isWarmup", false))
                    sets[exercise["abilityKey"].get<std::string>()] += exercise["sets"].get<int64_t>();
    return sets;
}

/// The sets of each ability as the phase's ability configuration states them.
std::map<std::string, int64_t> configuredSets(const Json &phase)
{
    std::map<std::string, int64_t> sets;
    for (const Json &category : phase["abilityConfig"]["categories"])
        for (const Json &ability : category["abilities"])
            sets[ability["key"].get<std::string>()] += ability["totalVolume"].get<int64_t>();
    return sets;
}

TEST_F(ProgramGeneratorTest, EachPhaseStatesTheSetsAndMusclesOfItsAbilities)
{
    const auto generated = generator.generate({{"questionnaire", threeDays}}, "ann");
    const Json &phases = generated.answer["schedule"]["phases"];
    ASSERT_EQ(phases.size(), programs::PhasePlan::phases().size());
    for (const Json &phase : phases) {
        SCOPED_TRACE(phase["title"].get<std::string>());
        EXPECT_EQ(phase["abilityConfig"]["weekCount"], programs::PhasePlan::kWeeks);
        EXPECT_EQ(configuredSets(phase), plannedSets(phase, generated.routines));
        // The main lifts come first; a heavy phase's workouts may be filled by them alone.
        const Json &categories = phase["abilityConfig"]["categories"];
        ASSERT_FALSE(categories.empty());
        EXPECT_EQ(categories[0]["key"], "main-lifts");
        for (const Json &category : categories)
            for (const Json &ability : category["abilities"])
                EXPECT_EQ(programs::isCompoundAbility(ability["key"].get<std::string>()), category["key"] == "main-lifts")
                    << ability["key"];
    }
    EXPECT_EQ(phases[0]["abilityConfig"]["categories"].size(), 2u) << "the light phase has room for accessories";
    // The squat's presets (the A day's back squat, the B day's goblet squat) name the muscles it trains, each once.
    const Json &squat = phases[0]["abilityConfig"]["categories"][0]["abilities"][0];
    EXPECT_EQ(squat["key"], "squat");
    EXPECT_EQ(squat["selectedOptions"], Json({"catalogue-preset-barbell-back-squat", "catalogue-preset-goblet-squat"}));
    EXPECT_EQ(squat["primaryMuscleGroups"], Json({"Quadrizeps", "Gluteus"}));
    EXPECT_EQ(squat["secondaryMuscleGroups"], Json({"Hamstrings", "Back Extensors", "Abs"}));

    // An update counts the days it plans anew in the phase the program is in.
    const Json current = running(generated.answer["schedule"], {0, 2}, 3);
    const auto update = generator.generate({{"questionnaire", threeDays}, {"currentSchedule", current}}, "ann");
    const Json &updated = update.answer["schedule"]["phases"][0];
    EXPECT_EQ(configuredSets(updated), plannedSets(updated, update.routines, 3));
    EXPECT_EQ(updated["abilityConfig"]["weekCount"], 4) << "25 days ahead take 4 weeks";
}

TEST_F(ProgramGeneratorTest, RefusesRequestsItCannotServe)
{
    EXPECT_EQ(errorCode([&] { generator.generate({{"questionnaire", "answers"}}, "ann"); }), "invalid-argument");
    Json someoneElses = generator.generate({{"questionnaire", threeDays}}, "bob").answer["schedule"];
    EXPECT_EQ(errorCode([&] { generator.generate({{"questionnaire", threeDays}, {"currentSchedule", someoneElses}}, "ann"); }),
              "permission-denied");
}

TEST_F(ProgramGeneratorTest, ANoDayAnswerIsPlannedThreeTimesAWeekWithAHint)
{
    const auto generated = generator.generate({{"questionnaire", questionnaire({{"selectedDays", Json::array()}}, kGym)}}, "ann");
    const Json &schedule = generated.answer["schedule"];
    EXPECT_EQ(titlesOf(schedule["programImprovementHints"]), std::set<std::string>{"No training days"});
    int workouts = 0;
    for (const Json &day : allDays(schedule))
        workouts += day.contains("routineId") ? 1 : 0;
    EXPECT_EQ(workouts, 3 * 4 * int(programs::PhasePlan::phases().size()));
}

} // namespace
} // namespace movara::backend::test_support
