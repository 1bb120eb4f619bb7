#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/notification-permission-dialogs.h"

#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

namespace movara {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::failureOf;
using movara::test_support::settled;

/// The common dialogs over a real stack, with routes that record where they led.
class CommonDialogsTest : public ::testing::Test {
protected:
    CommonDialogsTest()
    {
        DialogRoutes routes;
        routes.openSupport = [this](const QString &error, const QString &, const QString &subject) {
            supportOpened = {error, subject};
            stackCountWhenSupportOpened = stack.count();
        };
        routes.openSignIn = [this]() {
            signInPageOpened = true;
            signedIn = signsInOnPage;
            return QtFuture::makeReadyFuture();
        };
        routes.isSignedIn = [this]() { return signedIn; };
        routes.openLink = [this](const QString &address) { openedLinks.append(address); };
        routes.termsAddress = "https://example.org/terms";
        routes.privacyAddress = "https://example.org/privacy";
        dialogs = std::make_unique<CommonDialogs>(stack, Texts::instance(), std::move(routes));
    }

    QVariant top(DialogStack::Role role) const { return stack.data(stack.index(stack.count() - 1), role); }
    int topId() const { return top(DialogStack::DialogIdRole).toInt(); }
    QStringList topButtonTexts() const
    {
        QStringList texts;
        for (const QVariant &button : top(DialogStack::ButtonsRole).toList())
            texts.append(button.value<DialogButton>().text);
        return texts;
    }
    /// Closes the top dialog as a click on its button with this label would.
    void click(const QString &label)
    {
        for (const QVariant &button : top(DialogStack::ButtonsRole).toList()) {
            const auto b = button.value<DialogButton>();
            if (b.text == label)
                return stack.close(topId(), b.result);
        }
        FAIL() << "no button " << label.toStdString();
    }

    DialogStack stack;
    std::unique_ptr<CommonDialogs> dialogs;
    std::pair<QString, QString> supportOpened;
    int stackCountWhenSupportOpened = -1;
    bool signInPageOpened = false;
    bool signsInOnPage = false;
    bool signedIn = false;
    QStringList openedLinks;
};

enum class Close { Cancel, Confirm, Dismiss };
struct ConfirmCase {
    Close close;
    std::optional<bool> answer;
};

class ConfirmDialogAnswer : public CommonDialogsTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmDialogAnswer, IsTrueFalseOrNothing)
{
    auto answer = dialogs->showConfirmDialog({}, "Delete Exercise?");
    EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Delete Exercise?");
    EXPECT_EQ(top(DialogStack::MessageRole).toString(), "");
    EXPECT_EQ(topButtonTexts(), QStringList({"Cancel", "Confirm"}));
    switch (GetParam().close) {
    case Close::Cancel: click("Cancel"); break;
    case Close::Confirm: click("Confirm"); break;
    case Close::Dismiss: stack.dismiss(topId()); break;
    }
    EXPECT_EQ(settled(answer), GetParam().answer);
    EXPECT_FALSE(dialogs->isThereCurrentDialogShowing());
}

INSTANTIATE_TEST_SUITE_P(, ConfirmDialogAnswer,
                         ::testing::Values(ConfirmCase{Close::Cancel, false}, ConfirmCase{Close::Confirm, true},
                                           ConfirmCase{Close::Dismiss, std::nullopt}));

TEST_F(CommonDialogsTest, OwnButtonsReplaceConfirmOrBoth)
{
    const DialogButton remove{"Delete", DialogButtonStyle::FilledDestructive, true};
    dialogs->showConfirmDialog("This cannot be undone", "Delete?", {}, remove);
    EXPECT_EQ(topButtonTexts(), QStringList({"Cancel", "Delete"}));
    const DialogButton keep{"Keep", DialogButtonStyle::Plain, false};
    dialogs->showConfirmDialog("This cannot be undone", "Delete?", {keep}, remove);
    EXPECT_EQ(topButtonTexts(), QStringList({"Keep"}));
}

TEST_F(CommonDialogsTest, AlertWithoutActionsHasOneOkayThatGivesNothing)
{
    auto answer = dialogs->showAlertDialog("Saved", "Done");
    EXPECT_EQ(topButtonTexts(), QStringList({"Okay"}));
    click("Okay");
    EXPECT_TRUE(settled(answer).isNull());
}

TEST_F(CommonDialogsTest, HelpDialogHasNoButtonsAndSettlesWhenDismissed)
{
    auto closed = dialogs->showHelpItemDialog("Rest between sets.", "Rest");
    EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Rest");
    EXPECT_EQ(top(DialogStack::MessageRole).toString(), "Rest between sets.");
    EXPECT_TRUE(topButtonTexts().isEmpty());
    EXPECT_TRUE(top(DialogStack::DismissibleRole).toBool());
    EXPECT_FALSE(closed.isFinished());
    stack.dismiss(topId());
    drainEvents();
    EXPECT_TRUE(closed.isFinished());
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(CommonDialogsTest, ErrorDialogDefaultsAndContactSupportAfterClosing)
{
    auto closed = dialogs->showErrorDialog("timeout");
    EXPECT_EQ(top(DialogStack::TitleRole).toString(), "An Error occurred");
    EXPECT_EQ(top(DialogStack::MessageRole).toString(), "Please try again later or contact the support.");
    EXPECT_EQ(topButtonTexts(), QStringList({"Contact Support", "Okay"}));
    click("Contact Support");
    settled(closed);
    EXPECT_EQ(supportOpened, std::make_pair(QString("timeout"), QString("bug")));
    EXPECT_EQ(stackCountWhenSupportOpened, 0);
}

TEST_F(CommonDialogsTest, UnsavedChangesDiscardSaveOrStay)
{
    auto discard = dialogs->showUnsavedChangesDialog();
    EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Save changes?");
    EXPECT_EQ(topButtonTexts(), QStringList({"Discard", "Save"}));
    click("Discard");
    EXPECT_EQ(settled(discard), false);
    auto stay = dialogs->showUnsavedChangesDialog("Before starting the workout, save.");
    EXPECT_EQ(top(DialogStack::MessageRole).toString(), "Before starting the workout, save.");
    stack.dismiss(topId());
    EXPECT_EQ(settled(stay), std::nullopt);
}

TEST_F(CommonDialogsTest, NotSignedInAnswersWhetherSomeoneSignedInAfterAll)
{
    auto cancelled = dialogs->showNotSignedInDialog();
    click("Cancel");
    EXPECT_FALSE(settled(cancelled));
    EXPECT_FALSE(signInPageOpened);

    // Sign In that is given up on the page still answers false.
    auto gaveUp = dialogs->showNotSignedInDialog();
    click("Sign In");
    EXPECT_FALSE(settled(gaveUp));
    EXPECT_TRUE(signInPageOpened);

    signsInOnPage = true;
    auto signedInNow = dialogs->showNotSignedInDialog();
    click("Sign In");
    EXPECT_TRUE(settled(signedInNow));
}

TEST_F(CommonDialogsTest, TermsAcceptedOnlyWithContinueWithTheBoxEitherWay)
{
    auto cancelled = dialogs->showTosAndEmailPermissionDialog();
    EXPECT_EQ(top(DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::Terms);
    stack.setChecked(topId(), true);
    click("Cancel");
    auto answer = settled(cancelled);
    EXPECT_FALSE(answer.accepted);
    EXPECT_TRUE(answer.emailPermission);

    auto continued = dialogs->showTosAndEmailPermissionDialog();
    stack.activateLink("privacy");
    EXPECT_EQ(stack.count(), 1);
    click("Continue");
    answer = settled(continued);
    EXPECT_TRUE(answer.accepted);
    EXPECT_FALSE(answer.emailPermission);
    EXPECT_EQ(openedLinks, QStringList({"https://example.org/privacy"}));
}

QFuture<int> pending(std::shared_ptr<QPromise<int>> &promise)
{
    promise = std::make_shared<QPromise<int>>();
    promise->start();
    return promise->future();
}

TEST_F(CommonDialogsTest, SpinnerClosesWhenTheWorkEndsAndPassesItsResultOrFailureOn)
{
    std::shared_ptr<QPromise<int>> work;
    auto result = dialogs->showSpinnerWhile(pending(work), {"Saving Workout...", {}, true});
    EXPECT_TRUE(dialogs->isThereCurrentDialogShowing());
    EXPECT_EQ(top(DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::Spinner);
    work->addResult(7);
    work->finish();
    EXPECT_EQ(settled(result), 7);
    EXPECT_EQ(stack.count(), 0);

    auto failing = dialogs->showSpinnerWhile(pending(work));
    work->setException(std::make_exception_ptr(std::runtime_error("offline")));
    work->finish();
    EXPECT_STREQ(failureOf<std::runtime_error>(failing).what(), "offline");
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(CommonDialogsTest, SpinnerClosedByTheUserLeavesDialogsAboveAndTheResult)
{
    std::shared_ptr<QPromise<int>> work;
    auto result = dialogs->showSpinnerWhile(pending(work));
    stack.dismiss(topId());
    dialogs->showAlertDialog("Meanwhile", "Another dialog");
    work->addResult(3);
    work->finish();
    EXPECT_EQ(settled(result), 3);
    // Nothing was closed for the spinner a second time: the later dialog stays.
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Another dialog");
}

TEST_F(CommonDialogsTest, UploadProgressShowsWholePercentsAndClosesEitherWay)
{
    std::shared_ptr<QPromise<int>> upload;
    std::function<double(double)> report;
    const std::function<QFuture<int>(std::function<double(double)>)> task = [&](std::function<double(double)> r) {
        report = std::move(r);
        return pending(upload);
    };
    auto result = dialogs->showUploadProgressWhile(task, "Uploading video");
    EXPECT_TRUE(dialogs->isThereCurrentDialogShowing());
    EXPECT_FALSE(report) << "the task starts only after the dialog is on screen";
    EXPECT_FALSE(top(DialogStack::DismissibleRole).toBool());
    stack.dismiss(topId());
    EXPECT_EQ(stack.count(), 1);
    drainEvents();
    ASSERT_TRUE(report);

    auto *progress = top(DialogStack::ProgressRole).value<ProgressHolder *>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(top(DialogStack::SubtitleRole).toString(), "Please do not close the app while uploading");
    EXPECT_EQ(report(0.427), 0.427);
    EXPECT_EQ(progress->percent(), 42);
    report(0.999);
    EXPECT_EQ(progress->percent(), 99);
    report(1.0);
    EXPECT_EQ(progress->percent(), 100);

    upload->setException(std::make_exception_ptr(std::runtime_error("quota")));
    upload->finish();
    EXPECT_STREQ(failureOf<std::runtime_error>(result).what(), "quota");
    EXPECT_EQ(stack.count(), 0);
    report(0.5); // a late report after the holder is gone does nothing
}

TEST_F(CommonDialogsTest, NoConnectionShowsAnErrorMessage)
{
    SnackbarHost snackbars;
    dialogs->showNoConnectionMessage(snackbars);
    EXPECT_EQ(snackbars.kind(), SnackbarHost::Kind::Error);
    EXPECT_EQ(snackbars.message(), "No internet connection. Please check your connection and try again.");
}

TEST_F(CommonDialogsTest, NotificationPermissionDialogsCloseWithTheUsersChoice)
{
    NotificationPermissionDialogs permission(*dialogs);
    auto asked = permission.askToAllow("Enable notifications?", "So we can remind you.", "Not now", "Allow");
    EXPECT_EQ(top(DialogStack::MessageRole).toString(), "So we can remind you.");
    EXPECT_EQ(topButtonTexts(), QStringList({"Not now", "Allow"}));
    stack.dismiss(topId());
    EXPECT_EQ(settled(asked), std::nullopt);
    asked = permission.askToAllow("Enable notifications?", "So we can remind you.", "Not now", "Allow");
    click("Allow");
    EXPECT_EQ(settled(asked), true);

    auto told = permission.tellDenied("Notifications are disabled", "Why", "Close", "Open Settings");
    EXPECT_EQ(topButtonTexts(), QStringList({"Close", "Open Settings"}));
    click("Open Settings");
    EXPECT_TRUE(settled(told));
    told = permission.tellDenied("Notifications are disabled", "Why", "Close", "Open Settings");
    stack.dismiss(topId());
    EXPECT_FALSE(settled(told));
}

TEST(DialogStackTeardown, AWaiterThatOpensADialogAsTheStackGoesLeavesTheOtherWaitersTheirAnswer)
{
    // The outcomes go out from the destructor, and a waiter runs at once: one that opens the next dialog on
    // the same stack must not pull the open dialogs away from under the loop that answers them.
    auto stack = std::make_unique<DialogStack>();
    DialogStack *const dying = stack.get();
    DialogStack::Shown first = stack->show({});
    const DialogStack::Shown second = stack->show({});
    int reopened = 0;
    first.outcome.then([dying, &reopened](const DialogOutcome &) {
        dying->show({.title = QStringLiteral("next")});
        dying->close(dying->show({}).id, {});
        ++reopened;
    });
    stack.reset();
    EXPECT_EQ(reopened, 1);
    ASSERT_TRUE(second.outcome.isFinished());
    EXPECT_FALSE(second.outcome.isCanceled());
    EXPECT_FALSE(second.outcome.result().value.isValid()) << "closed without a choice";
}

TEST(DialogStackAnswer, AButtonsAnswerComesAtTheClickOnceAndTheOutcomeWhenTheDialogIsGone)
{
    DialogStack stack;
    QSignalSpy answered(&stack, &DialogStack::answered);
    const DialogStack::Shown shown = stack.show({});
    EXPECT_TRUE(stack.whenNoneLeaving().isFinished()) << "nothing is going yet";

    stack.answer(shown.id, true);
    stack.answer(shown.id, false); // a second click while the dialog plays its exit
    ASSERT_TRUE(shown.answer.isFinished());
    EXPECT_EQ(shown.answer.resultCount(), 1);
    EXPECT_TRUE(shown.answer.result().value.toBool());
    EXPECT_FALSE(shown.outcome.isFinished()) << "still on screen, going";
    EXPECT_TRUE(stack.isLeaving(shown.id));
    const QFuture<void> gone = stack.whenNoneLeaving();
    EXPECT_FALSE(gone.isFinished());

    // Another dialog closing meanwhile does not end the wait for the one going.
    stack.close(stack.show({}).id, QVariant());
    EXPECT_FALSE(gone.isFinished());

    stack.close(shown.id, true);
    EXPECT_TRUE(gone.isFinished());
    ASSERT_TRUE(shown.outcome.isFinished());
    EXPECT_TRUE(shown.outcome.result().value.toBool());
    EXPECT_EQ(shown.answer.resultCount(), 1);
    EXPECT_EQ(answered.count(), 2) << "once for each dialog";
}

enum class Without { ButtonAtOnce, Dismissal, StackGone };

class DialogAnswerWithoutAClick : public ::testing::TestWithParam<Without> {};

// A dialog left any way but a click on a button answers with its outcome, before it.
TEST_P(DialogAnswerWithoutAClick, GivesTheOutcomeAsTheAnswer)
{
    auto stack = std::make_unique<DialogStack>();
    DialogStack::Shown shown = stack->show({});
    bool answerFirst = false;
    shown.outcome.then([&](const DialogOutcome &) { answerFirst = shown.answer.isFinished(); });
    switch (GetParam()) {
    case Without::ButtonAtOnce: stack->close(shown.id, 7); break;
    case Without::Dismissal: stack->dismiss(shown.id); break;
    case Without::StackGone: stack.reset(); break;
    }
    ASSERT_TRUE(shown.outcome.isFinished());
    ASSERT_TRUE(shown.answer.isFinished());
    EXPECT_TRUE(answerFirst);
    EXPECT_EQ(shown.answer.resultCount(), 1);
    EXPECT_EQ(shown.answer.result().value, shown.outcome.result().value);
}

INSTANTIATE_TEST_SUITE_P(, DialogAnswerWithoutAClick,
                         ::testing::Values(Without::ButtonAtOnce, Without::Dismissal, Without::StackGone));

} // namespace
} // namespace movara
