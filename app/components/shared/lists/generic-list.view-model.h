#pragma once

#include "components/shared/lists/list-row.h"
#include "components/shared/lists/list-selection.h"

#include <QAbstractListModel>
#include <QQmlEngine>

#include <functional>
#include <vector>

namespace movara {

/// What the owner of an in-memory list gives it once.
struct GenericListConfiguration {
    /// The full current list, in the owner's order; read at every rebuild.
    std::function<std::vector<ListRow>()> getItems;
    std::function<bool()> isLoaded;
    std::function<ListRow()> createPlaceholder;
    /// Whether the row matches the lower-cased search text.
    std::function<bool(const ListRow &, const QString &)> matchesSearch;
    /// Negative, zero or positive, for ascending order by the sort key.
    std::function<int(const ListRow &, const ListRow &, const QString &sortKey)> compare;
    QString searchHint;
    QString itemLabel;
    QString emptyTitle;
    QString noResultsTitle;
    bool hasEmptyAction = false;
    std::vector<ListColumn> columns;
    std::vector<ListAction> actions;
    std::function<void(const ListRow &)> onItemTap;
    std::function<QFuture<void>(const std::vector<ListRow> &)> onMassDelete;
    QString massDeleteTitle;
    QString massDeleteMessage;
    bool showMassActions = true;
    QSet<QString> initialSelection;
    std::function<void(const QSet<QString> &)> onSelectionChanged;
};

/// The state of a list over items the owner already holds: searched and sorted locally at every rebuild,
/// with selection and mass deletion. The owner calls rebuild() when its items change.
class GenericListViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the list's owner")
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool showEmptyState READ showEmptyState NOTIFY stateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY stateChanged)
    Q_PROPERTY(bool showEmptyAction READ showEmptyAction NOTIFY stateChanged)
    Q_PROPERTY(QString searchHint READ searchHint NOTIFY stateChanged)
    // Its own signal: every row binds to it, and most changes of the state leave the columns as they were.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(QStringList actionLabels READ actionLabels NOTIFY stateChanged)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY stateChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY stateChanged)
    Q_PROPERTY(bool showMassActionBar READ showMassActionBar NOTIFY stateChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY stateChanged)
    Q_PROPERTY(bool canMassDelete READ canMassDelete CONSTANT)
    Q_PROPERTY(QString deleteSelectedText READ deleteSelectedText NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY stateChanged)
public:
    static constexpr int kPlaceholderRows = 8;

    enum Role { IdRole = Qt::UserRole + 1, CellsRole, LeadingRole, SelectedRole, PlaceholderRole, LoadMoreRole };
    Q_ENUM(Role)

    GenericListViewModel(GenericListConfiguration configuration, IListFeedback &feedback, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isLoaded() const;
    const std::vector<ListRow> &shownRows() const { return m_shown; }
    const QString &searchQuery() const { return m_searchQuery; }
    bool showEmptyState() const { return isLoaded() && m_shown.empty(); }
    QString emptyTitle() const { return m_searchQuery.isEmpty() ? m_config.emptyTitle : m_config.noResultsTitle; }
    bool showEmptyAction() const { return m_config.hasEmptyAction && m_searchQuery.isEmpty(); }
    QString searchHint() const { return m_config.searchHint; }
    QVariantList columns() const { return m_columnStates; }
    QStringList actionLabels() const;
    bool allSelected() const { return m_selection.allSelected(); }
    int selectedCount() const { return m_selection.count(); }
    const QSet<QString> &selectedIds() const { return m_selection.ids(); }
    bool showMassActionBar() const { return m_config.showMassActions && m_selection.count() > 0; }
    /// "<n> <items> selected".
    QString selectionText() const;
    bool canMassDelete() const { return bool(m_config.onMassDelete); }
    QString deleteSelectedText() const;
    QVariantMap texts() const;

    /// Recomputes the shown rows from the owner's items.
    Q_INVOKABLE void rebuild();
    Q_INVOKABLE void setAvailableWidth(double width);
    Q_INVOKABLE void setSearch(const QString &text);
    Q_INVOKABLE void sortBy(const QString &sortKey);
    Q_INVOKABLE void toggleSelectAll();
    Q_INVOKABLE void toggleItemSelection(const QString &id);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void massDeleteSelected();
    Q_INVOKABLE void tapRow(int row);
    Q_INVOKABLE void triggerAction(int row, int action);

signals:
    void stateChanged();
    void columnsChanged();

private:
    void updateColumns();
    void notifySelectionChanged();

    GenericListConfiguration m_config;
    IListFeedback &m_feedback;
    std::vector<ListRow> m_shown;
    QString m_searchQuery;
    QString m_sortColumn;
    QVariantList m_columnStates;
    bool m_sortAscending = true;
    bool m_isWide = false;
    ListSelection m_selection;
};

} // namespace movara
