#pragma once

#include "components/pages/coach-dashboard/coach-dashboard-services.h"
#include "models/json.h"

#include <QFuture>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara {

class CommonDialogs;
class RootContext;

/// The workspace's members over the root: the members page's lists, changes, pages and dialogs, and the
/// members page as a picker of clients.
/// Invites a member behind the spinner; a failure shows the message the users holder gave it, or the default
/// error, and answers none. Every place that invites (the clients tab, the content search) goes through it.
QFuture<std::optional<Json>> inviteMemberBehindSpinner(CommonDialogs &dialogs, const std::string &email,
                                                       const std::string &name, bool sendEmail = true);

class Members {
public:
    explicit Members(RootContext &root);

    coaching::MembersServices services();
    /// The workspace's client picker over the initial selection; none when left without confirming.
    QFuture<std::optional<std::vector<std::string>>> pickClients(std::optional<std::set<std::string>> initial);

private:
    RootContext &m_root;
};

} // namespace movara
