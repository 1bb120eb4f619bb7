// The members page's tables and the invitation over the embedded back end, as a coach of a fixture
// organisation uses them.
#include "app/blocs/relational-signed-in-fixture.h"

#include "api/dataconnect/coaching-leads-db-dataconnect.h"
#include "api/dataconnect/users-db-dataconnect.h"
#include "components/pages/coach-dashboard/archived-clients-tab.h"
#include "components/pages/coach-dashboard/clients-tab.h"
#include "components/pages/coach-dashboard/coach-users-page.view-model.h"
#include "components/pages/coach-dashboard/leads-tab.h"
#include "components/pages/coach-dashboard/member-dialogs.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "host/services/data-connect/data-connect.service.h"
#include "host/services/functions/functions.service.h"
#include "i18n/translations.generated.h"
#include "sdk/service-channel.h"

#include <QDir>
#include <QUrlQuery>

namespace movara::coaching {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::settled;
using movara::test_support::waitUntil;

class MembersOnTheBackEnd : public movara::test_support::RelationalSignedInTest {
protected:
    std::shared_ptr<host::FunctionsService> functions = host::FunctionsService::create(hub.hostMessenger(), backend);
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), {}};
    SnackbarHost snackbars;
    KitListFeedback feedback{dialogs, snackbars};
    std::vector<std::string> printed;

    MembersServices services()
    {
        MembersServices s;
        s.clients = {&dataconnect::fetchUsersPaginatedDataConnect, &dataconnect::searchUsersPaginatedDataConnect};
        s.archived = {&dataconnect::fetchArchivedUsersPaginatedDataConnect,
                      &dataconnect::searchArchivedUsersPaginatedDataConnect};
        s.coaches = s.clients;
        s.fetchLeads = &dataconnect::fetchCoachingLeadsPaginatedDataConnect;
        s.searchLeads = &dataconnect::searchCoachingLeadsPaginatedDataConnect;
        s.deleteLead = &dataconnect::deleteCoachingLeadDataConnect;
        s.archiveUser = [](const std::string &uid) { return UsersState::instance().archiveUser(uid); };
        s.unarchiveUser = [](const std::string &uid) { return UsersState::instance().unarchiveUser(uid); };
        s.inviteMember = [](const std::string &email, const std::string &name, bool sendEmail) {
            return UsersState::instance().onCreateMember(email, name, sendEmail);
        };
        s.signedInUid = [this] { return authState().uid(); };
        s.isCoach = [this] { return authState().isCoach(); };
        s.print = [this](const std::string &line) { printed.push_back(line); };
        s.dialogs = &dialogs;
        s.snackbars = &snackbars;
        s.listFeedback = &feedback;
        return s;
    }

    QStringList listedNames(DataConnectLazyListViewModel &list)
    {
        QStringList names;
        for (const ListRow &row : list.items())
            names.append(row.cells[0].toMap()["text"].toString());
        return names;
    }
    QObject *topModel() const { return stack.data(stack.index(stack.count() - 1), DialogStack::BodyModelRole).value<QObject *>(); }
    int outboxMails() const { return int(QDir(dir.filePath("outbox")).entryList({"*.eml"}, QDir::Files).size()); }
    /// Fills the new member dialog on top and presses "Invite"; the invitation's result, or none.
    std::optional<QStringList> inviteThroughTheDialog(const QString &email, const QString &name, bool sendEmail)
    {
        auto *dialog = qobject_cast<CreateMemberDialogViewModel *>(topModel());
        if (!dialog)
            return std::nullopt;
        std::optional<QStringList> result;
        QObject::connect(dialog, &CreateMemberDialogViewModel::invited,
                         [&](const QString &link, const QString &, const QString &uid) { result = QStringList{link, uid}; });
        bool closed = false;
        QObject::connect(dialog, &CreateMemberDialogViewModel::closeRequested, [&] { closed = true; });
        dialog->setEmail(email);
        dialog->setName(name);
        dialog->setSendEmail(sendEmail);
        dialog->submit();
        EXPECT_TRUE(waitUntil([&] { return closed; }));
        drainEvents();
        return result;
    }
    void confirmTop()
    {
        stack.close(stack.data(stack.index(stack.count() - 1), DialogStack::DialogIdRole).toInt(), true);
    }
};

TEST_F(MembersOnTheBackEnd, AnInvitedClientIsListedGetsOneMailAndSignsInOnceWithTheLink)
{
    signInCoach("coach@example.com", "org1");
    RefreshCounter refresh;
    ClientsTabViewModel tab(services(), {}, refresh);
    ASSERT_TRUE(waitUntil([&] { return !tab.list()->isLoading(); }));
    EXPECT_TRUE(tab.list()->items().empty());
    EXPECT_TRUE(tab.list()->showEmptyState());

    tab.invite();
    const auto invited = inviteThroughTheDialog("lea@example.com", "Lea", true);
    ASSERT_TRUE(invited) << "the result dialog follows";
    EXPECT_FALSE(invited->at(1).isEmpty()) << "the new client's id";
    ASSERT_TRUE(waitUntil([&] { return !tab.list()->isLoading() && tab.list()->items().size() == 1; }));
    EXPECT_EQ(listedNames(*tab.list()), QStringList{"Lea"});
    EXPECT_EQ(outboxMails(), 1);
    // The result dialog is on the stack now; it lets the link be copied as plain text.
    auto *result = qobject_cast<InviteSuccessDialogViewModel *>(topModel());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->inviteLink(), invited->at(0));
    EXPECT_TRUE(result->canViewClient());
    result->done();
    drainEvents();

    tab.invite();
    ASSERT_TRUE(inviteThroughTheDialog("max@example.com", "Max", false));
    ASSERT_TRUE(waitUntil([&] { return !tab.list()->isLoading() && tab.list()->items().size() == 2; }));
    EXPECT_EQ(outboxMails(), 1) << "no mail with the box cleared";

    const QUrlQuery link(QUrl(invited->at(0)).query());
    const std::string email = link.queryItemValue("email", QUrl::FullyDecoded).toStdString();
    const std::string code = link.queryItemValue("oobCode").toStdString();
    EXPECT_EQ(email, "lea@example.com");
    const AuthUser client = settled(connection.auth().signInWithEmailLink(email, code));
    EXPECT_EQ(QString::fromStdString(client.uid), invited->at(1));
    ASSERT_TRUE(waitUntil([&] { return authState().uid() == client.uid && authState().hasUser(); }));
    EXPECT_EQ(authState().user()->organizationId, "org1");
    EXPECT_EQ(movara::test_support::failureOf<embedding::PlatformException>(connection.auth().signInWithEmailLink(email, code)).code(),
              "invalid-action-code")
        << "the link signs in once";
}

TEST_F(MembersOnTheBackEnd, ArchivingMovesTheRowToTheArchiveAndBackAndAnotherCoachCannot)
{
    signInCoach("coach@example.com", "org1");
    serverSet("Users/client1", {{"organizationId", "org1"}, {"username", "Cleo"}, {"email", "cleo@example.com"}});
    // The page holds the three tabs for its whole life; each has loaded its first page before anything changes.
    CoachUsersPageViewModel page(services(), {});
    DataConnectLazyListViewModel &clients = *page.clients()->list();
    DataConnectLazyListViewModel &archived = *page.archived()->list();
    ASSERT_TRUE(waitUntil([&] { return !clients.isLoading() && !archived.isLoading() && !page.leads()->list()->isLoading(); }));
    ASSERT_EQ(listedNames(clients), QStringList{"Cleo"});
    EXPECT_TRUE(archived.items().empty());

    clients.triggerAction(0, 1);
    confirmTop();
    ASSERT_TRUE(waitUntil([&] { return !clients.isLoading() && clients.items().empty() && stack.count() == 0; }));
    EXPECT_EQ(snackbars.message(), "Client successfully archived");
    page.showTab(2);
    EXPECT_EQ(page.currentTab(), 2);
    ASSERT_TRUE(waitUntil([&] { return !archived.isLoading() && archived.items().size() == 1; }))
        << "the archive shows the client archived in the other tab";
    EXPECT_EQ(listedNames(archived), QStringList{"Cleo"});

    archived.triggerAction(0, 0);
    confirmTop();
    ASSERT_TRUE(waitUntil([&] {
        return !archived.isLoading() && archived.items().empty() && snackbars.message() == "Client successfully unarchived";
    }));
    page.showTab(0);
    ASSERT_TRUE(waitUntil([&] { return !clients.isLoading() && clients.items().size() == 1; })) << "the client is back";

    // A coach of another organisation is refused, and the client stays as they were.
    signInCoach("owen@example.com", "org2");
    EXPECT_EQ(movara::test_support::failureOf<embedding::PlatformException>(UsersState::instance().archiveUser("client1")).code(),
              "permission-denied");
    Json stored;
    backend.run<Json>([this] { return backend.documents().getAsServer("Users/client1")->data; },
                      [&](const Json &data) { stored = data; }, [](const backend::BackendError &) {});
    ASSERT_TRUE(waitUntil([&] { return !stored.is_null(); }));
    EXPECT_EQ(stored.value("isArchived", Json(false)), false);
}

TEST_F(MembersOnTheBackEnd, AnAddressOfAnotherOrganisationIsRefusedWithItsOwnMessage)
{
    serverSet("Organizations/org2", {{"name", "Two"}});
    const std::string other = signUpAccount("taken@example.com");
    serverSet("Users/" + other, {{"organizationId", "org2"}, {"email", "taken@example.com"}});
    signInCoach("coach@example.com", "org1");
    QString shown;
    QObject::connect(&UsersState::instance(), &UsersState::inviteFailed, [&](const QString &message) { shown = message; });
    EXPECT_FALSE(settled(UsersState::instance().onCreateMember("taken@example.com", "Tom", true)));
    EXPECT_EQ(shown, "User belongs to a different organization");
    EXPECT_EQ(outboxMails(), 0);
}

} // namespace
} // namespace movara::coaching
