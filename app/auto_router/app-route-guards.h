#pragma once

#include "auto_router/route-guard.h"
#include "auto_router/route-session.h"

namespace movara {

class EditionConfig;

/// The sign-in landing page, where guards send users who are signed out.
inline constexpr const char *kSignInPath = "/signin";
/// The start path; it leads each user to their own first page.
inline constexpr const char *kStartPath = "/";

/// Sends a signed-out user to the sign-in landing page, unless the edition lets users skip the login.
class SignInGuard : public RouteGuard {
public:
    SignInGuard(const EditionConfig &edition, const IRouteSession &session) : m_edition(edition), m_session(session) {}
    std::optional<std::string> redirectFor(const RouteData &entering) const override;

private:
    const EditionConfig &m_edition;
    const IRouteSession &m_session;
};

/// Who may enter a route beyond being signed in. An administrator may enter every one of them.
enum class RouteRole {
    /// A coach: the coach workspace.
    coach,
    /// A coach who belongs to an organisation: client pages, editors, the organisation's pages.
    organizationCoach,
    /// The user named by the path parameter "uid", on pages of their own records, or a coach of an
    /// organisation: a set's note page is the athlete's and their coach's.
    ownerOrOrganizationCoach,
    administrator,
    /// The affiliate partner named by the path parameter "id" (an empty one shows nobody's dashboard).
    affiliatePartner,
};

/// Lets in only the users of a role: the signed-out go to sign in, the others back to their start page.
/// Deep links reach these pages too, so being signed in is not enough.
class RoleGuard : public RouteGuard {
public:
    RoleGuard(const IRouteSession &session, RouteRole role) : m_session(session), m_role(role) {}
    std::optional<std::string> redirectFor(const RouteData &entering) const override;

private:
    bool allows(const RouteData &entering) const;

    const IRouteSession &m_session;
    RouteRole m_role;
};

} // namespace movara
