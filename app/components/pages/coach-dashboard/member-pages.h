#pragma once

#include "components/pages/coach-dashboard/coach-dashboard-services.h"
#include "components/shared/lists/lazy-list.view-model.h"

#include <QPointer>

#include <optional>
#include <string>
#include <vector>

namespace movara::coaching {

class RefreshCounter;

/// A server-paged table of members: pages and searches of the list, 50 rows at a time, searched after half a
/// second without typing, placeholder rows while the first page loads, sorted by the name first.
LazyListConfiguration memberListConfiguration(const MemberList &members,
                                              std::function<std::optional<std::string>()> signedInUid);
/// "Name", "Email" and the date column under its title; the date sorts by "signupDate".
std::vector<ListColumn> memberColumns(const QString &dateTitle);

/// Runs a change of a member behind the busy spinner; on success the table reloads and the snack bar says
/// so, on a failure the console gets the prefix with the error and the error dialog the message, and the
/// table stays as it was.
void runMemberChange(QObject *owner, const MembersServices &services, QFuture<void> change,
                     QPointer<RefreshCounter> refresh, const QString &success, const std::string &printPrefix,
                     const QString &failureMessage);

} // namespace movara::coaching
