#pragma once

#include "models/post.model.h"
#include "sdk/document-snapshot.h"
#include "utils/latest-value.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace movara {

/// The process-wide cache of the organisation's community posts behind the feed, the post page and the post
/// editor: loads the feed page by page, newest first, adds, deletes and looks up single posts, and leaves out
/// the posts of the users whom the signed-in user blocked. Made on first use; dropped when the signed-in
/// account changes, so that the next account's first use loads its own organisation's posts.
class PostsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The posts are process-wide; views receive them from the root.")
public:
    using Posts = std::vector<Post>;

    /// One page of the feed and the document it ended with (none for an empty page).
    struct Page {
        Posts posts;
        std::optional<DocumentSnapshot> lastDocument;
    };

    /// The document routines and the signed-in user's block list.
    struct Services {
        /// The first page: the posts published before the time (epoch milliseconds). A failure is an empty page.
        std::function<QFuture<Page>(int64_t before)> fetchFirstPage;
        /// The given number of pages right after a document of an earlier page, read at once (each right
        /// after the one before it; empty ones past the feed's end). A failure is one empty page.
        std::function<QFuture<std::vector<Page>>(const DocumentSnapshot &after, int pages)> fetchPagesAfter;
        std::function<QFuture<void>(const Post &post)> pushPost;
        std::function<QFuture<void>(const Post &post)> deletePost;
        std::function<QFuture<std::optional<Post>>(const std::string &id)> fetchPost;
        /// Whom the signed-in user blocked; empty without a user.
        std::function<std::vector<std::string>()> blockedUserIds;
        std::function<int64_t()> nowMs;

        /// The store's routines, the signed-in user's block list and the system clock.
        static Services live();
    };

    /// Where the process-wide cache comes from while it lives; the cache itself is made on first use.
    class Home {
    public:
        explicit Home(Services services);
        ~Home();
        Home(const Home &) = delete;
        Home &operator=(const Home &) = delete;

        PostsState &get();
        /// Drops the cache; the next use makes a fresh one, which loads again.
        void reset();

    private:
        Services m_services;
        std::unique_ptr<PostsState> m_state;
        StaticInstance<Home>::Scope m_scope{*this};
    };

    /// Starts loading the first page at once (not waited for).
    explicit PostsState(Services services, QObject *parent = nullptr);
    ~PostsState() override;

    /// The installed home's cache, made on first use; throws std::logic_error when no home is installed.
    static PostsState &instance();
    static void reset();

    /// Loads the next page of the feed, or the first page again when refreshing (the shown list is replaced
    /// only once it has arrived); true when the page was empty, so that there is nothing more to load.
    /// The pages after a page that was not empty are asked for as soon as that page arrives, several in one
    /// read, and the next loads take them up while they are fresh (see kPrefetchKeptMs): the store reads
    /// them meanwhile, and paging on crosses to the store's thread and back once every few pages. As the
    /// first page of such a read is taken up, the read after its last page is asked for in turn, so that the
    /// store reads it while the pages already here are taken up: at most one read is on its way at a time.
    QFuture<bool> loadRecentPosts(bool refresh = false);
    /// How long a page read ahead stands for the page asked for now; past that it is read again, so that
    /// what the store changed meanwhile is shown as a page read on demand would show it.
    static constexpr int64_t kPrefetchKeptMs = 10'000;
    /// How many pages a read after a page brings when it is asked for as that page arrives, or by a load
    /// that found nothing asked for ahead: the page asked for and those after it, which the next loads take
    /// up without a round trip to the store's thread. Each round trip waits twice for a sleeping thread to
    /// wake, which on another CPU takes about as long as reading a page; a few pages keep that to a fraction
    /// of the reading while what is read ahead stays small (60 posts) for a feed that is hardly paged.
    static constexpr int kPagesReadAtOnce = 4;
    /// The most pages a read asked for in turn brings (see loadRecentPosts). Such a read brings twice the
    /// pages of the read before it: the feed is being paged on, and each round trip also costs the store a
    /// query's own work, so the reads grow while the pages they bring are taken up; never beyond 120 posts,
    /// so that what is read ahead of the reader stays a few screens of scrolling.
    static constexpr int kMostPagesReadAtOnce = 8;
    /// Writes the post (it carries its id) and caches it; a failure changes nothing.
    QFuture<void> addPost(const Post &post);
    /// Deletes the post and forgets it; a failure changes nothing.
    QFuture<void> deletePost(const Post &post);
    /// The cached post, else the stored one (cached when found), else none; a failed read fails the future.
    QFuture<std::optional<Post>> getPost(const std::string &id);
    /// Publishes the available posts again, in cache order (after the signed-in user blocked someone).
    void updatePostState();

    /// The cached posts, in cache order, whose author the signed-in user has not blocked.
    Posts availablePosts() const;
    /// The posts shown: sorted newest first after loads, additions and deletions, in cache order after
    /// updatePostState. No value before the first page has arrived.
    LatestValue<Posts> &postsSubject() { return m_postsSubject; }
    /// The number of the shown list last published; each publication takes the next one.
    uint64_t shownRevision() const { return m_shownRevision; }
    /// How many posts at the head of the shown list are those of the given earlier publication, in place
    /// and unchanged: all of that list's when the only change since was a page added after its end, else 0.
    /// A listener that showed that list then has only the rest to look at.
    size_t unchangedSince(uint64_t revision) const;

signals:
    void postsChanged();

private:
    /// Pages asked for ahead, with the document the first starts after and when they were asked for: those
    /// of one read, or what is left of them once the first was taken up. Given up by what would make them
    /// stale: a refresh, an added or edited post, a deletion. An author blocked since then is left out when
    /// a page is taken up, as for any page.
    struct Prefetched {
        std::string afterPath;
        int64_t askedAt = 0;
        QFuture<std::vector<Page>> pages;
        /// How many pages the read asked for; 0 for what is left of a read whose first page was taken up,
        /// since the read after it is asked for already.
        int pagesAsked = 0;
    };

    /// What the shown list was last made from: whether it was sorted, how many cached posts it covered,
    /// and whom it left out.
    struct Shown {
        bool sorted = false;
        size_t cached = 0;
        std::vector<std::string> blocked;
    };

    /// The publication that the shown list extends with a page, and how many posts it had.
    struct Extended {
        uint64_t revision = 0;
        size_t posts = 0;
    };

    std::vector<std::string> blockedUserIds() const;
    Posts availablePosts(const std::vector<std::string> &blocked) const;
    /// Whether a page of new posts, put after everything cached, leaves the sorted shown list as it is with
    /// the page after its end: nothing else changed since it was made, no post of the page is cached yet and
    /// none is newer than the shown list's oldest.
    bool extendsShown(const Posts &page, const std::vector<std::string> &blocked) const;
    /// Caches the post, in its place when it is cached already, else at the end.
    void put(Post post);
    void publish(bool sorted);
    /// Asks for that many pages after the document, to be taken up by the next loads once those before them are.
    void prefetch(const DocumentSnapshot &after, int pages);
    /// The first pages asked for ahead when they still answer the next load: asked for after the last
    /// document, and not too long ago; they are given up either way, and all after them too when they do not.
    std::optional<Prefetched> takePrefetched();
    /// Keeps the pages read with the one just taken up (their read asked for at `readAt`) for the next loads
    /// and, when the page taken up was the first of a read of `pagesAsked` pages (not 0) that ended on a page
    /// that was not empty, asks for the read after it.
    void keepRest(std::vector<Page> rest, int64_t readAt, int pagesAsked);
    /// Publishes the shown list with the page's posts (those not blocked) added at its end, without making
    /// the rest again: paging through a long feed stays linear.
    void publishAppended(Posts page, std::vector<std::string> blocked);

    Services m_services;
    /// The cached posts in cache order (the loading order, additions at the end), and where each id is: a
    /// page is added without sorting or indexing the rest again. A deque, so that a page is added without
    /// moving the posts cached before it into a larger block.
    std::deque<Post> m_posts;
    std::unordered_map<std::string, size_t> m_places;
    /// The last document of the pages loaded so far: the next page starts right after it (by time, then
    /// id), so that posts of one millisecond are neither skipped nor repeated. Its values stay a valid
    /// place to start after when the post itself is deleted meanwhile.
    std::optional<DocumentSnapshot> m_lastDocument;
    LatestValue<Posts> m_postsSubject;
    std::optional<Shown> m_shown;
    uint64_t m_shownRevision = 0;
    /// None after any change but a page added after the end.
    std::optional<Extended> m_extended;
    /// The reads asked for ahead, in the feed's order, each starting right after the one before it.
    std::deque<Prefetched> m_prefetched;
};

} // namespace movara
