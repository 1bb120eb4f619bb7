#pragma once

#include "components/pages/coach-dashboard/coach-dashboard-services.h"

#include <QFuture>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara {

class RootContext;

/// The workspace's members over the root: the members page's lists, changes, pages and dialogs, and the
/// members page as a picker of clients.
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
