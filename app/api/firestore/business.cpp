#include "api/firestore/business.h"

#include "api/analytics-logging.h"
#include "api/firestore/_base.h"
#include "models/services/model-services.h"
#include "sdk/field-value.h"
#include "utils/debug-print.h"
#include "utils/logging.h"

namespace movara::firestore {

namespace {

constexpr int kUserEventsPage = 50;

CollectionReference affiliateCollection(const std::string &affiliateCode, const char *collection)
{
    return database().collection("Affiliates").doc(pathSegment(affiliateCode)).collection(collection);
}

QFuture<int64_t> customersWithStatus(const std::string &affiliateCode, const char *status)
{
    return failedOnThrow([&] { return affiliateCollection(affiliateCode, "StripeCustomers").where("status", "==", status).count(); });
}

QFuture<std::vector<Json>> plainMaps(const Query &query)
{
    return readQuery<Json>(query, [](const Json &data, const std::string &) { return data; }, OnFailure::propagates, "",
                           std::nullopt, false);
}

} // namespace

QFuture<std::optional<Organization>> fetchOrganization(const std::string &id)
{
    return failedOnThrow([&] { return readDocument<Organization>(
        database().collection("Organizations").doc(pathSegment(id)),
        [](const Json &data, const std::string &documentId) {
            Organization organization = Organization::fromJson(data);
            organization.id = documentId;
            return organization;
        },
        OnFailure::logAndRethrow, "error fetching organization " + id); });
}

QFuture<void> saveOrganization(const Organization &organization)
{
    const std::string id = organization.id.value_or("");
    Json data = organization.toJson();
    // The save merges, so a place the coach removed would otherwise stay stored: its fields are deleted.
    for (const char *key : {"address", "latitude", "longitude"})
        if (!data.contains(key) || data[key].is_null())
            data[key] = FieldValue::deleteField();
    return guardedWrite(
        [id, data] {
            return database().collection("Organizations").doc(pathSegment(id)).set(data, true).then([id] {
                debugPrint("Organization " + id + " saved");
            });
        },
        OnFailure::logAndRethrow, "error saving organization " + id);
}

QFuture<OrganizationLandingPage> fetchOrganizationLandingPage(const std::string &organizationId)
{
    return failedOnThrow([&] { return readDocument<OrganizationLandingPage>(
               database().collection("OrganizationLandingPages").doc(pathSegment(organizationId)),
               [](const Json &data, const std::string &) { return OrganizationLandingPage::fromJson(data); },
               OnFailure::logAndRethrow, "error fetching organization landing page " + organizationId)
        .then([](const std::optional<OrganizationLandingPage> &page) {
            return page.value_or(OrganizationLandingPage{});
        }); });
}

QFuture<void> saveOrganizationLandingPage(const std::string &organizationId, const OrganizationLandingPage &page)
{
    const Json data = page.toJson();
    return guardedWrite(
        [organizationId, data] {
            return database().collection("OrganizationLandingPages").doc(pathSegment(organizationId)).set(data).then([organizationId] {
                debugPrint("Organization landing page " + organizationId + " saved");
            });
        },
        OnFailure::logAndRethrow, "error saving organization landing page " + organizationId);
}

namespace {

// One document holds the whole list, so that its order, and a list emptied on purpose, are kept as they are.
DocumentReference coachingServicesDocument(const std::string &organizationId)
{
    return database().collection("Organizations").doc(pathSegment(organizationId)).collection("CoachingServices").doc("list");
}

} // namespace

QFuture<std::optional<std::vector<CoachingService>>> fetchCoachingServices(const std::string &organizationId)
{
    return failedOnThrow([&] {
        return readDocument<std::vector<CoachingService>>(
            coachingServicesDocument(organizationId),
            [](const Json &data, const std::string &) {
                std::vector<CoachingService> services;
                if (const auto list = data.find("services"); list != data.end() && list->is_array())
                    for (const Json &service : *list)
                        services.push_back(CoachingService::fromJson(service));
                return services;
            },
            OnFailure::logAndRethrow, "error fetching coaching services of " + organizationId);
    });
}

QFuture<void> saveCoachingServices(const std::string &organizationId, const std::vector<CoachingService> &services)
{
    Json list = Json::array();
    for (const CoachingService &service : services)
        list.push_back(service.toJson());
    const Json data{{"services", list}};
    return guardedWrite([organizationId, data] { return coachingServicesDocument(organizationId).set(data); },
                        OnFailure::logAndRethrow, "error saving coaching services of " + organizationId);
}

QFuture<void> pushUserEvent(const UserEvent &event)
{
    const std::string id = event.id.value_or("");
    const Json data = event.toJson();
    return guardedWrite([id, data] { return database().collection("UserEvents").doc(pathSegment(id)).set(data); },
                        OnFailure::propagates, "error pushing user event " + id);
}

QFuture<std::vector<UserEvent>> fetchUserEvents(const std::optional<std::string> &affiliateCode, int64_t cursorDate)
{
    Query query = database().collection("UserEvents");
    if (affiliateCode)
        query = query.where("couponId", "==", *affiliateCode);
    query = query.orderBy("date", true).startAfter(Json::array({cursorDate})).limit(kUserEventsPage);
    return readQuery<UserEvent>(
        query,
        [](const Json &data, const std::string &id) {
            UserEvent event = UserEvent::fromJson(data);
            event.id = id;
            return event;
        },
        OnFailure::logAndRethrow, "error fetching user events");
}

QFuture<std::vector<OrganizationProduct>> fetchOrganizationProducts()
{
    QFuture<std::vector<OrganizationProduct>> read = failedOnThrow([] {
        const auto organizationId = services::loadedOrganizationId();
        if (!organizationId)
            throw std::runtime_error("Organization ID is not set");
        return readQuery<OrganizationProduct>(
            database().collection("Products").where("organizationId", "==", *organizationId),
            [](const Json &data, const std::string &id) {
                OrganizationProduct product = OrganizationProduct::fromJson(data);
                product.productId = id;
                return product;
            },
            OnFailure::propagates, "", std::nullopt, false);
    });
    return detail::handleFailure<std::vector<OrganizationProduct>>(read, OnFailure::logAndRethrow,
                                                                    "error fetching organization products", {});
}

QFuture<std::optional<OrganizationProduct>> fetchOrganizationProduct(const std::string &productId)
{
    return failedOnThrow([&] { return readDocument<OrganizationProduct>(
        database().collection("Products").doc(pathSegment(productId)),
        [](const Json &data, const std::string &documentId) {
            OrganizationProduct product = OrganizationProduct::fromJson(data);
            product.productId = documentId;
            return product;
        },
        OnFailure::propagates, ""); });
}

QFuture<void> deleteOrganizationProduct(const std::string &productId)
{
    return guardedWrite([productId] { return database().collection("Products").doc(pathSegment(productId)).remove(); },
                        OnFailure::logAndRethrow, "error deleting organization product " + productId, false);
}

QFuture<void> pushOrganizationProduct(const OrganizationProduct &product)
{
    const std::string id = product.productId.value_or("");
    const Json data = product.toJson();
    return guardedWrite([id, data] { return database().collection("Products").doc(pathSegment(id)).set(data); },
                        OnFailure::logAndRethrow, "error pushing organization product " + id, false);
}

QFuture<std::string> pushSupportTicket(const Json &ticket)
{
    return database().collection("SupportTickets").add(ticket).then([](const DocumentReference &added) { return added.path(); });
}

QFuture<std::vector<SupportTicket>> fetchSupportTickets(int limit)
{
    return readQuery<SupportTicket>(
        database().collection("SupportTickets").orderBy("date", true).limit(limit),
        [](const Json &data, const std::string &id) {
            SupportTicket ticket = SupportTicket::fromJson(data);
            ticket.id = id;
            return ticket;
        },
        OnFailure::logAndRethrow, "error fetching support tickets");
}

std::unique_ptr<ListenerRegistration> listenOrganizationInvitations(
    const std::string &uid, std::function<void(std::vector<OrganizationInvitation>)> onInvitations,
    std::function<void(const std::exception &)> onError)
{
    return database().collection("OrganizationInvitations").where("uid", "==", uid).snapshots(
        [onInvitations = std::move(onInvitations)](const QuerySnapshot &snapshot) {
            std::vector<OrganizationInvitation> invitations;
            for (const auto &document : snapshot.docs) {
                try {
                    OrganizationInvitation invitation = OrganizationInvitation::fromJson(document.data);
                    invitation.invitationId = document.id;
                    invitations.push_back(std::move(invitation));
                } catch (const std::exception &error) {
                    log().warning("Unreadable invitation " + document.id + ": " + error.what());
                }
            }
            onInvitations(std::move(invitations));
        },
        std::move(onError));
}

std::unique_ptr<ListenerRegistration> listenSupportTickets(int limit, std::function<void(std::vector<SupportTicket>)> onTickets,
                                                           std::function<void(const std::exception &)> onError)
{
    return database().collection("SupportTickets").orderBy("date", true).limit(limit).snapshots(
        [onTickets = std::move(onTickets)](const QuerySnapshot &snapshot) {
            std::vector<SupportTicket> tickets;
            for (const auto &document : snapshot.docs) {
                try {
                    SupportTicket ticket = SupportTicket::fromJson(document.data);
                    ticket.id = document.id;
                    tickets.push_back(std::move(ticket));
                } catch (const std::exception &error) {
                    // Anyone may write a ticket: one that does not read leaves the others listed.
                    log().warning("Unreadable support ticket " + document.id + ": " + error.what());
                }
            }
            onTickets(std::move(tickets));
        },
        std::move(onError));
}

QFuture<AiConversationLogPage> fetchAiConversationLogs(const std::optional<DocumentSnapshot> &after, int limit)
{
    return failedOnThrow([&] {
        Query query = database().collection("AiConversationLogs").orderBy("updatedAt", true);
        if (after)
            query = query.startAfterDocument(*after);
        return query.limit(limit).get().then([](const QuerySnapshot &snapshot) {
            AiConversationLogPage page;
            for (const auto &document : snapshot.docs)
                page.logs.push_back(AiConversationLog::fromDoc(document.path, document.data));
            if (!snapshot.docs.empty())
                page.lastDocument = snapshot.docs.back();
            return page;
        });
    });
}

QFuture<std::string> saveError(const std::string &error, const std::string &stackTrace, const Json &data,
                               const std::optional<std::string> &userId)
{
    const Json report = {{"error", error},
                         {"stacktrace", stackTrace},
                         {"data", data},
                         {"userId", userId ? Json(*userId) : Json()},
                         {"timestamp", services::nowMs()}};
    return database().collection("Errors").add(report).then([](const DocumentReference &added) {
        log().info("Error saved id: " + added.id());
        analytics::reportErrorSaved(added.id());
        return added.path();
    });
}

QFuture<std::optional<AffiliatePartnersInfo>> getAffiliatePartner(const std::string &partnerId)
{
    return failedOnThrow([&] {
        return readDocument<AffiliatePartnersInfo>(
            database().collection("AffiliatePartners").doc(pathSegment(partnerId)),
            [](const Json &data, const std::string &) { return AffiliatePartnersInfo::fromJson(data); },
            OnFailure::propagates, "", false);
    });
}

QFuture<std::optional<AffiliateStatus>> fetchAffiliateCodeData(const std::string &affiliateCode)
{
    return failedOnThrow([&] {
        return readDocument<AffiliateStatus>(
            database().collection("Affiliates").doc(pathSegment(affiliateCode)),
            [](const Json &data, const std::string &) { return AffiliateStatus::fromJson(data); }, OnFailure::propagates, "",
            false);
    });
}

QFuture<std::vector<Json>> fetchAffiliateInvoices(const std::string &affiliateCode)
{
    return failedOnThrow([&] { return plainMaps(affiliateCollection(affiliateCode, "Invoices")); });
}

QFuture<std::vector<Json>> fetchAffiliateCodeEvents(const std::string &affiliateCode)
{
    return failedOnThrow([&] { return plainMaps(affiliateCollection(affiliateCode, "Events").orderBy("created", true)); });
}

QFuture<int64_t> fetchTrailAffiliateCodeCount(const std::string &affiliateCode)
{
    return customersWithStatus(affiliateCode, "trialing");
}

QFuture<int64_t> fetchActiveAffiliateCodeSubscriptionsCount(const std::string &affiliateCode)
{
    return customersWithStatus(affiliateCode, "active");
}

} // namespace movara::firestore
