#include "components/shared/dialogs/routine-page-ui.h"

#include "components/shared/dialogs/dialog-choices.h"

#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::settled;

/// The routine page's dialogs over the kit's real dialog stack, with routes that record where they led.
class RoutinePageUiTest : public ::testing::Test {
protected:
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), DialogRoutes{}};
    SnackbarHost snackbars;
    std::vector<std::string> routes{"RoutineRoute"};
    RoutinePageUi ui{dialogs, &snackbars,
                     RoutinePageUi::Routes{
                         [this](const std::string &name) { routes.push_back(name); },
                         [this](const std::vector<std::string> &names) { routes = names; },
                         [this] { routes.pop_back(); }}};

    QVariant top(DialogStack::Role role) const { return stack.data(stack.index(stack.count() - 1), role); }
    QList<DialogButton> topButtons() const
    {
        QList<DialogButton> buttons;
        for (const QVariant &button : top(DialogStack::ButtonsRole).toList())
            buttons.append(button.value<DialogButton>());
        return buttons;
    }
};

TEST_F(RoutinePageUiTest, DialogAnswersWithTheValueOfTheButtonPressed)
{
    const PageDialog dialog{"Unfinished Workout", "You have an unfinished Workout.",
                            {{"Cancel", 0, PageDialogAction::Style::plain},
                             {"Start Anyways", 1, PageDialogAction::Style::primaryAccent},
                             {"Continue", 2, PageDialogAction::Style::primaryText}},
                            600};
    for (const int pressed : {0, 2}) {
        auto answer = ui.showDialog(dialog);
        ASSERT_EQ(stack.count(), 1);
        EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Unfinished Workout");
        const QList<DialogButton> buttons = topButtons();
        ASSERT_EQ(buttons.size(), 3);
        EXPECT_EQ(buttons[0].style, DialogButtonStyle::Plain);
        EXPECT_EQ(buttons[1].style, DialogButtonStyle::FilledAccent);
        EXPECT_EQ(buttons[2].style, DialogButtonStyle::Emphasised);
        EXPECT_EQ(buttons[2].text, "Continue");
        stack.close(top(DialogStack::DialogIdRole).toInt(), buttons[pressed].result);
        EXPECT_EQ(settled(answer), std::optional<int>(pressed));
    }
    // Dismissed: no answer.
    auto dismissed = ui.showDialog(dialog);
    stack.close(top(DialogStack::DialogIdRole).toInt(), QVariant());
    EXPECT_EQ(settled(dismissed), std::nullopt);
}

TEST_F(RoutinePageUiTest, CheckboxRowsAnswerWithTheRowTicked)
{
    const PageDialog dialog{{}, "Where do you want to apply these changes?",
                            {{"Once for this Workout", 1, PageDialogAction::Style::plain},
                             {"Save for this Routine only", 2, PageDialogAction::Style::plain}},
                            std::nullopt, true};
    auto ticked = ui.showDialog(dialog);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_TRUE(topButtons().isEmpty()) << "the rows stand in for the buttons";
    auto *choices = qobject_cast<DialogChoices *>(top(DialogStack::BodyModelRole).value<QObject *>());
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->message(), "Where do you want to apply these changes?");
    ASSERT_EQ(choices->rows().size(), 2);
    EXPECT_EQ(choices->rows()[1].toMap().value("text").toString(), "Save for this Routine only");
    choices->choose(1);
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(settled(ticked), std::optional<int>(2));

    auto dismissed = ui.showDialog(dialog);
    stack.dismiss(top(DialogStack::DialogIdRole).toInt());
    EXPECT_EQ(settled(dismissed), std::nullopt);
}

TEST_F(RoutinePageUiTest, SpinnerSnackBarErrorAndRoutes)
{
    const int spinner = ui.showSpinner("Updating Program");
    EXPECT_EQ(top(DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::Spinner);
    EXPECT_FALSE(top(DialogStack::DismissibleRole).toBool());
    ui.closeSpinner(spinner);
    ui.closeSpinner(spinner); // closing twice does nothing
    EXPECT_EQ(stack.count(), 0);

    ui.showNoConnectionMessage();
    EXPECT_EQ(snackbars.kind(), SnackbarHost::Kind::Error);
    EXPECT_EQ(snackbars.message(), "No internet connection. Please check your connection and try again.");

    ui.showErrorDialog("Workout could not be started", "");
    EXPECT_EQ(stack.count(), 1);

    ui.push("WorkoutRoute");
    EXPECT_EQ(routes, (std::vector<std::string>{"RoutineRoute", "WorkoutRoute"}));
    ui.replaceStack({"HomeRoute", "WorkoutRoute"});
    ui.closeTop();
    EXPECT_EQ(routes, std::vector<std::string>{"HomeRoute"});
}

} // namespace
} // namespace movara
