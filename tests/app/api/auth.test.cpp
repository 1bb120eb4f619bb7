#include "api/auth.h"
#include "api/backend-clients.h"
#include "fake-services.h"
#include "support/future-results.h"
#include "utils/logging.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::FakeServices;
using movara::test_support::settled;
using movara::test_support::waitFor;

namespace {

class SignInRoutinesTest : public ::testing::Test {
protected:
    std::optional<std::string> token;
    FakeServices fake{{"movara/auth", "movara/functions"},
                      [this](const std::string &, const std::string &method, const Json &arguments) -> Json {
                          if (method == "signIn") {
                              if (arguments["password"] != "secret1")
                                  throw embedding::PlatformException("invalid-credential", "refused");
                              return Json{{"uid", "u1"}, {"email", arguments["email"]}};
                          }
                          if (method == "sendPasswordResetEmail")
                              throw embedding::PlatformException("invalid-email", "badly formatted");
                          if (method == "call")
                              return token ? Json(*token) : Json();
                          if (method == "signInWithCustomToken")
                              return Json{{"uid", "u2"}};
                          return Json();
                      }};
    AuthClient auth{fake.app};
    FunctionsClient functions{fake.app};
    BackendClients previous = backendClients();

    void SetUp() override
    {
        backendClients().auth = &auth;
        backendClients().functions = &functions;
    }
    void TearDown() override { backendClients() = previous; }
};

TEST_F(SignInRoutinesTest, LoginTurnsRefusalsIntoCodesAndForgotPasswordIntoFalse)
{
    EXPECT_EQ(settled(auth::loginEmail("ann@example.com", "secret1")), "SUCCESS");
    EXPECT_EQ(settled(auth::loginEmail("ann@example.com", "wrong")), "invalid-credential");
    EXPECT_FALSE(settled(auth::forgotPassword("not an address")));
}

TEST_F(SignInRoutinesTest, AdminLoginAsChangesTheUserOnlyWithAToken)
{
    int restarts = 0;
    auto refused = auth::adminLoginAs("u2", "wrong", [&] { ++restarts; });
    ASSERT_TRUE(waitFor(refused));
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(fake.callNames(), std::vector<std::string>{"movara/functions call"});
    EXPECT_EQ(fake.calls[0]["arguments"]["name"], "getToken");
    EXPECT_EQ(fake.calls[0]["arguments"]["data"]["uid"], "u2");
    EXPECT_EQ(fake.calls[0]["arguments"]["data"]["password"], "wrong");

    token = "t0k3n";
    fake.calls.clear();
    auto accepted = auth::adminLoginAs("u2", "adminpw", [&] { ++restarts; });
    ASSERT_TRUE(waitFor(accepted));
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(fake.callNames(), (std::vector<std::string>{"movara/functions call", "movara/auth signOut",
                                                          "movara/auth signInWithCustomToken"}));
}

} // namespace
