#include "components/pages/program-config-page/rest-time-dialog.h"

#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace movara {
namespace {

using movara::test_support::settled;

/// One control touched, and what the field shows afterwards. Actions: "-" and "+" are the steps, "x" taps
/// the box, anything after "type:" is the field's new text as typed or pasted.
struct Touch {
    std::string action;
    QString fieldAfter;
};

struct RestCase {
    const char *name;
    RestTimeDialogArgs args;
    std::vector<Touch> touches;
    RestTimeResult saved;
};

void PrintTo(const RestCase &c, std::ostream *out) { *out << c.name; }

/// The dialog opened on a real stack; the test drives the view model the dialog's view is given.
class RestTimeDialogTest : public ::testing::Test {
protected:
    QFuture<std::optional<RestTimeResult>> open(const RestTimeDialogArgs &args)
    {
        auto answer = showRestTimeDialog(stack, Texts::instance(), args);
        id = top(DialogStack::DialogIdRole).toInt();
        model = qobject_cast<RestTimeDialogViewModel *>(top(DialogStack::BodyModelRole).value<QObject *>());
        return answer;
    }

    QVariant top(DialogStack::Role role) const { return stack.data(stack.index(stack.count() - 1), role); }

    DialogStack stack;
    int id = 0;
    RestTimeDialogViewModel *model = nullptr;
};

class RestTimeDialogSteps : public RestTimeDialogTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestTimeDialogSteps, EveryTouchShowsInTheFieldAndSaveGivesTheRestAndTheFlag)
{
    const RestCase &c = GetParam();
    auto answer = open(c.args);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->fieldText(), QString::number(c.args.initialRest));
    EXPECT_TRUE(model->saveForFutureWorkouts());
    for (const Touch &touch : c.touches) {
        if (touch.action == "-")
            model->stepDown();
        else if (touch.action == "+")
            model->stepUp();
        else if (touch.action == "x")
            model->setSaveForFutureWorkouts(!model->saveForFutureWorkouts());
        else
            model->editText(QString::fromStdString(touch.action.substr(std::string("type:").size())));
        EXPECT_EQ(model->fieldText(), touch.fieldAfter) << "after " << touch.action;
    }
    stack.close(id, true);
    const auto result = settled(answer);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->rest, c.saved.rest);
    EXPECT_EQ(result->saveForFutureWorkouts, c.saved.saveForFutureWorkouts);
}

const RestTimeDialogArgs kPlainRestArgs{0, false, QString()};

INSTANTIATE_TEST_SUITE_P(
    Cases, RestTimeDialogSteps,
    ::testing::Values(
        RestCase{"OpenedWithZeroOnlyRises", kPlainRestArgs, {{"-", "0"}, {"+", "10"}}, {10, true}},
        RestCase{"MinusStopsBelowTen", {95, false, {}},
                 {{"-", "85"}, {"-", "75"}, {"-", "65"}, {"-", "55"}, {"-", "45"}, {"-", "35"}, {"-", "25"},
                  {"-", "15"}, {"-", "5"}, {"-", "5"}},
                 {5, true}},
        RestCase{"RestAsNeededStaysUntilPlus", {-2, true, {}}, {{"-", "-2"}, {"+", "8"}}, {8, true}},
        RestCase{"RestAsNeededSavedUntouched", {-2, true, {}}, {}, {-2, true}},
        RestCase{"EmptiedFieldSavesSixty", {90, true, {}}, {{"type:", ""}}, {60, true}},
        RestCase{"UntouchedSaveGivesTheStart", {45, true, QString("Push")}, {}, {45, true}},
        RestCase{"OptionOffStillSavesTrue", {45, false, {}}, {}, {45, true}},
        RestCase{"BoxUntickedSavesFalse", {45, true, {}}, {{"x", "45"}}, {45, false}},
        RestCase{"OnlyDigitsReachTheField", kPlainRestArgs, {{"type:1a2", "12"}, {"type:12", "12"}, {"type: 3 0s", "30"}},
                 {30, true}},
        RestCase{"PastedTextWithoutDigitsEmptiesTheField", kPlainRestArgs, {{"type:abc", ""}}, {60, true}},
        RestCase{"TooLargeForSixtyFourBitsSavesSixty", kPlainRestArgs,
                 {{"type:99999999999999999999", "99999999999999999999"}}, {60, true}},
        RestCase{"StepsGoOnFromTheTypedRest", kPlainRestArgs, {{"type:25", "25"}, {"-", "15"}, {"+", "25"}, {"+", "35"}},
                 {35, true}},
        RestCase{"PlusHasNoUpperLimit", {3590, false, {}}, {{"+", "3600"}, {"+", "3610"}}, {3610, true}},
        RestCase{"PlusStopsShortOfWrappingRound", kPlainRestArgs,
                 {{"type:9223372036854775800", "9223372036854775800"}, {"+", "9223372036854775800"}},
                 {9223372036854775800, true}}),
    [](const ::testing::TestParamInfo<RestCase> &info) { return info.param.name; });

TEST_F(RestTimeDialogTest, CancelAndDismissalGiveNoResult)
{
    auto cancelled = open({30, true, {}});
    model->stepUp();
    stack.close(id, false);
    EXPECT_FALSE(settled(cancelled).has_value());

    auto dismissed = open({30, true, {}});
    model->stepUp();
    stack.dismiss(id);
    EXPECT_FALSE(settled(dismissed).has_value());
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(RestTimeDialogTest, OpensAsACustomDialogWithCancelAndSave)
{
    open(kPlainRestArgs);
    EXPECT_EQ(top(DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::Custom);
    EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Edit Rest Times");
    EXPECT_TRUE(top(DialogStack::DismissibleRole).toBool());
    const auto buttons = top(DialogStack::ButtonsRole).toList();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0].value<DialogButton>().text, "Cancel");
    EXPECT_EQ(buttons[1].value<DialogButton>().text, "Save");
    EXPECT_TRUE(top(DialogStack::BodyRole).toUrl().toString().endsWith("/RestTimeDialog.qml"));
}

struct WordingCase {
    const char *name;
    std::optional<QString> abilityName;
    QString title;
    QString subtitle;
};

void PrintTo(const WordingCase &c, std::ostream *out) { *out << c.name; }

class RestTimeDialogWording : public ::testing::TestWithParam<WordingCase> {};

TEST_P(RestTimeDialogWording, TheBoxNamesTheAbilityInLowerCaseOrOffersToUpdateTheRoutine)
{
    const WordingCase &c = GetParam();
    const RestTimeDialogViewModel model({60, true, c.abilityName}, Texts::instance());
    EXPECT_EQ(model.optionTitle(), c.title);
    EXPECT_EQ(model.optionSubtitle(), c.subtitle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestTimeDialogWording,
    ::testing::Values(
        WordingCase{"AbilityInLowerCase", QString("Push"), "Apply to all push exercises in program", ""},
        WordingCase{"AbilityOfSeveralWords", QString("Vertical PULL"), "Apply to all vertical pull exercises in program",
                    ""},
        WordingCase{"NoAbility", std::nullopt, "Save changes for future workouts", "Update routine"},
        WordingCase{"EmptyAbility", QString(), "Save changes for future workouts", "Update routine"}),
    [](const ::testing::TestParamInfo<WordingCase> &info) { return info.param.name; });

} // namespace
} // namespace movara
