#pragma once

#include "components/shared/lists/list-row.h"

#include <QFuture>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace movara {
class CommonDialogs;
} // namespace movara

namespace movara::coaching {

class RefreshCounter;

std::optional<std::string> pageSortKey(const std::optional<SortConfig> &sort);
inline bool pageAscending(const std::optional<SortConfig> &sort)
{
    return sort ? sort->ascending : true;
}

/// One access-layer page as list rows.
template <typename Page, typename RowOf> ListPage toListPage(const Page &page, RowOf rowOf)
{
    ListPage rows;
    rows.rows.reserve(page.items.size());
    for (const auto &item : page.items)
        rows.rows.push_back(rowOf(item));
    rows.totalCount = page.totalCount;
    rows.hasMore = page.hasMore;
    return rows;
}

/// Runs the change behind the busy spinner; afterwards onSuccess runs (while owner lives), and a failure
/// shows the error dialog with its default texts and nothing else.
void runBehindSpinner(QObject *owner, CommonDialogs &dialogs, QFuture<void> change, std::function<void()> onSuccess);
/// The libraries' destructive action: asks with the title and "This cannot be undone", then runs the change
/// behind the spinner as above. Nothing happens unless the user confirmed.
void confirmThenRun(QObject *owner, CommonDialogs &dialogs, const QString &title, std::function<QFuture<void>()> change,
                    std::function<void()> onSuccess);
/// A mass delete's deletions, all started at once: settles when every one has finished and fails with the
/// first failure. The table reloads either way, so that rows already deleted leave it at once even when
/// others could not be deleted.
QFuture<void> deleteAllThenReload(QList<QFuture<void>> deletions, QPointer<RefreshCounter> refresh);

} // namespace movara::coaching
