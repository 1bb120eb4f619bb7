#pragma once

// The enquiries left with the selected organisation, in the relational database: paged, searched and deleted.

#include "api/dataconnect/_base.h"
#include "models/coaching-lead.model.h"

#include <QFuture>

#include <cstdint>
#include <string>

namespace movara::dataconnect {

// Ordered by creation time, newest first unless sortAscending.
QFuture<PaginatedResult<CoachingLead>> searchCoachingLeadsPaginatedDataConnect(const std::string &query, int64_t limit,
                                                                               int64_t offset, bool sortAscending);
QFuture<PaginatedResult<CoachingLead>> fetchCoachingLeadsPaginatedDataConnect(int64_t limit, int64_t offset,
                                                                              bool sortAscending);
/// A failure is logged and passed on.
QFuture<void> deleteCoachingLeadDataConnect(const std::string &id);

/// A lead row as the lead model; the row's organisation and further data are not carried over.
CoachingLead mapLeadFromDataConnect(const Json &row);

} // namespace movara::dataconnect
