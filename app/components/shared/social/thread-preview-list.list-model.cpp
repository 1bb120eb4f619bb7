#include "components/shared/social/thread-preview-list.list-model.h"

#include "blocs/message-thread.state.h"
#include "components/shared/social/messaging.singleton.h"

#include <algorithm>
#include <cmath>

namespace movara {

ThreadPreviewListModel::ThreadPreviewListModel(QObject *parent) : SyncedListModel(parent)
{
    connect(&Messaging::current(), &Messaging::threadsChanged, this, &ThreadPreviewListModel::reload);
    reload();
}

void ThreadPreviewListModel::setSelectedThreadId(const QString &id)
{
    if (id == m_selectedThreadId)
        return;
    m_selectedThreadId = id;
    emit selectedThreadIdChanged();
    if (!m_rows.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {IsSelectedRole});
}

void ThreadPreviewListModel::setHidden(bool hidden)
{
    if (hidden == m_hidden)
        return;
    m_hidden = hidden;
    emit shownPartChanged();
}

void ThreadPreviewListModel::setShowEmptyState(bool show)
{
    if (show == m_showEmptyState)
        return;
    m_showEmptyState = show;
    emit shownPartChanged();
}

void ThreadPreviewListModel::reload()
{
    const Messaging &messaging = Messaging::current();
    MessageThreadState *threads = messaging.messageThreads();
    const std::optional<std::string> self = messaging.signedInUid();
    std::vector<Row> fresh;
    if (threads) {
        for (const MessageThread &thread : threads->getLatestThreads()) {
            Row row{thread.id, {}};
            if (thread.participantUids) {
                for (const std::string &uid : *thread.participantUids) {
                    if (uid != self) {
                        row.partnerUid = uid;
                        break;
                    }
                }
            }
            fresh.push_back(std::move(row));
        }
    }
    const int before = count();
    m_threads = std::move(fresh);
    listRows();
    if (count() != before) {
        emit countChanged();
        if ((before == 0) != (count() == 0))
            emit shownPartChanged();
    }
}

void ThreadPreviewListModel::setReach(qreal reach)
{
    if (reach == m_reach)
        return;
    m_reach = reach;
    emit reachChanged();
    // The reach follows every step of the page's scroll; most steps list no further thread.
    if (updateListed())
        listRows();
}

void ThreadPreviewListModel::setLeastRowHeight(qreal height)
{
    if (height == m_leastRowHeight)
        return;
    m_leastRowHeight = height;
    emit reachChanged();
    if (updateListed())
        listRows();
}

bool ThreadPreviewListModel::updateListed()
{
    const std::size_t before = m_listed;
    if (!std::isfinite(m_reach) || m_leastRowHeight <= 0) {
        if (m_reachSet)
            m_listed = std::numeric_limits<std::size_t>::max();
    } else {
        // Every row is at least the least height high, so this many rows reach at least as far.
        const auto wanted = static_cast<std::size_t>(std::max(0.0, std::ceil(m_reach / m_leastRowHeight)));
        // The first finite reach comes while the view is made, before any row of it is: it may list fewer.
        m_listed = m_reachSet ? std::max(m_listed, wanted) : wanted;
        m_reachSet = true;
    }
    return m_listed != before;
}

void ThreadPreviewListModel::listRows()
{
    const std::size_t listed = std::min(m_listed, m_threads.size());
    std::vector<Row> leading(m_threads.begin(), m_threads.begin() + static_cast<std::ptrdiff_t>(listed));
    bool partnersChanged = false;
    social::syncRows(*this, m_rows, std::move(leading), [](const Row &row) { return row.threadId; },
                     [&partnersChanged](Row &kept, Row &&row) {
                         partnersChanged |= kept.partnerUid != row.partnerUid;
                         kept = std::move(row);
                     });
    // The rows' previews follow the threads themselves; only a changed partner is news to the list.
    if (partnersChanged)
        emit dataChanged(index(0), index(rowCount() - 1), {PartnerUidRole, HasPartnerRole});
}

int ThreadPreviewListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ThreadPreviewListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case ThreadIdRole:
        return QString::fromStdString(row.threadId);
    case PartnerUidRole:
        return QString::fromStdString(row.partnerUid);
    case HasPartnerRole:
        return !row.partnerUid.empty();
    case IsSelectedRole:
        return !m_selectedThreadId.isEmpty() && QString::fromStdString(row.threadId) == m_selectedThreadId;
    default:
        return {};
    }
}

QHash<int, QByteArray> ThreadPreviewListModel::roleNames() const
{
    return {{ThreadIdRole, "threadId"}, {PartnerUidRole, "partnerUid"}, {HasPartnerRole, "hasPartner"},
            {IsSelectedRole, "isSelected"}};
}

} // namespace movara
