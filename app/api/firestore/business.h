#pragma once

// Organisation documents and the user events.

#include "models/affiliate-partners-info.model.h"
#include "models/ai-conversation-log.model.h"
#include "models/coaching-service.model.h"
#include "models/affiliate-status.model.h"
#include "models/organization-invitation.model.h"
#include "models/organization-landing-page/organization-landing-page.model.h"
#include "models/organization-product.model.h"
#include "models/organization.model.h"
#include "models/support-ticket.model.h"
#include "models/user-event.model.h"
#include "sdk/document-snapshot.h"

#include <QFuture>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {
class ListenerRegistration;
}

namespace movara::firestore {

/// None for a missing document; failures are logged and passed on.
QFuture<std::optional<Organization>> fetchOrganization(const std::string &id);
/// Merges the organisation into "Organizations/{id}"; failures are logged and passed on.
QFuture<void> saveOrganization(const Organization &organization);
/// A page with every section absent when the organisation has none yet.
QFuture<OrganizationLandingPage> fetchOrganizationLandingPage(const std::string &organizationId);
/// Replaces "OrganizationLandingPages/{organizationId}" with the page.
QFuture<void> saveOrganizationLandingPage(const std::string &organizationId, const OrganizationLandingPage &page);

/// The organisation's coaching services in their order, or none when it has never stored a list; failures are
/// logged and passed on.
QFuture<std::optional<std::vector<CoachingService>>> fetchCoachingServices(const std::string &organizationId);
/// Replaces the organisation's list of coaching services with the given one.
QFuture<void> saveCoachingServices(const std::string &organizationId, const std::vector<CoachingService> &services);

/// The products of the loaded organisation; fails with "Organization ID is not set" before one has loaded.
QFuture<std::vector<OrganizationProduct>> fetchOrganizationProducts();
/// The product named by its document id, or none for a missing document; failures are passed on.
QFuture<std::optional<OrganizationProduct>> fetchOrganizationProduct(const std::string &productId);
/// Deletes "Products/{productId}"; failures are logged and passed on.
QFuture<void> deleteOrganizationProduct(const std::string &productId);
/// Replaces "Products/{product id}" with the product.
QFuture<void> pushOrganizationProduct(const OrganizationProduct &product);

/// Replaces "UserEvents/{event id}" with the event; completes at once under the test harness.
QFuture<void> pushUserEvent(const UserEvent &event);
/// The next page of up to 50 events dated before the cursor, newest first; only those of the affiliate
/// code when one is given.
QFuture<std::vector<UserEvent>> fetchUserEvents(const std::optional<std::string> &affiliateCode, int64_t cursorDate);

/// Adds the request to "SupportTickets"; the result is the new document's path.
QFuture<std::string> pushSupportTicket(const Json &ticket);
/// The newest support requests by "date", each with its document id; the back end gives the whole list only
/// to administrators and anyone else only their own.
QFuture<std::vector<SupportTicket>> fetchSupportTickets(int limit = 50);
/// Follows the newest tickets by "date", at most limit, each with its document id; failures reach onError.
std::unique_ptr<ListenerRegistration> listenSupportTickets(int limit, std::function<void(std::vector<SupportTicket>)> onTickets,
                                                           std::function<void(const std::exception &)> onError);

/// Follows the invitations of the user's existing account into organisations, each with its document id;
/// failures reach onError.
std::unique_ptr<ListenerRegistration> listenOrganizationInvitations(
    const std::string &uid, std::function<void(std::vector<OrganizationInvitation>)> onInvitations,
    std::function<void(const std::exception &)> onError);

/// One page of the assistants' conversation logs and where the next starts.
struct AiConversationLogPage {
    std::vector<AiConversationLog> logs;
    /// The page's last document; none for an empty page.
    std::optional<DocumentSnapshot> lastDocument;
};
/// The logs by "updatedAt", the latest first, at most limit, right after the given document when there is one.
QFuture<AiConversationLogPage> fetchAiConversationLogs(const std::optional<DocumentSnapshot> &after, int limit);
/// Adds an error report to "Errors", then tells analytics and crash reporting about it; only the add can
/// fail the call. The result is the new document's path.
QFuture<std::string> saveError(const std::string &error, const std::string &stackTrace, const Json &data,
                               const std::optional<std::string> &userId);

// The affiliate dashboard's reads; failures reach the caller.

QFuture<std::optional<AffiliatePartnersInfo>> getAffiliatePartner(const std::string &partnerId);
QFuture<std::optional<AffiliateStatus>> fetchAffiliateCodeData(const std::string &affiliateCode);
QFuture<std::vector<Json>> fetchAffiliateInvoices(const std::string &affiliateCode);
/// Newest first.
QFuture<std::vector<Json>> fetchAffiliateCodeEvents(const std::string &affiliateCode);
/// Counted by the store: no documents are transferred.
QFuture<int64_t> fetchTrailAffiliateCodeCount(const std::string &affiliateCode);
QFuture<int64_t> fetchActiveAffiliateCodeSubscriptionsCount(const std::string &affiliateCode);

} // namespace movara::firestore
