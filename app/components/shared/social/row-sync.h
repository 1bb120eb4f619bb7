#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <vector>

namespace movara::social {

/// Brings a list model's rows into a new order with row moves, inserts and removes, so that views keep the
/// delegates of rows that stay. Rows are told apart by their key; update(old, fresh) takes a kept row's new
/// content. The model must give access to its begin/end calls (a friend or a derived helper).
template <typename Model, typename Row, typename Key, typename Update>
void syncRows(Model &model, std::vector<Row> &rows, std::vector<Row> fresh, Key key, Update update)
{
    // A first fill is one insert: a view takes thousands of single inserts one by one.
    if (rows.empty()) {
        if (fresh.empty())
            return;
        model.beginInsertRowsFor(0, static_cast<int>(fresh.size()) - 1);
        rows = std::move(fresh);
        model.endInsertRowsFor();
        return;
    }
    for (int i = 0; i < static_cast<int>(fresh.size()); ++i) {
        const auto wanted = key(fresh[i]);
        const auto found = std::find_if(rows.begin() + i, rows.end(), [&](const Row &row) { return key(row) == wanted; });
        if (found == rows.end()) {
            model.beginInsertRowsFor(i);
            rows.insert(rows.begin() + i, std::move(fresh[i]));
            model.endInsertRowsFor();
            continue;
        }
        const int from = static_cast<int>(found - rows.begin());
        if (from != i) {
            model.beginMoveRowsFor(from, i);
            Row moved = std::move(*found);
            rows.erase(found);
            rows.insert(rows.begin() + i, std::move(moved));
            model.endMoveRowsFor();
        }
        update(rows[i], std::move(fresh[i]));
    }
    if (rows.size() > fresh.size()) {
        model.beginRemoveRowsFor(static_cast<int>(fresh.size()), static_cast<int>(rows.size()) - 1);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(fresh.size()), rows.end());
        model.endRemoveRowsFor();
    }
}

/// The begin/end calls syncRows needs, for a list model that derives from it.
class SyncedListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    void beginInsertRowsFor(int row) { beginInsertRows({}, row, row); }
    void beginInsertRowsFor(int first, int last) { beginInsertRows({}, first, last); }
    void endInsertRowsFor() { endInsertRows(); }
    void beginMoveRowsFor(int from, int to) { beginMoveRows({}, from, from, {}, to > from ? to + 1 : to); }
    void endMoveRowsFor() { endMoveRows(); }
    void beginRemoveRowsFor(int first, int last) { beginRemoveRows({}, first, last); }
    void endRemoveRowsFor() { endRemoveRows(); }
};

} // namespace movara::social
