#pragma once

#include "models/services/signed-in-user.h"

namespace movara {

class EditionConfig;

/// Where a navigation into a guarded route goes.
enum class GuardDecision {
    proceed,
    /// To the landing route with its default arguments: not popping, not opening the sign-up.
    redirectToLanding,
};

/// Keeps signed-out users away from the routes that need an account, unless the edition lets users skip
/// the login. It asks for the uid, not the user document, so a navigation right after sign-in passes
/// before the document has arrived.
class AuthGuard {
public:
    AuthGuard(const EditionConfig &edition, const ISignedInUser &user) : m_edition(edition), m_user(user) {}

    GuardDecision onNavigation() const;

private:
    const EditionConfig &m_edition;
    const ISignedInUser &m_user;
};

} // namespace movara
