#include "blocs/custom-rating-prompt.h"
#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "support/future-results.h"
#include "utils/app-settings.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::FakePreferences;
using movara::test_support::settled;

namespace {

/// Dialogs that answer as the test says and count what they showed.
class ScriptedDialogs : public RatingPromptDialogs {
public:
    QFuture<RatingAnswer> askEnjoyment(const std::string &appName) override
    {
        shown.push_back("enjoy " + appName);
        return QtFuture::makeReadyFuture(answer);
    }
    QFuture<std::optional<std::string>> askFeedback(const std::string &appName) override
    {
        shown.push_back("feedback " + appName);
        return QtFuture::makeReadyFuture(feedback);
    }
    QFuture<std::optional<std::string>> askReview(const std::string &appName) override
    {
        shown.push_back("review " + appName);
        return QtFuture::makeReadyFuture(review);
    }
    std::string reviewThanks() const override { return "Thanks for the review"; }
    void showSnackbar(const std::string &text) override { shown.push_back("snackbar " + text); }

    RatingAnswer answer = RatingAnswer::later;
    std::optional<std::string> feedback;
    std::optional<std::string> review;
    std::vector<std::string> shown;
};

class CountingReview : public InAppReview {
public:
    void requestReview() override { ++requests; }
    int requests = 0;
};

class CustomRatingPromptTest : public ::testing::Test {
protected:
    FakePreferences preferences;
    AppSettings settings{preferences};
    ScriptedDialogs dialogs;
    CountingReview review;
    std::vector<Json> tickets;
    std::optional<std::string> uid;
    CustomRatingPrompt prompt{CustomRatingPrompt::Services{
        .settings = &settings,
        .dialogs = &dialogs,
        .review = &review,
        .appName = "Movara",
        .uid = [this]() { return uid; },
        .email = [this]() { return uid ? std::optional<std::string>("ann@example.com") : std::nullopt; },
        .nowMs = []() { return int64_t(1'700'000'000'000); },
        .pushSupportTicket = [this](const Json &ticket) { tickets.push_back(ticket); return QtFuture::makeReadyFuture(); }}};

    void finishWorkouts(int count)
    {
        for (int i = 0; i < count; ++i)
            settings.increaseWorkoutsCompleted();
    }
    /// "" when the future succeeded, else its failure's text.
    static std::string outcome(QFuture<void> future)
    {
        EXPECT_TRUE(movara::test_support::waitFor(future));
        try {
            future.waitForFinished();
        } catch (const std::exception &e) {
            return e.what();
        }
        return "";
    }
};

struct WorkoutCase {
    int workouts;
    bool dontShow;
    const char *shown;
    const char *outcome;
};
class RatingOnWorkoutFinished : public CustomRatingPromptTest, public ::testing::WithParamInterface<WorkoutCase> {};
TEST_P(RatingOnWorkoutFinished, OwnDialogAtSixesNativeAtOtherEvenCounts)
{
    finishWorkouts(GetParam().workouts);
    if (GetParam().dontShow)
        settings.setDontShowFeedbackPrompt();
    EXPECT_EQ(outcome(prompt.askRatingOnWorkoutFinished()), GetParam().outcome);
    EXPECT_EQ(dialogs.shown.empty() ? "" : dialogs.shown.front(), std::string(GetParam().shown));
    EXPECT_EQ(review.requests, 0) << "this desktop has no review dialog";
}
INSTANTIATE_TEST_SUITE_P(, RatingOnWorkoutFinished,
                         ::testing::Values(WorkoutCase{6, false, "enjoy Movara", ""}, WorkoutCase{12, false, "enjoy Movara", ""},
                                           WorkoutCase{6, true, "", ""}, WorkoutCase{4, false, "", "not available"},
                                           WorkoutCase{2, false, "", "not available"}, WorkoutCase{3, false, "", ""},
                                           WorkoutCase{0, false, "", ""}));

TEST_F(CustomRatingPromptTest, NativeDialogAtTheSecondAndEveryFifthProgramSave)
{
    std::vector<int> asked;
    for (int saves = 1; saves <= 10; ++saves) {
        settings.increaseProgramsSaved();
        if (outcome(prompt.askRatingOnProgramSaved()) == "not available")
            asked.push_back(saves);
    }
    EXPECT_EQ(asked, (std::vector<int>{2, 5, 10}));
}

TEST_F(CustomRatingPromptTest, AnsweringEndsTheOwnDialogForGoodAskLaterKeepsIt)
{
    finishWorkouts(6);
    dialogs.answer = RatingAnswer::later;
    prompt.askRatingOnWorkoutFinished();
    drainEvents();
    EXPECT_FALSE(settings.dontShowFeedbackPrompt());

    dialogs.answer = RatingAnswer::yes;
    EXPECT_EQ(outcome(prompt.askRatingOnWorkoutFinished()), "");
    EXPECT_TRUE(settings.dontShowFeedbackPrompt());
    EXPECT_EQ(dialogs.shown.back(), "review Movara") << "no store listing here: the review is written in the app";
    dialogs.shown.clear();
    finishWorkouts(6);
    prompt.askRatingOnWorkoutFinished();
    drainEvents();
    EXPECT_TRUE(dialogs.shown.empty()) << "never again after an answer";
}

TEST_F(CustomRatingPromptTest, NoLeadsToFeedbackThatBecomesASupportTicket)
{
    finishWorkouts(6);
    dialogs.answer = RatingAnswer::no;
    dialogs.feedback = "";
    EXPECT_EQ(outcome(prompt.askRatingOnWorkoutFinished()), "");
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"enjoy Movara", "feedback Movara", "snackbar Thank you for your feedback!"}));
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0], (Json{{"date", 1'700'000'000'000}, {"subject", "reviewDialogResponse"}, {"email", nullptr},
                                {"message", ""}, {"uid", nullptr}, {"os", "macos"}}))
        << "signed out: no e-mail and no uid; an empty text is sent as it is";

    uid = "u1";
    dialogs.feedback.reset();
    EXPECT_EQ(outcome(prompt.showFeedbackDialog()), "");
    EXPECT_EQ(tickets.size(), 1u) << "cancelled";
    dialogs.feedback = "More stretches";
    prompt.showFeedbackDialog();
    drainEvents();
    ASSERT_EQ(tickets.size(), 2u);
    EXPECT_EQ(tickets[1]["uid"], "u1");
    EXPECT_EQ(tickets[1]["email"], "ann@example.com");
}

TEST_F(CustomRatingPromptTest, WriteReviewOnTheDesktopOpensTheReviewFormWhoseTextBecomesATicket)
{
    uid = "u1";
    EXPECT_EQ(outcome(prompt.writeReview()), "");
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"review Movara"}));
    EXPECT_TRUE(tickets.empty()) << "cancelled";

    dialogs.review = "Clear plans, great videos";
    EXPECT_EQ(outcome(prompt.writeReview()), "");
    EXPECT_EQ(dialogs.shown.back(), "snackbar Thanks for the review") << "the thanks the dialogs give";
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0], (Json{{"date", 1'700'000'000'000}, {"subject", "appReview"}, {"email", "ann@example.com"},
                                {"message", "Clear plans, great videos"}, {"uid", "u1"}, {"os", "macos"}}));
}

} // namespace
