#include "backend-services-fixture.h"

#include "sdk/auth-client.h"
#include "sdk/document-database.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

using namespace movara;
using movara::test_support::settled;
using movara::test_support::BackendServicesTest;
using movara::test_support::waitUntil;

namespace {

class AuthServiceTest : public BackendServicesTest {
protected:
    AuthClient client{appMessenger};
    DocumentDatabase db{appMessenger};

    /// The code of the newest mail in the outbox.
    std::string lastMailCode() const
    {
        QDir outbox(dir.filePath("outbox"));
        const auto files = outbox.entryList(QDir::Files, QDir::Name);
        if (files.isEmpty())
            return "";
        QFile mail(outbox.filePath(files.last()));
        mail.open(QIODevice::ReadOnly);
        return QRegularExpression("oobCode=([0-9a-f]+)").match(QString::fromUtf8(mail.readAll())).captured(1).toStdString();
    }
};

TEST_F(AuthServiceTest, TheSignedInAccountIsTheCallerOfEveryLaterRequest)
{
    std::vector<std::optional<AuthUser>> states;
    auto stream = client.authStateChanges([&](const std::optional<AuthUser> &user) { states.push_back(user); });
    ASSERT_TRUE(waitUntil([&] { return states.size() == 1; }));
    EXPECT_FALSE(states[0]) << "nobody is signed in at first";
    EXPECT_EQ(failureCode(db.doc("Users/anyone").get()), "unauthenticated");

    const AuthUser ann = settled(client.signUp("ann@example.com", "secret1"));
    ASSERT_TRUE(waitUntil([&] { return states.size() == 2; }));
    EXPECT_EQ(states[1]->uid, ann.uid);
    settled(db.doc("Users/" + ann.uid).set({{"name", "Ann"}}));

    settled(client.signOut());
    ASSERT_TRUE(waitUntil([&] { return states.size() == 3; }));
    EXPECT_FALSE(states[2]);
    EXPECT_EQ(failureCode(db.doc("Users/" + ann.uid).get()), "unauthenticated");

    EXPECT_EQ(failureCode(client.signIn("ann@example.com", "wrong!")), "invalid-credential");
    EXPECT_EQ(failureCode(client.signIn("nobody@example.com", "secret1")), "invalid-credential");
    EXPECT_EQ(settled(client.signIn("ANN@example.com", "secret1")).uid, ann.uid);
    EXPECT_EQ(settled(db.doc("Users/" + ann.uid).get()).data["name"], "Ann");
    EXPECT_EQ(settled(client.currentUser())->email, "ann@example.com");
}

TEST_F(AuthServiceTest, ResetAndLinkCodesTravelByTheOutbox)
{
    settled(client.signUp("ann@example.com", "secret1"));
    settled(client.sendPasswordResetEmail("ann@example.com"));
    const std::string reset = lastMailCode();
    ASSERT_FALSE(reset.empty());
    EXPECT_EQ(settled(client.verifyPasswordResetCode(reset)), "ann@example.com");
    EXPECT_EQ(failureCode(client.verifyPasswordResetCode("00ff")), "invalid-action-code");
    settled(client.confirmPasswordReset(reset, "newsecret"));
    EXPECT_EQ(failureCode(client.confirmPasswordReset(reset, "again123")), "invalid-action-code");
    EXPECT_EQ(failureCode(client.signIn("ann@example.com", "newsecret")), "");
    EXPECT_EQ(failureCode(client.sendPasswordResetEmail("not an address")), "invalid-email");

    settled(client.sendSignInLinkToEmail("bob@example.com"));
    const AuthUser bob = settled(client.signInWithEmailLink("bob@example.com", lastMailCode()));
    EXPECT_EQ(bob.email, "bob@example.com");

    for (auto provider : {&AuthClient::signInWithGoogle, &AuthClient::signInWithApple})
        EXPECT_EQ(failureCode((client.*provider)()), "operation-not-allowed");
    EXPECT_EQ(settled(client.currentUser())->uid, bob.uid) << "a refused provider leaves the account signed in";
}

/// Whether the back end's documents are open, read on its worker after every task queued before.
bool documentsOpen(host::BackendHost &server)
{
    std::optional<bool> open;
    server.run<bool>([&server] { return server.documentsOpen(); }, [&](bool value) { open = value; },
                     [&](const backend::BackendError &error) {
                         ADD_FAILURE() << error.what();
                         open = false;
                     });
    EXPECT_TRUE(waitUntil([&] { return open.has_value(); }));
    return open.value_or(false);
}

TEST(AuthServiceStart, OnlyASignedInStartOpensTheDocumentsOnceItSaysWhoIsSignedIn)
{
    QTemporaryDir dir;
    // One start of the program on the folder: its back end, the auth service and the App's first question.
    const auto start = [&dir](const std::function<void(host::BackendHost &, AuthClient &, const std::optional<AuthUser> &)> &then) {
        embedding::MessengerHub hub;
        embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
        host::BackendHost server{dir.path(), dir.filePath("config"), movara::backend::PasswordHashing::minimum()};
        const auto auth = host::AuthService::create(hub.hostMessenger(), server);
        AuthClient client{appMessenger};
        std::vector<std::optional<AuthUser>> states;
        const auto stream = client.authStateChanges([&](const std::optional<AuthUser> &user) { states.push_back(user); });
        ASSERT_TRUE(waitUntil([&] { return states.size() == 1; }));
        then(server, client, states[0]);
    };
    std::string uid;
    start([&](host::BackendHost &server, AuthClient &client, const std::optional<AuthUser> &first) {
        EXPECT_FALSE(first);
        EXPECT_FALSE(documentsOpen(server)) << "a signed-out start leaves the documents closed until they are asked for";
        uid = settled(client.signUp("ann@example.com", "secret1")).uid;
    });
    start([&](host::BackendHost &server, AuthClient &, const std::optional<AuthUser> &first) {
        ASSERT_TRUE(first);
        EXPECT_EQ(first->uid, uid);
        EXPECT_TRUE(documentsOpen(server)) << "the user's document is read next: the store is opened for it";
    });
}

} // namespace
