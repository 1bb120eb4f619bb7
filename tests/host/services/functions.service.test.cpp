#include "backend-services-fixture.h"

#include "sdk/auth-client.h"
#include "sdk/document-database.h"
#include "sdk/functions-client.h"

#include <QDir>

#include <thread>

using namespace movara;
using movara::testing::settled;
using movara::testing::BackendServicesTest;

namespace {

class FunctionsServiceTest : public BackendServicesTest {
protected:
    FunctionsClient client{appMessenger};
    AuthClient authClient{appMessenger};
    DocumentDatabase db{appMessenger};
};

TEST_F(FunctionsServiceTest, AnswersWithAResultAnErrorOrATimeOut)
{
    EXPECT_EQ(settled(client.call("requestEmailLink", Json{{"email", "ann@example.com"}})), Json(true));
    EXPECT_EQ(QDir(dir.filePath("outbox")).entryList(QDir::Files).size(), 1);

    try {
        settled(client.call("createProgramWithAI", Json{{"questionnaire", Json::object()}}));
        ADD_FAILURE() << "a function without a local server side must fail";
    } catch (const embedding::PlatformException &e) {
        EXPECT_EQ(e.code(), "unavailable");
        EXPECT_NE(e.message().value_or("").find("createProgramWithAI"), std::string::npos);
    }
    EXPECT_EQ(failureCode(client.call("requestEmailLink", Json{{"email", "bad"}})), "invalid-email");
    EXPECT_EQ(failureCode(client.call("deleteAccount")), "unauthenticated");

    backend.postToWorker([this] {
        backend.functions().add("slow", [](const Json &, const std::string &) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            return Json("late");
        });
    });
    EXPECT_EQ(failureCode(client.call("slow", Json(), std::chrono::milliseconds(50))), "deadline-exceeded");
    EXPECT_EQ(settled(client.call("slow", Json(), std::chrono::milliseconds(3000))), Json("late"));
}

TEST_F(FunctionsServiceTest, OnlyAnAdministratorWithTheirPasswordGetsATokenForAnotherUser)
{
    const AuthUser client1 = settled(authClient.signUp("client@example.com", "secret1"));
    const AuthUser admin = settled(authClient.signUp("admin@example.com", "adminpw"));
    const Json request{{"uid", client1.uid}, {"password", "adminpw"}};
    EXPECT_TRUE(settled(client.call("getToken", request)).is_null()) << "not an administrator";

    EXPECT_EQ(failureCode(db.doc("Users/" + admin.uid).set({{"isAdmin", true}})), "permission-denied")
        << "nobody makes themselves an administrator";
    backend.postToWorker([this, uid = admin.uid] {
        backend.documents().commitAsServer({{backend::DocumentWrite::Kind::set, "Users/" + uid, {{"isAdmin", true}}, true}});
    });
    EXPECT_TRUE(settled(client.call("getToken", Json{{"uid", client1.uid}, {"password", "wrong!"}})).is_null());
    const Json token = settled(client.call("getToken", request));
    ASSERT_TRUE(token.is_string());
    EXPECT_EQ(settled(authClient.signInWithCustomToken(token.get<std::string>())).uid, client1.uid);

    EXPECT_EQ(settled(client.call("deleteAccount")), Json(true));
    EXPECT_FALSE(settled(authClient.currentUser()));
    EXPECT_EQ(failureCode(authClient.signIn("client@example.com", "secret1")), "invalid-credential");
}

} // namespace
