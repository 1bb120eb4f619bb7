#include "blocs/auth-guard.h"

#include "utils/assets.h"

namespace movara {

GuardDecision AuthGuard::onNavigation() const
{
    if (m_edition.ALLOW_SKIP_LOGIN() || m_user.userId())
        return GuardDecision::proceed;
    return GuardDecision::redirectToLanding;
}

} // namespace movara
