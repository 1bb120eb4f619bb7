#include "components/pages/onboarding/sign-in-completion.h"

namespace movara::onboarding {

std::string signedInHomeRoute(const std::optional<User> &user)
{
    return user && user->isCoach == true ? "CoachingNavigationRoute" : "HomeRoute";
}

void onSignupOrLoginSuccess(const SignInRoutes &routes, bool shouldPop, const std::optional<User> &user)
{
    if (shouldPop)
        routes.closeTop();
    else
        routes.replaceStack(signedInHomeRoute(user));
}

} // namespace movara::onboarding
