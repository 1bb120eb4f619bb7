// The calisthenics and handstand editions' program questionnaires: which pages the answers call for and in
// what order, which answers they start from, and that a run leaves its sources untouched.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/brisade-questionnaire-page/brisade-explanation-texts.singleton.h"
#include "components/pages/personal-program-questionnaire-page/brisade-questionnaire-page/brisade-questionnaire.page.h"
#include "components/pages/personal-program-questionnaire-page/ravelin-questionnaire-v4/ravelin-questionnaire-v4.pages.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "utils/questionnaire/questionnaire-constants.h"
#include "support/questionnaire-page-ids.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace movara;
using quillon_questionnaire_v4::StartingAnswerSources;

namespace {

// Ravelin pages ------------------------------------------------------------------------------------------------

struct RavelinPagesCase {
    const char *tag;
    const char *answers;
    std::vector<std::string> ids;
};

class RavelinQuestionnairePages : public testing::TestWithParam<RavelinPagesCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(RavelinQuestionnairePages, ListsThePagesTheAnswersCallForInOrder)
{
    const Json answers = Json::parse(GetParam().answers);
    const Json before = answers;
    EXPECT_EQ(test_support::pageIdsOf(ravelin_questionnaire_v4::ravelinQuestionnairePages(answers)), GetParam().ids);
    EXPECT_EQ(answers, before);
}

// Every row but the one it is about answers no to injuries and to the nutrition plan.
INSTANTIATE_TEST_SUITE_P(
    , RavelinQuestionnairePages,
    testing::Values(
        RavelinPagesCase{"injuriesAddTheLocationsAfterExperience",
                         R"({"hasInjuries": 0, "nutrition": {"include": 1}, "priorities": {"goals": ["Build Muscle"]},
                             "equipment": {"equipment": []}})",
                         {"start-info", "meta", "experience", "injury-locations", "goals-info", "goals", "physique-goals",
                          "nutrition-info", "equipment", "equipment-followup", "exercise-status-info",
                          "exercise-readiness", "schedule-info", "schedule-frequency", "schedule-duration"}},
        RavelinPagesCase{"noInjuriesNoLocations",
                         R"({"hasInjuries": 1, "nutrition": {"include": 1}, "priorities": {"goals": ["Build Muscle"]},
                             "equipment": {"equipment": []}})",
                         {"start-info", "meta", "experience", "goals-info", "goals", "physique-goals", "nutrition-info",
                          "equipment", "equipment-followup", "exercise-status-info", "exercise-readiness",
                          "schedule-info", "schedule-frequency", "schedule-duration"}},
        RavelinPagesCase{"mainLiftsWithoutWeightsWarn",
                         R"({"hasInjuries": 1, "nutrition": {"include": 1},
                             "priorities": {"goals": ["Improve Main Lifts"], "strengthPriorities": {"mainLifts": ["Squat"]}},
                             "equipment": {"equipment": ["Pull-up bar"]}})",
                         {"start-info", "meta", "experience", "goals-info", "goals", "weighted-calisthenics",
                          "nutrition-info", "equipment", "equipment-followup", "no-weights-for-main-lifts",
                          "exercise-status-info", "exercise-readiness", "schedule-info", "schedule-frequency",
                          "schedule-duration"}},
        RavelinPagesCase{"dumbbellsEndTheWarningAndAskForPreferences",
                         R"({"hasInjuries": 1, "nutrition": {"include": 1},
                             "priorities": {"goals": ["Improve Main Lifts"], "strengthPriorities": {"mainLifts": ["Squat"]}},
                             "equipment": {"equipment": ["Pull-up bar", "Dumbbells"]}})",
                         {"start-info", "meta", "experience", "goals-info", "goals", "weighted-calisthenics",
                          "nutrition-info", "equipment", "equipment-followup", "exercise-status-info",
                          "exercise-readiness", "calisthenics-weighted-exercise-preferences", "schedule-info",
                          "schedule-frequency", "schedule-duration"}},
        RavelinPagesCase{"handstandWithTheSkillsGoalEndsWithItsScheduling",
                         R"({"hasInjuries": 1, "nutrition": {"include": 0},
                             "priorities": {"goals": ["Bodyweight/Calisthenics Skills"], "skills": ["handstand"]},
                             "skillStatus": {"handstandStatus": {"canKickUp": 0, "wallHandstand30Sec": 0, "canBail": 0}},
                             "equipment": {"equipment": []}})",
                         {"start-info", "meta", "experience", "goals-info", "goals", "calisthenics-skills",
                          "nutrition-info", "nutrition", "equipment", "equipment-followup", "exercise-status-info",
                          "exercise-readiness", "handstand-status", "schedule-info", "schedule-frequency", "handstand"}},
        RavelinPagesCase{"handstandWithoutTheGoalHasNoScheduling",
                         R"({"hasInjuries": 1, "nutrition": {"include": 1},
                             "priorities": {"goals": ["Build Muscle"], "skills": ["handstand"]},
                             "equipment": {"equipment": []}})",
                         {"start-info", "meta", "experience", "goals-info", "goals", "physique-goals", "nutrition-info",
                          "equipment", "equipment-followup", "exercise-status-info", "exercise-readiness",
                          "schedule-info", "schedule-frequency", "schedule-duration"}},
        RavelinPagesCase{"mobilityOnlyHasNoDurationButMobilityScheduling",
                         R"({"hasInjuries": 1, "nutrition": {"include": 1}, "priorities": {"goals": ["Improve Mobility"]},
                             "equipment": {"equipment": []}})",
                         {"start-info", "meta", "experience", "goals-info", "goals", "mobility-muscle-group-selection",
                          "nutrition-info", "equipment", "equipment-followup", "exercise-status-info",
                          "exercise-readiness", "schedule-info", "schedule-frequency", "mobility"}}),
    [](const testing::TestParamInfo<RavelinPagesCase> &info) { return std::string(info.param.tag); });

TEST_F(RavelinQuestionnairePages, TheEquipmentQuestionHasNoCustomPresetsAndTheGoalsNameFour)
{
    const auto pages = ravelin_questionnaire_v4::ravelinQuestionnairePages(Json::object());
    const auto equipment = std::find_if(pages.begin(), pages.end(), [](const QuestionnairePageEntry &page) {
        return page.id == "equipment";
    });
    ASSERT_NE(equipment, pages.end());
    EXPECT_EQ(equipment->properties.value(QStringLiteral("allowCustomPresets")), QVariant(false));
    EXPECT_EQ(equipment->properties.value(QStringLiteral("showEditButton")), QVariant(false));
    EXPECT_EQ(pages.at(3).id, "goals-info");
    EXPECT_EQ(pages.at(3).properties.value(QStringLiteral("items")).toStringList(),
              (QStringList{"Improve your Physique", "Get Strong", "Learn Impressive Skills", "Increase Mobility & Longevity"}));
}

// Ravelin flow -------------------------------------------------------------------------------------------------

class RavelinFlowTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    void TearDown() override { movara::test_support::drainEvents(); }
};

TEST_F(RavelinFlowTest, StartsFromACopyOfTheProgramSoLeavingHalfWayChangesNothing)
{
    const Json program = Json::parse(R"({"hasInjuries": 1, "equipment": ["Dumbbells"], "meta": {"from": "program"}})");
    const Json local = Json::parse(R"({"meta": {"from": "local"}})");
    const Json before = program;
    RavelinProgramQuestionnaireV4 flow(
        StartingAnswerSources{.signedInUid = "me", .personalProgramQuestionnaire = &program, .localQuestionnaire = &local},
        ProgramQuestionnaireServices{});
    EXPECT_EQ(flow.questionnaire()->answers().at("meta").at("from"), "program");
    // The older equipment list enters in the map form, and the missing schedule as an empty map.
    EXPECT_EQ(flow.questionnaire()->answers().at("equipment"), Json::parse(R"({"equipment": ["Dumbbells"]})"));
    EXPECT_EQ(flow.questionnaire()->answers().at("schedule"), Json::object());
    flow.questionnaire()->set({"hasInjuries"}, 0);
    flow.questionnaire()->set({"meta", "weight"}, 80);
    EXPECT_EQ(program, before);
}

TEST_F(RavelinFlowTest, AnotherUsersRunsBothStartFromTheUntouchedDefaults)
{
    const Json program = Json::parse(R"({"meta": {"from": "program"}})");
    const StartingAnswerSources forClient{.uid = "client", .signedInUid = "me", .personalProgramQuestionnaire = &program,
                                          .localQuestionnaire = &program};
    Json defaults = questionnaire::startingQuestionnaire();
    quillon_questionnaire_v4::questionnaireDataCorrection(defaults);
    {
        RavelinProgramQuestionnaireV4 first(forClient, ProgramQuestionnaireServices{});
        EXPECT_EQ(first.questionnaire()->answers(), defaults);
        first.questionnaire()->set({"priorities", "goals"}, Json::array({"Build Muscle"}));
        first.questionnaire()->set({"equipment", "equipment"}, Json::array({"Dumbbells"}));
    }
    RavelinProgramQuestionnaireV4 second(forClient, ProgramQuestionnaireServices{});
    EXPECT_EQ(second.questionnaire()->answers(), defaults);
}

TEST_F(RavelinFlowTest, AnOverrideWinsOverTheProgramAndThePagerFollowsTheAnswers)
{
    const Json program = Json::parse(R"({"meta": {"from": "program"}})");
    RavelinProgramQuestionnaireV4 flow(StartingAnswerSources{.questionnaireOverride = Json::parse(R"({"hasInjuries": 1})"),
                                                             .signedInUid = "me",
                                                             .personalProgramQuestionnaire = &program},
                                       ProgramQuestionnaireServices{});
    EXPECT_FALSE(flow.questionnaire()->answers().contains("meta"));
    const auto ids = [&flow] { return test_support::pageIdsOf(flow.pager()->pages()); };
    EXPECT_FALSE(test_support::holdsPageId(ids(), "injury-locations"));
    flow.questionnaire()->set({"hasInjuries"}, 0);
    EXPECT_EQ(ids().at(3), "injury-locations");
    flow.questionnaire()->set({"priorities", "goals"}, Json::array({"Bodyweight/Calisthenics Skills"}));
    flow.questionnaire()->set({"priorities", "skills"}, Json::array({"hspu"}));
    EXPECT_EQ(ids().back(), "handstand");
}

// Brisade ---------------------------------------------------------------------------------------------------

enum class BrisadeSource { Override, Program, Defaults };

struct BrisadeStartCase {
    const char *tag;
    bool override;
    std::optional<std::string> uid;
    std::optional<std::string> signedIn;
    bool program;
    BrisadeSource expected;
};

class BrisadeStartingAnswers : public testing::TestWithParam<BrisadeStartCase> {};

TEST_P(BrisadeStartingAnswers, ComeFromTheOverrideTheOwnProgramOrFreshDefaultsNeverTheDevice)
{
    const BrisadeStartCase &row = GetParam();
    const Json program = Json::parse(R"({"meta": {"from": "program"}})");
    // Kept on the device from an earlier run: never taken.
    const Json local = Json::parse(R"({"meta": {"from": "local"}, "equipment": ["Dumbbells"]})");
    StartingAnswerSources sources{.uid = row.uid, .signedInUid = row.signedIn, .localQuestionnaire = &local};
    if (row.override)
        sources.questionnaireOverride = Json::parse(R"({"meta": {"from": "override"}, "equipment": ["Dumbbells"]})");
    if (row.program)
        sources.personalProgramQuestionnaire = &program;
    const Json answers = brisade_questionnaire::brisadeStartingAnswers(sources);
    switch (row.expected) {
    case BrisadeSource::Override:
        // Nothing is corrected either.
        EXPECT_EQ(answers, *sources.questionnaireOverride);
        break;
    case BrisadeSource::Program: EXPECT_EQ(answers, program); break;
    case BrisadeSource::Defaults: EXPECT_EQ(answers, brisade_questionnaire::brisadeStartingQuestionnaire()); break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , BrisadeStartingAnswers,
    testing::Values(BrisadeStartCase{"overrideFirst", true, std::nullopt, "me", true, BrisadeSource::Override},
                    BrisadeStartCase{"ownProgram", false, std::nullopt, "me", true, BrisadeSource::Program},
                    BrisadeStartCase{"ownProgramByUid", false, "me", "me", true, BrisadeSource::Program},
                    BrisadeStartCase{"noProgramIgnoresTheDevice", false, std::nullopt, "me", false, BrisadeSource::Defaults},
                    BrisadeStartCase{"anotherUser", false, "client", "me", true, BrisadeSource::Defaults},
                    BrisadeStartCase{"nobodySignedIn", false, std::nullopt, std::nullopt, true, BrisadeSource::Defaults}),
    [](const testing::TestParamInfo<BrisadeStartCase> &info) { return std::string(info.param.tag); });

TEST(BrisadeQuestionnaire, TheStartingAnswersHoldEveryLevelQuestionUnansweredAndEachRunGetsItsOwn)
{
    Json first = brisade_questionnaire::brisadeStartingQuestionnaire();
    EXPECT_EQ(first.at("status"), Json::parse(R"({"canHoldAgainstWall45Sec": null, "canKickupAgainstWall": null,
                                                  "canFreestand10Sec": null, "canBail": null})"));
    EXPECT_EQ(first.at("schedule"), Json::parse(R"({"chooseOptimal": null, "workoutFrequency": null})"));
    EXPECT_TRUE(first.at("phase").is_null());
    EXPECT_EQ(first.at("meta").at("useLBs"), false);
    first["status"]["canBail"] = 1;
    EXPECT_TRUE(brisade_questionnaire::brisadeStartingQuestionnaire().at("status").at("canBail").is_null());
}

TEST(BrisadeQuestionnaire, HasTheSameEightPagesForEveryAnswerWithTheExplanationsTapToContinue)
{
    const std::vector<std::string> expected{"start-info",
                                            "brisade-journey-explanation",
                                            "handstand-balance-strength-mobility-explanation",
                                            "handstandSkills",
                                            "handstand-status-explanation",
                                            "handstand-status",
                                            "handstand-schedule-explanation",
                                            "schedule-frequency"};
    for (const char *answers : {"{}", R"({"selectedSkills": ["hspu"], "status": {"canFreestand10Sec": 1}})"}) {
        const auto pages = brisade_questionnaire::brisadeQuestionnairePages(Json::parse(answers));
        EXPECT_EQ(test_support::pageIdsOf(pages), expected) << answers;
        for (const QuestionnairePageEntry &page : pages) {
            const bool explanation = page.id->find("explanation") != std::string::npos;
            EXPECT_EQ(page.kind == QuestionnairePageKind::InfoPage, explanation) << *page.id;
            // The explanation's tap raises the event of its id.
            EXPECT_EQ(page.pageIdentifier(), page.id);
        }
    }
}

TEST(BrisadeQuestionnaire, TheFlowRunsOnACopyOfTheProgramsAnswers)
{
    const Json program = Json::parse(R"({"selectedSkills": ["handstand"]})");
    BrisadeQuestionnairePage flow(StartingAnswerSources{.signedInUid = "me", .personalProgramQuestionnaire = &program},
                                  ProgramQuestionnaireServices{});
    EXPECT_EQ(flow.pager()->pageCount(), 8);
    flow.questionnaire()->toggle({"selectedSkills"}, Json("frogstand"));
    EXPECT_EQ(program.at("selectedSkills"), Json::array({"handstand"}));
    EXPECT_EQ(flow.questionnaire()->answers().at("selectedSkills"), Json::array({"handstand", "frogstand"}));
}

TEST(BrisadeQuestionnaire, TheExplanationsNameTheEdition)
{
    test::EnglishRecordTexts english;
    QuestionnaireServices services(nullptr);
    services.setAppName(QStringLiteral("Brisade"));
    QuestionnaireServices::install(&services);
    EXPECT_EQ(BrisadeExplanationTexts::statusExplanation(),
              QStringLiteral("With the following questions Brisade will learn your current level to provide the right "
                             "exercises for you. This will only get more accurate once you used the app for a short while"));
    // The English tree holds these in German.
    EXPECT_EQ(BrisadeExplanationTexts::balanceStrengthMobilitySubtitle(),
              QString::fromUtf8("Brisade wird Balance, Kraft und Mobilitätsarbeit in dein Programm aufnehmen, abhängig "
                                "von deinen Zielen."));
    EXPECT_TRUE(BrisadeExplanationTexts::scheduleExplanation().startsWith(QStringLiteral("Almost Done!\nNext you can")));
    QuestionnaireServices::install(nullptr);
}

} // namespace
