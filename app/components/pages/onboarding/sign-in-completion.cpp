#include "components/pages/onboarding/sign-in-completion.h"

#include "components/pages/onboarding/sign-in-account.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "utils/logging.h"
#include "utils/when-done.h"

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

void routeSignedInHome(QObject *context, ISignInAccount &account, CommonDialogs &dialogs, const SignInRoutes &routes)
{
    const auto routeHome = [routes](const std::optional<User> &user) { routes.replaceStack(signedInHomeRoute(user)); };
    if (!account.isSignedIn() || account.user()) {
        routeHome(account.user());
        return;
    }
    whenDone(context, dialogs.showSpinnerWhile(account.getCurrentUser()), routeHome,
             // Without its document the user still has an account: the client home is the safe way in.
             [routeHome](const std::exception &error) {
                 log().severe(std::string("The user document could not be loaded after sign-in: ") + error.what());
                 routeHome(std::nullopt);
             });
}

} // namespace movara::onboarding
