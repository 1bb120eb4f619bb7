#include "api/firestore/business.h"

#include "api/firestore/_base.h"
#include "utils/debug-print.h"

namespace movara::firestore {

namespace {

constexpr int kUserEventsPage = 50;

} // namespace

QFuture<std::optional<Organization>> fetchOrganization(const std::string &id)
{
    return readDocument<Organization>(
        database().collection("Organizations").doc(id),
        [](const Json &data, const std::string &documentId) {
            Organization organization = Organization::fromJson(data);
            organization.id = documentId;
            return organization;
        },
        OnFailure::logAndRethrow, "error fetching organization " + id);
}

QFuture<void> saveOrganization(const Organization &organization)
{
    const std::string id = organization.id.value_or("");
    const Json data = organization.toJson();
    return guardedWrite(
        [id, data] {
            return database().collection("Organizations").doc(id).set(data, true).then([id] {
                debugPrint("Organization " + id + " saved");
            });
        },
        OnFailure::logAndRethrow, "error saving organization " + id);
}

QFuture<OrganizationLandingPage> fetchOrganizationLandingPage(const std::string &organizationId)
{
    return readDocument<OrganizationLandingPage>(
               database().collection("OrganizationLandingPages").doc(organizationId),
               [](const Json &data, const std::string &) { return OrganizationLandingPage::fromJson(data); },
               OnFailure::logAndRethrow, "error fetching organization landing page " + organizationId)
        .then([](const std::optional<OrganizationLandingPage> &page) {
            return page.value_or(OrganizationLandingPage{});
        });
}

QFuture<void> saveOrganizationLandingPage(const std::string &organizationId, const OrganizationLandingPage &page)
{
    const Json data = page.toJson();
    return guardedWrite(
        [organizationId, data] {
            return database().collection("OrganizationLandingPages").doc(organizationId).set(data).then([organizationId] {
                debugPrint("Organization landing page " + organizationId + " saved");
            });
        },
        OnFailure::logAndRethrow, "error saving organization landing page " + organizationId);
}

QFuture<void> pushUserEvent(const UserEvent &event)
{
    const std::string id = event.id.value_or("");
    const Json data = event.toJson();
    return guardedWrite([id, data] { return database().collection("UserEvents").doc(id).set(data); },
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

} // namespace movara::firestore
