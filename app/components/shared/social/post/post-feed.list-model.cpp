#include "components/shared/social/post/post-feed.list-model.h"

#include "components/shared/social/post/post-view.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

PostFeedModel::PostFeedModel(Services services, QObject *parent) : QAbstractListModel(parent), m_services(std::move(services)) {}

void PostFeedModel::setPosts(const std::vector<Post> &posts, size_t unchangedRows)
{
    const size_t kept = std::min({unchangedRows, m_posts.size(), posts.size()});
    const auto from = std::ptrdiff_t(kept);
    const bool continues = posts.size() >= m_posts.size() &&
                           std::equal(m_posts.begin() + from, m_posts.end(), posts.begin() + from,
                                      [](const Post &shown, const Post &next) { return shown.id == next.id; });
    if (!continues) {
        beginResetModel();
        m_posts = posts;
        endResetModel();
        emit countChanged();
        for (const Post &post : m_posts)
            load(post);
        return;
    }
    for (size_t row = kept; row < m_posts.size(); ++row)
        if (!(m_posts[row] == posts[row])) {
            m_posts[row] = posts[row];
            emit dataChanged(index(int(row)), index(int(row)), {PostRole, PostIdRole});
            load(m_posts[row]);
        }
    if (posts.size() == m_posts.size())
        return;
    const size_t first = m_posts.size();
    beginInsertRows({}, int(first), int(posts.size()) - 1);
    m_posts.insert(m_posts.end(), posts.begin() + std::ptrdiff_t(first), posts.end());
    endInsertRows();
    emit countChanged();
    for (size_t row = first; row < m_posts.size(); ++row)
        load(m_posts[row]);
}

const Post *PostFeedModel::postAt(int row) const
{
    return row >= 0 && row < int(m_posts.size()) ? &m_posts[size_t(row)] : nullptr;
}

std::optional<User> PostFeedModel::authorOf(const Post &post) const
{
    const auto found = post.creatorUid ? m_authors.find(*post.creatorUid) : m_authors.end();
    return found == m_authors.end() ? std::nullopt : found->second;
}

void PostFeedModel::load(const Post &post)
{
    if (post.isSkeleton == true)
        return;
    if (post.creatorUid && m_services.getUser && !m_authors.count(*post.creatorUid)) {
        const std::string uid = *post.creatorUid;
        m_authors[uid] = std::nullopt;
        whenDone(
            this, m_services.getUser(uid),
            [this, uid](const std::optional<User> &user) {
                m_authors[uid] = user;
                refreshRowsOf([&uid](const Post &p) { return p.creatorUid == uid; });
            },
            [](const std::exception &) {});
    }
    if (post.contentType == "program" && post.contentId && m_services.getProgram && !m_programs.count(*post.contentId)) {
        const std::string id = *post.contentId;
        m_programs[id] = std::nullopt;
        whenDone(
            this, m_services.getProgram(id),
            [this, id](const std::optional<Program> &program) {
                m_programs[id] = program;
                refreshRowsOf([&id](const Post &p) { return p.contentId == id; });
            },
            [](const std::exception &) {});
    }
}

void PostFeedModel::refreshRowsOf(const std::function<bool(const Post &)> &matches)
{
    for (size_t row = 0; row < m_posts.size(); ++row)
        if (matches(m_posts[row]))
            emit dataChanged(index(int(row)), index(int(row)), {PostRole});
}

int PostFeedModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_posts.size());
}

QVariant PostFeedModel::data(const QModelIndex &index, int role) const
{
    const Post *post = postAt(index.row());
    if (!post)
        return {};
    if (role == PostIdRole)
        return QString::fromStdString(post->id.value_or(""));
    if (role != PostRole)
        return {};
    const std::optional<User> author = authorOf(*post);
    const auto program = post->contentId ? m_programs.find(*post->contentId) : m_programs.end();
    const Program *linked = program != m_programs.end() && program->second ? &*program->second : nullptr;
    return QVariant::fromValue(PostView::of(*post, author ? &*author : nullptr, linked));
}

QHash<int, QByteArray> PostFeedModel::roleNames() const
{
    return {{PostRole, "post"}, {PostIdRole, "postId"}};
}

} // namespace movara
