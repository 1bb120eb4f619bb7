#pragma once

#include "road-driver.h"

#include <QTemporaryDir>

#include <string>

namespace movara::testing {

/// A data, config and cache folder of the walk's own, so that the App starts as a fresh install. Made
/// before the App starts.
class FreshInstall {
public:
    FreshInstall();

private:
    QTemporaryDir m_home;
};

/// What a coach's invitation does for the signed-in account, done as the back end's server would do it: the
/// account becomes a client of an organisation, and so reaches the client's tabs instead of the
/// organisation's creation, which a self-registered account on the coaching platform sees.
bool joinRoadOrganisation();

/// Signs a new account up through the landing page and lets it join the road's organisation; ends on the
/// home tab. On failure, says which step failed and what was shown.
bool signUpAndJoin(RoadDriver &app, const QString &email, std::string &failure);

/// Opens a location as a link into the App would: through the root router that the root view follows.
bool openLocation(RoadDriver &app, const QString &location);

} // namespace movara::testing
