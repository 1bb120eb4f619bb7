// The mobility edition's program questionnaire: its ten pages, which answers it starts from, how it brings
// stored equipment up to date, and that a run never leaks into the next one.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "components/pages/tolvern-questionnaire/tolvern-questionnaire.page.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::tolvern_questionnaire::tolvernQuestionnairePages;
using movara::tolvern_questionnaire::tolvernStartingAnswers;
using quillon_questionnaire_v4::StartingAnswerSources;

namespace {

enum class TolvernSource { Override, Program, Local, Defaults };

struct TolvernStartCase {
    const char *tag;
    bool override;
    std::optional<std::string> uid;
    std::optional<std::string> signedIn;
    bool program;
    bool local;
    TolvernSource expected;
};

class TolvernStartingAnswers : public testing::TestWithParam<TolvernStartCase> {};

TEST_P(TolvernStartingAnswers, ComeFromTheOverrideTheOwnProgramTheDeviceOrTheDefaults)
{
    const TolvernStartCase &row = GetParam();
    const Json program = Json::parse(R"({"meta": {"from": "program"}, "equipment": {}})");
    const Json local = Json::parse(R"({"meta": {"from": "local"}, "equipment": {}})");
    StartingAnswerSources sources{.uid = row.uid, .signedInUid = row.signedIn};
    if (row.override)
        sources.questionnaireOverride = Json::parse(R"({"meta": {"from": "override"}, "equipment": {}})");
    sources.personalProgramQuestionnaire = row.program ? &program : nullptr;
    sources.localQuestionnaire = row.local ? &local : nullptr;
    const Json answers = tolvernStartingAnswers(sources);
    switch (row.expected) {
    case TolvernSource::Override: EXPECT_EQ(answers.at("meta").at("from"), "override"); break;
    case TolvernSource::Program: EXPECT_EQ(answers, program); break;
    case TolvernSource::Local: EXPECT_EQ(answers, local); break;
    case TolvernSource::Defaults: EXPECT_EQ(answers, tolvern_questionnaire::startingQuestionnaire()); break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , TolvernStartingAnswers,
    testing::Values(
        TolvernStartCase{"overrideFirst", true, std::nullopt, "me", true, true, TolvernSource::Override},
        TolvernStartCase{"ownProgram", false, std::nullopt, "me", true, true, TolvernSource::Program},
        TolvernStartCase{"localWithoutProgram", false, "me", "me", false, true, TolvernSource::Local},
        TolvernStartCase{"defaultsWithNeither", false, std::nullopt, "me", false, false, TolvernSource::Defaults},
        TolvernStartCase{"anotherUserNeverGetsMine", false, "client", "me", true, true, TolvernSource::Defaults},
        TolvernStartCase{"nobodySignedInTakesTheDevice", false, std::nullopt, std::nullopt, true, true,
                         TolvernSource::Local}),
    [](const testing::TestParamInfo<TolvernStartCase> &info) { return std::string(info.param.tag); });

struct TolvernCorrectionCase {
    const char *tag;
    const char *stored;
    const char *corrected;
};

class TolvernDataCorrection : public testing::TestWithParam<TolvernCorrectionCase> {};

TEST_P(TolvernDataCorrection, KeepsTheEquipmentInTheMapForm)
{
    Json answers = Json::parse(GetParam().stored);
    tolvern_questionnaire::questionnaireDataCorrection(answers);
    EXPECT_EQ(answers, Json::parse(GetParam().corrected));
}

INSTANTIATE_TEST_SUITE_P(
    , TolvernDataCorrection,
    testing::Values(
        // The older bare list keeps its names rather than being dropped.
        TolvernCorrectionCase{"olderListKeepsTheNames", R"({"equipment": ["Yoga Mat", "Resistance Band"]})",
                              R"({"equipment": {"equipment": ["Yoga Mat", "Resistance Band"]}})"},
        TolvernCorrectionCase{"absentBecomesAnEmptyMap", R"({"priorities": {}})", R"({"priorities": {}, "equipment": {}})"},
        TolvernCorrectionCase{"neitherListNorMap", R"({"equipment": 3})", R"({"equipment": {}})"},
        TolvernCorrectionCase{"aMapStaysAsItIs", R"({"equipment": {"equipment": [], "hasStick": true}})",
                              R"({"equipment": {"equipment": [], "hasStick": true}})"}),
    [](const testing::TestParamInfo<TolvernCorrectionCase> &info) { return std::string(info.param.tag); });

class TolvernFlowTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    void TearDown() override { movara::test_support::drainEvents(); }
};

TEST_F(TolvernFlowTest, HasTheTenPagesInTheirOrderForEveryAnswer)
{
    const std::vector<std::string> expected{"start-info", "gender", "goals-info", "goals", "muscle-groups",
                                            "conditions", "sports",  "skills",     "equipment", "schedule-frequency"};
    for (const char *answers : {"{}", R"({"priorities": {"goals": ["Improve Flexibility"]}, "meta": {"gender": 1}})"}) {
        std::vector<std::string> ids;
        for (const QuestionnairePageEntry &page : tolvernQuestionnairePages(Json::parse(answers)))
            ids.push_back(page.pageIdentifier().value_or(""));
        EXPECT_EQ(ids, expected) << answers;
    }
}

TEST_F(TolvernFlowTest, TheMethodsExplanationNamesTheEditionAndItsFourMethods)
{
    QuestionnaireServices services(nullptr);
    services.setAppName(QStringLiteral("Tolvern"));
    QuestionnaireServices::install(&services);
    const QuestionnairePageEntry info = tolvernQuestionnairePages(Json::object()).at(2);
    QuestionnaireServices::install(nullptr);
    EXPECT_EQ(info.kind, QuestionnairePageKind::InfoPage);
    EXPECT_EQ(info.properties.value("title").toString(),
              QStringLiteral("Tolvern combines different mobility training methods based on your goals and preferences "
                             "to create a custom program for you"));
    EXPECT_EQ(info.properties.value("subtitle").toString(), QStringLiteral("These methods include:"));
    EXPECT_EQ(info.properties.value("items").toStringList(),
              (QStringList{"Passive Flexibility", "Active Stretching", "Weighted Mobility", "End-Range Strength"}));
}

TEST_F(TolvernFlowTest, TwoRunsForAnotherUserBothStartFromUntouchedDefaults)
{
    const StartingAnswerSources forClient{.uid = "client", .signedInUid = "me"};
    {
        TolvernProgramQuestionnairePage first(forClient, ProgramQuestionnaireServices{});
        EXPECT_EQ(first.questionnaire()->answers(), tolvern_questionnaire::startingQuestionnaire());
        EXPECT_EQ(first.pager()->pageCount(), 10);
        first.questionnaire()->set({"meta", "gender"}, 1);
        first.questionnaire()->set({"schedule", "frequency"}, 3);
        first.questionnaire()->toggle({"equipment", "equipment"}, Json("Yoga Mat"));
    }
    TolvernProgramQuestionnairePage second(forClient, ProgramQuestionnaireServices{});
    EXPECT_EQ(second.questionnaire()->answers(), tolvern_questionnaire::startingQuestionnaire());
    EXPECT_EQ(second.questionnaire()->answers().at("equipment").at("equipment"),
              Json::array({"Box / Bench / Step / Chair / etc."}));
}

TEST_F(TolvernFlowTest, AnOwnRunEditsACopyOfTheDevicesAnswers)
{
    const Json local = Json::parse(R"({"equipment": ["Yoga Mat"], "meta": {"gender": 0}})");
    const Json before = local;
    TolvernProgramQuestionnairePage flow(StartingAnswerSources{.localQuestionnaire = &local}, ProgramQuestionnaireServices{});
    EXPECT_EQ(flow.questionnaire()->answers().at("equipment"), Json::parse(R"({"equipment": ["Yoga Mat"]})"));
    flow.questionnaire()->set({"meta", "gender"}, 2);
    EXPECT_EQ(local, before);
}

} // namespace
