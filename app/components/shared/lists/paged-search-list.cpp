#include "components/shared/lists/paged-search-list.h"

#include <QPointer>
#include <QTimer>
#include <QtDebug>

namespace movara {

PagedSearchListModel::PagedSearchListModel(Paging paging, QObject *parent)
    : QAbstractListModel(parent), m_paging(std::move(paging))
{
}

int PagedSearchListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_isLoading ? m_paging.skeletonRows : itemCount();
}

void PagedSearchListModel::reload()
{
    const QString query = m_searchText.trimmed();
    m_currentQuery = query;
    const int64_t generation = ++m_generation;
    beginResetModel();
    m_isLoading = true;
    m_isLoadingMore = false;
    clearItems();
    m_hasMore = true;
    endResetModel();
    emit stateChanged();
    requestPage(query, 0, PageTicket{generation, true});
}

void PagedSearchListModel::searchChanged(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit stateChanged();
    const QString query = text.trimmed();
    searchTyped(query);
    QPointer<PagedSearchListModel> self(this);
    auto check = [self, query] {
        // Reloads once per pause in typing, and never for blanks around the text on screen.
        if (self && self->m_searchText.trimmed() == query && query != self->m_currentQuery)
            self->reload();
    };
    if (m_paging.singleShot)
        m_paging.singleShot(m_paging.searchPause, std::move(check));
    else
        QTimer::singleShot(m_paging.searchPause, this, std::move(check));
}

void PagedSearchListModel::scrolled(double offset, double maxExtent)
{
    if (offset >= maxExtent - m_paging.loadMoreTrigger)
        loadMore();
}

void PagedSearchListModel::loadMore()
{
    if (m_isLoading || m_isLoadingMore || !m_hasMore)
        return;
    m_isLoadingMore = true;
    emit stateChanged();
    // The next page of the list on screen: its query, not text typed since and not yet searched.
    requestPage(m_currentQuery, int64_t(itemCount()), PageTicket{m_generation, false});
}

void PagedSearchListModel::pageArrived(PageTicket ticket, int count, bool hasMore, const std::function<void()> &store)
{
    // A newer load started meanwhile: this page belongs to another query or offset.
    if (ticket.generation != m_generation)
        return;
    if (ticket.first) {
        beginResetModel();
        clearItems();
        store();
        m_isLoading = false;
        endResetModel();
    } else if (count > 0) {
        const int first = itemCount();
        beginInsertRows({}, first, first + count - 1);
        store();
        endInsertRows();
    }
    m_hasMore = hasMore;
    m_isLoadingMore = false;
    emit stateChanged();
}

void PagedSearchListModel::pageFailed(PageTicket ticket, const std::exception &error)
{
    if (ticket.generation != m_generation)
        return;
    const QString message = ticket.first ? QStringLiteral("Error loading %1: ") : QStringLiteral("Error loading more %1: ");
    qDebug().noquote() << message.arg(m_paging.what) + QString::fromUtf8(error.what());
    if (ticket.first) {
        // The placeholders go: the list says nothing was found.
        beginResetModel();
        m_isLoading = false;
        endResetModel();
    }
    // After a further page, what was loaded stays, and so does hasMore: the next try asks again.
    m_isLoadingMore = false;
    emit stateChanged();
}

} // namespace movara
