// The readers of the questionnaire answer map: defaults, older forms and derived values.
#include "support/english-record-texts.h"
#include "utils/questionnaire/questionnaire-constants.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

using QuestionnaireDayFlags = std::vector<bool>;
using QuestionnaireNames = std::vector<std::string>;

Json questionnaireAnswersOf(const char *text)
{
    return Json::parse(text);
}

struct ScheduleReadCase {
    const char *name;
    const char *answers;
    std::optional<int64_t> frequency;
    std::optional<QuestionnaireDayFlags> weekdays;
    bool customSplit;
};

class QuestionnaireScheduleReaders : public testing::TestWithParam<ScheduleReadCase> {};

TEST_P(QuestionnaireScheduleReaders, ReadDaysFrequencyAndSplit)
{
    const ScheduleReadCase &c = GetParam();
    const Json answers = questionnaireAnswersOf(c.answers);
    EXPECT_EQ(questionnaire::getWorkoutFrequency(answers), c.frequency);
    EXPECT_EQ(questionnaire::getScheduleWeekdays(answers), c.weekdays);
    EXPECT_EQ(questionnaire::hasCustomSplit(answers), c.customSplit);
}

const QuestionnaireDayFlags kQuestionnaireNoDays(7, false);

INSTANTIATE_TEST_SUITE_P(
    , QuestionnaireScheduleReaders,
    testing::Values(
        ScheduleReadCase{"countAsInteger", R"({"schedule": {"useFrequency": true, "frequency": 2}})", 3, std::nullopt, false},
        ScheduleReadCase{"countAsReal", R"({"schedule": {"useFrequency": true, "frequency": 2.0}})", 3, std::nullopt, false},
        ScheduleReadCase{"countTruncated", R"({"schedule": {"useFrequency": true, "frequency": 2.7}})", 3, std::nullopt, false},
        ScheduleReadCase{"countAsText", R"({"schedule": {"useFrequency": true, "frequency": "2"}})", 3, std::nullopt, false},
        ScheduleReadCase{"countNotANumber", R"({"schedule": {"useFrequency": true, "frequency": "two"}})", std::nullopt,
                         std::nullopt, false},
        ScheduleReadCase{"countMissing", R"({"schedule": {"useFrequency": true}})", std::nullopt, std::nullopt, false},
        ScheduleReadCase{"storedDays",
                         R"({"schedule": {"useFrequency": false, "selectedDays": [true, false, true, false, true, false, false]}})",
                         3, QuestionnaireDayFlags{true, false, true, false, true, false, false}, false},
        ScheduleReadCase{"splitWinsOverDays",
                         R"({"schedule": {"selectedDays": [true, true, true, true, true, true, true], "scheduleBuilderSelections":
                             ["chest#mobility", null, "mobility", "fullbody", null, null, "handstand"]}})",
                         2, QuestionnaireDayFlags{true, false, false, true, false, false, false}, true},
        ScheduleReadCase{"splitOfEmptyDays",
                         R"({"schedule": {"selectedDays": [true, true, true, true, true, true, true],
                             "scheduleBuilderSelections": [null, null, null, null, null, null, null]}})",
                         0, kQuestionnaireNoDays, false},
        ScheduleReadCase{"emptyTextIsATrainingDay",
                         R"({"schedule": {"scheduleBuilderSelections": ["", null, null, null, null, null, null]}})", 1,
                         QuestionnaireDayFlags{true, false, false, false, false, false, false}, true},
        ScheduleReadCase{"twoWeekSplit",
                         R"({"schedule": {"scheduleBuilderSelections": ["upper", null, "lower", null, null, null, null,
                             null, "upper", null, "lower", null, "fullbody", null]}})",
                         5, QuestionnaireDayFlags{true, false, true, false, false, false, false, false, true, false, true, false, true, false},
                         true},
        ScheduleReadCase{"noSchedule", R"({"priorities": {"goals": ["Build Muscle"]}})", std::nullopt, std::nullopt, false},
        ScheduleReadCase{"emptyMap", R"({})", std::nullopt, std::nullopt, false}),
    [](const testing::TestParamInfo<ScheduleReadCase> &info) { return std::string(info.param.name); });

TEST(QuestionnaireDurationReaders, MinutesOnlyWhenChosenAndGeneralTrainingIsPlanned)
{
    struct Case {
        const char *answers;
        std::optional<int64_t> minutes;
    };
    const Case cases[] = {
        {R"({"schedule": {"duration": 2, "specifyDuration": 0}, "priorities": {"goals": ["Build Muscle"]}})", 60},
        {R"({"schedule": {"duration": 2.0, "specifyDuration": 0.0}, "priorities": {"goals": ["Build Muscle"]}})", 60},
        {R"({"schedule": {"duration": 2}, "priorities": {"goals": ["Build Muscle"]}})", std::nullopt},
        {R"({"schedule": {"duration": 2, "specifyDuration": 1}, "priorities": {"goals": ["Build Muscle"]}})", std::nullopt},
        {R"({"schedule": {"duration": 2, "specifyDuration": 0}, "priorities": {"goals": ["Improve Mobility"]}})", std::nullopt},
        {R"({"schedule": {"specifyDuration": 0}, "priorities": {"goals": ["Build Muscle"]}})", std::nullopt},
        {R"({"schedule": {"duration": 0, "specifyDuration": 0}, "priorities": {"goals": ["Bodyweight/Calisthenics Skills"],
            "skills": ["handstand", "planch"]}})", 30},
    };
    for (const Case &c : cases)
        EXPECT_EQ(questionnaire::getWorkoutDurationInt(questionnaireAnswersOf(c.answers)), c.minutes) << c.answers;

    EXPECT_FALSE(questionnaire::hasGeneralConditioning(
        questionnaireAnswersOf(R"({"priorities": {"goals": ["Bodyweight/Calisthenics Skills"], "skills": ["handstand"]}})")));
    EXPECT_TRUE(questionnaire::hasGeneralConditioning(
        questionnaireAnswersOf(R"({"priorities": {"goals": ["Bodyweight/Calisthenics Skills"], "skills": ["handstand", "planche"]}})")));
    EXPECT_FALSE(questionnaire::hasGeneralConditioning(questionnaireAnswersOf(R"({"priorities": {"goals": ["Achieve Mobility Skills"]}})")));
    EXPECT_FALSE(questionnaire::hasGeneralConditioning(questionnaireAnswersOf("{}")));
}

TEST(QuestionnaireDurationReaders, OptionMinutesDependOnTheQuestionsThatWroteThem)
{
    const Json answers = questionnaireAnswersOf(R"({"schedule": {"duration": 3}})");
    EXPECT_EQ(questionnaire::getScheduleDurationMinutes(answers, questionnaire::QuestionnaireKind::program), 75.0);
    EXPECT_EQ(questionnaire::getScheduleDurationMinutes(answers, questionnaire::QuestionnaireKind::handstand), 30.0);
    EXPECT_EQ(questionnaire::getScheduleDurationMinutes(answers, questionnaire::QuestionnaireKind::mobility), 12.5);
    EXPECT_EQ(questionnaire::getScheduleDurationMinutes(questionnaireAnswersOf("{}"), questionnaire::QuestionnaireKind::program), std::nullopt);
}

/// Reads equipment with the records' log installed, so that what the reader reports can be seen.
class QuestionnaireEquipmentReaders : public testing::Test {
protected:
    test::EnglishRecordTexts english;
};

TEST_F(QuestionnaireEquipmentReaders, TheOlderBareListIsRewrittenOnceAndThenRead)
{
    Json answers = questionnaireAnswersOf(R"({"equipment": ["Dumbbells", "Flat Bench"], "meta": {"age": 30}})");
    EXPECT_EQ(questionnaire::getEquipment(answers), (QuestionnaireNames{"Dumbbells", "Flat Bench"}));
    EXPECT_EQ(answers, questionnaireAnswersOf(R"({"equipment": {"equipment": ["Dumbbells", "Flat Bench"]}, "meta": {"age": 30}})"));
    EXPECT_EQ(questionnaire::getEquipment(answers), (QuestionnaireNames{"Dumbbells", "Flat Bench"})) << "the current form reads unchanged";
    EXPECT_EQ(answers["equipment"], questionnaireAnswersOf(R"({"equipment": ["Dumbbells", "Flat Bench"]})"));

    Json older = questionnaireAnswersOf(R"({"equipment": ["Dumbbells", "Flat Bench"]})");
    EXPECT_TRUE(questionnaire::hasDumbbellOrKettlebellAndFlatBench(older));
    EXPECT_TRUE(older["equipment"].is_object()) << "the predicates migrate too";
    EXPECT_FALSE(questionnaire::hasBarbell(older));
    EXPECT_FALSE(questionnaire::hasBarbellAndFlatBench(older));
    EXPECT_TRUE(english.fakes.severes.empty());
}

TEST_F(QuestionnaireEquipmentReaders, AnotherKindIsReportedAndLeavesTheMapAlone)
{
    for (const char *text : {R"({"equipment": 5})", R"({"equipment": "Dumbbells"})", R"({"equipment": {"equipment": true}})"}) {
        Json answers = questionnaireAnswersOf(text);
        EXPECT_EQ(questionnaire::getEquipment(answers), std::nullopt) << text;
        EXPECT_EQ(answers, questionnaireAnswersOf(text)) << text;
        EXPECT_FALSE(questionnaire::hasPullUpBarOrRings(answers)) << text;
    }
    ASSERT_EQ(english.fakes.severes.size(), 6u);
    for (const std::string &message : english.fakes.severes)
        EXPECT_EQ(message, "Error getting equipment");

    Json unanswered = questionnaireAnswersOf(R"({"equipment": {"presets": []}})");
    EXPECT_EQ(questionnaire::getEquipment(unanswered), std::nullopt);
    Json none = questionnaireAnswersOf("{}");
    EXPECT_EQ(questionnaire::getEquipment(none), std::nullopt);
    EXPECT_EQ(english.fakes.severes.size(), 6u) << "an unanswered list is no error";
}

TEST_F(QuestionnaireEquipmentReaders, PredicatesLookAtTheChosenNamesOnly)
{
    struct Case {
        QuestionnaireNames names;
        bool pullUpBarOrRings, topCableOrLatPulldown, dumbbellOrKettlebellAndFlatBench, barbellAndFlatBench, barbell,
            weights;
    };
    const Case cases[] = {
        {{"Adjustable Cable Tower"}, false, false, false, false, false, false},
        {{"Gymnastic Rings", "Top Cable"}, true, true, false, false, false, false},
        {{"Kettlebells", "Flat Bench"}, false, false, true, false, false, true},
        {{"Barbells", "Flat Bench"}, false, false, false, true, true, false},
        {{"Barbells", "Weight Plates", "Lat Pulldown"}, false, true, false, false, true, true},
        {{"Adjustable Bench", "Dumbbells"}, false, false, false, false, false, true},
    };
    for (const Case &c : cases) {
        Json answers = {{"equipment", {{"equipment", c.names}}}};
        const std::string name = Json(c.names).dump();
        EXPECT_EQ(questionnaire::hasPullUpBarOrRings(answers), c.pullUpBarOrRings) << name;
        EXPECT_EQ(questionnaire::hasTopCableOrLatPulldown(answers), c.topCableOrLatPulldown) << name;
        EXPECT_EQ(questionnaire::hasDumbbellOrKettlebellAndFlatBench(answers), c.dumbbellOrKettlebellAndFlatBench) << name;
        EXPECT_EQ(questionnaire::hasBarbellAndFlatBench(answers), c.barbellAndFlatBench) << name;
        EXPECT_EQ(questionnaire::hasBarbell(answers), c.barbell) << name;
        EXPECT_EQ(questionnaire::hasWeightsAvailable(answers), c.weights) << name;
    }
}

TEST_F(QuestionnaireEquipmentReaders, ChosenEquipmentIsRecognisedAsTheLargestCompletePreset)
{
    const QuestionnaireNames &gym = questionnaire::gymPresetEquipment();
    QuestionnaireNames garagePlusLegPress(gym.begin(), gym.begin() + 24);
    garagePlusLegPress.push_back("Leg Press");
    struct Case {
        const char *name;
        QuestionnaireNames names;
        std::optional<int> preset;
    };
    const Case cases[] = {
        {"ringsAndMore", {"Gymnastic Rings", "Dumbbells"}, 3},
        {"nothing", {}, 4},
        {"household", {"Chairs", "Desk"}, 4},
        {"dumbbellsOnly", {"Dumbbells"}, std::nullopt},
        {"garageGymPlusOne", garagePlusLegPress, 1},
        {"gym", gym, 0},
        {"calisthenics", QuestionnaireNames(gym.begin(), gym.begin() + 10), 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(questionnaire::getSelectedEquipmentPreset({{"equipment", {{"equipment", c.names}}}}), c.preset) << c.name;
    EXPECT_EQ(questionnaire::getSelectedEquipmentPreset(questionnaireAnswersOf(R"({"equipment": {}})")), std::nullopt);
}

TEST_F(QuestionnaireEquipmentReaders, BuiltInPresetsAreNewMapsOnEveryCall)
{
    Json presets = questionnaire::getDefaultEquipmentPresets();
    ASSERT_EQ(presets.size(), 5u);
    QuestionnaireNames names;
    for (const Json &preset : presets)
        names.push_back(preset["name"]);
    EXPECT_EQ(names, (QuestionnaireNames{"Gym", "Garage Gym", "Calisthenics Equipment", "Gymnastic Rings", "No Equipment"}));
    EXPECT_EQ(presets[0]["equipments"].size(), 53u) << "the three bars stand in it twice";
    EXPECT_EQ(presets[1]["equipments"].size(), 24u);
    EXPECT_EQ(presets[1]["equipments"].back(), "Weight Belt");
    EXPECT_EQ(presets[2]["equipments"].back(), "Heavy Bands");
    EXPECT_EQ(presets[3]["equipments"], Json::array({"Gymnastic Rings"}));
    EXPECT_EQ(presets[4]["equipments"], Json::array());

    presets[3]["equipments"].push_back("Dumbbells");
    presets[0]["name"] = "Changed";
    EXPECT_EQ(questionnaire::getDefaultEquipmentPresets()[3]["equipments"], Json::array({"Gymnastic Rings"}));
    EXPECT_EQ(questionnaire::getDefaultEquipmentPresets()[0]["name"], "Gym");
}

TEST_F(QuestionnaireEquipmentReaders, TheSelectedPresetIsFoundByName)
{
    const Json answers = questionnaireAnswersOf(R"({"equipment": {"selectedPreset": "Home",
        "presets": [{"name": "Gym", "equipments": []}, {"name": "Home", "equipments": ["Bands"]}]}})");
    ASSERT_NE(questionnaire::getSelectedEquipmentPresetMap(answers), nullptr);
    EXPECT_EQ(*questionnaire::getSelectedEquipmentPresetMap(answers), questionnaireAnswersOf(R"({"name": "Home", "equipments": ["Bands"]})"));
    EXPECT_EQ(questionnaire::getEquipmentPresets(answers).size(), 2u);
    EXPECT_EQ(questionnaire::getSelectedEquipmentPresetMap(questionnaireAnswersOf(R"({"equipment": {"selectedPreset": "Home"}})")), nullptr);
    EXPECT_EQ(questionnaire::getSelectedEquipmentPresetMap(questionnaireAnswersOf(R"({"equipment": {"selectedPreset": "Park",
        "presets": [{"name": "Home"}]}})")), nullptr);
    EXPECT_TRUE(questionnaire::getEquipmentPresets(questionnaireAnswersOf("{}")).empty());
    EXPECT_TRUE(questionnaire::containsAll({"a", "b"}, {}));
    EXPECT_FALSE(questionnaire::containsAll({"a"}, {"a", "b"}));
}

TEST_F(QuestionnaireEquipmentReaders, StrengthStationsAreTheCatalogueMachines)
{
    Json station = {{"equipment", Json::array({"Dumbbells", questionnaire::strengthStations()[2]})}};
    EXPECT_TRUE(questionnaire::hasStrengthStations(station));
    EXPECT_TRUE(station["equipment"].is_object()) << "the older form is rewritten on the way";
    Json allInOne = {{"equipment", {{"equipment", Json::array({questionnaire::allInOneMachines()[0], "Modular Rack 1"})}}}};
    EXPECT_FALSE(questionnaire::hasStrengthStations(allInOne));
    Json none = questionnaireAnswersOf("{}");
    EXPECT_FALSE(questionnaire::hasStrengthStations(none));
    EXPECT_EQ(questionnaire::strengthStations().size(), 25u);
}

/// The goal, day and duration readers of mobility and handstand practice.
class QuestionnairePracticeReaders : public testing::Test {
protected:
    test::EnglishRecordTexts english;
};

TEST_F(QuestionnairePracticeReaders, AnEmptyMapGivesEveryReaderItsEmptyAnswer)
{
    Json empty = Json::object();
    EXPECT_FALSE(questionnaire::hasMobility(empty));
    EXPECT_FALSE(questionnaire::hasSkill(empty));
    EXPECT_FALSE(questionnaire::hasHandstand(empty));
    EXPECT_FALSE(questionnaire::hasStrengthStations(empty));
    for (bool single : {false, true}) {
        EXPECT_FALSE(questionnaire::hasMobilityOnWorkoutDays(empty, single));
        EXPECT_FALSE(questionnaire::hasMobilityOnOffDays(empty, single));
        EXPECT_FALSE(questionnaire::hasHandstandOnWorkoutDays(empty, single));
        EXPECT_FALSE(questionnaire::hasHandstandOnOffDays(empty, single));
    }
    EXPECT_EQ(questionnaire::getMobilityDurationInt(empty), 0);
    EXPECT_EQ(questionnaire::getHandstandDurationInt(empty), 0);
    EXPECT_EQ(questionnaire::getMobilityDuration(empty), std::nullopt);
    EXPECT_TRUE(questionnaire::getMainLiftSelected(empty).empty());
    EXPECT_TRUE(questionnaire::getMainLiftTitle(empty).empty());
    EXPECT_TRUE(questionnaire::getPrioritiesTitle(empty).empty());
    EXPECT_TRUE(questionnaire::getSelectedSkillsTitle(empty).empty());
    EXPECT_TRUE(questionnaire::getSelectedSkills(empty).empty());
    EXPECT_TRUE(questionnaire::getPriorities(empty).empty());
    EXPECT_EQ(questionnaire::getEquipment(empty), std::nullopt);
    EXPECT_EQ(questionnaire::getSelectedEquipmentPreset(empty), std::nullopt);
    EXPECT_EQ(questionnaire::getSelectedEquipmentPresetMap(empty), nullptr);
    EXPECT_FALSE(questionnaire::hasWeightsAvailable(empty));
    EXPECT_EQ(empty, Json::object()) << "no reader writes into an empty map";
}

TEST_F(QuestionnairePracticeReaders, MobilityDaysFollowTheChoiceUnlessItIsOneWorkout)
{
    struct Case {
        const char *offDays;
        bool workoutDays, offDaysToo;
    };
    // 0 after each workout, 1 daily, 2 only on days off; unanswered counts as daily.
    const Case cases[] = {{"0", true, false}, {"1", true, true}, {"2", false, true}, {"null", true, true}, {"2.0", false, true}};
    for (const Case &c : cases) {
        const Json answers = questionnaireAnswersOf((std::string(R"({"priorities": {"goals": ["Improve Mobility"], "mobility": {"mobilityOffDays": )") +
                                        c.offDays + "}}}")
                                           .c_str());
        EXPECT_EQ(questionnaire::hasMobilityOnWorkoutDays(answers), c.workoutDays) << c.offDays;
        EXPECT_EQ(questionnaire::hasMobilityOnOffDays(answers), c.offDaysToo) << c.offDays;
        EXPECT_TRUE(questionnaire::hasMobilityOnWorkoutDays(answers, true)) << "a single workout: " << c.offDays;
        EXPECT_FALSE(questionnaire::hasMobilityOnOffDays(answers, true)) << "a single workout: " << c.offDays;
    }
    const Json handstand = questionnaireAnswersOf(R"({"priorities": {"goals": ["Bodyweight/Calisthenics Skills"], "skills": ["hspu"]},
        "skillStatus": {"handstandStatus": {"handstandOffDays": 0}}})");
    EXPECT_TRUE(questionnaire::hasHandstandOnWorkoutDays(handstand));
    EXPECT_FALSE(questionnaire::hasHandstandOnOffDays(handstand));
    EXPECT_FALSE(questionnaire::hasSkill(handstand)) << "the handstand skill itself is not chosen";
}

TEST_F(QuestionnairePracticeReaders, SessionLengthsCountOnlyWhenTheUserSetThem)
{
    const Json unspecifiedLength = questionnaireAnswersOf(R"({"priorities": {"goals": ["Improve Mobility"], "mobility": {"specifyDuration": 0}}})");
    EXPECT_EQ(questionnaire::getMobilityDuration(unspecifiedLength), "10");
    EXPECT_EQ(questionnaire::getMobilityDurationInt(unspecifiedLength), std::nullopt);

    const Json longest = questionnaireAnswersOf(R"({"priorities": {"goals": ["Improve Mobility", "Bodyweight/Calisthenics Skills"],
        "skills": ["handstand"], "mobility": {"specifyDuration": 0, "mobilitySessionLength": 5},
        "handstand": {"specifyDuration": 0, "handstandSessionLength": 5}}})");
    EXPECT_EQ(questionnaire::getMobilityDuration(longest), "30");
    EXPECT_EQ(questionnaire::getMobilityDurationInt(longest), 30);
    EXPECT_EQ(questionnaire::getHandstandDurationInt(longest), 30);
    EXPECT_TRUE(questionnaire::hasSkill(longest));

    const Json programChooses = questionnaireAnswersOf(R"({"priorities": {"goals": ["Improve Mobility"],
        "mobility": {"specifyDuration": 1, "mobilitySessionLength": 2}}})");
    EXPECT_EQ(questionnaire::getMobilityDuration(programChooses), std::nullopt);
    EXPECT_EQ(questionnaire::getMobilityDurationInt(programChooses), std::nullopt);

    const Json hspuWithoutTheGoal = questionnaireAnswersOf(R"({"priorities": {"goals": ["Build Muscle"], "skills": ["hspu"],
        "handstand": {"specifyDuration": 0, "handstandSessionLength": 1}}, "skillStatus": {"handstandStatus": {"handstandOffDays": 1}}})");
    EXPECT_FALSE(questionnaire::hasHandstand(hspuWithoutTheGoal));
    EXPECT_FALSE(questionnaire::hasHandstandOnWorkoutDays(hspuWithoutTheGoal));
    EXPECT_FALSE(questionnaire::hasHandstandOnOffDays(hspuWithoutTheGoal));
    EXPECT_EQ(questionnaire::getHandstandDurationInt(hspuWithoutTheGoal), 0);
}

TEST_F(QuestionnairePracticeReaders, StoredKeysReadAsTitlesInTheCurrentLanguage)
{
    const Json answers = questionnaireAnswersOf(R"({"priorities": {"goals": ["Loose Weight", "Improve Main Lifts", "Sleep Better"],
        "skills": ["oapu", "handstand"], "strengthPriorities": {"mainLifts": ["Pull Ups", "Deadlift"]}}})");
    EXPECT_EQ(questionnaire::getPrioritiesTitle(answers), (QuestionnaireNames{"Lose Weight", "Powerlifting", "Sleep Better"}));
    EXPECT_EQ(questionnaire::getSelectedSkillsTitle(answers)[0], "One Arm Pull Up");
    EXPECT_EQ(questionnaire::getMainLiftSelected(answers), (QuestionnaireNames{"Pull Ups", "Deadlift"}));
    EXPECT_EQ(questionnaire::getMainLiftTitle(answers)[0], "Weighted Pull Ups");
}

} // namespace
