#include "blocs/auth-guard.h"

#include "utils/assets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace movara;

namespace {

class FixedUser : public ISignedInUser {
public:
    std::optional<std::string> uid;
    std::optional<std::string> userId() const override { return uid; }
    bool isAdmin() const override { return false; }
    bool isCoach() const override { return false; }
    bool hasCoach() const override { return false; }
};

struct AuthGuardCase {
    const char *name;
    bool allowSkipLogin;
    std::optional<std::string> uid;
    GuardDecision expected;
};

class AuthGuardDecisions : public ::testing::TestWithParam<AuthGuardCase> {};

TEST_P(AuthGuardDecisions, LetInOnlyAnAccountUnlessTheEditionSkipsTheLogin)
{
    EditionConfig edition;
    edition.ALLOW_SKIP_LOGIN.set(GetParam().allowSkipLogin);
    FixedUser user;
    user.uid = GetParam().uid;
    EXPECT_EQ(AuthGuard(edition, user).onNavigation(), GetParam().expected);
}

// The guard reads the uid only, so an account whose document has not arrived yet passes.
INSTANTIATE_TEST_SUITE_P(, AuthGuardDecisions,
                         ::testing::Values(AuthGuardCase{"signedOut", false, std::nullopt, GuardDecision::redirectToLanding},
                                           AuthGuardCase{"signedIn", false, "u1", GuardDecision::proceed},
                                           AuthGuardCase{"skipLoginSignedOut", true, std::nullopt, GuardDecision::proceed},
                                           AuthGuardCase{"skipLoginSignedIn", true, "u1", GuardDecision::proceed}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
