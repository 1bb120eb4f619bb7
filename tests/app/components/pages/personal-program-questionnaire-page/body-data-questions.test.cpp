// The body data question: height units with their conversion, the weight unit, the typed answers, the
// continue test and the required-field notes.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/user-data-questions/body-units.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/user-data-questions/program-user-data.page.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;

namespace {

struct ToFeetCase {
    int64_t centimetres;
    int64_t feet;
    int64_t inches;
};

class CentimetresToFeet : public testing::TestWithParam<ToFeetCase> {};

TEST_P(CentimetresToFeet, GivesWholeFeetAndTheNearestInches)
{
    const auto height = body_units::centimetresToFeetInches(GetParam().centimetres);
    EXPECT_EQ(height.feet, GetParam().feet);
    EXPECT_EQ(height.inches, GetParam().inches);
}

// 182 cm are 5 ft 11.65 in: rounded to 12 inches, which are carried into a sixth foot.
INSTANTIATE_TEST_SUITE_P(, CentimetresToFeet,
                         testing::Values(ToFeetCase{180, 5, 11}, ToFeetCase{183, 6, 0}, ToFeetCase{182, 6, 0},
                                         ToFeetCase{152, 5, 0}, ToFeetCase{0, 0, 0}));

struct ToCentimetresCase {
    int64_t feet;
    std::optional<int64_t> inches;
    int64_t centimetres;
};

class FeetToCentimetres : public testing::TestWithParam<ToCentimetresCase> {};

TEST_P(FeetToCentimetres, RoundsToTheNearestCentimetre)
{
    EXPECT_EQ(body_units::feetInchesToCentimetres(GetParam().feet, GetParam().inches), GetParam().centimetres);
}

INSTANTIATE_TEST_SUITE_P(, FeetToCentimetres,
                         testing::Values(ToCentimetresCase{5, 11, 180}, ToCentimetresCase{6, std::nullopt, 183},
                                         ToCentimetresCase{6, 0, 183}, ToCentimetresCase{5, 12, 183}));

Json freshMeta()
{
    return {{"meta",
             {{"age", nullptr}, {"gender", nullptr}, {"height", nullptr}, {"heightInch", nullptr}, {"weight", nullptr},
              {"useInch", false}, {"useLBs", false}}}};
}

class BodyDataPageTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    QuestionnaireServices services{nullptr};
    int nexts = 0;
    QuestionnairePageActions actions{[this] { ++nexts; }, [] {}};
    QuestionnaireAnswerMap answers{freshMeta()};
    std::unique_ptr<ProgramUserDataPageState> page;

    void SetUp() override
    {
        QuestionnaireServices::install(&services);
        page = std::make_unique<ProgramUserDataPageState>();
        page->setActions(&actions);
        page->setQuestionnaire(&answers);
    }
    void TearDown() override
    {
        page.reset();
        QuestionnaireServices::install(nullptr);
        test_support::drainEvents();
    }

    Json meta(const char *key) const { return answers.answers()["meta"][key]; }
};

TEST_F(BodyDataPageTest, SwitchingTheHeightUnitConvertsTheStoredHeightAndTheFields)
{
    page->typeHeight("180");
    page->chooseHeightUnit("feet");
    EXPECT_EQ(page->heightText(), "5");
    EXPECT_EQ(page->heightInchText(), "11");
    EXPECT_EQ(meta("height"), 5);
    EXPECT_EQ(meta("heightInch"), 11);
    EXPECT_EQ(meta("useInch"), true);
    EXPECT_TRUE(services.useInch());
    EXPECT_EQ(page->heightUnit(), "feet");
    EXPECT_EQ(page->heightSuffix(), "Feet");

    page->chooseHeightUnit("feet");
    EXPECT_EQ(meta("height"), 5) << "the unit the number is in already converts nothing";

    page->chooseHeightUnit("cm");
    EXPECT_EQ(page->heightText(), "180");
    EXPECT_EQ(meta("height"), 180);
    EXPECT_EQ(meta("heightInch"), 11) << "the inches stay, and only feet mode reads them";
    EXPECT_EQ(meta("useInch"), false);
    EXPECT_FALSE(services.useInch());

    page->typeHeight("182");
    page->chooseHeightUnit("feet");
    EXPECT_EQ(page->heightText(), "6");
    EXPECT_EQ(page->heightInchText(), "0");
}

TEST_F(BodyDataPageTest, FeetWithAnEmptyInchFieldAreWholeFeet)
{
    page->chooseHeightUnit("feet");
    page->typeHeight("6");
    page->typeHeightInch("");
    EXPECT_TRUE(meta("heightInch").is_null());
    page->chooseHeightUnit("cm");
    EXPECT_EQ(meta("height"), 183);
}

TEST_F(BodyDataPageTest, TheWeightUnitTakesTheTypedNumberAsItIs)
{
    QSignalSpy edits(page.get(), &ProgramUserDataPageState::edited);
    page->typeWeight("80");
    page->chooseWeightUnit("lb");
    EXPECT_EQ(meta("weight"), 80);
    EXPECT_EQ(page->weightText(), "80");
    EXPECT_EQ(meta("useLBs"), true);
    EXPECT_TRUE(services.useLbs());
    EXPECT_EQ(page->weightSuffix(), "lb");
    EXPECT_EQ(edits.count(), 1) << "a unit change is no edit of an answer";
}

TEST_F(BodyDataPageTest, GenderAndAgeAnswerThePageAndAClearedAgeIsNull)
{
    QSignalSpy edits(page.get(), &ProgramUserDataPageState::edited);
    EXPECT_FALSE(page->canContinue());
    page->chooseGender(1);
    page->typeAge("34");
    EXPECT_EQ(page->gender(), 1);
    EXPECT_EQ(meta("age"), 34);
    EXPECT_TRUE(page->canContinue()) << "height and weight are optional";

    page->typeAge("");
    EXPECT_TRUE(meta("age").is_null());
    EXPECT_FALSE(page->canContinue());
    EXPECT_EQ(edits.count(), 3);
}

TEST_F(BodyDataPageTest, RequiredFieldNotesFollowTheMissingKeys)
{
    EXPECT_FALSE(page->ageMissing()) << "notes show only when asked for";
    page->setShowValidationErrors(true);
    EXPECT_TRUE(page->genderMissing() && page->ageMissing() && page->heightMissing() && page->weightMissing());

    page->typeAge("4");
    EXPECT_FALSE(page->ageMissing());
    EXPECT_TRUE(page->genderMissing());

    page->chooseHeightUnit("feet");
    page->typeHeight("5");
    EXPECT_FALSE(page->heightMissing()) << "the empty inch field does not count";
}

TEST_F(BodyDataPageTest, StoredAnswersFillTheFieldsAndTheirUnitWinsOverThePreference)
{
    QuestionnaireAnswerMap stored{
        Json{{"meta", {{"age", 41}, {"gender", 0}, {"height", 5}, {"heightInch", 9}, {"weight", 170}, {"useInch", true},
                   {"useLBs", true}}}}};
    ProgramUserDataPageState again;
    again.setQuestionnaire(&stored);
    EXPECT_EQ(again.ageText(), "41");
    EXPECT_EQ(again.heightText(), "5");
    EXPECT_EQ(again.heightInchText(), "9");
    EXPECT_EQ(again.weightText(), "170");
    EXPECT_FALSE(services.useInch());
    EXPECT_EQ(again.heightUnit(), "feet") << "the numbers are in feet whatever the device prefers now";
    EXPECT_EQ(again.weightUnit(), "lb");
    EXPECT_TRUE(again.answered());
}

} // namespace

namespace {

TEST_F(BodyDataPageTest, AnswersWrittenElsewhereShowInTheFieldsAndTypedTextStays)
{
    page->typeAge("05");
    EXPECT_EQ(meta("age"), 5);
    EXPECT_EQ(page->ageText(), "05") << "the typed text is kept as typed";

    answers.set({"meta", "weight"}, 81);
    answers.set({"meta", "age"}, nullptr);
    EXPECT_EQ(page->weightText(), "81");
    EXPECT_EQ(page->ageText(), "");
}

} // namespace
