#pragma once

#include "components/shared/lists/list-row.h"
#include "components/shared/lists/list-selection.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace movara {

/// What the owner of a server-paged list gives it once.
struct LazyListConfiguration {
    std::function<QFuture<ListPage>(int pageSize, int64_t offset, std::optional<SortConfig> sort)> fetchPage;
    /// The search text comes lower-cased, trimmed and never empty.
    std::function<QFuture<ListPage>(const QString &search, int pageSize, int64_t offset, std::optional<SortConfig> sort)>
        searchPage;
    std::function<ListRow()> createPlaceholder;
    int pageSize = 50;
    int searchDebounceMs = 500;
    QString searchHint;
    QString itemLabel;
    /// Above the table; none shows no title.
    QString listTitle;
    QString emptyTitle;
    /// Under the empty state's title; none shows only the title.
    QString emptyText;
    /// The Material icon of the empty state.
    QString emptyIcon = QStringLiteral("inbox");
    QString noResultsTitle;
    QString noResultsText;
    bool hasEmptyAction = false;
    bool hasToolbarLeading = false;
    std::vector<ListColumn> columns;
    std::vector<ListAction> actions;
    std::function<void(const ListRow &)> onItemTap;
    std::function<QFuture<void>(const std::vector<ListRow> &)> onMassDelete;
    QString massDeleteTitle;
    QString massDeleteMessage;
    bool enableSelection = true;
    QSet<QString> initialSelection;
    std::function<void(const QSet<QString> &)> onSelectionChanged;
    std::optional<QString> initialSortColumn;
    bool initialSortAscending = true;
    /// What a row carries when it is dragged; none makes rows no drag sources.
    std::function<QVariant(const ListRow &)> dragData;
    /// Completes the rows of each page that arrives, on the interface thread, before they are shown: the
    /// owner fills in what it already knows and starts looking up what it does not.
    std::function<void(std::vector<ListRow> &)> prepareRows;
};

/// The state of a list whose rows a server hands out a page at a time: the first page, further pages on
/// "Load More", searches after a pause in typing, sorting on the server, reloads when the owner signals a
/// change, and selection with mass deletion. A reload supersedes whatever request was still running: late
/// answers of an earlier load are dropped, so the rows always belong to the latest query.
class DataConnectLazyListViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the list's owner")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(bool showEmptyState READ showEmptyState NOTIFY stateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY stateChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
    Q_PROPERTY(QString emptyIcon READ emptyIcon CONSTANT)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY stateChanged)
    /// The list is narrower than 576: only the main columns show, and header actions show only their icons.
    Q_PROPERTY(bool isNarrow READ isNarrow NOTIFY layoutChanged)
    Q_PROPERTY(bool showEmptyAction READ showEmptyAction NOTIFY stateChanged)
    Q_PROPERTY(QString loadMoreText READ loadMoreText NOTIFY stateChanged)
    Q_PROPERTY(QString searchHint READ searchHint NOTIFY stateChanged)
    // Its own signal: every row binds to it, and most changes of the state leave the columns as they were.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(QStringList actionLabels READ actionLabels NOTIFY stateChanged)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY stateChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY stateChanged)
    Q_PROPERTY(bool showSelectAll READ showSelectAll NOTIFY layoutChanged)
    Q_PROPERTY(bool showSelectButton READ showSelectButton NOTIFY layoutChanged)
    Q_PROPERTY(bool showDoneButton READ showDoneButton NOTIFY layoutChanged)
    Q_PROPERTY(bool showRowCheckboxes READ showRowCheckboxes NOTIFY layoutChanged)
    Q_PROPERTY(bool showMassActionBar READ showMassActionBar NOTIFY stateChanged)
    Q_PROPERTY(bool canMassDelete READ canMassDelete NOTIFY stateChanged)
    Q_PROPERTY(QString deleteSelectedText READ deleteSelectedText NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY stateChanged)
    Q_PROPERTY(bool canDrag READ canDrag CONSTANT)
public:
    static constexpr int kPlaceholderRows = 8;

    enum Role { IdRole = Qt::UserRole + 1, CellsRole, LeadingRole, SelectedRole, PlaceholderRole, LoadMoreRole };
    Q_ENUM(Role)

    DataConnectLazyListViewModel(LazyListConfiguration configuration, IListFeedback &feedback, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool hasError() const { return m_hasError; }
    bool hasMore() const { return m_hasMore; }
    int64_t totalCount() const { return m_totalCount; }
    const QString &searchQuery() const { return m_searchQuery; }
    const QString &sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_sortAscending; }
    const std::vector<ListRow> &items() const { return m_items; }
    const QSet<QString> &selectedIds() const { return m_selection.ids(); }
    bool showEmptyState() const;
    QString emptyTitle() const;
    QString emptyText() const;
    QString emptyIcon() const { return m_config.emptyIcon; }
    QString listTitle() const { return m_config.listTitle; }
    bool isNarrow() const { return !m_isWide; }
    bool showEmptyAction() const;
    QString loadMoreText() const;
    QString searchHint() const { return m_config.searchHint; }
    QVariantList columns() const { return m_columnStates; }
    QStringList actionLabels() const;
    bool hasLeading() const { return false; }
    bool allSelected() const { return m_selection.allSelected(); }
    int selectedCount() const { return m_selection.count(); }
    bool showSelectAll() const;
    bool showSelectButton() const;
    bool showDoneButton() const;
    bool showRowCheckboxes() const;
    bool showMassActionBar() const;
    bool canMassDelete() const { return bool(m_config.onMassDelete); }
    QString deleteSelectedText() const;
    /// The fixed texts of the list's controls.
    QVariantMap texts() const;

    Q_INVOKABLE void setAvailableWidth(double width);
    Q_INVOKABLE void setScreenWidth(double width);
    /// The search field's text; the same text again (the caret moved) changes nothing.
    Q_INVOKABLE void searchChanged(const QString &text);
    Q_INVOKABLE void sortBy(const QString &sortKey);
    Q_INVOKABLE void loadMore();
    /// Empties the rows and loads the first page again; settles when it is loaded.
    QFuture<void> refresh();
    Q_INVOKABLE void reload() { refresh(); }
    Q_INVOKABLE void toggleSelectionMode();
    Q_INVOKABLE void toggleSelectAll();
    Q_INVOKABLE void toggleItemSelection(const QString &id);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void massDeleteSelected();
    Q_INVOKABLE void tapRow(int row);
    Q_INVOKABLE void triggerAction(int row, int action);
    bool canDrag() const { return bool(m_config.dragData); }
    /// The payload of the row's drag; invalid for placeholders and the load-more entry.
    Q_INVOKABLE QVariant dragDataAt(int row) const;
    /// Lets the owner change the cells of loaded rows in place, for example once lookups have answered:
    /// `update` returns whether it changed the row, and only the rows it changed are told, as their cells.
    void updateCells(const std::function<bool(ListRow &)> &update);

public slots:
    /// The owner's change notification: reload from the first page.
    void onRefreshNotified() { refresh(); }

signals:
    void stateChanged();
    /// The widths or the selection mode changed what the layout shows: its own signal, as the widths arrive
    /// while the list opens and most of the state's bindings do not hang on them.
    void layoutChanged();
    void columnsChanged();

private:
    void updateColumns();
    std::optional<SortConfig> sortConfig() const;
    QFuture<ListPage> requestPage(int64_t offset) const;
    /// What the rows show, taken as a whole.
    struct Rows {
        std::vector<ListRow> items;
        int64_t totalCount = 0;
        bool hasMore = true;
        bool isLoading = false;
        bool hasError = false;
    };

    /// Shows the placeholders and loads the first page; clearRows forgets the rows loaded so far.
    QFuture<void> loadInitialData(bool clearRows = false);
    void runSearch();
    /// Tells the rows and the owner about a selection the user changed.
    void notifySelectionChanged();
    void replaceRows(Rows next);
    /// Hands a page's rows to the owner's prepareRows.
    void prepare(std::vector<ListRow> &rows) const;
    /// The placeholder row, made once.
    const ListRow &placeholder() const;

    LazyListConfiguration m_config;
    IListFeedback &m_feedback;
    std::vector<ListRow> m_items;
    int64_t m_totalCount = 0;
    bool m_hasMore = true;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_hasError = false;
    QString m_searchQuery;
    QString m_typedQuery;
    QString m_sortColumn;
    QVariantList m_columnStates;
    bool m_sortAscending = true;
    ListSelection m_selection;
    bool m_isWide = false;
    bool m_veryNarrowScreen = false;
    bool m_selectionMode = false;
    /// Raised by every reload; answers of an earlier one are dropped.
    int64_t m_generation = 0;
    QTimer m_searchDebounce;
    mutable std::optional<ListRow> m_placeholder;
};

} // namespace movara
