#include "blocs/posts.state.h"

#include "api/firestore/social.h"
#include "blocs/auth.state.h"
#include "utils/then-for-taking.h"
#include "utils/then-taking.h"

#include <QDateTime>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace movara {

namespace {

PostsState::Page pageOf(firestore::SocialPage<Post> page)
{
    return PostsState::Page{std::move(page.items), std::move(page.lastDocument)};
}

std::vector<PostsState::Page> pagesOf(std::vector<firestore::SocialPage<Post>> read)
{
    std::vector<PostsState::Page> pages;
    pages.reserve(read.size());
    for (firestore::SocialPage<Post> &page : read)
        pages.push_back(pageOf(std::move(page)));
    return pages;
}

std::vector<PostsState::Page> onePage(PostsState::Page page)
{
    std::vector<PostsState::Page> pages;
    pages.push_back(std::move(page));
    return pages;
}

int64_t postedAtOf(const Post &post)
{
    return post.postedAt.value_or(0);
}

bool newerFirst(const Post &a, const Post &b)
{
    return postedAtOf(a) > postedAtOf(b);
}

bool isBlocked(const Post &post, const std::vector<std::string> &blocked)
{
    return post.creatorUid && std::find(blocked.begin(), blocked.end(), *post.creatorUid) != blocked.end();
}

} // namespace

PostsState::Services PostsState::Services::live()
{
    Services s;
    s.fetchFirstPage = [](int64_t before) { return thenTaking(firestore::fetchPostsPagination(before), pageOf); };
    s.fetchPagesAfter = [](const DocumentSnapshot &after, int pages) {
        return thenTaking(firestore::fetchPostsPagination(after, pages), pagesOf);
    };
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
    std::optional<Prefetched> ahead = takePrefetched();
    int64_t readAt = m_services.nowMs();
    int pagesAsked = 0;
    QFuture<std::vector<Page>> pages;
    if (fromStart) {
        m_prefetched.clear();
        pages = thenTaking(m_services.fetchFirstPage(readAt), onePage);
    } else if (ahead) {
        readAt = ahead->askedAt;
        pagesAsked = ahead->pagesAsked;
        pages = std::move(ahead->pages);
    } else {
        pagesAsked = kPagesReadAtOnce;
        pages = m_services.fetchPagesAfter(*m_lastDocument, pagesAsked);
    }
    // The pages are this call's alone: they are taken from their future, and taken up as soon as they arrive.
    return thenForTaking<bool>(this, std::move(pages), [this, refresh, fromStart, readAt, pagesAsked](std::vector<Page> read) {
        Page loaded = read.empty() ? Page{} : std::move(read.front());
        if (refresh) {
            // Only now, so that the old list stays on screen while the new first page travels; a page asked
            // for ahead of the old list meanwhile goes with it.
            m_posts.clear();
            m_places.clear();
            m_prefetched.clear();
        }
        if (fromStart || loaded.lastDocument)
            m_lastDocument = std::move(loaded.lastDocument);
        // Nothing is read after an empty page. The pages read with this one are kept for the next loads (the
        // read after them asked for now, when this page is the first); else the next ones are asked for
        // before this page is taken in, unless they are on their way already, so that the store reads them
        // meanwhile.
        if (!loaded.posts.empty() && read.size() > 1) {
            read.erase(read.begin());
            keepRest(std::move(read), readAt, pagesAsked);
        } else if (!loaded.posts.empty() && m_lastDocument &&
                   (m_prefetched.empty() || m_prefetched.front().afterPath != m_lastDocument->path)) {
            m_prefetched.clear();
            prefetch(*m_lastDocument, kPagesReadAtOnce);
        }
        std::vector<std::string> blocked = blockedUserIds();
        const bool appended = !refresh && extendsShown(loaded.posts, blocked);
        for (const Post &post : loaded.posts)
            put(post);
        const bool empty = loaded.posts.empty();
        // The cache has its copies: the shown list takes the page's own posts.
        if (appended)
            publishAppended(std::move(loaded.posts), std::move(blocked));
        else
            publish(true);
        return empty;
    });
}

QFuture<void> PostsState::addPost(const Post &post)
{
    if (!post.id)
        return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::invalid_argument("a post needs its id")));
    return thenFor<void>(this, m_services.pushPost(post), [this, post] {
        // A page asked for earlier may hold the post as it was.
        m_prefetched.clear();
        put(post);
        publish(true);
    });
}

QFuture<void> PostsState::deletePost(const Post &post)
{
    return thenFor<void>(this, m_services.deletePost(post), [this, id = post.id.value_or(std::string())] {
        // A page asked for earlier may hold the post, which it would bring back.
        m_prefetched.clear();
        if (const auto found = m_places.find(id); found != m_places.end()) {
            const size_t place = found->second;
            m_places.erase(found);
            m_posts.erase(m_posts.begin() + std::ptrdiff_t(place));
            // The posts after it move up by one.
            for (size_t i = place; i < m_posts.size(); ++i)
                m_places[*m_posts[i].id] = i;
        }
        publish(true);
    });
}

QFuture<std::optional<Post>> PostsState::getPost(const std::string &id)
{
    if (const auto found = m_places.find(id); found != m_places.end())
        return QtFuture::makeReadyFuture(std::optional<Post>(m_posts[found->second]));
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

size_t PostsState::unchangedSince(uint64_t revision) const
{
    return m_extended && m_extended->revision == revision ? m_extended->posts : 0;
}

PostsState::Posts PostsState::availablePosts() const
{
    return availablePosts(blockedUserIds());
}

std::vector<std::string> PostsState::blockedUserIds() const
{
    return m_services.blockedUserIds ? m_services.blockedUserIds() : std::vector<std::string>{};
}

PostsState::Posts PostsState::availablePosts(const std::vector<std::string> &blocked) const
{
    Posts available;
    available.reserve(m_posts.size());
    for (const Post &post : m_posts)
        if (!isBlocked(post, blocked))
            available.push_back(post);
    return available;
}

bool PostsState::extendsShown(const Posts &page, const std::vector<std::string> &blocked) const
{
    if (!m_shown || !m_shown->sorted || m_shown->cached != m_posts.size() || m_shown->blocked != blocked ||
        !m_postsSubject.value())
        return false;
    const Posts &shown = *m_postsSubject.value();
    // A stable sort keeps the earlier cached post first among equal times, so a page as old as the shown
    // list's end goes after it.
    const int64_t oldest = shown.empty() ? std::numeric_limits<int64_t>::max() : postedAtOf(shown.back());
    return std::all_of(page.begin(), page.end(), [&](const Post &post) {
        return post.id && !m_places.count(*post.id) && postedAtOf(post) <= oldest;
    });
}

void PostsState::put(Post post)
{
    const auto [place, added] = m_places.try_emplace(*post.id, m_posts.size());
    if (added)
        m_posts.push_back(std::move(post));
    else
        m_posts[place->second] = std::move(post);
}

void PostsState::publish(bool sorted)
{
    std::vector<std::string> blocked = blockedUserIds();
    Posts posts = availablePosts(blocked);
    if (sorted)
        std::stable_sort(posts.begin(), posts.end(), newerFirst);
    m_shown = Shown{sorted, m_posts.size(), std::move(blocked)};
    m_extended.reset();
    ++m_shownRevision;
    m_postsSubject.add(std::move(posts));
    emit postsChanged();
}

void PostsState::prefetch(const DocumentSnapshot &after, int pages)
{
    if (!m_services.fetchPagesAfter)
        return;
    m_prefetched.push_back(Prefetched{after.path, m_services.nowMs(), m_services.fetchPagesAfter(after, pages), pages});
}

std::optional<PostsState::Prefetched> PostsState::takePrefetched()
{
    if (m_prefetched.empty())
        return std::nullopt;
    Prefetched first = std::move(m_prefetched.front());
    m_prefetched.pop_front();
    if (!m_lastDocument || first.afterPath != m_lastDocument->path ||
        m_services.nowMs() - first.askedAt > kPrefetchKeptMs) {
        // The reads after it start where it ends: they go with it.
        m_prefetched.clear();
        return std::nullopt;
    }
    return first;
}

void PostsState::keepRest(std::vector<Page> rest, int64_t readAt, int pagesAsked)
{
    if (!m_lastDocument)
        return;
    if (pagesAsked > 0)
        m_prefetched.clear();
    // A read that ended on an empty page reached the feed's end; one that did not may have more after it.
    std::optional<DocumentSnapshot> end = pagesAsked > 0 && !rest.back().posts.empty() ? rest.back().lastDocument : std::nullopt;
    m_prefetched.push_front(Prefetched{m_lastDocument->path, readAt, QtFuture::makeReadyFuture(std::move(rest)), 0});
    if (end)
        prefetch(*end, std::min(2 * pagesAsked, kMostPagesReadAtOnce));
}

void PostsState::publishAppended(Posts page, std::vector<std::string> blocked)
{
    std::erase_if(page, [&blocked](const Post &post) { return isBlocked(post, blocked); });
    // The store answers newest first: sorting moves whole posts, so it is left for a page that is not.
    if (!std::is_sorted(page.begin(), page.end(), newerFirst))
        std::stable_sort(page.begin(), page.end(), newerFirst);
    m_shown = Shown{true, m_posts.size(), std::move(blocked)};
    // Listeners run inside the update: they must find the new revision already.
    m_extended = Extended{m_shownRevision, m_postsSubject.value()->size()};
    ++m_shownRevision;
    m_postsSubject.update([&page](Posts &shown) {
        shown.insert(shown.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    });
    emit postsChanged();
}

} // namespace movara
