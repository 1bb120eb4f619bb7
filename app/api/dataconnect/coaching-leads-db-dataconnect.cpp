#include "api/dataconnect/coaching-leads-db-dataconnect.h"

#include "api/dataconnect/row-fields.h"
#include "generated/dataconnect/count_coaching_leads.h"
#include "generated/dataconnect/count_coaching_leads_search.h"
#include "generated/dataconnect/delete_coaching_lead.h"
#include "generated/dataconnect/list_coaching_leads_paginated.h"
#include "generated/dataconnect/search_coaching_leads_paginated.h"

namespace movara::dataconnect {

namespace {

template <typename PageBuilder, typename CountBuilder>
QFuture<PaginatedResult<CoachingLead>> readLeads(const std::string &firstLine, const std::string &severe,
                                                 const std::string &pageTimeout, const std::string &countTimeout,
                                                 int64_t offset, PageBuilder page, CountBuilder count)
{
    return readPage<CoachingLead>({firstLine, "", "", severe, pageTimeout, countTimeout}, offset, page, count,
                                  [](const auto &data) -> const auto & { return data.coachingLeads; }, mapLeadFromDataConnect);
}

} // namespace

CoachingLead mapLeadFromDataConnect(const Json &row)
{
    CoachingLead lead;
    lead.id = row.at("id").get<std::string>();
    lead.email = rowText(row, "email");
    lead.message = rowText(row, "message");
    lead.type = rowText(row, "type");
    lead.assessmentId = rowText(row, "assessmentId");
    lead.assessmentSubmissionId = rowText(row, "assessmentSubmissionId");
    lead.createdAt = rowMillis(row, "createdAt");
    lead.updatedAt = rowMillis(row, "updatedAt");
    return lead;
}

QFuture<PaginatedResult<CoachingLead>> searchCoachingLeadsPaginatedDataConnect(const std::string &query, int64_t limit,
                                                                               int64_t offset, bool sortAscending)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(PaginatedResult<CoachingLead>());
    const std::string org = *scope.organizationId, pattern = searchPattern(query);
    const OrderDirection order = sortAscending ? OrderDirection::ASC : OrderDirection::DESC;
    return readLeads(
        "Searching coaching leads: query=" + query, "Error searching paginated coaching leads", "Search query timed out",
        "Search count query timed out", offset,
        [=] { return std::move(connector().searchCoachingLeadsPaginated(org, pattern, limit, offset).orderByCreatedAt(order)); },
        [=] { return connector().countCoachingLeadsSearch(org, pattern); });
}

QFuture<PaginatedResult<CoachingLead>> fetchCoachingLeadsPaginatedDataConnect(int64_t limit, int64_t offset,
                                                                              bool sortAscending)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(PaginatedResult<CoachingLead>());
    const std::string org = *scope.organizationId;
    const OrderDirection order = sortAscending ? OrderDirection::ASC : OrderDirection::DESC;
    return readLeads(
        "Fetching coaching leads: limit=" + std::to_string(limit) + ", offset=" + std::to_string(offset),
        "Error fetching paginated coaching leads", "Query timed out", "Count query timed out", offset,
        [=] { return std::move(connector().listCoachingLeadsPaginated(org, limit, offset).orderByCreatedAt(order)); },
        [=] { return connector().countCoachingLeads(org); });
}

QFuture<void> deleteCoachingLeadDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    return rethrowPolicy(thenData(connector().deleteCoachingLead(id).execute(), [id](const auto &) {
        debugLine("Deleted coaching lead: " + id);
    }),
                         "Error deleting coaching lead");
}

} // namespace movara::dataconnect
