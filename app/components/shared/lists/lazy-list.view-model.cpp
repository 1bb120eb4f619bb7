#include "components/shared/lists/lazy-list.view-model.h"

#include "components/shared/layout/breakpoints.h"
#include "components/shared/lists/list-helpers.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>

namespace movara {

DataConnectLazyListViewModel::DataConnectLazyListViewModel(LazyListConfiguration configuration, IListFeedback &feedback,
                                                           QObject *parent)
    : QAbstractListModel(parent), m_config(std::move(configuration)), m_feedback(feedback),
      m_selection(m_config.initialSelection)
{
    // The list's own texts are read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &DataConnectLazyListViewModel::stateChanged);
    if (m_config.initialSortColumn) {
        m_sortColumn = *m_config.initialSortColumn;
        m_sortAscending = m_config.initialSortAscending;
    } else {
        for (const auto &column : m_config.columns)
            if (column.sortKey) {
                m_sortColumn = *column.sortKey;
                break;
            }
    }
    m_searchDebounce.setSingleShot(true);
    m_searchDebounce.setInterval(m_config.searchDebounceMs);
    connect(&m_searchDebounce, &QTimer::timeout, this, &DataConnectLazyListViewModel::runSearch);
    // Worked out once for each change of the state, not by each row that binds to them.
    updateColumns();
    connect(this, &DataConnectLazyListViewModel::stateChanged, this, &DataConnectLazyListViewModel::updateColumns);
    loadInitialData();
}

int DataConnectLazyListViewModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_hasError)
        return 0;
    if (m_isLoading)
        return kPlaceholderRows;
    return int(m_items.size()) + (m_hasMore && !m_items.empty() ? 1 : 0);
}

QVariant DataConnectLazyListViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const bool loadMoreEntry = !m_isLoading && index.row() == int(m_items.size());
    if (role == LoadMoreRole)
        return loadMoreEntry;
    if (role == PlaceholderRole)
        return m_isLoading;
    if (loadMoreEntry)
        return {};
    const ListRow &row = m_isLoading ? placeholder() : m_items[size_t(index.row())];
    switch (role) {
    case IdRole:
        return row.id;
    case CellsRole:
        return row.cells;
    case LeadingRole:
        return row.leading;
    case SelectedRole:
        return m_selection.ids().contains(row.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> DataConnectLazyListViewModel::roleNames() const
{
    return {{IdRole, "itemId"},           {CellsRole, "cells"},          {LeadingRole, "leading"},
            {SelectedRole, "selected"},   {PlaceholderRole, "isPlaceholder"}, {LoadMoreRole, "isLoadMore"}};
}

bool DataConnectLazyListViewModel::showEmptyState() const
{
    return !m_hasError && !m_isLoading && m_items.empty();
}

QString DataConnectLazyListViewModel::emptyTitle() const
{
    return m_searchQuery.isEmpty() ? m_config.emptyTitle : m_config.noResultsTitle;
}

QString DataConnectLazyListViewModel::emptyText() const
{
    return m_searchQuery.isEmpty() ? m_config.emptyText : m_config.noResultsText;
}

bool DataConnectLazyListViewModel::showEmptyAction() const
{
    return m_config.hasEmptyAction && m_searchQuery.isEmpty();
}

QString DataConnectLazyListViewModel::loadMoreText() const
{
    return Texts::instance().app()->lists()->showing(int(m_items.size()), int(m_totalCount), m_config.itemLabel);
}

void DataConnectLazyListViewModel::updateColumns()
{
    QVariantList columns = lists::columnStates(m_config.columns, m_sortColumn, m_sortAscending, m_isWide);
    if (columns == m_columnStates)
        return;
    m_columnStates = std::move(columns);
    emit columnsChanged();
}

QStringList DataConnectLazyListViewModel::actionLabels() const
{
    return lists::actionLabels(m_config.actions);
}

bool DataConnectLazyListViewModel::showSelectAll() const
{
    return m_config.enableSelection && (!m_veryNarrowScreen || m_selectionMode);
}

bool DataConnectLazyListViewModel::showSelectButton() const
{
    return m_config.enableSelection && m_veryNarrowScreen && !m_selectionMode;
}

bool DataConnectLazyListViewModel::showDoneButton() const
{
    return m_config.enableSelection && m_veryNarrowScreen && m_selectionMode;
}

bool DataConnectLazyListViewModel::showRowCheckboxes() const
{
    return showSelectAll();
}

bool DataConnectLazyListViewModel::showMassActionBar() const
{
    return m_selection.count() > 0 || m_config.hasToolbarLeading;
}

QString DataConnectLazyListViewModel::deleteSelectedText() const
{
    return QStringLiteral("Delete Selected (%1)").arg(m_selection.count());
}

QVariantMap DataConnectLazyListViewModel::texts() const
{
    return lists::viewTexts();
}

void DataConnectLazyListViewModel::setAvailableWidth(double width)
{
    // Narrower than this, only the main columns show.
    const bool wide = !breakpoints::isExtremeVerySmallScreen(width);
    if (wide == m_isWide)
        return;
    m_isWide = wide;
    updateColumns();
    emit layoutChanged();
}

void DataConnectLazyListViewModel::setScreenWidth(double width)
{
    // A list made before it stands in a window tells a width of 0: taken for a very small screen, it would
    // make the "Select" button and drop the row check boxes until the real width comes.
    if (width <= 0)
        return;
    // On a very small screen, selecting needs "Select" first.
    const bool veryNarrow = breakpoints::isExtremeVerySmallScreen(width);
    if (veryNarrow == m_veryNarrowScreen)
        return;
    m_veryNarrowScreen = veryNarrow;
    emit layoutChanged();
}

std::optional<SortConfig> DataConnectLazyListViewModel::sortConfig() const
{
    if (m_sortColumn.isEmpty())
        return std::nullopt;
    return SortConfig{m_sortColumn, m_sortAscending};
}

QFuture<ListPage> DataConnectLazyListViewModel::requestPage(int64_t offset) const
{
    if (m_searchQuery.isEmpty())
        return m_config.fetchPage(m_config.pageSize, offset, sortConfig());
    return m_config.searchPage(m_searchQuery, m_config.pageSize, offset, sortConfig());
}

const ListRow &DataConnectLazyListViewModel::placeholder() const
{
    if (!m_placeholder)
        m_placeholder = m_config.createPlaceholder ? m_config.createPlaceholder() : ListRow{};
    return *m_placeholder;
}

void DataConnectLazyListViewModel::replaceRows(Rows next)
{
    // Rows there before and after are told as changed rather than made anew, so that the view keeps their
    // delegates (the placeholders become the first page's rows); only the rows beyond are added or removed.
    const bool entersPlaceholders = next.isLoading && !m_isLoading;
    const bool leavesPlaceholders = !next.isLoading && m_isLoading;
    const int before = rowCount();
    const int after = next.hasError ? 0
                      : next.isLoading ? kPlaceholderRows
                                       : int(next.items.size()) + (next.hasMore && !next.items.empty() ? 1 : 0);
    if (after > before)
        beginInsertRows({}, before, after - 1);
    else if (after < before)
        beginRemoveRows({}, after, before - 1);
    m_items = std::move(next.items);
    m_totalCount = next.totalCount;
    m_hasMore = next.hasMore;
    m_isLoading = next.isLoading;
    m_hasError = next.hasError;
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
    if (const int kept = std::min(before, after); kept > 0) {
        // A row becomes a placeholder before it is handed the placeholder's values, and is handed its own
        // values before it stops being one: a placeholder row keeps the cells it has, so that a reload makes
        // no cell anew when the placeholder's cells are of other kinds than the rows' (a title with a second
        // line, an owner's view). All roles at once would hand the values first on the way in.
        const QList<int> placeholderRole{PlaceholderRole};
        const QList<int> rowRoles{IdRole, CellsRole, LeadingRole, SelectedRole, LoadMoreRole};
        if (entersPlaceholders || leavesPlaceholders) {
            emit dataChanged(index(0), index(kept - 1), entersPlaceholders ? placeholderRole : rowRoles);
            emit dataChanged(index(0), index(kept - 1), entersPlaceholders ? rowRoles : placeholderRole);
        } else {
            emit dataChanged(index(0), index(kept - 1));
        }
    }
    emit stateChanged();
}

QFuture<void> DataConnectLazyListViewModel::loadInitialData(bool clearRows)
{
    const int64_t generation = ++m_generation;
    m_isLoadingMore = false;
    replaceRows(clearRows ? Rows{{}, m_totalCount, true, true, false}
                          : Rows{std::move(m_items), m_totalCount, m_hasMore, true, false});
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const auto settle = [promise] { promise->finish(); };
    whenDone(
        this, requestPage(0),
        [this, generation, settle](ListPage page) {
            if (generation == m_generation) {
                prepare(page.rows);
                replaceRows(Rows{std::move(page.rows), page.totalCount, page.hasMore, false, false});
            }
            settle();
        },
        [this, generation, settle](const std::exception &) {
            if (generation == m_generation)
                replaceRows(Rows{std::move(m_items), m_totalCount, m_hasMore, false, true});
            settle();
        });
    return promise->future();
}

QFuture<void> DataConnectLazyListViewModel::refresh()
{
    return loadInitialData(true);
}

void DataConnectLazyListViewModel::loadMore()
{
    if (m_isLoadingMore || !m_hasMore || m_isLoading)
        return;
    m_isLoadingMore = true;
    emit stateChanged();
    const int64_t generation = m_generation;
    whenDone(
        this, requestPage(int64_t(m_items.size())),
        [this, generation](ListPage page) {
            if (generation != m_generation)
                return;
            const int first = int(m_items.size());
            prepare(page.rows);
            if (!page.rows.empty()) {
                beginInsertRows({}, first, first + int(page.rows.size()) - 1);
                for (auto &row : page.rows)
                    m_items.push_back(std::move(row));
                endInsertRows();
            }
            const bool hadMore = m_hasMore;
            m_totalCount = page.totalCount;
            m_hasMore = page.hasMore;
            m_isLoadingMore = false;
            if (hadMore && !m_hasMore) {
                beginRemoveRows({}, int(m_items.size()), int(m_items.size()));
                endRemoveRows();
            }
            emit stateChanged();
        },
        [this, generation](const std::exception &error) {
            if (generation != m_generation)
                return;
            m_isLoadingMore = false;
            emit stateChanged();
            m_feedback.showMessage(QStringLiteral("Failed to load more items: %1").arg(QString::fromUtf8(error.what())));
        });
}

void DataConnectLazyListViewModel::searchChanged(const QString &text)
{
    const QString typed = text.toLower().trimmed();
    // A caret move reports the same text: the pause before the search is not started again.
    if (typed == m_typedQuery)
        return;
    m_typedQuery = typed;
    m_searchDebounce.start();
}

void DataConnectLazyListViewModel::runSearch()
{
    if (m_typedQuery == m_searchQuery)
        return;
    m_searchQuery = m_typedQuery;
    refresh();
}

void DataConnectLazyListViewModel::sortBy(const QString &sortKey)
{
    lists::toggleSort(m_sortColumn, m_sortAscending, sortKey);
    refresh();
}

void DataConnectLazyListViewModel::notifySelectionChanged()
{
    lists::announceSelection(*this, SelectedRole, m_selection.ids(), m_config.onSelectionChanged);
    emit stateChanged();
}

void DataConnectLazyListViewModel::toggleSelectionMode()
{
    m_selectionMode = !m_selectionMode;
    if (!m_selectionMode)
        m_selection.clear();
    notifySelectionChanged();
    emit layoutChanged();
}

void DataConnectLazyListViewModel::toggleSelectAll()
{
    m_selection.toggleAll(lists::idsOf(m_items));
    notifySelectionChanged();
}

void DataConnectLazyListViewModel::toggleItemSelection(const QString &id)
{
    m_selection.toggle(id, qsizetype(m_items.size()));
    notifySelectionChanged();
}

void DataConnectLazyListViewModel::clearSelection()
{
    m_selection.clear();
    notifySelectionChanged();
}

void DataConnectLazyListViewModel::massDeleteSelected()
{
    if (!m_config.onMassDelete)
        return;
    // Selected rows that are not loaded are not deleted.
    std::vector<ListRow> targets;
    for (const auto &row : m_items)
        if (m_selection.ids().contains(row.id))
            targets.push_back(row);
    lists::massDelete(this, m_feedback, m_config.massDeleteTitle, m_config.massDeleteMessage, std::move(targets),
                      m_config.onMassDelete, [this] {
            m_selection.clear();
            return refresh();
        });
}

void DataConnectLazyListViewModel::tapRow(int row)
{
    if (m_config.onItemTap && !m_isLoading && row >= 0 && row < int(m_items.size()))
        m_config.onItemTap(m_items[size_t(row)]);
}

void DataConnectLazyListViewModel::triggerAction(int row, int action)
{
    if (m_isLoading || row < 0 || row >= int(m_items.size()) || action < 0 || action >= int(m_config.actions.size()))
        return;
    if (const auto &onPressed = m_config.actions[size_t(action)].onPressed)
        onPressed(m_items[size_t(row)]);
}

void DataConnectLazyListViewModel::prepare(std::vector<ListRow> &rows) const
{
    if (m_config.prepareRows)
        m_config.prepareRows(rows);
}

void DataConnectLazyListViewModel::updateCells(const std::function<bool(ListRow &)> &update)
{
    // Placeholders are the owner's fixed row, not its items: they are left alone.
    if (m_isLoading)
        return;
    const QList<int> cellsOnly{CellsRole};
    int first = -1;
    for (int row = 0; row <= int(m_items.size()); ++row) {
        const bool changed = row < int(m_items.size()) && update(m_items[size_t(row)]);
        if (changed && first < 0)
            first = row;
        if (!changed && first >= 0) {
            emit dataChanged(index(first), index(row - 1), cellsOnly);
            first = -1;
        }
    }
}

QVariant DataConnectLazyListViewModel::dragDataAt(int row) const
{
    if (!m_config.dragData || m_isLoading || row < 0 || size_t(row) >= m_items.size())
        return {};
    return m_config.dragData(m_items[size_t(row)]);
}

} // namespace movara
