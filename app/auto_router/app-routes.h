#pragma once

#include "auto_router/app-route-guards.h"
#include "auto_router/root-router.h"
#include "auto_router/route-session.h"
#include "auto_router/route-table.h"
#include "utils/values.h"

#include <string>

namespace movara {

class EditionConfig;

/// The route name of the edition's get-started page.
std::string getLandingPageRoute(MovaraAppId edition);

/// Where the start path leads for the state of this moment: a coach of the workspace to its dashboard,
/// any other signed-in user to the home tab, a signed-out user to sign in or, outside the workspace with
/// nothing answered on this device yet, to the edition's get-started page.
std::string startTarget(const IRouteSession &session, bool isCoachingPlatform);

/// The App's whole route table. Its guards and its start redirect read the session and the edition at
/// navigation time, so both must outlive the table.
RouteTable appRoutes(const EditionGlobals &globals, const EditionConfig &edition, const IRouteSession &session);

/// The root router over the App's route table, made once for the whole process.
class AppRouter : public RootRouter {
public:
    AppRouter(const EditionGlobals &globals, const EditionConfig &edition, const IRouteSession &session,
              const PageCatalog &catalog, QObject *parent = nullptr)
        : RootRouter(appRoutes(globals, edition, session), catalog, parent)
    {
        setHomeLocation(kStartPath);
    }
    AppRouter(const EditionGlobals &globals, const EditionConfig &edition, const IRouteSession &session,
              PageCatalog &&catalog, QObject *parent = nullptr) = delete;
};

} // namespace movara
