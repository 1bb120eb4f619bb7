// The invitation functions of the embedded back end, called as the App calls them.
#include "backend-services-fixture.h"

#include "api/backend-connection.h"
#include "api/functions.h"
#include "sdk/auth-client.h"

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

} // namespace
