#include "components/shared/social/comment-list.list-model.h"

#include "components/shared/social/comment-view.h"
#include "components/shared/social/post/post-view.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <QDateTime>

namespace movara {

CommentListModel::CommentListModel(Services services, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services))
{
}

void CommentListModel::setComments(std::vector<PostComment> comments)
{
    beginResetModel();
    m_comments = std::move(comments);
    endResetModel();
    emit countChanged();
    for (const PostComment &comment : m_comments)
        load(comment);
}

void CommentListModel::append(const std::vector<PostComment> &comments)
{
    if (comments.empty())
        return;
    const int first = int(m_comments.size());
    beginInsertRows({}, first, first + int(comments.size()) - 1);
    m_comments.insert(m_comments.end(), comments.begin(), comments.end());
    endInsertRows();
    emit countChanged();
    for (const PostComment &comment : comments)
        load(comment);
}

void CommentListModel::removeAt(int row)
{
    if (!commentAt(row))
        return;
    beginRemoveRows({}, row, row);
    m_comments.erase(m_comments.begin() + row);
    endRemoveRows();
    emit countChanged();
}

void CommentListModel::replace(const PostComment &comment)
{
    for (size_t row = 0; row < m_comments.size(); ++row) {
        if (m_comments[row].id != comment.id)
            continue;
        m_comments[row] = comment;
        emit dataChanged(index(int(row)), index(int(row)), {CommentRole});
        return;
    }
}

const PostComment *CommentListModel::commentAt(int row) const
{
    return row >= 0 && row < int(m_comments.size()) ? &m_comments[size_t(row)] : nullptr;
}

void CommentListModel::load(const PostComment &comment)
{
    if (!comment.creatorUid || !m_services.getUser || m_authors.count(*comment.creatorUid))
        return;
    const std::string uid = *comment.creatorUid;
    m_authors[uid] = std::nullopt;
    whenDone(
        this, m_services.getUser(uid),
        [this, uid](const std::optional<User> &user) {
            m_authors[uid] = user;
            for (size_t row = 0; row < m_comments.size(); ++row)
                if (m_comments[row].creatorUid == uid)
                    emit dataChanged(index(int(row)), index(int(row)), {CommentRole});
        },
        [](const std::exception &) {});
}

int CommentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_comments.size());
}

QVariant CommentListModel::data(const QModelIndex &index, int role) const
{
    const PostComment *comment = commentAt(index.row());
    if (!comment || role != CommentRole)
        return {};
    CommentView view;
    view.id = QString::fromStdString(comment->id.value_or(""));
    const auto author = comment->creatorUid ? m_authors.find(*comment->creatorUid) : m_authors.end();
    const User *user = author != m_authors.end() && author->second ? &*author->second : nullptr;
    view.authorName = QString::fromStdString(user ? user->username.value_or("") : std::string());
    view.avatarUrl = PostView::avatarOf(user);
    if (comment->postedAt)
        view.dateText = dateToDateString(QDateTime::fromMSecsSinceEpoch(*comment->postedAt));
    view.text = QString::fromStdString(comment->comment.value_or(""));
    const std::optional<std::string> uid = m_services.uid ? m_services.uid() : std::nullopt;
    view.isOwn = uid && comment->creatorUid == uid;
    return QVariant::fromValue(view);
}

QHash<int, QByteArray> CommentListModel::roleNames() const
{
    return {{CommentRole, "comment"}};
}

} // namespace movara
