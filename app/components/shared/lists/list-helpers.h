#pragma once

#include "components/shared/lists/list-row.h"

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

/// Asks to delete the rows, deletes them behind a busy spinner, then runs afterDeleting (while owner lives)
/// and reports the count; a failure is shown as an error and leaves everything as it was.
void massDelete(QObject *owner, IListFeedback &feedback, const QString &title, const QString &message,
                std::vector<ListRow> targets, const std::function<QFuture<void>(const std::vector<ListRow> &)> &remove,
                std::function<QFuture<void>()> afterDeleting);

} // namespace movara::lists
