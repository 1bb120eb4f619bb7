#include "components/shared/lists/list-helpers.h"

#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QVariantMap>

#include <algorithm>

namespace movara::lists {

QVariantList columnStates(const std::vector<ListColumn> &columns, const QString &sortColumn, bool ascending, bool isWide)
{
    const auto shows = [isWide](const ListColumn &column) { return isWide || column.showOnNarrow; };
    int shownFlex = 0;
    for (const auto &column : columns)
        shownFlex += shows(column) ? std::max(column.flex, 1) : 0;
    QVariantList out;
    for (const auto &column : columns) {
        const bool active = column.sortKey && *column.sortKey == sortColumn;
        out.append(QVariantMap{{"title", column.title},
                               {"sortable", column.sortKey.has_value()},
                               {"sortKey", column.sortKey.value_or(QString())},
                               {"flex", column.flex},
                               {"visible", shows(column)},
                               // The part of the cells' width that the column takes; 0 when hidden.
                               {"share", shows(column) ? double(std::max(column.flex, 1)) / shownFlex : 0.0},
                               {"active", active},
                               {"ascending", !active || ascending}});
    }
    return out;
}

QStringList actionLabels(const std::vector<ListAction> &actions)
{
    QStringList labels;
    for (const auto &action : actions)
        labels.append(action.label);
    return labels;
}

QVariantMap viewTexts()
{
    const auto *texts = Texts::instance().app()->lists();
    return {{"select", texts->select()},     {"done", texts->done()},   {"clearSelection", texts->clearSelection()},
            {"loadMore", texts->loadMore()}, {"retry", texts->retry()}, {"failedToLoad", texts->failedToLoad()}};
}

QStringList idsOf(const std::vector<ListRow> &rows)
{
    QStringList ids;
    for (const auto &row : rows)
        ids.append(row.id);
    return ids;
}

void massDelete(QObject *owner, IListFeedback &feedback, const QString &title, const QString &message,
                std::vector<ListRow> targets, const std::function<QFuture<void>(const std::vector<ListRow> &)> &remove,
                std::function<QFuture<void>()> afterDeleting)
{
    const auto count = targets.size();
    IListFeedback *shown = &feedback;
    whenDone(
        owner, feedback.confirm(title, Texts::instance().app()->lists()->deleteCount(message, int(count))),
        [owner, shown, remove, afterDeleting, targets = std::move(targets), count](bool confirmed) {
            if (!confirmed)
                return;
            whenDone(
                owner, shown->whileBusy(remove(targets)),
                [owner, shown, afterDeleting, count] {
                    const auto report = [shown, count] {
                        shown->showMessage(QStringLiteral("%1 item(s) deleted successfully").arg(count));
                    };
                    whenDone(owner, afterDeleting(), report, [](const std::exception &) {});
                },
                [shown](const std::exception &error) { shown->showError(QString::fromUtf8(error.what())); });
        },
        [](const std::exception &) {});
}

void toggleSort(QString &sortColumn, bool &ascending, const QString &tappedKey)
{
    if (tappedKey == sortColumn) {
        ascending = !ascending;
    } else {
        sortColumn = tappedKey;
        ascending = true;
    }
}

void announceSelection(QAbstractListModel &model, int selectedRole, const QSet<QString> &selectedIds,
                       const std::function<void(const QSet<QString> &)> &onSelectionChanged)
{
    if (const int rows = model.rowCount(); rows > 0)
        emit model.dataChanged(model.index(0), model.index(rows - 1), {selectedRole});
    if (onSelectionChanged)
        onSelectionChanged(selectedIds);
}

} // namespace movara::lists
