#include "blocs/posts.state.h"

#include "api/firestore/social.h"
#include "blocs/auth.state.h"
#include "utils/then-for.h"

#include <QDateTime>

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

PostsState::Page pageOf(const firestore::SocialPage<Post> &page)
{
    return PostsState::Page{page.items, page.lastDocument};
}

} // namespace

PostsState::Services PostsState::Services::live()
{
    Services s;
    s.fetchFirstPage = [](int64_t before) { return firestore::fetchPostsPagination(before).then(pageOf); };
    s.fetchPageAfter = [](const DocumentSnapshot &after) { return firestore::fetchPostsPagination(after).then(pageOf); };
    s.pushPost = [](const Post &post) {
        return firestore::pushCommunityPost(post).then([](const std::optional<std::string> &) {});
    };
    s.deletePost = [](const Post &post) { return firestore::deleteCommunityPost(post); };
    s.fetchPost = [](const std::string &id) { return firestore::fetchPost(id); };
    s.blockedUserIds = []() -> std::vector<std::string> {
        AuthState *auth = AuthState::Instance::find();
        if (!auth || !auth->user() || !auth->user()->blockedUserIds)
            return {};
        return *auth->user()->blockedUserIds;
    };
    s.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return s;
}

PostsState::Home::Home(Services services) : m_services(std::move(services)) {}

PostsState::Home::~Home() = default;

PostsState &PostsState::Home::get()
{
    if (!m_state)
        m_state = std::make_unique<PostsState>(m_services);
    return *m_state;
}

void PostsState::Home::reset()
{
    // A page still loading for the old cache settles into nothing: its continuation is tied to the object.
    m_state.reset();
}

PostsState::PostsState(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    (void)loadRecentPosts();
}

PostsState::~PostsState() = default;

PostsState &PostsState::instance()
{
    return StaticInstance<Home>::get().get();
}

void PostsState::reset()
{
    if (Home *home = StaticInstance<Home>::find())
        home->reset();
}

QFuture<bool> PostsState::loadRecentPosts(bool refresh)
{
    const bool fromStart = refresh || m_posts.empty() || !m_lastDocument;
    QFuture<Page> page = fromStart ? m_services.fetchFirstPage(m_services.nowMs()) : m_services.fetchPageAfter(*m_lastDocument);
    return thenFor<bool>(this, page, [this, refresh, fromStart](const Page &loaded) {
        if (refresh) {
            // Only now, so that the old list stays on screen while the new first page travels.
            m_posts.clear();
            m_order.clear();
        }
        if (fromStart || loaded.lastDocument)
            m_lastDocument = loaded.lastDocument;
        for (const Post &post : loaded.posts)
            put(post);
        publish(true);
        return loaded.posts.empty();
    });
}

QFuture<void> PostsState::addPost(const Post &post)
{
    if (!post.id)
        return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::invalid_argument("a post needs its id")));
    return thenFor<void>(this, m_services.pushPost(post), [this, post] {
        put(post);
        publish(true);
    });
}

QFuture<void> PostsState::deletePost(const Post &post)
{
    return thenFor<void>(this, m_services.deletePost(post), [this, id = post.id.value_or(std::string())] {
        if (m_posts.erase(id) > 0)
            m_order.erase(std::find(m_order.begin(), m_order.end(), id));
        publish(true);
    });
}

QFuture<std::optional<Post>> PostsState::getPost(const std::string &id)
{
    if (const auto found = m_posts.find(id); found != m_posts.end())
        return QtFuture::makeReadyFuture(std::optional<Post>(found->second));
    return thenFor<std::optional<Post>>(this, m_services.fetchPost(id), [this](const std::optional<Post> &post) {
        if (post && post->id)
            put(*post);
        return post;
    });
}

void PostsState::updatePostState()
{
    publish(false);
}

PostsState::Posts PostsState::availablePosts() const
{
    const std::vector<std::string> blocked = m_services.blockedUserIds ? m_services.blockedUserIds() : std::vector<std::string>{};
    Posts available;
    available.reserve(m_order.size());
    for (const std::string &id : m_order) {
        const Post &post = m_posts.at(id);
        if (post.creatorUid && std::find(blocked.begin(), blocked.end(), *post.creatorUid) != blocked.end())
            continue;
        available.push_back(post);
    }
    return available;
}

void PostsState::put(const Post &post)
{
    const std::string &id = *post.id;
    if (m_posts.insert_or_assign(id, post).second)
        m_order.push_back(id);
}

void PostsState::publish(bool sorted)
{
    Posts posts = availablePosts();
    if (sorted)
        std::stable_sort(posts.begin(), posts.end(),
                         [](const Post &a, const Post &b) { return a.postedAt.value_or(0) > b.postedAt.value_or(0); });
    m_postsSubject.add(std::move(posts));
    emit postsChanged();
}

} // namespace movara
