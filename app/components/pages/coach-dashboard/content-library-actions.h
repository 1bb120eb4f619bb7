#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "components/shared/lists/list-row.h"
#include "utils/then-taking.h"

#include <QFuture>
#include <QList>
#include <QPointer>
#include <QString>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

/// A page whose rows carry their items alone, moved out of the page: what the list holds until the rows
/// are shown.
template <typename Page> ListPage itemRowsOf(Page page)
{
    ListPage rows;
    rows.rows.resize(page.items.size());
    for (size_t i = 0; i < page.items.size(); ++i)
        rows.rows[i].item = std::move(page.items[i]);
    rows.totalCount = page.totalCount;
    rows.hasMore = page.hasMore;
    return rows;
}

/// Makes the rows of each page as it is shown, from the items its rows carry, with the cell layout that
/// narrowScreen gives then: a page asked for before the width crossed the narrow line shows the layout of
/// the width there is, rather than being asked for again.
template <typename Item, typename RowOf>
void makeRowsWhenShown(LazyListConfiguration &c, std::function<bool()> narrowScreen, RowOf rowOf)
{
    c.prepareRows = [narrowScreen = std::move(narrowScreen), rowOf](std::vector<ListRow> &rows) {
        const bool narrow = narrowScreen();
        for (ListRow &row : rows)
            row = rowOf(std::any_cast<const Item &>(row.item), narrow);
    };
}

/// Gives the loaded rows the cells of the other layout in place: a width that crosses the narrow line
/// changes how the same items are drawn, not which items there are, so nothing is asked for again. Only the
/// cells are made anew: the rows keep their items and pictures, which a whole row made for its cells would
/// copy and work out again for every row.
template <typename Item, typename CellsOf> void relayoutRows(DataConnectLazyListViewModel &list, bool narrow, CellsOf cellsOf)
{
    list.updateCells([&](ListRow &row) {
        row.cells = cellsOf(std::any_cast<const Item &>(row.item), narrow);
        return true;
    });
}

/// Reads the table's pages and searches from the source; the rows are made as above.
template <typename Page, typename RowOf>
void readPagesFrom(LazyListConfiguration &c, std::function<PagedSource<Page>()> source, std::function<bool()> narrowScreen,
                   RowOf rowOf)
{
    using Item = typename decltype(Page::items)::value_type;
    const auto itemsOf = [](Page page) { return itemRowsOf(std::move(page)); };
    c.fetchPage = [source, itemsOf](int size, int64_t offset, std::optional<SortConfig> sort) {
        const PagedSource<Page> pages = source();
        if (!pages.fetch)
            return QtFuture::makeReadyFuture(ListPage{});
        return thenTaking(pages.fetch(size, offset, pageAscending(sort), pageSortKey(sort)), itemsOf);
    };
    c.searchPage = [source, itemsOf](const QString &query, int size, int64_t offset, std::optional<SortConfig> sort) {
        const PagedSource<Page> pages = source();
        if (!pages.search)
            return QtFuture::makeReadyFuture(ListPage{});
        return thenTaking(pages.search(query.toStdString(), size, offset, pageAscending(sort), pageSortKey(sort)), itemsOf);
    };
    makeRowsWhenShown<Item>(c, std::move(narrowScreen), std::move(rowOf));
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
