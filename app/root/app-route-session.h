#pragma once

#include "auto_router/route-session.h"
#include "blocs/auth.state.h"
#include "utils/app-settings.h"

namespace movara {

/// The route table's view of the signed-in state: the account and its user record as AuthState holds them
/// at the moment a navigation is decided, and the questionnaire answered on this device.
class AppRouteSession : public IRouteSession {
public:
    AppRouteSession(const AuthState &auth, const AppSettings &settings) : m_auth(auth), m_settings(settings) {}

    std::optional<std::string> userId() const override { return m_auth.userId(); }
    bool isAdmin() const override { return m_auth.isAdmin(); }
    bool isCoach() const override { return m_auth.isCoach(); }
    bool hasCoach() const override { return m_auth.hasCoach(); }
    std::optional<std::string> organizationId() const override
    {
        return m_auth.user() ? m_auth.user()->organizationId : std::nullopt;
    }
    std::optional<std::string> affiliatePartnerId() const override
    {
        return m_auth.user() ? m_auth.user()->affiliatePartnerId : std::nullopt;
    }
    bool hasLocalQuestionnaire() const override { return m_settings.localQuestionnaire().has_value(); }

private:
    const AuthState &m_auth;
    const AppSettings &m_settings;
};

} // namespace movara
