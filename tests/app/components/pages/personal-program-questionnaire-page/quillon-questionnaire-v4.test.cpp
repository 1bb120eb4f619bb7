// The main program questionnaire: which pages the answers call for and in what order, which answers it
// starts from and how it brings them up to date, and that a run leaves its sources untouched.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-program-questionnaire-v4.flow.h"
#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"
#include "components/pages/questionnaire-page/questionnaire.page.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "utils/questionnaire/questionnaire-constants.h"
#include "support/questionnaire-page-ids.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace movara;
using namespace movara::quillon_questionnaire_v4;

namespace {

struct QuillonPagesCase {
    const char *tag;
    const char *answers;
    std::vector<std::string> ids;
};

class QuillonQuestionnairePages : public testing::TestWithParam<QuillonPagesCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(QuillonQuestionnairePages, ListsThePagesTheAnswersCallForInOrder)
{
    const Json answers = Json::parse(GetParam().answers);
    const Json before = answers;
    EXPECT_EQ(test_support::pageIdsOf(quillonQuestionnairePages(answers)), GetParam().ids);
    EXPECT_EQ(answers, before);
}

// Every row but the one it is about answers no to injuries and to the nutrition plan.
INSTANTIATE_TEST_SUITE_P(
    , QuillonQuestionnairePages,
    testing::Values(
        QuillonPagesCase{"weightsAndNoStation",
                         R"({"hasInjuries": 1, "nutrition": {"include": 1}, "priorities": {"goals": ["Build Muscle"]},
                             "equipment": {"equipment": ["Dumbbells"]}})",
                         {"start-info", "meta", "experience", "goals-info", "goals", "physique-goals", "nutrition-info",
                          "equipment", "equipment-followup", "exercise-selection-info", "exercise-preference",
                          "schedule-info", "schedule-frequency", "schedule-duration"}},
        QuillonPagesCase{"injuriesComeFourth",
                         R"({"hasInjuries": 0, "nutrition": {"include": 1}, "priorities": {"goals": ["Build Muscle"]},
                             "equipment": {"equipment": ["Dumbbells"]}})",
                         {"start-info", "meta", "experience", "injury-locations", "goals-info", "goals", "physique-goals",
                          "nutrition-info", "equipment", "equipment-followup", "exercise-selection-info",
                          "exercise-preference", "schedule-info", "schedule-frequency", "schedule-duration"}},
        QuillonPagesCase{"nutritionPlanWanted",
                         R"({"hasInjuries": 1, "nutrition": {"include": 0}, "priorities": {"goals": ["Build Muscle"]},
                             "equipment": {"equipment": ["Dumbbells"]}})",
                         {"start-info", "meta", "experience", "goals-info", "goals", "physique-goals", "nutrition-info",
                          "nutrition", "equipment", "equipment-followup", "exercise-selection-info",
                          "exercise-preference", "schedule-info", "schedule-frequency", "schedule-duration"}},
        QuillonPagesCase{"noWeightsAsksForReadiness",
                         R"({"hasInjuries": 1, "nutrition": {"include": 1}, "priorities": {"goals": ["Build Muscle"]},
                             "equipment": {"equipment": []}})",
                         {"start-info", "meta", "experience", "goals-info", "goals", "physique-goals", "nutrition-info",
                          "equipment", "equipment-followup", "exercise-status-info", "exercise-readiness",
                          "schedule-info", "schedule-frequency", "schedule-duration"}},
        QuillonPagesCase{"mainLiftsWithoutWeightsWarnAfterTheFollowUp",
                         R"({"hasInjuries": 1, "nutrition": {"include": 1},
                             "priorities": {"goals": ["Improve Main Lifts"], "strengthPriorities": {"mainLifts": ["Squat"]}},
                             "equipment": {"equipment": ["Pull-up bar"]}})",
                         {"start-info", "meta", "experience", "goals-info", "goals", "weighted-calisthenics",
                          "nutrition-info", "equipment", "equipment-followup", "no-weights-for-main-lifts",
                          "exercise-status-info", "exercise-readiness", "schedule-info", "schedule-frequency",
                          "schedule-duration"}},
        QuillonPagesCase{"mainLiftsWithWeightsNeedNoWarning",
                         R"({"hasInjuries": 1, "nutrition": {"include": 1},
                             "priorities": {"goals": ["Improve Main Lifts"], "strengthPriorities": {"mainLifts": ["Squat"]}},
                             "equipment": {"equipment": ["Kettlebells"]}})",
                         {"start-info", "meta", "experience", "goals-info", "goals", "weighted-calisthenics",
                          "nutrition-info", "equipment", "equipment-followup", "exercise-selection-info",
                          "exercise-preference", "schedule-info", "schedule-frequency", "schedule-duration"}},
        QuillonPagesCase{"mobilityOnlyHasNoDurationButMobilityScheduling",
                         R"({"hasInjuries": 1, "nutrition": {"include": 1},
                             "priorities": {"goals": ["Improve Mobility", "Achieve Mobility Skills"]},
                             "equipment": {"equipment": ["Dumbbells"]}})",
                         {"start-info", "meta", "experience", "goals-info", "goals", "mobility-muscle-group-selection",
                          "skills", "nutrition-info", "equipment", "equipment-followup", "exercise-selection-info",
                          "exercise-preference", "schedule-info", "schedule-frequency", "mobility"}},
        QuillonPagesCase{"nothingAnsweredYet", "{}",
                         {"start-info", "meta", "experience", "goals-info", "goals", "nutrition-info", "equipment",
                          "equipment-followup", "exercise-status-info", "exercise-readiness", "schedule-info",
                          "schedule-frequency"}}),
    [](const testing::TestParamInfo<QuillonPagesCase> &info) { return std::string(info.param.tag); });

TEST_F(QuillonQuestionnairePages, AStrengthStationLeavesOutTheWholeExerciseBlockEvenWithSkills)
{
    Json answers = Json::parse(R"({"hasInjuries": 1, "nutrition": {"include": 1},
                                   "priorities": {"goals": ["Bodyweight/Calisthenics Skills"], "skills": ["planch", "fl"]},
                                   "equipment": {"equipment": ["Dumbbells"]}})");
    const std::vector<std::string> withoutStation = test_support::pageIdsOf(quillonQuestionnairePages(answers));
    // Without a station the skills bring their level pages after the exercise preferences.
    ASSERT_TRUE(test_support::holdsPageId(withoutStation, "exercise-preference"));
    const auto preference = std::find(withoutStation.begin(), withoutStation.end(), "exercise-preference");
    const auto scheduleInfo = std::find(withoutStation.begin(), withoutStation.end(), "schedule-info");
    ASSERT_GT(scheduleInfo - preference, 1) << "no skill level pages between the preferences and the schedule";
    const std::vector<std::string> levelPages(preference + 1, scheduleInfo);

    for (const Json &equipment : {Json::array({questionnaire::strengthStations().front()}),
                                  // The older bare list names a station just as well.
                                  Json::array({"Dumbbells", questionnaire::strengthStations().back()})}) {
        SCOPED_TRACE(equipment.dump());
        if (equipment.size() == 1)
            answers["equipment"] = Json{{"equipment", equipment}};
        else
            answers["equipment"] = equipment;
        const Json before = answers;
        const std::vector<std::string> ids = test_support::pageIdsOf(quillonQuestionnairePages(answers));
        for (const char *id : {"exercise-selection-info", "exercise-preference", "exercise-status-info", "exercise-readiness"})
            EXPECT_FALSE(test_support::holdsPageId(ids, id)) << id;
        for (const std::string &id : levelPages)
            EXPECT_FALSE(test_support::holdsPageId(ids, id)) << id;
        EXPECT_TRUE(test_support::holdsPageId(ids, "calisthenics-skills"));
        EXPECT_EQ(*std::next(std::find(ids.begin(), ids.end(), "equipment-followup")), "schedule-info");
        EXPECT_EQ(answers, before) << "building the list rewrote the answers";
    }
}

TEST_F(QuillonQuestionnairePages, TheDurationPageAsksWithoutItsSeparateAndSupersetOptions)
{
    const auto pages = quillonQuestionnairePages(Json::parse(R"({"priorities": {"goals": ["Build Muscle"]}})"));
    const auto duration = std::find_if(pages.begin(), pages.end(), [](const QuestionnairePageEntry &page) {
        return page.id == "schedule-duration";
    });
    ASSERT_NE(duration, pages.end());
    EXPECT_EQ(duration->properties.value(QStringLiteral("showSeparateDurationOption")), QVariant(false));
    EXPECT_EQ(duration->properties.value(QStringLiteral("showSupersetOption")), QVariant(false));
    EXPECT_EQ(pages.front().kind, QuestionnairePageKind::QuestionnaireInputPage);
    EXPECT_EQ(pages.at(3).properties.value(QStringLiteral("items")).toStringList(),
              (QStringList{"Improve your Physique", "Get Strong", "Increase Mobility & Longevity"}));
}

// Starting answers ------------------------------------------------------------------------------------------

enum class QuillonSource { Override, Program, Local, Defaults };

struct QuillonStartCase {
    const char *tag;
    bool override;
    std::optional<std::string> uid;
    std::optional<std::string> signedIn;
    bool program;
    bool local;
    QuillonSource expected;
};

class QuillonStartingAnswers : public testing::TestWithParam<QuillonStartCase> {};

TEST_P(QuillonStartingAnswers, ComeFromTheOverrideTheOwnProgramTheDeviceOrTheDefaults)
{
    const QuillonStartCase &row = GetParam();
    const Json program = Json::parse(R"({"meta": {"from": "program"}, "schedule": {}})");
    const Json local = Json::parse(R"({"meta": {"from": "local"}, "schedule": {}})");
    StartingAnswerSources sources;
    if (row.override)
        sources.questionnaireOverride = Json::parse(R"({"meta": {"from": "override"}, "schedule": {}})");
    sources.uid = row.uid;
    sources.signedInUid = row.signedIn;
    sources.personalProgramQuestionnaire = row.program ? &program : nullptr;
    sources.localQuestionnaire = row.local ? &local : nullptr;

    const Json answers = startingAnswers(sources);
    switch (row.expected) {
    case QuillonSource::Override: EXPECT_EQ(answers.at("meta").at("from"), "override"); break;
    case QuillonSource::Program: EXPECT_EQ(answers, program); break;
    case QuillonSource::Local: EXPECT_EQ(answers, local); break;
    case QuillonSource::Defaults: {
        Json defaults = questionnaire::startingQuestionnaire();
        questionnaireDataCorrection(defaults);
        EXPECT_EQ(answers, defaults);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , QuillonStartingAnswers,
    testing::Values(
        QuillonStartCase{"overrideFirst", true, std::nullopt, "me", true, true, QuillonSource::Override},
        QuillonStartCase{"ownProgram", false, std::nullopt, "me", true, true, QuillonSource::Program},
        QuillonStartCase{"ownProgramByUid", false, "me", "me", true, true, QuillonSource::Program},
        QuillonStartCase{"localWithoutProgram", false, std::nullopt, "me", false, true, QuillonSource::Local},
        QuillonStartCase{"defaultsWithNeither", false, std::nullopt, "me", false, false, QuillonSource::Defaults},
        QuillonStartCase{"anotherUserNeverGetsMine", false, "client", "me", true, true, QuillonSource::Defaults},
        QuillonStartCase{"anotherUserWithOverride", true, "client", "me", true, true, QuillonSource::Override},
        QuillonStartCase{"nobodySignedInLocal", false, std::nullopt, std::nullopt, true, true, QuillonSource::Local},
        QuillonStartCase{"nobodySignedInDefaults", false, std::nullopt, std::nullopt, false, false,
                         QuillonSource::Defaults}),
    [](const testing::TestParamInfo<QuillonStartCase> &info) { return std::string(info.param.tag); });

struct QuillonCorrectionCase {
    const char *tag;
    const char *stored;
    const char *corrected;
};

class QuillonDataCorrection : public testing::TestWithParam<QuillonCorrectionCase> {};

TEST_P(QuillonDataCorrection, BringsStoredAnswersToTheCurrentShape)
{
    Json answers = Json::parse(GetParam().stored);
    questionnaireDataCorrection(answers);
    EXPECT_EQ(answers, Json::parse(GetParam().corrected));
}

INSTANTIATE_TEST_SUITE_P(
    , QuillonDataCorrection,
    testing::Values(
        QuillonCorrectionCase{"olderListKeepsTheNames", R"({"equipment": ["Dumbbells", "Flat Bench"], "schedule": {}})",
                              R"({"equipment": {"equipment": ["Dumbbells", "Flat Bench"]}, "schedule": {}})"},
        QuillonCorrectionCase{"neitherListNorMap", R"({"equipment": "Dumbbells", "schedule": {}})",
                              R"({"equipment": {}, "schedule": {}})"},
        QuillonCorrectionCase{"missingSchedule", R"({"equipment": {"equipment": []}})",
                              R"({"equipment": {"equipment": []}, "schedule": {}})"},
        QuillonCorrectionCase{"currentShapeStays", R"({"schedule": {"frequency": 2}, "x": 1})",
                              R"({"schedule": {"frequency": 2}, "x": 1})"}),
    [](const testing::TestParamInfo<QuillonCorrectionCase> &info) { return std::string(info.param.tag); });

// The flow ----------------------------------------------------------------------------------------------------

class QuillonFlowTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    void TearDown() override { movara::test_support::drainEvents(); }
};

TEST_F(QuillonFlowTest, EditsLandInACopySoAHalfAnsweredRunLeavesTheProgramAndTheDeviceAlone)
{
    const Json program = Json::parse(R"({"hasInjuries": 1, "equipment": ["Dumbbells"], "schedule": {}})");
    const Json local = Json::parse(R"({"hasInjuries": 1, "meta": {"from": "local"}})");
    const Json programBefore = program;
    StartingAnswerSources sources{.signedInUid = "me", .personalProgramQuestionnaire = &program, .localQuestionnaire = &local};
    QuillonProgramQuestionnaireV4 flow(sources, ProgramQuestionnaireServices{});

    // Started from the program's answers, the older equipment list in the map form.
    EXPECT_EQ(flow.questionnaire()->answers().at("equipment"), Json::parse(R"({"equipment": ["Dumbbells"]})"));
    flow.questionnaire()->set({"hasInjuries"}, 0);
    flow.questionnaire()->set({"meta", "weight"}, 80);
    EXPECT_EQ(program, programBefore);
    EXPECT_FALSE(local.at("meta").contains("weight"));
}

TEST_F(QuillonFlowTest, ThePagerFollowsTheAnswersAsTheyChange)
{
    StartingAnswerSources sources{.questionnaireOverride = Json::parse(R"({"hasInjuries": 1})")};
    QuillonProgramQuestionnaireV4 flow(sources, ProgramQuestionnaireServices{});
    const auto idAt = [&flow](size_t index) { return flow.pager()->pages().at(index).id.value_or(""); };
    EXPECT_EQ(idAt(3), "goals-info");
    flow.questionnaire()->set({"hasInjuries"}, 0);
    EXPECT_EQ(idAt(3), "injury-locations");
    flow.questionnaire()->set({"priorities", "goals"}, Json::array({"Improve Mobility"}));
    EXPECT_TRUE(test_support::holdsPageId(test_support::pageIdsOf(flow.pager()->pages()), "mobility"));
    EXPECT_FALSE(test_support::holdsPageId(test_support::pageIdsOf(flow.pager()->pages()), "schedule-duration"));
}

// A read of the personal program the test answers when it likes.
struct QuillonProgramRead {
    int calls = 0;
    std::shared_ptr<QPromise<std::optional<Json>>> promise;
    QuillonProgramQuestionnaireV4::ProgramQuestionnaireRead read()
    {
        return [this] {
            ++calls;
            promise = std::make_shared<QPromise<std::optional<Json>>>();
            promise->start();
            return promise->future();
        };
    }
    void answer(std::optional<Json> questionnaire)
    {
        if (questionnaire)
            promise->addResult(std::move(questionnaire));
        else
            promise->addResult(std::optional<Json>());
        promise->finish();
        movara::test_support::drainEvents();
    }
    void fail()
    {
        promise->setException(std::make_exception_ptr(std::runtime_error("offline")));
        promise->finish();
        movara::test_support::drainEvents();
    }
};

std::string quillonStartedFrom(const QuillonProgramQuestionnaireV4 &flow)
{
    return flow.questionnaire()->answers().at("meta").value("from", "");
}

TEST_F(QuillonFlowTest, WaitsForTheReadOfThePersonalProgramBeforeItStarts)
{
    // The cache's copy is stale (or missing, with the relational store): only the read counts.
    const Json cached = Json::parse(R"({"meta": {"from": "cache"}})");
    const Json local = Json::parse(R"({"meta": {"from": "local"}})");
    const StartingAnswerSources sources{.signedInUid = "me", .personalProgramQuestionnaire = &cached,
                                        .localQuestionnaire = &local};
    QuillonProgramRead read;
    QuillonProgramQuestionnaireV4 flow(sources, read.read(), ProgramQuestionnaireServices{});
    EXPECT_EQ(read.calls, 1);
    EXPECT_FALSE(flow.ready());
    EXPECT_EQ(flow.pager(), nullptr);
    EXPECT_EQ(flow.questionnaire(), nullptr);

    QSignalSpy readied(&flow, &QuillonProgramQuestionnaireV4::readyChanged);
    read.answer(Json::parse(R"({"meta": {"from": "program"}, "hasInjuries": 0})"));
    ASSERT_TRUE(flow.ready());
    EXPECT_EQ(readied.count(), 1);
    EXPECT_EQ(quillonStartedFrom(flow), "program");
    EXPECT_EQ(flow.pager()->pages().at(3).id.value_or(""), "injury-locations");
}

TEST_F(QuillonFlowTest, WithoutAProgramOrWithAFailedReadItStartsFromTheDevice)
{
    const Json local = Json::parse(R"({"meta": {"from": "local"}})");
    for (const bool fails : {false, true}) {
        Json device = local;
        const StartingAnswerSources sources{.signedInUid = "me", .localQuestionnaire = &device};
        QuillonProgramRead read;
        QuillonProgramQuestionnaireV4 flow(sources, read.read(), ProgramQuestionnaireServices{});
        // What the device held when the questionnaire opened, whatever changes it meanwhile.
        device["meta"]["from"] = "later";
        if (fails)
            read.fail();
        else
            read.answer(std::nullopt);
        ASSERT_TRUE(flow.ready()) << fails;
        EXPECT_EQ(quillonStartedFrom(flow), "local") << fails;
    }
}

TEST_F(QuillonFlowTest, ReadsNoProgramWhenTheAnswersCannotComeFromIt)
{
    const Json local = Json::parse(R"({"meta": {"from": "local"}})");
    const std::vector<std::pair<StartingAnswerSources, const char *>> rows{
        {{.questionnaireOverride = Json::parse(R"({"meta": {"from": "override"}})"), .signedInUid = "me"}, "override"},
        {{.uid = "client", .signedInUid = "me", .localQuestionnaire = &local}, ""},
        {{.localQuestionnaire = &local}, "local"},
    };
    for (const auto &[sources, from] : rows) {
        QuillonProgramRead read;
        QuillonProgramQuestionnaireV4 flow(sources, read.read(), ProgramQuestionnaireServices{});
        EXPECT_EQ(read.calls, 0) << from;
        ASSERT_TRUE(flow.ready()) << from;
        EXPECT_EQ(quillonStartedFrom(flow), from);
    }
}

TEST_F(QuillonFlowTest, AQuestionnaireLeftBeforeTheReadAnswersIsSimplyGone)
{
    const StartingAnswerSources sources{.signedInUid = "me"};
    QuillonProgramRead read;
    auto flow = std::make_unique<QuillonProgramQuestionnaireV4>(sources, read.read(), ProgramQuestionnaireServices{});
    flow.reset();
    read.answer(Json::parse(R"({"meta": {"from": "program"}})"));
    EXPECT_EQ(read.calls, 1);
}

// The edition dispatch ---------------------------------------------------------------------------------------

TEST(QuestionnaireEditionDispatch, EveryEditionHasItsFlowAndAnUnknownOneFails)
{
    const std::vector<std::pair<int, QuestionnaireFlowKind>> rows{
        {0, QuestionnaireFlowKind::QuillonProgramQuestionnaireV4},
        {1, QuestionnaireFlowKind::RavelinProgramQuestionnaireV4},
        {2, QuestionnaireFlowKind::QuillonProgramQuestionnaireV4},
        {3, QuestionnaireFlowKind::BrisadeQuestionnairePage},
        {4, QuestionnaireFlowKind::HolmgardProgramQuestionnaireReword},
        {5, QuestionnaireFlowKind::QuillonProgramQuestionnaireV4},
        {6, QuestionnaireFlowKind::TolvernProgramQuestionnairePage},
        {7, QuestionnaireFlowKind::QuillonProgramQuestionnaireV4},
    };
    for (const auto &[index, kind] : rows)
        EXPECT_EQ(questionnaireFlowForEdition(index), kind) << index;
    for (int index : {8, -1}) {
        try {
            questionnaireFlowForEdition(index);
            ADD_FAILURE() << index << " opened a flow";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "Unknown App ID");
        }
    }
}

} // namespace
