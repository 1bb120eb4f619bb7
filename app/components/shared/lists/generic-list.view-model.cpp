#include "components/shared/lists/generic-list.view-model.h"

#include "components/shared/layout/breakpoints.h"
#include "components/shared/lists/list-helpers.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"

#include <algorithm>

namespace movara {

GenericListViewModel::GenericListViewModel(GenericListConfiguration configuration, IListFeedback &feedback,
                                           QObject *parent)
    : QAbstractListModel(parent), m_config(std::move(configuration)), m_feedback(feedback),
      m_selection(m_config.initialSelection)
{
    // The list's own texts are read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &GenericListViewModel::stateChanged);
    for (const auto &column : m_config.columns)
        if (column.sortKey) {
            m_sortColumn = *column.sortKey;
            break;
        }
    // Worked out once for each change of the state, not by each row that binds to them.
    updateColumns();
    connect(this, &GenericListViewModel::stateChanged, this, &GenericListViewModel::updateColumns);
    rebuild();
}

bool GenericListViewModel::isLoaded() const
{
    return !m_config.isLoaded || m_config.isLoaded();
}

int GenericListViewModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return isLoaded() ? int(m_shown.size()) : kPlaceholderRows;
}

QVariant GenericListViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const bool placeholder = !isLoaded();
    if (role == PlaceholderRole)
        return placeholder;
    // The list holds all its items: none of its rows is a load-more entry.
    if (role == LoadMoreRole)
        return false;
    const ListRow row = placeholder ? (m_config.createPlaceholder ? m_config.createPlaceholder() : ListRow{})
                                    : m_shown[size_t(index.row())];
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

QHash<int, QByteArray> GenericListViewModel::roleNames() const
{
    return {{IdRole, "itemId"}, {CellsRole, "cells"}, {LeadingRole, "leading"}, {SelectedRole, "selected"},
            {PlaceholderRole, "isPlaceholder"}, {LoadMoreRole, "isLoadMore"}};
}

void GenericListViewModel::updateColumns()
{
    QVariantList columns = lists::columnStates(m_config.columns, m_sortColumn, m_sortAscending, m_isWide);
    if (columns == m_columnStates)
        return;
    m_columnStates = std::move(columns);
    emit columnsChanged();
}

QStringList GenericListViewModel::actionLabels() const
{
    return lists::actionLabels(m_config.actions);
}

QString GenericListViewModel::selectionText() const
{
    return Texts::instance().app()->lists()->selected(m_selection.count(), Texts::instance().inSentence(m_config.itemLabel));
}

QString GenericListViewModel::deleteSelectedText() const
{
    return QStringLiteral("Delete Selected (%1)").arg(m_selection.count());
}

QVariantMap GenericListViewModel::texts() const
{
    return lists::viewTexts();
}

void GenericListViewModel::rebuild()
{
    std::vector<ListRow> rows = m_config.getItems ? m_config.getItems() : std::vector<ListRow>{};
    if (!m_searchQuery.isEmpty() && m_config.matchesSearch)
        std::erase_if(rows, [this](const ListRow &row) { return !m_config.matchesSearch(row, m_searchQuery); });
    if (!m_sortColumn.isEmpty() && m_config.compare)
        std::sort(rows.begin(), rows.end(), [this](const ListRow &a, const ListRow &b) {
            const int order = m_config.compare(a, b, m_sortColumn);
            return m_sortAscending ? order < 0 : order > 0;
        });
    beginResetModel();
    m_shown = std::move(rows);
    endResetModel();
    emit stateChanged();
}

void GenericListViewModel::setAvailableWidth(double width)
{
    if (std::exchange(m_isWide, !breakpoints::isExtremeVerySmallScreen(width)) != m_isWide)
        emit stateChanged();
}

void GenericListViewModel::setSearch(const QString &text)
{
    const QString query = text.toLower();
    // A caret move reports the same text again; the rows stay as they are.
    if (query == m_searchQuery)
        return;
    m_searchQuery = query;
    rebuild();
}

void GenericListViewModel::sortBy(const QString &sortKey)
{
    lists::toggleSort(m_sortColumn, m_sortAscending, sortKey);
    rebuild();
}

void GenericListViewModel::notifySelectionChanged()
{
    lists::announceSelection(*this, SelectedRole, m_selection.ids(), m_config.onSelectionChanged);
    emit stateChanged();
}

void GenericListViewModel::toggleSelectAll()
{
    m_selection.toggleAll(lists::idsOf(m_shown));
    notifySelectionChanged();
}

void GenericListViewModel::toggleItemSelection(const QString &id)
{
    // Compared with the owner's whole list, not the rows a search leaves.
    m_selection.toggle(id, m_config.getItems ? qsizetype(m_config.getItems().size()) : 0);
    notifySelectionChanged();
}

void GenericListViewModel::clearSelection()
{
    m_selection.clear();
    notifySelectionChanged();
}

void GenericListViewModel::massDeleteSelected()
{
    if (!m_config.onMassDelete)
        return;
    // Selected items that the search hides are deleted too.
    std::vector<ListRow> targets;
    for (const auto &row : m_config.getItems ? m_config.getItems() : std::vector<ListRow>{})
        if (m_selection.ids().contains(row.id))
            targets.push_back(row);
    lists::massDelete(this, m_feedback, m_config.massDeleteTitle, m_config.massDeleteMessage, std::move(targets),
                      m_config.onMassDelete, [this] {
            m_selection.clear();
            emit stateChanged();
            return QtFuture::makeReadyFuture();
        });
}

void GenericListViewModel::tapRow(int row)
{
    if (m_config.onItemTap && isLoaded() && row >= 0 && row < int(m_shown.size()))
        m_config.onItemTap(m_shown[size_t(row)]);
}

void GenericListViewModel::triggerAction(int row, int action)
{
    if (!isLoaded() || row < 0 || row >= int(m_shown.size()) || action < 0 || action >= int(m_config.actions.size()))
        return;
    if (const auto &onPressed = m_config.actions[size_t(action)].onPressed)
        onPressed(m_shown[size_t(row)]);
}

} // namespace movara
