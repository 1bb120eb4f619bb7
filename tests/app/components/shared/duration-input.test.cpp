#include "components/shared/inputs/duration-input.view-model.h"
#include "components/shared/inputs/duration-text.h"
#include "components/shared/inputs/max-value.validator.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace movara {
namespace {


struct CompactCase {
    const char *text;
    std::optional<int> seconds;
};

class CompactDuration : public testing::TestWithParam<CompactCase> {};

TEST_P(CompactDuration, ReadsMinutesAndSecondsOrWholeSeconds)
{
    EXPECT_EQ(duration_text::parseCompact(QString::fromUtf8(GetParam().text)), GetParam().seconds)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(, CompactDuration,
                         testing::Values(CompactCase{"1:30", 90}, CompactCase{"1:", 60}, CompactCase{":30", 30},
                                         CompactCase{"1:75", 135}, CompactCase{"90", 90}, CompactCase{"0:00", {}},
                                         CompactCase{"0", {}}, CompactCase{"", {}}, CompactCase{"1:2:3", {}},
                                         CompactCase{":", {}}, CompactCase{"99999999999", {}}));

struct TextsCase {
    std::optional<int> seconds;
    duration_text::Texts texts;
};

class DurationTexts : public testing::TestWithParam<TextsCase> {};

TEST_P(DurationTexts, ShowMinutesSecondsAndTheCompactForm)
{
    EXPECT_EQ(duration_text::textsOf(GetParam().seconds), GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(, DurationTexts,
                         testing::Values(TextsCase{{}, {}}, TextsCase{0, {}}, TextsCase{45, {false, "", "45", "45"}},
                                         TextsCase{65, {false, "1", "5", "1:05"}},
                                         TextsCase{120, {false, "2", "", "2:00"}},
                                         TextsCase{-1, {true, "", "", ""}}, TextsCase{-30, {true, "", "", ""}}));

TEST(DurationFields, AddMinutesAndSecondsAndGiveNothingForZero)
{
    EXPECT_EQ(duration_text::totalSeconds("2", "5"), 125);
    EXPECT_EQ(duration_text::totalSeconds("", "45"), 45);
    EXPECT_EQ(duration_text::totalSeconds("x", "7"), 7);
    EXPECT_EQ(duration_text::totalSeconds("", ""), std::nullopt);
    EXPECT_EQ(duration_text::totalSeconds("0", "0"), std::nullopt);
}

TEST(SecondsField, RefusesMoreThanItsMaximum)
{
    MaxValueValidator validator;
    int position = 0;
    for (QString text : {QString(), QString("5"), QString("59"), QString("059")})
        EXPECT_EQ(validator.validate(text, position), QValidator::Acceptable) << text.toStdString();
    for (QString text : {QString("60"), QString("5a"), QString("-1")})
        EXPECT_EQ(validator.validate(text, position), QValidator::Invalid) << text.toStdString();
}

class DurationInputTest : public testing::Test {
protected:
    DurationInput input;
    QSignalSpy edited{&input, &DurationInput::edited};

    QVariant lastReport() const { return edited.last().first(); }
};

TEST_F(DurationInputTest, ReportsEveryEditAndNothingForEmptyFields)
{
    input.setValue(0);
    EXPECT_EQ(input.minutesText(), "");
    input.editSeconds("4");
    input.editSeconds("45");
    ASSERT_EQ(edited.count(), 2);
    EXPECT_EQ(lastReport(), QVariant(45));
    input.editMinutes("2");
    EXPECT_EQ(lastReport(), QVariant(165));
    input.editMinutes("");
    input.editSeconds("");
    EXPECT_FALSE(lastReport().isValid());
}

TEST_F(DurationInputTest, RewritesItsTextsOnlyWhenTheCallerBringsAnotherValue)
{
    input.setValue(45);
    input.editCompact("90");
    EXPECT_EQ(input.compactText(), "90");
    // The caller takes the reported value: the texts turn into their normal form.
    input.setValue(90);
    EXPECT_EQ(input.compactText(), "1:30");
    EXPECT_EQ(input.minutesText(), "1");
    EXPECT_EQ(input.secondsText(), "30");
    // The same value again leaves what the user typed alone.
    input.editCompact("1:3");
    input.setValue(90);
    EXPECT_EQ(input.compactText(), "1:3");
}

TEST_F(DurationInputTest, UnlimitedToggleReportsMinusOneThenNothing)
{
    input.setValue(120);
    input.toggleUnlimited();
    EXPECT_TRUE(input.isUnlimited());
    EXPECT_EQ(lastReport(), QVariant(-1));
    EXPECT_EQ(input.minutesText(), "");
    input.toggleUnlimited();
    EXPECT_FALSE(input.isUnlimited());
    EXPECT_FALSE(lastReport().isValid());
    EXPECT_EQ(input.compactText(), "");
}

TEST_F(DurationInputTest, AnyNegativeValueShowsUnlimited)
{
    input.setValue(-5);
    EXPECT_TRUE(input.isUnlimited());
    input.setValue(QVariant());
    EXPECT_FALSE(input.isUnlimited());
    EXPECT_EQ(edited.count(), 0);
}

} // namespace
} // namespace movara
