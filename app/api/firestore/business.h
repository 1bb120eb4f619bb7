#pragma once

// Organisation documents and the user events.

#include "models/organization-landing-page/organization-landing-page.model.h"
#include "models/organization.model.h"
#include "models/user-event.model.h"

#include <QFuture>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara::firestore {

/// None for a missing document; failures are logged and passed on.
QFuture<std::optional<Organization>> fetchOrganization(const std::string &id);
/// Merges the organisation into "Organizations/{id}"; failures are logged and passed on.
QFuture<void> saveOrganization(const Organization &organization);
/// A page with every section absent when the organisation has none yet.
QFuture<OrganizationLandingPage> fetchOrganizationLandingPage(const std::string &organizationId);
/// Replaces "OrganizationLandingPages/{organizationId}" with the page.
QFuture<void> saveOrganizationLandingPage(const std::string &organizationId, const OrganizationLandingPage &page);

/// Replaces "UserEvents/{event id}" with the event; completes at once under the test harness.
QFuture<void> pushUserEvent(const UserEvent &event);
/// The next page of up to 50 events dated before the cursor, newest first; only those of the affiliate
/// code when one is given.
QFuture<std::vector<UserEvent>> fetchUserEvents(const std::optional<std::string> &affiliateCode, int64_t cursorDate);

} // namespace movara::firestore
