#pragma once

#include "auto_router/app-routes.h"
#include "auto_router/page-catalog.h"
#include "auto_router/route-matcher.h"
#include "auto_router/route-session.h"
#include "utils/assets.h"

#include <optional>
#include <string>
#include <vector>

namespace movara::test_support {

/// A signed-in state set by the test.
class FakeRouteSession : public IRouteSession {
public:
    std::optional<std::string> uid;
    bool coach = false;
    bool admin = false;
    std::optional<std::string> organization;
    std::optional<std::string> affiliate;
    bool questionnaire = false;

    std::optional<std::string> userId() const override { return uid; }
    bool isAdmin() const override { return admin; }
    bool isCoach() const override { return coach; }
    bool hasCoach() const override { return false; }
    std::optional<std::string> organizationId() const override { return organization; }
    std::optional<std::string> affiliatePartnerId() const override { return affiliate; }
    bool hasLocalQuestionnaire() const override { return questionnaire; }

    void signInAsClient() { uid = "client-1"; }
    void signInAsCoach()
    {
        uid = "coach-1";
        coach = true;
        organization = "org-1";
    }
};

/// Every route shows a stand-in naming it; a page that cannot be built shows the failure's text.
inline PageCatalog standInCatalog()
{
    return PageCatalog(
        [](const RouteData &data) {
            return PageSpec{QUrl("qrc:/stand-in.qml"), {{"routeName", QString::fromStdString(data.route.routeName)}}};
        },
        [](const RouteData &, const std::string &failure) {
            return PageSpec{QUrl("qrc:/failure.qml"), {{"failure", QString::fromStdString(failure)}}};
        });
}

/// The App's table in an edition of the test's choosing.
struct AppTableFixture {
    EditionGlobals globals;
    EditionConfig edition;
    FakeRouteSession session;

    explicit AppTableFixture(bool coaching = true, MovaraAppId id = MovaraAppId::MOVARA, bool allowSkipLogin = false)
        : globals(Edition{id, AppBackend::dataConnect, coaching})
    {
        edition.ALLOW_SKIP_LOGIN.set(allowSkipLogin);
    }
    RouteTable table() const { return appRoutes(globals, edition, session); }
};

/// "A>B | C(id=1)": each page of the stack, its nested pages after ">", its own parameters in brackets.
inline std::string describe(const std::vector<RouteMatch> &stack)
{
    std::string text;
    for (const auto &match : stack) {
        if (!text.empty())
            text += " | ";
        text += match.entry->routeName;
        if (!match.ownParams.empty()) {
            std::string params;
            for (const auto &[name, value] : match.ownParams)
                params += (params.empty() ? "" : ",") + name + "=" + value;
            text += "(" + params + ")";
        }
        if (!match.children.empty())
            text += ">" + describe(match.children);
    }
    return text;
}

} // namespace movara::test_support
