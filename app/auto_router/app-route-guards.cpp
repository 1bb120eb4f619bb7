#include "auto_router/app-route-guards.h"

#include "blocs/auth-guard.h"

namespace movara {

std::optional<std::string> SignInGuard::redirectFor(const RouteData &) const
{
    if (AuthGuard(m_edition, m_session).onNavigation() == GuardDecision::redirectToLanding)
        return kSignInPath;
    return std::nullopt;
}

std::optional<std::string> RoleGuard::redirectFor(const RouteData &entering) const
{
    if (!m_session.userId())
        return kSignInPath;
    if (allows(entering))
        return std::nullopt;
    return kStartPath;
}

bool RoleGuard::allows(const RouteData &entering) const
{
    if (m_session.isAdmin())
        return true;
    switch (m_role) {
    case RouteRole::coach:
        return m_session.isCoach();
    case RouteRole::organizationCoach:
        return m_session.isCoach() && m_session.organizationId().has_value();
    case RouteRole::ownerOrOrganizationCoach:
        return entering.pathParam("uid") == m_session.userId()
               || (m_session.isCoach() && m_session.organizationId().has_value());
    case RouteRole::administrator:
        return false;
    case RouteRole::affiliatePartner: {
        const std::string requested = entering.pathParam("id").value_or("");
        return requested.empty() || m_session.affiliatePartnerId() == requested;
    }
    }
    return false;
}

} // namespace movara
