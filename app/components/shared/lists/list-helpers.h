#pragma once

#include "components/shared/lists/list-row.h"

#include <QAbstractListModel>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace movara::lists {

/// The columns as the header and the rows draw them: title, sort state, share of the width, and whether
/// they show at the current width.
QVariantList columnStates(const std::vector<ListColumn> &columns, const QString &sortColumn, bool ascending, bool isWide);
QStringList actionLabels(const std::vector<ListAction> &actions);
/// The fixed texts of the list views' buttons and states, by key.
QVariantMap viewTexts();
/// The rows' ids in order.
QStringList idsOf(const std::vector<ListRow> &rows);

/// A tap on a column header: the sorted column flips its direction, another column sorts ascending.
void toggleSort(QString &sortColumn, bool &ascending, const QString &tappedKey);
/// Tells the views of every row that their selection mark may have changed, and the owner which ids are selected.
void announceSelection(QAbstractListModel &model, int selectedRole, const QSet<QString> &selectedIds,
                       const std::function<void(const QSet<QString> &)> &onSelectionChanged);

/// Asks to delete the rows, deletes them behind a busy spinner, then runs afterDeleting (while owner lives)
/// and reports the count; a failure is shown as an error and leaves everything as it was.
void massDelete(QObject *owner, IListFeedback &feedback, const QString &title, const QString &message,
                std::vector<ListRow> targets, const std::function<QFuture<void>(const std::vector<ListRow> &)> &remove,
                std::function<QFuture<void>()> afterDeleting);

} // namespace movara::lists
