// The coaching road from the client's side: the coach sets up an organisation with an invited client, a lecture
// assigned to the client and an assessment form; the client signs in from the invitation mail's link, reads the
// lecture, fills the form from the home card and finishes a workout; the coach then finds the form's results and
// the finished workout on the client's feed and on the dashboard.

#include "coaching-road-steps.h"
#include "statistics-road-steps.h"

#include <QQuickItem>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

void clientRoadSettle(RoadDriver &app, int ms = 1200)
{
    app.waitUntil([] { return false; }, ms);
}

/// The sign-in link of the mail sent to the address; empty when no mail to it holds one.
QString clientRoadMailLink(const QString &address)
{
    static const QRegularExpression link(QStringLiteral("movara://auth/action\\?\\S+"));
    for (const QString &mail : outboxMails())
        if (mail.contains("To: " + address))
            return link.match(mail).captured(0);
    return {};
}

/// From the landing page: pastes the link into the link pane of the login, as a client does who has the mail open
/// beside the App, and submits it; saves the pane with the link as the screenshot `shot`.
bool clientRoadPasteLink(RoadDriver &app, const QString &link, const QString &shot, std::string &failure)
{
    if (!app.clickNamed("loginButton") || !app.clickNamed("loginWithLinkButton")
        || !app.type(app.waitFor("signInLinkField"), link)) {
        failure = "the link pane did not take the link; shown: " + app.shownNames().toStdString();
        return false;
    }
    clientRoadSettle(app, 300);
    app.screenshot(shot);
    if (!app.clickNamed("signInLinkSubmit")) {
        failure = "the link pane has no button; shown: " + app.shownNames().toStdString();
        return false;
    }
    return true;
}

} // namespace

TEST(Coaching, AnInvitedClientSignsInFromTheMailAndTrainsForTheCoach)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;

    // 1. The coach's part: the organisation, the invitation, a lecture for the client, a form assigned to the client.
    ASSERT_TRUE(foundRoadOrganisation(app, "ada@example.com", failure, RoadDemoContent::without)) << failure;
    QString shownLink;
    ASSERT_TRUE(inviteRoadClient(app, shownLink, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("inviteSuccessDone"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("inviteSuccessDialog") == nullptr; })) << app.shownNames().toStdString();
    ASSERT_TRUE(writeRoadLecture(app, failure)) << failure;
    ASSERT_TRUE(assignRoadAssessmentForm("anna@example.com", "Intake Form", "What is your main goal?"));
    ASSERT_TRUE(signOut(app, failure, false)) << failure;

    // 2. The link from the invitation mail signs the client in.
    const QString link = clientRoadMailLink("anna@example.com");
    ASSERT_FALSE(link.isEmpty()) << outboxMails().join("\n---\n").toStdString();
    EXPECT_EQ(link, shownLink) << "the mail holds the link the coach was shown";
    ASSERT_TRUE(clientRoadPasteLink(app, link, "coaching-client-01-link-pasted", failure)) << failure;
    ASSERT_TRUE(app.waitFor("homePage", {}, 30000)) << app.shownNames().toStdString();
    clientRoadSettle(app);
    app.screenshot("coaching-client-02-signed-in-from-link");

    // 3. The lecture the coach assigned, from the content tab's lectures.
    ASSERT_TRUE(app.clickNamed("largeTab2")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("contentTab2")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("lectureListPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Recovery Basics", 20000)) << app.shownNames().toStdString();
    clientRoadSettle(app);
    app.screenshot("coaching-client-03-lectures");
    ASSERT_TRUE(app.click(app.findText("Recovery Basics")));
    ASSERT_TRUE(app.waitFor("lecturePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] {
        for (QQuickItem *segment : app.findAll("markdownBody"))
            if (segment->property("text").toString().contains("Sleep eight hours"))
                return true;
        return false;
    })) << "the lecture's text is shown; " << app.shownNames().toStdString();
    clientRoadSettle(app);
    app.screenshot("coaching-client-04-lecture");
    // Back on the list, the Search tab is left on its workouts, where the workout of step 5 is found.
    ASSERT_TRUE(app.clickNamed("lectureBack")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("contentTab0")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("largeTab0")) << app.shownNames().toStdString();

    // 4. The assigned form, from its card on the home tab. The home's two columns, from 992 wide, have no room for
    // the card: the client narrows the window to reach it.
    ASSERT_TRUE(app.resize(900, 800));
    ASSERT_TRUE(app.waitFor("assessmentFormTitle", "Intake Form", 20000)) << app.shownNames().toStdString();
    clientRoadSettle(app);
    app.screenshot("coaching-client-05-form-card-900");
    ASSERT_TRUE(app.clickNamed("startAssessmentForm")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("userAssessmentFormPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.type(app.waitFor("textAnswer"), "Ten pull-ups by the summer"));
    clientRoadSettle(app, 500);
    app.screenshot("coaching-client-06-form-filled");
    ASSERT_TRUE(app.clickNamed("doneButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("userAssessmentFormPage") == nullptr; }, 20000))
        << app.shownNames().toStdString();

    // 5. A short workout of the catalogue: one set, finished.
    ASSERT_TRUE(app.waitFor("homePage")) << app.shownNames().toStdString();
    ASSERT_TRUE(startSupersetsWorkout(app, failure)) << failure;
    ASSERT_TRUE(logSet(app, kSupersetPressPage, 0, "10", "20", failure)) << failure;
    ASSERT_TRUE(finishWorkout(app, failure)) << failure;
    clientRoadSettle(app);
    app.screenshot("coaching-client-07-workout-log");
    ASSERT_TRUE(leaveLog(app, failure)) << failure;
    ASSERT_TRUE(signOut(app, failure)) << failure;

    // 6. The link works once: the accounts service refuses it the second time, and the page says so.
    ASSERT_TRUE(clientRoadPasteLink(app, link, "coaching-client-08-link-pasted-again", failure)) << failure;
    ASSERT_TRUE(app.waitForText("This Login was likely already used or is invalid. Please request a new login link.", 20000))
        << app.shownNames().toStdString();
    clientRoadSettle(app, 500);
    app.screenshot("coaching-client-08-link-spent");
    ASSERT_TRUE(app.clickNamed("dialogButton_Okay"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("dialogButton_Okay") == nullptr; })) << app.shownNames().toStdString();
    EXPECT_TRUE(app.find("movaraLandingPage")) << "the client stays signed out; " << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("backButton"));
    ASSERT_TRUE(app.waitFor("signUpButton")) << "back on the chooser; " << app.shownNames().toStdString();

    // 7. The coach again: the form's results, the finished workout on the client's feed and on the dashboard.
    ASSERT_TRUE(signIn(app, "ada@example.com", kRoadPassword, failure, "coachHomePage")) << failure;
    ASSERT_TRUE(app.waitForText("Workout Completed", 20000)) << "the dashboard's feed; " << app.shownNames().toStdString();
    clientRoadSettle(app);
    workspaceScreenshots(app, "coaching-client-09-dashboard");
    ASSERT_TRUE(openWorkspaceItem(app, 7, failure)) << failure;
    ASSERT_TRUE(app.waitFor("coachingAutomationPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("automationTab1")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("assessmentResultsList")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Intake Form", 20000)) << "the submission is listed; " << app.shownNames().toStdString();
    clientRoadSettle(app);
    workspaceScreenshots(app, "coaching-client-10-results");
    ASSERT_TRUE(openWorkspaceItem(app, 2, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("cellText", "Anna Berg")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("coachClientPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(scrollToClientFeed(app)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Workout Completed")) << "the client's feed; " << app.shownNames().toStdString();
    clientRoadSettle(app);
    workspaceScreenshots(app, "coaching-client-11-client-feed");
}
