#pragma once

#include "api/dataconnect/_base.h"
#include "utils/when-done.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace movara {

/// A list model whose items a server hands out a page at a time, sorted and searched on the server: the
/// first page (placeholder rows while it loads), further pages appended behind "Load More" or a scroll
/// near the end, and a search of the trimmed text once typing pauses. Every first page carries a
/// generation: an answer that arrives after a newer load started is dropped, and a further page is asked
/// for the query of the loaded list, never for text typed since. Appending inserts rows, so a view keeps
/// its place and the rows it already drew.
class PagedSearchListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    /// The search field's text as last typed, for a field made again.
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
public:
    struct Paging {
        int pageSize = 20;
        /// Placeholder rows while a first page loads.
        int skeletonRows = 6;
        std::chrono::milliseconds searchPause{300};
        /// How near the end (in pixels) a scroll asks for the next page.
        double loadMoreTrigger = 300;
        /// The items' name in the log lines ("Error loading <what>: ").
        QString what;
        /// Runs the callback once after the delay (virtual time in tests); a timer of the list without it.
        std::function<void(std::chrono::milliseconds delay, std::function<void()> callback)> singleShot;
    };

    int rowCount(const QModelIndex &parent = {}) const final;

    QString searchText() const { return m_searchText; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool hasMore() const { return m_hasMore; }
    /// The trimmed text of the list on screen.
    const QString &currentQuery() const { return m_currentQuery; }
    int pageSize() const { return m_paging.pageSize; }

    /// Every change of the search field.
    Q_INVOKABLE void searchChanged(const QString &text);
    /// The list moved: near its end the next page is loaded.
    Q_INVOKABLE void scrolled(double offset, double maxExtent);
    Q_INVOKABLE void loadMore();

    /// Restarts at the first page with the search field's trimmed text.
    void reload();

signals:
    void stateChanged();

protected:
    /// Which load a page belongs to.
    struct PageTicket {
        int64_t generation = 0;
        bool first = true;
    };

    PagedSearchListModel(Paging paging, QObject *parent);

    /// The loaded items (placeholders aside).
    virtual int itemCount() const = 0;
    virtual void clearItems() = 0;
    /// Asks the page of `pageSize()` items at the offset for the query ("" for the plain list) and hands
    /// its answer to answerWith.
    virtual void requestPage(const QString &query, int64_t offset, PageTicket ticket) = 0;
    /// The search field changed to this trimmed text (before the pause).
    virtual void searchTyped(const QString &query) { Q_UNUSED(query) }

    /// Takes the page's answer: `store` appends its items, called only while the page is still wanted.
    template <typename Item>
    void answerWith(PageTicket ticket, QFuture<dataconnect::PaginatedResult<Item>> page,
                    std::function<void(const std::vector<Item> &)> store)
    {
        whenDone(
            this, std::move(page),
            [this, ticket, store = std::move(store)](const dataconnect::PaginatedResult<Item> &answer) {
                pageArrived(ticket, int(answer.items.size()), answer.hasMore, [&] { store(answer.items); });
            },
            [this, ticket](const std::exception &error) { pageFailed(ticket, error); });
    }

private:
    void pageArrived(PageTicket ticket, int count, bool hasMore, const std::function<void()> &store);
    void pageFailed(PageTicket ticket, const std::exception &error);

    Paging m_paging;
    bool m_isLoading = true;
    bool m_isLoadingMore = false;
    bool m_hasMore = true;
    QString m_currentQuery;
    QString m_searchText;
    int64_t m_generation = 0;
};

} // namespace movara
