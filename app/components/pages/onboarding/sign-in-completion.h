#pragma once

#include "models/user.model.h"

#include <functional>
#include <optional>
#include <string>

class QObject;

namespace movara {
class CommonDialogs;
}

namespace movara::onboarding {

class ISignInAccount;

/// How the sign-in pages move: closing the top route of their navigator, making one route the whole stack
/// of the App, and opening or switching to another sign-in page, which inherits `shouldPop`.
struct SignInRoutes {
    std::function<void()> closeTop;
    std::function<void(const std::string &routeName)> replaceStack;
    std::function<void(const std::string &routeName, bool shouldPop)> push;
    std::function<void(const std::string &routeName, bool shouldPop)> replaceTop;
};

/// The coach workspace for a user whose document says coach, the client tab bar for everyone else,
/// including a user whose document has not arrived.
std::string signedInHomeRoute(const std::optional<User> &user);

/// After a sign-in or sign-up on the client pages: a page opened on top of another closes itself, leaving
/// the user where they started; otherwise the user's home becomes the whole stack. It does not wait for the
/// user document.
void onSignupOrLoginSuccess(const SignInRoutes &routes, bool shouldPop, const std::optional<User> &user);

/// After a sign-in that makes the user's home the whole stack: when only the account is known yet, loads the
/// user document behind the spinner first, so that a coach reaches the workspace and not the client home.
/// Continues only while `context` lives.
void routeSignedInHome(QObject *context, ISignInAccount &account, CommonDialogs &dialogs, const SignInRoutes &routes);

} // namespace movara::onboarding
