// The invitation functions of the embedded back end, called as the App calls them.
#include "backend-services-fixture.h"

#include "api/backend-connection.h"
#include "api/functions.h"
#include "sdk/auth-client.h"
#include "sdk/document-database.h"
#include "sdk/functions-client.h"

#include <QDir>
#include <QFile>
#include <QUrlQuery>

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;

namespace {

class CoachingFunctionsTest : public BackendServicesTest {
protected:
    BackendConnection connection{appMessenger};

    std::string signUp(const std::string &email) { return settled(connection.auth().signUp(email, "secret1")).uid; }
    /// A coach of the organisation, signed in.
    std::string coachOf(const std::string &organization, const std::string &email)
    {
        const std::string uid = signUp(email);
        serverSet("Users/" + uid, {{"organizationId", organization}, {"isCoach", true}, {"username", "Kim"}});
        return uid;
    }
    QFuture<Json> invite(const std::string &email, const std::string &organization, bool sendEmail = true)
    {
        return functions::inviteClient(email, "Lea", organization, "someone-else", "Mallory", sendEmail);
    }
    void signIn(const std::string &email) { settled(connection.auth().signIn(email, "secret1")); }
    /// The organisation a user document names; null without one.
    Json organizationOf(const std::string &uid)
    {
        const Json user = serverData("Users/" + uid);
        return user.is_object() ? user.value("organizationId", Json()) : Json();
    }
    /// Every mail in the outbox, as one text.
    QByteArray outboxText() const
    {
        QByteArray text;
        const QDir outbox(dir.filePath("outbox"));
        for (const QString &name : outbox.entryList({"*.eml"}, QDir::Files)) {
            QFile mail(outbox.filePath(name));
            if (mail.open(QIODevice::ReadOnly))
                text += mail.readAll();
        }
        return text;
    }
    /// The invitations the signed-in account reads of its own.
    std::vector<DocumentSnapshot> ownInvitations(const std::string &uid)
    {
        return settled(DocumentDatabase(appMessenger).collection("OrganizationInvitations").where("uid", "==", uid).get()).docs;
    }
    QFuture<Json> respond(const char *function, const std::string &invitationId)
    {
        return FunctionsClient(appMessenger).call(function, Json{{"invitationId", invitationId}});
    }
};

TEST_F(CoachingFunctionsTest, OnlyACoachOfTheOrganisationInvitesAndOnlyValidAddresses)
{
    const std::string member = signUp("member@example.com");
    serverSet("Users/" + member, {{"organizationId", "org1"}});
    EXPECT_EQ(failureCode(invite("lea@example.com", "org1")), "permission-denied") << "a member who is no coach";

    coachOf("org2", "owen@example.com");
    EXPECT_EQ(failureCode(invite("lea@example.com", "org1")), "permission-denied") << "a coach of another organisation";

    coachOf("org1", "kim@example.com");
    for (const char *address : {"anna@", "an na@example.com", "anna@exa_mple.com"})
        EXPECT_EQ(failureCode(invite(address, "org1")), "invalid-argument") << address;
    EXPECT_EQ(failureCode(invite("lea@example.com", "org1")), "");
}

TEST_F(CoachingFunctionsTest, TheInvitationMakesAPendingClientOfTheCallersOrganisationInTheCallersName)
{
    const std::string coach = coachOf("org1", "kim@example.com");
    const Json answer = settled(invite("Lea@Example.com", "org1", false));
    const std::string uid = answer.at("uid");
    Json stored;
    backend.run<Json>([&] { return backend.documents().getAsServer("Users/" + uid)->data; },
                      [&](const Json &data) { stored = data; }, [](const backend::BackendError &) {});
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return !stored.is_null(); }));
    EXPECT_EQ(stored["organizationId"], "org1");
    EXPECT_EQ(stored["firstLogin"], true);
    EXPECT_EQ(stored["coachUid"], coach) << "the session's coach, not the one the request names";
    EXPECT_EQ(stored["email"], "lea@example.com");

    // The code is random and kept only as its hash.
    const std::string code = QUrlQuery(QUrl(QString::fromStdString(answer.at("inviteLink")))).queryItemValue("oobCode").toStdString();
    ASSERT_EQ(code.size(), 64u);
    QFile accounts(dir.filePath("accounts.sqlite"));
    ASSERT_TRUE(accounts.open(QIODevice::ReadOnly));
    EXPECT_FALSE(accounts.readAll().contains(QByteArray::fromStdString(code)));

    // The same address again gives a new link for the same client; another organisation's member is refused.
    const Json again = settled(invite("lea@example.com", "org1", false));
    EXPECT_EQ(again.at("uid"), uid);
    EXPECT_NE(again.at("inviteLink"), answer.at("inviteLink"));
    serverSet("Users/other", {{"organizationId", "org2"}});
    const std::string stranger = settled(connection.auth().signUp("stranger@example.com", "secret1")).uid;
    serverSet("Users/" + stranger, {{"organizationId", "org2"}, {"email", "stranger@example.com"}});
    coachOf("org1", "kim2@example.com");
    try {
        settled(invite("stranger@example.com", "org1"));
        FAIL() << "an address of another organisation was invited";
    } catch (const embedding::PlatformException &refusal) {
        EXPECT_EQ(refusal.code(), "failed-precondition");
        EXPECT_NE(std::string(refusal.message().value_or(refusal.what())).find("different organization"), std::string::npos);
    }
}

TEST_F(CoachingFunctionsTest, AClientsLinkIsGivenAndMailedAgainOnlyToTheClientsCoaches)
{
    coachOf("org1", "kim@example.com");
    const std::string uid = settled(invite("lea@example.com", "org1", false)).at("uid");
    const std::string link = settled(functions::getClientInviteLink(uid));
    EXPECT_EQ(link.rfind("movara://auth/action?mode=signIn&email=lea%40example.com&oobCode=", 0), 0u);
    const QDir outbox(dir.filePath("outbox"));
    EXPECT_TRUE(outbox.entryList({"*.eml"}, QDir::Files).isEmpty());
    EXPECT_NE(settled(functions::resendInvitationEmail(uid)), link);
    EXPECT_EQ(outbox.entryList({"*.eml"}, QDir::Files).size(), 1);

    coachOf("org2", "owen@example.com");
    EXPECT_EQ(failureCode(functions::getClientInviteLink(uid)), "permission-denied");
    EXPECT_EQ(failureCode(functions::resendInvitationEmail(uid)), "permission-denied");
    EXPECT_EQ(failureCode(functions::getClientInviteLink("nobody")), "permission-denied")
        << "whether a user exists is no one else's business";
}

TEST_F(CoachingFunctionsTest, AnExistingAccountIsAskedAndStaysItsOwnersUntilTheyAccept)
{
    // Lea trains on her own: an account of no organisation, with records of her own.
    const std::string lea = signUp("lea@example.com");
    settled(DocumentDatabase(appMessenger).doc("Users/" + lea).set({{"username", "Lea"}, {"email", "lea@example.com"}}));
    settled(DocumentDatabase(appMessenger).doc("Users/" + lea + "/ExerciseEntries/e1").set({{"name", "Squat"}, {"reps", 5}}));

    // A coach who knows her address invites it, and tries what an enrolment would have let them.
    serverSet("Organizations/org1", {{"name", "Org One"}});
    coachOf("org1", "kim@example.com");
    const Json answer = settled(invite("lea@example.com", "org1"));
    EXPECT_FALSE(answer.contains("inviteLink")) << "no way to sign in as Lea: " << answer.dump();
    EXPECT_FALSE(answer.contains("uid"));
    EXPECT_FALSE(outboxText().contains("oobCode")) << "nor in the mail";
    EXPECT_TRUE(outboxText().contains("accept"));
    EXPECT_TRUE(organizationOf(lea).is_null()) << "Lea is no member before she accepts";
    DocumentDatabase db(appMessenger);
    EXPECT_EQ(failureCode(db.doc("Users/" + lea + "/ExerciseEntries/e1").get()), "permission-denied");
    EXPECT_EQ(failureCode(functions::getClientInviteLink(lea)), "permission-denied");
    EXPECT_EQ(failureCode(functions::resendInvitationEmail(lea)), "permission-denied");
    const std::string invitationId = answer.at("invitationId");

    // Nobody but Lea answers it, and she cannot write it.
    signIn("kim@example.com");
    EXPECT_EQ(failureCode(respond("acceptInvitation", invitationId)), "permission-denied");
    signIn("lea@example.com");
    EXPECT_EQ(failureCode(db.doc("OrganizationInvitations/" + invitationId).update({{"organizationId", "org2"}})),
              "permission-denied");
    const auto invitations = ownInvitations(lea);
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0].data["organizationId"], "org1");
    EXPECT_EQ(invitations[0].data["organizationName"], "Org One");
    EXPECT_EQ(invitations[0].data["coachName"], "Kim");

    // Once she accepts she is a client of the organisation, and its coach follows her records.
    EXPECT_EQ(settled(respond("acceptInvitation", invitationId))["organizationId"], "org1");
    EXPECT_EQ(serverData("Users/" + lea)["organizationId"], "org1");
    EXPECT_TRUE(ownInvitations(lea).empty());
    signIn("kim@example.com");
    EXPECT_EQ(settled(db.doc("Users/" + lea + "/ExerciseEntries/e1").get()).data["name"], "Squat");
    // Inviting her again tells that she is a member, still with no way in as her.
    const Json again = settled(invite("lea@example.com", "org1"));
    EXPECT_EQ(again.value("uid", Json()), lea);
    EXPECT_FALSE(again.contains("inviteLink"));
    EXPECT_EQ(failureCode(functions::getClientInviteLink(lea)), "failed-precondition");
    EXPECT_EQ(failureCode(functions::resendInvitationEmail(lea)), "failed-precondition");
}

TEST_F(CoachingFunctionsTest, ADeclinedInvitationLeavesTheAccountAsItWas)
{
    const std::string max = signUp("max@example.com");
    coachOf("org1", "kim@example.com");
    const std::string invitationId = settled(invite("max@example.com", "org1")).at("invitationId");
    signIn("max@example.com");
    EXPECT_EQ(settled(respond("declineInvitation", invitationId)), Json(true));
    EXPECT_TRUE(ownInvitations(max).empty());
    EXPECT_TRUE(organizationOf(max).is_null());
    EXPECT_EQ(failureCode(respond("acceptInvitation", invitationId)), "permission-denied") << "a declined one is gone";
}

TEST_F(CoachingFunctionsTest, AnInvitedClientsLinkStopsOnceTheyHaveSignedIn)
{
    coachOf("org1", "kim@example.com");
    const Json invited = settled(invite("lea@example.com", "org1", false));
    const std::string link = invited.at("inviteLink");
    const QUrlQuery query(QUrl(QString::fromStdString(link)));
    settled(connection.auth().signInWithEmailLink("lea@example.com", query.queryItemValue("oobCode").toStdString()));

    signIn("kim@example.com");
    EXPECT_EQ(failureCode(functions::getClientInviteLink(invited.at("uid"))), "failed-precondition");
    EXPECT_FALSE(settled(invite("lea@example.com", "org1")).contains("inviteLink"));
}

} // namespace
