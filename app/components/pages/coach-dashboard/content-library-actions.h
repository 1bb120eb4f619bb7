#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "components/shared/lists/list-row.h"
#include "utils/then-taking.h"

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

/// What a library table says: its search hint, the noun of its row count and its empty states.
struct LibraryListTexts {
    QString searchHint;
    QString itemLabel;
    QString emptyIcon;
    QString emptyTitle;
    QString noResultsTitle;
};

/// A library table: pages of 50 searched half a second after the typing stops, its texts, its columns, and
/// the create button in its empty state.
LazyListConfiguration libraryListConfiguration(const LibraryListTexts &texts, std::vector<ListColumn> columns);

/// Reads the table's pages and searches from the source; the rows are made at each answer with the cell
/// layout that narrowScreen gives when the request starts.
template <typename Page, typename RowOf>
void readPagesFrom(LazyListConfiguration &c, std::function<PagedSource<Page>()> source, std::function<bool()> narrowScreen,
                   RowOf rowOf)
{
    const auto rowsOf = [rowOf](bool narrow) {
        return [rowOf, narrow](const Page &page) {
            return toListPage(page, [&](const auto &item) { return rowOf(item, narrow); });
        };
    };
    c.fetchPage = [source, narrowScreen, rowsOf](int size, int64_t offset, std::optional<SortConfig> sort) {
        const PagedSource<Page> pages = source();
        if (!pages.fetch)
            return QtFuture::makeReadyFuture(ListPage{});
        return thenTaking(pages.fetch(size, offset, pageAscending(sort), pageSortKey(sort)), rowsOf(narrowScreen()));
    };
    c.searchPage = [source, narrowScreen, rowsOf](const QString &query, int size, int64_t offset, std::optional<SortConfig> sort) {
        const PagedSource<Page> pages = source();
        if (!pages.search)
            return QtFuture::makeReadyFuture(ListPage{});
        return thenTaking(pages.search(query.toStdString(), size, offset, pageAscending(sort), pageSortKey(sort)),
                          rowsOf(narrowScreen()));
    };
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
