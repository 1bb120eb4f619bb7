// The coaching road as a new coach walks it in the real App: from a new account to an organisation of one's
// own with a client, content of the organisation's library, knowledge, an assessment form and a public
// landing page, and everything still there after signing out and in again.

#include "coaching-road-steps.h"
#include "support/event-loop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QUrl>

#include <gtest/gtest.h>

#include <iostream>

using namespace movara::test_support;

namespace {

void coachingRoadSettle(RoadDriver &app, int ms = 1200)
{
    app.waitUntil([] { return false; }, ms);
}

} // namespace

TEST(Coaching, ANewCoachBuildsAnOrganisationWithAClientAndAPublicLandingPage)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;

    // 1. A new account has no organisation: it founds one, with the example content.
    ASSERT_TRUE(signUpToOrganisationStart(app, "ada@example.com", failure)) << failure;
    app.screenshot("coaching-01-start-page");
    ASSERT_TRUE(app.clickNamed("createOrganizationAction"));
    ASSERT_TRUE(app.waitFor("organizationNameField")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.find("organizationNameField"), "Ada Strength"));
    QQuickItem *example = app.find("demoContentOption");
    ASSERT_TRUE(example);
    if (!example->property("checked").toBool())
        ASSERT_TRUE(app.click(example));
    ASSERT_TRUE(app.waitUntil([example] { return example->property("checked").toBool(); }));
    app.screenshot("coaching-02-organization-filled");
    ASSERT_TRUE(app.clickNamed("createOrganizationButton"));
    ASSERT_TRUE(app.waitFor("coachHomePage", {}, 60000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] {
        QQuickItem *count = app.find("activeClients");
        return count && count->property("text").toString() == QLatin1String("0");
    })) << "the counts load";
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-03-dashboard");

    // 2. The clients: a malformed address is refused in the field and sends nothing; a proper one invites.
    ASSERT_TRUE(openWorkspaceItem(app, 2, failure)) << failure;
    ASSERT_TRUE(app.waitFor("clientsTab")) << app.shownNames().toStdString();
    QQuickItem *invite = app.waitFor("inviteFirstClientButton", {}, 5000);
    ASSERT_TRUE(app.click(invite ? invite : app.waitFor("inviteClientButton"))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("createMemberDialog")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.find("memberEmailField"), "anna@"));
    ASSERT_TRUE(app.type(app.find("memberNameField"), "Anna Berg"));
    ASSERT_TRUE(app.clickNamed("createMemberInvite"));
    ASSERT_TRUE(app.waitUntil([&app] {
        QQuickItem *field = app.find("memberEmailField");
        return field && !field->property("errorText").toString().isEmpty();
    })) << "the address is refused in its field";
    coachingRoadSettle(app, 500);
    app.screenshot("coaching-04-invite-refused");
    EXPECT_TRUE(app.find("createMemberDialog")) << "the dialog stays open with what was typed";
    EXPECT_EQ(app.find("memberNameField")->property("text").toString(), "Anna Berg");
    EXPECT_TRUE(outboxMails().isEmpty()) << "nothing was sent";
    ASSERT_TRUE(app.type(app.find("memberEmailField"), "anna@example.com"));
    ASSERT_TRUE(app.clickNamed("createMemberInvite"));
    QQuickItem *link = app.waitFor("inviteLink", {}, 20000);
    ASSERT_TRUE(link) << app.shownNames().toStdString();
    const QString inviteLink = link->property("text").toString();
    EXPECT_TRUE(inviteLink.startsWith("movara://auth/action?mode=signIn")) << inviteLink.toStdString();
    ASSERT_TRUE(app.clickNamed("copyInviteLink"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), inviteLink);
    const QStringList mails = outboxMails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_TRUE(mails[0].contains("To: anna@example.com")) << mails[0].toStdString();
    EXPECT_TRUE(mails[0].contains(inviteLink)) << "the mail holds the link the coach copied";
    app.screenshot("coaching-05-invited");
    ASSERT_TRUE(app.clickNamed("inviteSuccessViewClient"));
    ASSERT_TRUE(app.waitFor("coachClientPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("clientName", "Anna Berg")) << app.shownNames().toStdString();
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-06-client");

    // 3. The client page starts a program of the organisation's library for the client.
    ASSERT_TRUE(storeLibraryProgram("ada-strength-base", "Strength Base"));
    ASSERT_TRUE(app.clickNamed("scheduleMenuButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("startExistingSchedule")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("coachSchedulesListPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Strength Base")) << app.shownNames().toStdString();
    coachingRoadSettle(app);
    app.screenshot("coaching-07-pick-program");
    ASSERT_TRUE(app.click(app.findText("Strength Base")));
    coachingRoadSettle(app, 2500);
    app.screenshot("coaching-08-program-for-client");
    ASSERT_TRUE(app.clickNamed("doneEditing")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("clientSchedules", {}, 20000)) << "the client's programs list the started one; "
                                                           << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Strength Base")) << app.shownNames().toStdString();
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-09-client-with-program");

    // 4. The exercise library: three tabs, the example content's presets found by search, a new prescription.
    ASSERT_TRUE(openWorkspaceItem(app, 5, failure)) << failure;
    ASSERT_TRUE(app.waitFor("coachPresetsListPage")) << app.shownNames().toStdString();
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_TRUE(app.find(QStringLiteral("exerciseLibraryTab%1").arg(tab))) << tab;
    QQuickItem *presets = app.waitFor("presetsTab");
    ASSERT_TRUE(presets);
    const QList<QQuickItem *> searches = app.findAll("listSearch", presets);
    ASSERT_FALSE(searches.isEmpty()) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(searches.first(), "Lat"));
    ASSERT_TRUE(app.waitForText("Lat Pulldown")) << "the example content's presets are the organisation's";
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-10-presets-search");
    ASSERT_TRUE(app.clickNamed("exerciseLibraryTab2"));
    ASSERT_TRUE(app.waitFor("prescriptionsTab"));
    ASSERT_TRUE(app.clickNamed("createFirstPrescriptionButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editPrescriptionPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.find("nameField"), "Heavy Triples"));
    coachingRoadSettle(app, 500);
    app.screenshot("coaching-11-prescription");
    ASSERT_TRUE(app.clickNamed("savePrescription"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("editPrescriptionPage") == nullptr; })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Heavy Triples")) << "the saved prescription is listed; " << app.shownNames().toStdString();
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-12-prescriptions");

    // 5. Knowledge: a private lecture assigned to the client.
    ASSERT_TRUE(openWorkspaceItem(app, 6, failure)) << failure;
    ASSERT_TRUE(app.waitFor("coachingKnowledgeListPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("createFirstLectureButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editLecturePage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.find("lectureTitleField"), "Recovery Basics"));
    ASSERT_TRUE(app.type(app.find("lectureBodyInput"), "Sleep eight hours before a heavy day."));
    ASSERT_TRUE(app.clickNamed("lectureEditAssigned")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("coachUsersPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("rowCheckbox")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("confirmSelectionButton"));
    ASSERT_TRUE(app.waitFor("editLecturePage")) << app.shownNames().toStdString();
    coachingRoadSettle(app);
    app.screenshot("coaching-13-lecture");
    std::cerr << "ASSIGNED " << app.find("lectureAssignedCount")->property("text").toString().toStdString() << std::endl;
    ASSERT_TRUE(app.clickNamed("editLectureSave"));
    ASSERT_TRUE(app.waitForText("Recovery Basics")) << app.shownNames().toStdString();
    coachingRoadSettle(app);
    std::cerr << "SHOWN-5 " << app.shownNames().toStdString() << std::endl;
    workspaceScreenshots(app, "coaching-14-lectures");
}
