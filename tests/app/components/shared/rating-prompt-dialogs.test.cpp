#include "components/shared/rating/rating-prompt-dialogs.h"

#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/feedback/snackbar-host.h"
#include "support/future-results.h"
#include "support/scoped-app-locale.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::settled;

class RatingPromptDialogsTest : public ::testing::Test {
protected:
    QVariant top(DialogStack::Role role) const { return stack.data(stack.index(stack.count() - 1), role); }
    int topId() const { return top(DialogStack::DialogIdRole).toInt(); }
    QStringList buttonTexts() const
    {
        QStringList texts;
        for (const QVariant &button : top(DialogStack::ButtonsRole).toList())
            texts << button.value<DialogButton>().text;
        return texts;
    }
    template <typename Model> Model *topModel() const { return qobject_cast<Model *>(top(DialogStack::BodyModelRole).value<QObject *>()); }

    DialogStack stack;
    SnackbarHost snackbars;
    KitRatingPromptDialogs dialogs{stack, snackbars};
};

TEST_F(RatingPromptDialogsTest, TheQuestionAnswersWithTheButtonChosenAndLaterWhenDismissed)
{
    const struct {
        std::optional<RatingQuestionViewModel::Answer> chosen;
        RatingAnswer expected;
    } cases[] = {{RatingQuestionViewModel::Yes, RatingAnswer::yes},
                 {RatingQuestionViewModel::No, RatingAnswer::no},
                 {RatingQuestionViewModel::Later, RatingAnswer::later},
                 {std::nullopt, RatingAnswer::later}};
    for (const auto &row : cases) {
        auto answer = dialogs.askEnjoyment("Movara");
        ASSERT_EQ(stack.count(), 1);
        EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Do you enjoy Movara?");
        EXPECT_EQ(top(DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::Custom);
        auto *model = topModel<RatingQuestionViewModel>();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->subtitle(), "Please help us improve our app and reach more users");
        if (row.chosen)
            model->answer(*row.chosen);
        else
            stack.dismiss(topId());
        EXPECT_EQ(settled(answer), row.expected);
        EXPECT_EQ(stack.count(), 0);
        drainEvents();
    }
}

TEST_F(RatingPromptDialogsTest, FeedbackGivesTheTextOnSubmitOnlyEvenWhenEmpty)
{
    auto submitted = dialogs.askFeedback("Movara");
    EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Please tell us how we can improve Movara");
    QStringList buttons;
    for (const QVariant &button : top(DialogStack::ButtonsRole).toList())
        buttons.append(button.value<DialogButton>().text);
    EXPECT_EQ(buttons, QStringList({"Cancel", "Submit"}));
    auto *model = topModel<RatingFeedbackViewModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->hintText(), "How can we improve?");
    model->setText("More kettlebell work");
    stack.close(topId(), true);
    EXPECT_EQ(settled(submitted), std::optional<std::string>("More kettlebell work"));

    auto empty = dialogs.askFeedback("Movara");
    stack.close(topId(), true);
    EXPECT_EQ(settled(empty), std::optional<std::string>(""));

    auto cancelled = dialogs.askFeedback("Movara");
    topModel<RatingFeedbackViewModel>()->setText("never mind");
    stack.close(topId(), false);
    EXPECT_EQ(settled(cancelled), std::nullopt);

    auto dismissed = dialogs.askFeedback("Movara");
    stack.dismiss(topId());
    EXPECT_EQ(settled(dismissed), std::nullopt);
}

// The review form stands in for a phone store's page: unlike the prompt's own dialogs, whose texts stay as they
// are in every language, it speaks the App's language, its thanks too.
TEST_F(RatingPromptDialogsTest, TheReviewFormSpeaksTheAppsLanguageAndThePromptsOwnDialogsDoNot)
{
    test::ScopedAppLocale language;
    ASSERT_TRUE(language.switchTo(AppLocale::de));
    (void)dialogs.askReview("Movara");
    EXPECT_EQ(top(DialogStack::TitleRole).toString().toStdString(), "Schreib eine Bewertung für Movara");
    EXPECT_EQ(topModel<RatingFeedbackViewModel>()->hintText().toStdString(), "Was gefällt dir daran?");
    EXPECT_EQ(buttonTexts(), QStringList({"Abbrechen", "Senden"}));
    EXPECT_EQ(dialogs.reviewThanks(), "Danke für deine Bewertung!");
    stack.close(topId(), false);

    (void)dialogs.askFeedback("Movara");
    EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Please tell us how we can improve Movara");
    EXPECT_EQ(buttonTexts(), QStringList({"Cancel", "Submit"}));
    stack.close(topId(), false);
    drainEvents();
}

TEST_F(RatingPromptDialogsTest, TheReviewFormGivesTheTextOnSubmit)
{
    auto submitted = dialogs.askReview("Movara");
    EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Write a review of Movara");
    EXPECT_EQ(buttonTexts(), QStringList({"Cancel", "Submit"}));
    EXPECT_EQ(dialogs.reviewThanks(), "Thank you for your review!");
    auto *model = topModel<RatingFeedbackViewModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->hintText(), "What do you like about it?");
    model->setText("Clear plans");
    stack.close(topId(), true);
    EXPECT_EQ(settled(submitted), std::optional<std::string>("Clear plans"));

    auto cancelled = dialogs.askReview("Movara");
    stack.close(topId(), false);
    EXPECT_EQ(settled(cancelled), std::nullopt);
}

TEST_F(RatingPromptDialogsTest, TheThanksShowAsASuccessSnackbar)
{
    dialogs.showSnackbar("Thank you for your feedback!");
    EXPECT_TRUE(snackbars.isShowing());
    EXPECT_EQ(snackbars.kind(), SnackbarHost::Kind::Success);
    EXPECT_EQ(snackbars.message(), "Thank you for your feedback!");
}

} // namespace
} // namespace movara
