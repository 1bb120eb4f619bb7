#pragma once

#include "support/done-recorder.h"

#include "components/shared/lists/generic-list.view-model.h"
#include "components/shared/lists/lazy-list.view-model.h"

#include <QAccessible>
#include <QFuture>
#include <QPromise>
#include <QObject>
#include <QStringList>

#include <algorithm>
#include <memory>

#include <vector>

namespace movara::test_support {

/// In-memory lists for the list views: rows "Item 0" … "Item n-1" with a second column, every deletion
/// confirmed, and what the user did listed in `done`.
class ListFixture : public DoneRecorder, public IListFeedback {
    Q_OBJECT
    /// Searches of searchableLazyList wait for answerSearch().
    Q_PROPERTY(bool holdSearches MEMBER m_holdSearches)
public:
    using DoneRecorder::DoneRecorder;

    /// Starts or stops what a screen reader starts: the views' accessibility.
    Q_INVOKABLE void setScreenReaderActive(bool active) { QAccessible::setActive(active); }


    /// A generic list of `count` items; deleting removes them from the fixture's items. With `custom` the
    /// names are maps that the list owner's custom cell draws.
    Q_INVOKABLE movara::GenericListViewModel *genericList(int count, bool custom = false)
    {
        m_items.clear();
        for (int i = 0; i < count; ++i)
            m_items.push_back({QString("id%1").arg(i), {nameCell(QString("Item %1").arg(i), custom), QString("Group %1").arg(i % 3)}, {}, {}});
        GenericListConfiguration c;
        c.getItems = [this] { return m_items; };
        c.matchesSearch = [](const ListRow &row, const QString &q) { return row.cells[0].toString().toLower().contains(q); };
        c.compare = [](const ListRow &a, const ListRow &b, const QString &) {
            return QString::compare(a.cells[0].toString(), b.cells[0].toString());
        };
        c.columns = {{"Name", QString("name"), true, 2}, {"Group", std::nullopt, false, 1}};
        c.actions = {{"edit", "Edit Item", [this](const ListRow &row) { record("edit " + row.id); }, false}};
        c.onItemTap = [this](const ListRow &row) { record("tap " + row.id); };
        c.onMassDelete = [this](const std::vector<ListRow> &rows) {
            for (const auto &row : rows)
                std::erase_if(m_items, [&](const ListRow &item) { return item.id == row.id; });
            record(QString("deleted %1").arg(rows.size()));
            // The owner of the items tells the list that they changed.
            m_list->rebuild();
            return QtFuture::makeReadyFuture();
        };
        c.searchHint = "Search items";
        c.itemLabel = "Item(s)";
        c.emptyTitle = "No items yet";
        c.noResultsTitle = "No items found";
        m_list = new GenericListViewModel(std::move(c), *this, this);
        return m_list;
    }

    /// A list of two rows with pictures and pills: "Ann" with a person's picture and a plain pill, "Bob" with
    /// a symbol on a coloured disc and a red pill.
    Q_INVOKABLE movara::GenericListViewModel *decoratedList()
    {
        m_items = {{"ann", {"Ann", QVariantMap{{"chips", QVariantList{QVariantMap{{"label", "Coach"}}}}}},
                    QVariantMap{{"avatar", "file:///nowhere/ann.png"}}, {}},
                   {"bob", {"Bob", QVariantMap{{"chips", QVariantList{QVariantMap{{"label", "Lead"}, {"color", "#d32f2f"}}}}}},
                    QVariantMap{{"icon", "school"}, {"color", "#1976d2"}}, {}}};
        GenericListConfiguration c;
        c.getItems = [this] { return m_items; };
        c.matchesSearch = [](const ListRow &, const QString &) { return true; };
        c.compare = [](const ListRow &a, const ListRow &b, const QString &) {
            return QString::compare(a.cells[0].toString(), b.cells[0].toString());
        };
        c.columns = {{"Name", QString("name"), true, 1}, {"Role", std::nullopt, true, 1}};
        c.itemLabel = "Person(s)";
        c.emptyTitle = "No people yet";
        m_list = new GenericListViewModel(std::move(c), *this, this);
        return m_list;
    }

    /// A list of three exercises whose name cells carry `chipCount` pills, after the name (`inline`) or under it.
    Q_INVOKABLE movara::GenericListViewModel *chippedList(int chipCount, bool inlineChips)
    {
        m_items.clear();
        for (int i = 0; i < 3; ++i) {
            QVariantList chips;
            for (int c = 0; c < chipCount; ++c)
                chips.append(QVariantMap{{"label", QString("%1 Sets @ 2 RIR").arg(c + 1)}});
            m_items.push_back({QString("id%1").arg(i),
                               {QVariantMap{{"text", QString("Exercise %1").arg(i)}, {"chips", chips}, {"inline", inlineChips}},
                                QString("Group %1").arg(i)},
                               {}, {}});
        }
        GenericListConfiguration c;
        c.getItems = [this] { return m_items; };
        c.matchesSearch = [](const ListRow &, const QString &) { return true; };
        c.compare = [](const ListRow &a, const ListRow &b, const QString &) { return QString::compare(a.id, b.id); };
        c.columns = {{"Name", QString("name"), true, 2}, {"Group", std::nullopt, true, 1}};
        c.itemLabel = "Exercise(s)";
        c.emptyTitle = "No exercises yet";
        m_list = new GenericListViewModel(std::move(c), *this, this);
        return m_list;
    }

    /// A paged list over `count` rows handed out `pageSize` at a time, each page at once; with `custom` as
    /// genericList.
    Q_INVOKABLE movara::DataConnectLazyListViewModel *lazyList(int count, int pageSize, bool custom = false)
    {
        LazyListConfiguration c;
        c.fetchPage = [count, custom](int size, int64_t offset, std::optional<SortConfig>) {
            ListPage page;
            for (int64_t i = offset; i < std::min<int64_t>(offset + size, count); ++i)
                page.rows.push_back({QString("id%1").arg(i), {nameCell(QString("Row %1").arg(i), custom)}, {}, {}});
            page.totalCount = count;
            page.hasMore = offset + size < count;
            return QtFuture::makeReadyFuture(page);
        };
        c.pageSize = pageSize;
        c.columns = {{"Name", std::nullopt, true, 1}};
        c.itemLabel = "Row(s)";
        c.emptyTitle = "No rows yet";
        return new DataConnectLazyListViewModel(std::move(c), *this, this);
    }

    /// A paged list of `count` rows ("Row i", with a subtitle) and searches whose rows are "Found i" with the
    /// search text under it, answered at once unless `holdSearches` is set.
    Q_INVOKABLE movara::DataConnectLazyListViewModel *searchableLazyList(int count)
    {
        const auto pageOf = [count](const QString &text, const QString &subtitle, int size, int64_t offset) {
            ListPage page;
            for (int64_t i = offset; i < std::min<int64_t>(offset + size, count); ++i)
                page.rows.push_back({QString("id%1").arg(i), {QVariantMap{{"text", text.arg(i)}, {"subtitle", subtitle}}}, {}, {}});
            page.totalCount = count;
            page.hasMore = offset + size < count;
            return page;
        };
        LazyListConfiguration c;
        c.fetchPage = [pageOf](int size, int64_t offset, std::optional<SortConfig>) {
            return QtFuture::makeReadyFuture(pageOf("Row %1", "first page", size, offset));
        };
        c.searchPage = [this, pageOf](const QString &search, int size, int64_t offset, std::optional<SortConfig>) {
            const ListPage page = pageOf("Found %1", search, size, offset);
            if (!m_holdSearches)
                return QtFuture::makeReadyFuture(page);
            m_heldSearch = std::make_shared<QPromise<ListPage>>();
            m_heldSearch->start();
            m_heldSearch->addResult(page);
            return m_heldSearch->future();
        };
        c.pageSize = 20;
        c.searchDebounceMs = 0;
        c.columns = {{"Name", std::nullopt, true, 1}};
        c.itemLabel = "Row(s)";
        return new DataConnectLazyListViewModel(std::move(c), *this, this);
    }
    Q_INVOKABLE void answerSearch()
    {
        if (m_heldSearch)
            std::exchange(m_heldSearch, nullptr)->finish();
    }

    QFuture<bool> confirm(const QString &title, const QString &) override
    {
        record("confirm " + title);
        return QtFuture::makeReadyFuture(true);
    }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &error) override { record("error " + error); }
    void showMessage(const QString &message) override { record(message); }

private:
    static QVariant nameCell(const QString &name, bool custom)
    {
        return custom ? QVariant(QVariantMap{{"custom", name}}) : QVariant(name);
    }

    std::vector<ListRow> m_items;
    GenericListViewModel *m_list = nullptr;
    bool m_holdSearches = false;
    std::shared_ptr<QPromise<ListPage>> m_heldSearch;
};

} // namespace movara::test_support
