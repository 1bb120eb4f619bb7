// The coach's people in the real App: two invited clients (one without the invitation mail), the clients table
// beside the navigation and under the drawer, a client archived and restored across the members page's tabs, and
// the organisation's enquiries with one opened and one deleted.

#include "coaching-road-steps.h"
#include "backend/dataconnect/back-office-rows.h"
#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QDateTime>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

void membersRoadSettle(RoadDriver &app, int ms = 1000)
{
    app.waitUntil([] { return false; }, ms);
}

/// Two enquiries of the signed-in coach's organisation, as its public forms leave them: an assessment a day old
/// and a contact message of an hour ago.
bool storeRoadLeads()
{
    auto &backend = movara::host::BackendHost::instance();
    bool stored = false;
    backend.run<bool>(
        [&] {
            const auto coach = backend.documents().getAsServer("Users/" + backend.callerUid());
            if (!coach || !coach->data.contains("organizationId"))
                return false;
            const auto organization = coach->data["organizationId"];
            const int64_t now = QDateTime::currentMSecsSinceEpoch();
            movara::backend::dataconnect::BackOfficeRows rows(backend.relational());
            rows.addLead({{"id", "road-lead-assessment"}, {"organizationId", organization}, {"email", "mia@example.com"},
                          {"message", "I would like to get stronger for climbing."}, {"type", "strength"},
                          {"assessmentSubmissionId", "road-submission"}, {"createdAt", now - 24 * 3600 * 1000}});
            rows.addLead({{"id", "road-lead-contact"}, {"organizationId", organization}, {"email", "noah@example.com"},
                          {"message", "Do you offer evening sessions?"}, {"createdAt", now - 3600 * 1000}});
            return true;
        },
        [&stored](bool done) { stored = done; }, [](const movara::backend::BackendError &) {});
    return waitUntil([&stored] { return stored; });
}

/// Opens the row menu of the row showing `text` and picks the entry `action`, then confirms the question with the
/// button `confirm`.
bool runRowAction(RoadDriver &app, const QString &text, const QString &action, const QString &confirm, std::string &failure)
{
    // A tab that is shown again loads its first page anew: its rows are placeholders for a moment.
    QQuickItem *menu = nullptr;
    app.waitUntil([&] { return (menu = rowMenuOf(app, text)) != nullptr; });
    if (!app.click(menu) || !app.clickNamed("rowAction", action)) {
        failure = "no \"" + action.toStdString() + "\" for " + text.toStdString() + "; shown: " + app.shownNames().toStdString();
        return false;
    }
    if (!app.clickNamed("dialogButton_" + confirm)) {
        failure = "no \"" + confirm.toStdString() + "\" to confirm; shown: " + app.shownNames().toStdString();
        return false;
    }
    return true;
}

/// Whether the shown table (the one named `table`) lists a row with `text`.
bool tableShows(RoadDriver &app, const QString &table, const QString &text)
{
    QQuickItem *holder = app.find(table);
    if (!holder)
        return false;
    for (QQuickItem *cell : app.findAll("cellText", holder))
        if (cell->isVisible() && cell->property("text").toString() == text)
            return true;
    return false;
}

} // namespace

TEST(Coaching, ACoachArchivesAndRestoresAClientAndReadsALead)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(foundRoadOrganisation(app, "ada@example.com", failure, RoadDemoContent::without)) << failure;

    // Two clients: Anna with the invitation mail, Ben without it.
    QString link;
    ASSERT_TRUE(inviteRoadClient(app, link, failure)) << failure;
    membersRoadSettle(app, 500);
    app.screenshot("members-01-invitation-result");
    ASSERT_TRUE(app.clickNamed("inviteSuccessDone"));
    ASSERT_TRUE(app.waitUntil([&app] { return tableShows(app, "clientsTab", "Anna Berg"); })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("inviteClientButton"));
    ASSERT_TRUE(app.waitFor("createMemberDialog"));
    ASSERT_TRUE(app.type(app.find("memberEmailField"), "ben@example.com"));
    ASSERT_TRUE(app.type(app.find("memberNameField"), "Ben Ortiz"));
    ASSERT_TRUE(app.clickNamed("sendEmailOption"));
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("sendEmailBox")->property("checked").toBool(); }));
    membersRoadSettle(app, 300);
    app.screenshot("members-02-new-member-dialog");
    ASSERT_TRUE(app.clickNamed("createMemberInvite"));
    ASSERT_TRUE(app.waitFor("inviteLink", {}, 20000)) << app.shownNames().toStdString();
    EXPECT_EQ(outboxMails().size(), 1) << "Ben was invited without a mail";
    ASSERT_TRUE(app.clickNamed("inviteSuccessDone"));
    ASSERT_TRUE(app.waitUntil([&app] { return tableShows(app, "clientsTab", "Ben Ortiz"); })) << "the table reloads";
    EXPECT_TRUE(tableShows(app, "clientsTab", "Anna Berg"));

    // The table beside the navigation column, then under the drawer with the menu in the bar.
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.waitFor("workspaceNavigationColumn"));
    membersRoadSettle(app);
    app.screenshot("members-03-clients-1280");
    ASSERT_TRUE(app.resize(991, 800));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("workspaceNavigationColumn") == nullptr; })) << "no column at 991";
    ASSERT_TRUE(app.waitFor("workspaceMenuButton"));
    membersRoadSettle(app);
    app.screenshot("members-04-clients-991");
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.waitFor("workspaceNavigationColumn"));

    // Archiving Anna takes her off the table and into the archive, which was loaded before she was archived.
    ASSERT_TRUE(app.clickNamed("membersTab2"));
    ASSERT_TRUE(app.waitFor("archivedClientsTab"));
    ASSERT_TRUE(app.waitFor("listEmptyState")) << "nobody is archived yet";
    ASSERT_TRUE(app.clickNamed("membersTab0"));
    ASSERT_TRUE(runRowAction(app, "Anna Berg", "Archive User", "Confirm", failure)) << failure;
    ASSERT_TRUE(app.waitForText("Client successfully archived")) << app.shownNames().toStdString();
    // The reload shows placeholders for a moment: Anna is gone once Ben is shown again.
    ASSERT_TRUE(app.waitUntil([&app] { return tableShows(app, "clientsTab", "Ben Ortiz") && !tableShows(app, "clientsTab", "Anna Berg"); }));
    ASSERT_TRUE(app.clickNamed("membersTab2"));
    ASSERT_TRUE(app.waitUntil([&app] { return tableShows(app, "archivedClientsTab", "Anna Berg"); }))
        << "the archive shows her when it is looked at again";
    membersRoadSettle(app);
    app.screenshot("members-05-archived");

    // Restoring her takes her off the archive and back onto the clients table.
    ASSERT_TRUE(runRowAction(app, "Anna Berg", "Unarchive User", "Confirm", failure)) << failure;
    ASSERT_TRUE(app.waitForText("Client successfully unarchived")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return !tableShows(app, "archivedClientsTab", "Anna Berg"); }));
    ASSERT_TRUE(app.clickNamed("membersTab0"));
    ASSERT_TRUE(app.waitUntil([&app] { return tableShows(app, "clientsTab", "Anna Berg"); })) << "she is a client again";

    // The enquiries, newest first: the contact message of an hour ago above the day-old assessment.
    ASSERT_TRUE(storeRoadLeads());
    ASSERT_TRUE(app.clickNamed("membersTab1"));
    ASSERT_TRUE(app.waitUntil([&app] {
        return tableShows(app, "leadsTab", "noah@example.com") && tableShows(app, "leadsTab", "mia@example.com");
    })) << app.shownNames().toStdString();
    const QList<QQuickItem *> emails = app.findAll("cellText", app.find("leadsTab"));
    QStringList order;
    for (QQuickItem *cell : emails)
        if (cell->isVisible() && cell->property("text").toString().endsWith("@example.com"))
            order << cell->property("text").toString();
    EXPECT_EQ(order, (QStringList{"noah@example.com", "mia@example.com"}));
    membersRoadSettle(app);
    app.screenshot("members-06-leads");

    // The assessment opens with its kind, type and message, and the way to its answers.
    ASSERT_TRUE(app.click(app.findText("mia@example.com")));
    ASSERT_TRUE(app.waitFor("leadDetailsDialog")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.find("leadKind", "Assessment Form"));
    EXPECT_TRUE(app.find("leadDetailValue", "strength"));
    EXPECT_TRUE(app.find("leadDetailsViewResults")->isVisible());
    membersRoadSettle(app, 500);
    app.screenshot("members-07-lead-details");
    ASSERT_TRUE(app.clickNamed("leadDetailsClose"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("leadDetailsDialog") == nullptr; }));

    // The contact message is deleted after the question, and the table keeps the assessment.
    ASSERT_TRUE(runRowAction(app, "noah@example.com", "Delete Lead", "Delete", failure)) << failure;
    ASSERT_TRUE(app.waitUntil([&app] {
        return tableShows(app, "leadsTab", "mia@example.com") && !tableShows(app, "leadsTab", "noah@example.com");
    }));
}
