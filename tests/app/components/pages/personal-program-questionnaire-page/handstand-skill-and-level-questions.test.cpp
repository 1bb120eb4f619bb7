// The handstand questionnaire's skill and level pages: which skills a tap may choose and in what order they
// are kept, what the cards show, and when the level page is answered and moves on by itself.
#include "../../../api/analytics-event-sink.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/brisade-questionnaire-page/brisade-questionnaire.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/handstand-skills-selection/handstand-skills.selection.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/handstand-status/handstand-status-questions.page.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

using namespace movara;

namespace {

// Skill selection ------------------------------------------------------------------------------------------

class HandstandSkillSelectionTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    test_support::AnalyticsEventSink events;
    int nexts = 0;
    QuestionnairePageActions actions{[this] { ++nexts; }, [] {}};
    QuestionnaireAnswerMap answers;
    handstand_skills_selection::HandstandSkillSelectionPageState page;

    void SetUp() override
    {
        page.setActions(&actions);
        page.setQuestionnaire(&answers);
        page.setPageId(QStringLiteral("handstandSkills"));
    }
    const Json *selected() const { return answers.get({"selectedSkills"}); }
};

TEST_F(HandstandSkillSelectionTest, TapsKeepTheOrderChosenAndASecondTapTakesASkillOut)
{
    page.tapSkill(QStringLiteral("handstand"));
    page.tapSkill(QStringLiteral("frogstand"));
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(*selected(), Json::array({"handstand", "frogstand"}));
    page.tapSkill(QStringLiteral("handstand"));
    EXPECT_EQ(*selected(), Json::array({"frogstand"}));
    EXPECT_EQ(page.selectedKeys(), QStringList{QStringLiteral("frogstand")});
}

TEST_F(HandstandSkillSelectionTest, ASkillNotYetAvailableIgnoresTheTap)
{
    QSignalSpy changes(&answers, &QuestionnaireAnswerMap::changed);
    for (const char *key : {"planchePress", "pikePress", "handstandPriouette", "oneArmHandstandCandle"})
        page.tapSkill(QString::fromLatin1(key));
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(HandstandSkillSelectionTest, ContinueWithNothingChosenMovesOnAndLeavesTheListAbsent)
{
    EXPECT_TRUE(page.canContinue());
    page.handleAnswer();
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(selected(), nullptr);
    const std::vector<std::string> names = events.names();
    EXPECT_NE(std::find(names.begin(), names.end(), "handstandSkills answered"), names.end());
}

TEST_F(HandstandSkillSelectionTest, AStoredKeyThatNoCardShowsStaysInTheList)
{
    answers.setAnswers(Json::parse(R"({"selectedSkills": ["ringHandstand", "hspu"]})"));
    page.tapSkill(QStringLiteral("frogstand"));
    page.tapSkill(QStringLiteral("hspu"));
    EXPECT_EQ(*selected(), Json::array({"ringHandstand", "frogstand"}));
    for (const QVariant &group : page.options())
        for (const QVariant &card : group.toMap().value("skills").toList())
            EXPECT_NE(card.toMap().value("key").toString(), QStringLiteral("ringHandstand"));
}

TEST_F(HandstandSkillSelectionTest, TheCardsStandInTheirFourGroupsWithOnlyFourChoosable)
{
    std::vector<std::vector<std::string>> groups;
    std::vector<std::string> choosable;
    for (const QVariant &group : page.options()) {
        groups.emplace_back();
        for (const QVariant &card : group.toMap().value("skills").toList()) {
            const QVariantMap row = card.toMap();
            groups.back().push_back(row.value("key").toString().toStdString());
            if (row.value("choosable").toBool())
                choosable.push_back(groups.back().back());
            // The badge marks exactly the skills that take no tap.
            EXPECT_EQ(row.value("badge").toString().isEmpty(), row.value("choosable").toBool()) << groups.back().back();
        }
    }
    EXPECT_EQ(groups, (std::vector<std::vector<std::string>>{
                          {"frogstand", "handstand", "handstandPriouette"},
                          {"hspu", "handstand90DegreePushup"},
                          {"oneArmHandstandStraddle", "oneArmHandstandCandle"},
                          {"straddlePress", "stalderPress", "pikePress", "bendArmPress", "planchePress"}}));
    EXPECT_EQ(choosable, (std::vector<std::string>{"frogstand", "handstand", "hspu", "straddlePress"}));
    EXPECT_EQ(page.options().front().toMap().value("title").toString(), QStringLiteral("Handbalancing"));
}

struct HandstandCardCase {
    const char *key;
    const char *title;
    QStringList percents;
    const char *image;
    bool defaultImage;
};

class HandstandSkillCard : public testing::TestWithParam<HandstandCardCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(HandstandSkillCard, ShowsTheTitleThePictureAndTheDemandsAsWholePercents)
{
    const QVariantMap card = handstand_skills_selection::handstandSkillCard(GetParam().key);
    EXPECT_EQ(card.value("title").toString(), QString::fromUtf8(GetParam().title));
    QStringList percents;
    QStringList labels;
    for (const QVariant &bar : card.value("bars").toList()) {
        percents.append(bar.toMap().value("percent").toString());
        labels.append(bar.toMap().value("label").toString());
    }
    EXPECT_EQ(percents, GetParam().percents);
    EXPECT_EQ(labels, (QStringList{"Balance", "Mobility", "Strength"}));
    EXPECT_EQ(card.value("imageUrl").toString(), QString::fromLatin1(GetParam().image));
    EXPECT_EQ(card.value("defaultImage").toBool(), GetParam().defaultImage);
}

INSTANTIATE_TEST_SUITE_P(
    , HandstandSkillCard,
    testing::Values(
        HandstandCardCase{"frogstand", "Frogstand", {"20%", "5%", "10%"},
                          "/4f88a62b-28d6-4158-8fc5-398e5b2b8dc5/preview.webp", false},
        HandstandCardCase{"hspu", "Handstand Pushup", {"60%", "20%", "65%"},
                          "/6dc8d273-0717-46bd-a740-9b7c19d88d06/preview.webp", false},
        // No picture of its own: the default image.
        HandstandCardCase{"oneArmHandstandStraddle", "One Arm Handstand Straddle", {"85%", "50%", "45%"},
                          "/assets/images/jump.webp", true},
        HandstandCardCase{"straddlePress", "Straddle Press", {"60%", "70%", "60%"}, "/assets/images/jump.webp", true}),
    [](const testing::TestParamInfo<HandstandCardCase> &info) { return std::string(info.param.key); });

TEST(HandstandDefaultImage, LoadsFromItsOwnHostOnlyOverHttpsElseThePlaceholder)
{
    QuestionnaireServices services{nullptr};
    const QString path = QString::fromLatin1(handstand_skills_selection::kDefaultSkillImage);
    // Only the preview host set: the default image is not looked for there.
    services.setPreviewHost(QStringLiteral("https://media.example"));
    EXPECT_EQ(services.defaultImageSource(path), services.previewPlaceholder());
    services.setDefaultImageHost(QStringLiteral("https://images.example/"));
    EXPECT_EQ(services.defaultImageSource(path), QUrl(QStringLiteral("https://images.example/assets/images/jump.webp")));
    EXPECT_EQ(services.previewImageSource(path), QUrl(QStringLiteral("https://media.example/assets/images/jump.webp")));
    services.setDefaultImageHost(QStringLiteral("http://images.example"));
    EXPECT_EQ(services.defaultImageSource(path), services.previewPlaceholder());
}

// Level questions ------------------------------------------------------------------------------------------

class HandstandLevelTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    test_support::AnalyticsEventSink events;
    int nexts = 0;
    QuestionnairePageActions actions{[this] { ++nexts; }, [] {}};
    QuestionnaireAnswerMap answers{brisade_questionnaire::brisadeStartingQuestionnaire()};
    handstand_status::HandstandStatusQuestionsPageState page;

    void SetUp() override
    {
        page.setActions(&actions);
        page.setQuestionnaire(&answers);
        page.setPageId(QStringLiteral("handstand-status"));
    }
    std::vector<int> shownIndexes() const
    {
        std::vector<int> indexes;
        for (const QVariant &row : page.questions())
            indexes.push_back(row.toMap().value("selectedIndex").toInt());
        return indexes;
    }
    void answer(const char *key, int index) { page.answer(QString::fromLatin1(key), index); }
};

TEST_F(HandstandLevelTest, TheStartingAnswersShowFourOpenQuestionsAndNoContinue)
{
    EXPECT_EQ(shownIndexes(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_FALSE(page.canFreestand10Sec());
    EXPECT_FALSE(page.canContinue());
    const QVariantMap first = page.questions().front().toMap();
    EXPECT_EQ(first.value("text").toString(),
              QStringLiteral("Can you already hold a free standing handstand for 10 seconds?"));
    EXPECT_FALSE(first.value("defaultImage").toBool());
    EXPECT_TRUE(page.questions().back().toMap().value("defaultImage").toBool());
}

TEST_F(HandstandLevelTest, YesToTheFreeHandstandCollapsesTheRestAndMovesOnAtOnce)
{
    answer("canFreestand10Sec", 1);
    EXPECT_TRUE(page.canFreestand10Sec());
    EXPECT_EQ(nexts, 1);
    EXPECT_TRUE(page.canContinue());
    // Neither the move nor a later continue is an answered event of the page.
    page.goNext();
    EXPECT_EQ(nexts, 2);
    const std::vector<std::string> names = events.names();
    EXPECT_EQ(std::find(names.begin(), names.end(), "handstand-status answered"), names.end());
}

struct HandstandLevelCase {
    const char *tag;
    int first;
    int wall;
    int kickUp;
    int bail;
};

class HandstandLevelAnswers : public HandstandLevelTest, public testing::WithParamInterface<HandstandLevelCase> {};

TEST_P(HandstandLevelAnswers, TheLastOpenWallQuestionMovesOnWhateverTheOptions)
{
    const HandstandLevelCase &row = GetParam();
    answer("canFreestand10Sec", row.first);
    EXPECT_FALSE(page.canFreestand10Sec());
    answer("canBail", row.bail);
    answer("canHoldAgainstWall45Sec", row.wall);
    EXPECT_EQ(nexts, 0);
    EXPECT_FALSE(page.canContinue());
    answer("canKickupAgainstWall", row.kickUp);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(shownIndexes(), (std::vector<int>{row.first, row.wall, row.kickUp, row.bail}));
}

INSTANTIATE_TEST_SUITE_P(, HandstandLevelAnswers,
                         testing::Values(HandstandLevelCase{"noThenAllNo", 0, 0, 0, 0},
                                         HandstandLevelCase{"unsureThenMixed", 2, 1, 2, 0},
                                         HandstandLevelCase{"noThenAllYes", 0, 1, 1, 1}),
                         [](const testing::TestParamInfo<HandstandLevelCase> &info) { return std::string(info.param.tag); });

TEST_F(HandstandLevelTest, BackOnThePageWithValidAnswersAnyAnswerMovesOnAgain)
{
    answers.setAnswers(Json::parse(
        R"({"status": {"canFreestand10Sec": 0, "canHoldAgainstWall45Sec": 1, "canKickupAgainstWall": 0, "canBail": 2}})"));
    EXPECT_TRUE(page.canContinue());
    answer("canBail", 2); // the option already selected
    EXPECT_EQ(nexts, 1);
    answer("canFreestand10Sec", 2);
    EXPECT_EQ(nexts, 2);
}

TEST_F(HandstandLevelTest, FromYesToNoWithTheWallQuestionsOpenStaysWithoutContinue)
{
    answer("canFreestand10Sec", 1);
    ASSERT_EQ(nexts, 1);
    answer("canFreestand10Sec", 0);
    EXPECT_FALSE(page.canFreestand10Sec());
    EXPECT_EQ(nexts, 1);
    EXPECT_FALSE(page.canContinue());
}

TEST_F(HandstandLevelTest, AMissingSectionIsMadeAndHiddenAnswersStayStored)
{
    for (const char *stored : {"{}", R"({"status": null})", R"({"status": ["no map"]})"}) {
        SCOPED_TRACE(stored);
        answers.setAnswers(Json::parse(stored));
        answer("canBail", 0);
        EXPECT_EQ(answers.answers().at("status"), Json::parse(R"({"canBail": 0})"));
    }
    answer("canKickupAgainstWall", 1);
    answer("canFreestand10Sec", 1);
    EXPECT_EQ(answers.answers().at("status"),
              Json::parse(R"({"canBail": 0, "canKickupAgainstWall": 1, "canFreestand10Sec": 1})"));
}

TEST_F(HandstandLevelTest, WithoutANextMoveAnAnswerIsOnlyStored)
{
    page.setActions(nullptr);
    answer("canFreestand10Sec", 1);
    EXPECT_EQ(nexts, 0);
    EXPECT_EQ(answers.answers().at("status").at("canFreestand10Sec"), 1);
}

} // namespace
