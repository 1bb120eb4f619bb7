#include "backend-services-fixture.h"

#include "sdk/auth-client.h"
#include "sdk/document-database.h"
#include "sdk/functions-client.h"
#include "support/virtual-single-shots.h"

#include <QDir>

#include <future>

using namespace movara;
using movara::test_support::settled;
using movara::test_support::BackendServicesTest;
using movara::test_support::VirtualSingleShots;
using namespace std::chrono_literals;

namespace {

class FunctionsServiceTest : public BackendServicesTest {
protected:
    VirtualSingleShots deadlines;
    FunctionsClient client{appMessenger, deadlines.singleShot()};
    AuthClient authClient{appMessenger};
    DocumentDatabase db{appMessenger};
};

TEST_F(FunctionsServiceTest, AnswersWithAResultAnErrorOrATimeOut)
{
    EXPECT_EQ(settled(client.call("requestEmailLink", Json{{"email", "ann@example.com"}})), Json(true));
    EXPECT_EQ(QDir(dir.filePath("outbox")).entryList(QDir::Files).size(), 1);

    try {
        settled(client.call("getArchivedProgramEU", Json{{"questionnaire", Json::object()}}));
        ADD_FAILURE() << "a function without a local server side must fail";
    } catch (const embedding::PlatformException &e) {
        EXPECT_EQ(e.code(), "unavailable");
        EXPECT_NE(e.message().value_or("").find("getArchivedProgramEU"), std::string::npos);
    }
    EXPECT_EQ(failureCode(client.call("requestEmailLink", Json{{"email", "bad"}})), "invalid-argument");
    EXPECT_EQ(failureCode(client.call("deleteAccount")), "unauthenticated");

    // A function that answers only when the test lets it, so that its time-out passes first, on virtual time.
    std::promise<void> release;
    backend.postToWorker([this, released = release.get_future().share()] {
        backend.functions().add("slow", [released](const Json &, const std::string &) {
            released.wait();
            return Json("late");
        });
    });
    const QFuture<Json> timedOut = client.call("slow", Json(), 50ms);
    deadlines.advance(49ms);
    EXPECT_FALSE(timedOut.isFinished());
    deadlines.advance(1ms);
    EXPECT_EQ(failureCode(timedOut), "deadline-exceeded");
    release.set_value();
    // The late answer of the call that timed out is dropped; a call with time to spare gets it.
    EXPECT_EQ(settled(client.call("slow", Json(), 3000ms)), Json("late"));
}

TEST_F(FunctionsServiceTest, OnlyAnAdministratorWithTheirPasswordGetsATokenForAnotherUser)
{
    const AuthUser client1 = settled(authClient.signUp("client@example.com", "secret1"));
    const AuthUser admin = settled(authClient.signUp("admin@example.com", "adminpw"));
    const Json request{{"uid", client1.uid}, {"password", "adminpw"}};
    EXPECT_TRUE(settled(client.call("getToken", request)).is_null()) << "not an administrator";

    EXPECT_EQ(failureCode(db.doc("Users/" + admin.uid).set({{"isAdmin", true}})), "permission-denied")
        << "nobody makes themselves an administrator";
    serverSet("Users/" + admin.uid, {{"isAdmin", true}});
    EXPECT_TRUE(settled(client.call("getToken", Json{{"uid", client1.uid}, {"password", "wrong!"}})).is_null());
    const Json token = settled(client.call("getToken", request));
    ASSERT_TRUE(token.is_string());
    EXPECT_EQ(settled(authClient.signInWithCustomToken(token.get<std::string>())).uid, client1.uid);

    EXPECT_EQ(settled(client.call("deleteAccount")), Json(true));
    EXPECT_FALSE(settled(authClient.currentUser()));
    EXPECT_EQ(failureCode(authClient.signIn("client@example.com", "secret1")), "invalid-credential");
}

TEST_F(FunctionsServiceTest, ADeletedAccountTakesItsDocumentsAlong)
{
    const AuthUser other = settled(authClient.signUp("other@example.com", "secret2"));
    settled(db.doc("Users/" + other.uid).set({{"username", "other"}}));
    settled(authClient.signOut());
    const AuthUser leaving = settled(authClient.signUp("leaving@example.com", "secret1"));
    settled(db.doc("Users/" + leaving.uid).set({{"username", "leaving"}}));
    settled(db.doc("WorkoutThreads/w1").set({{"creatorUid", leaving.uid}}));

    EXPECT_EQ(settled(client.call("deleteAccount")), Json(true));
    std::promise<std::vector<bool>> present;
    backend.postToWorker([&] {
        std::vector<bool> found;
        for (const std::string &path : std::vector<std::string>{"Users/" + leaving.uid, "WorkoutThreads/w1", "Users/" + other.uid})
            found.push_back(backend.documents().getAsServer(path).has_value());
        present.set_value(found);
    });
    EXPECT_EQ(present.get_future().get(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(failureCode(authClient.signIn("leaving@example.com", "secret1")), "invalid-credential");
}

TEST_F(FunctionsServiceTest, AdministratorTokenRequestsAreHeldBackAfterTooManyWrongPasswords)
{
    const AuthUser client1 = settled(authClient.signUp("client@example.com", "secret1"));
    const AuthUser admin = settled(authClient.signUp("admin@example.com", "adminpw"));
    serverSet("Users/" + admin.uid, {{"isAdmin", true}});
    for (int attempt = 0; attempt < backend::AccountStore::kMaxFailedAttempts; ++attempt)
        EXPECT_TRUE(settled(client.call("getToken", Json{{"uid", client1.uid}, {"password", "guess" + std::to_string(attempt)}})).is_null());
    EXPECT_EQ(failureCode(client.call("getToken", Json{{"uid", client1.uid}, {"password", "adminpw"}})), "too-many-requests");
    EXPECT_EQ(failureCode(authClient.signIn("admin@example.com", "adminpw")), "too-many-requests")
        << "guesses through either door count together";
}

} // namespace
