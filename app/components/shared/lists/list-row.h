#pragma once

#include <QFuture>
#include <QString>
#include <QVariant>

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace movara {

/// One row as the kit's list views show it: the item itself (of the owner's type), its identifier, and what
/// the cells and the leading cell show.
struct ListRow {
    QString id;
    QVariantList cells;
    QVariant leading;
    std::any item;
};

/// A column of a list view; a sort key makes it sortable.
struct ListColumn {
    QString title;
    std::optional<QString> sortKey;
    /// Columns without it take no space on narrow layouts.
    bool showOnNarrow = false;
    int flex = 1;
};

/// One entry of a row's actions menu.
struct ListAction {
    QString icon;
    QString label;
    std::function<void(const ListRow &)> onPressed;
    bool showOnNarrow = false;
};

/// A sort request to the server.
struct SortConfig {
    QString column;
    bool ascending = true;
};

/// One page of rows: how many match in all, and whether more follow.
struct ListPage {
    std::vector<ListRow> rows;
    int64_t totalCount = 0;
    bool hasMore = false;
};

/// What a list view asks of the user: a confirmation, a busy spinner over running work, an error, a message.
class IListFeedback {
public:
    virtual ~IListFeedback() = default;
    /// True only when the user confirmed.
    virtual QFuture<bool> confirm(const QString &title, const QString &message) = 0;
    virtual QFuture<void> whileBusy(QFuture<void> work) = 0;
    virtual void showError(const QString &error) = 0;
    virtual void showMessage(const QString &message) = 0;
};

} // namespace movara
