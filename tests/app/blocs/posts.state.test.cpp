#include "blocs/posts.state.h"

#include "../api/firestore/document-routines-fixture.h"
#include "api/firestore/social.h"

#include <QPromise>

#include <functional>

using namespace movara;
using namespace movara::test_support;

namespace {

/// The feed's cache over the embedded back end: 20 posts of org1, two of which share one millisecond
/// and one of which is exactly 1 ms older than them, read as bob.
class PostsFeed : public DocumentRoutinesTest {
protected:
    std::vector<std::string> blocked;
    int64_t now = 1'000'000;

    void SetUp() override
    {
        DocumentRoutinesTest::SetUp();
        // p00 is the newest; p14 and p15 share a time at the first page's end, p16 lies 1 ms before them.
        for (int i = 0; i < 20; ++i) {
            const std::string author = i % 4 == 0 ? "alice" : "bob";
            as(author);
            int64_t postedAt = 10'000 - 100 * i;
            if (i == 15)
                postedAt = 10'000 - 100 * 14;
            if (i == 16)
                postedAt = 10'000 - 100 * 14 - 1;
            settled(firestore::pushCommunityPost(post(id(i), author, postedAt)));
        }
        as("bob");
    }

    static std::string id(int i) { return (i < 10 ? "p0" : "p") + std::to_string(i); }

    static Post post(const std::string &id, const std::string &author, int64_t postedAt)
    {
        Post post = Post::empty(author);
        post.id = id;
        post.postedAt = postedAt;
        post.title = id;
        return post;
    }

    PostsState::Services services()
    {
        PostsState::Services s = PostsState::Services::live();
        s.blockedUserIds = [this] { return blocked; };
        s.nowMs = [this] { return now; };
        return s;
    }

    static std::vector<std::string> ids(const PostsState::Posts &posts)
    {
        std::vector<std::string> ids;
        for (const Post &post : posts)
            ids.push_back(post.id.value_or(""));
        return ids;
    }

    /// A page handed out as a read that brings it alone.
    static QFuture<std::vector<PostsState::Page>> asPages(QFuture<PostsState::Page> page)
    {
        return page.then([](const PostsState::Page &one) { return std::vector<PostsState::Page>{one}; });
    }

    static std::vector<std::string> shown(PostsState &state)
    {
        return state.postsSubject().value() ? ids(*state.postsSubject().value()) : std::vector<std::string>{};
    }
};

TEST_F(PostsFeed, PagesAfterTheLastDocumentSoThatNoPostIsSkipped)
{
    PostsState state(services());
    ASSERT_TRUE(waitUntil([&] { return state.postsSubject().value().has_value(); })) << "the first page loads at once";
    EXPECT_EQ(shown(state).size(), 15u);
    EXPECT_TRUE(shown(state).back() == "p14" || shown(state).back() == "p15") << "the page ends inside the tie";

    EXPECT_FALSE(settled(state.loadRecentPosts()));
    std::vector<std::string> all;
    for (int i = 0; i < 20; ++i)
        all.push_back(id(i));
    std::vector<std::string> got = shown(state);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, all) << "the post sharing the last time and the one 1 ms older both arrive";

    EXPECT_TRUE(settled(state.loadRecentPosts())) << "an empty page says there is nothing more";
    EXPECT_EQ(shown(state).size(), 20u);
    EXPECT_TRUE(settled(state.loadRecentPosts())) << "and stays so until a refresh";

    as("alice");
    settled(firestore::deleteCommunityPost(post("p00", "alice", 0)));
    as("bob");
    EXPECT_FALSE(settled(state.loadRecentPosts(true)));
    EXPECT_EQ(shown(state).size(), 15u) << "a refresh replaces the cache with the first page";
    EXPECT_EQ(shown(state).front(), "p01") << "a post deleted elsewhere is gone";
}

TEST_F(PostsFeed, ARefreshKeepsTheOldListUntilItsPageArrives)
{
    PostsState::Services s = services();
    auto pending = std::make_shared<QPromise<PostsState::Page>>();
    bool holdBack = false;
    auto live = s.fetchFirstPage;
    s.fetchFirstPage = [&, live](int64_t before) {
        if (!holdBack)
            return live(before);
        pending->start();
        return pending->future();
    };
    PostsState state(s);
    ASSERT_TRUE(waitUntil([&] { return state.postsSubject().value().has_value(); }));
    holdBack = true;
    QFuture<bool> refreshed = state.loadRecentPosts(true);
    drainEvents();
    EXPECT_EQ(shown(state).size(), 15u) << "the old list stays on screen";
    pending->addResult(PostsState::Page{{post("new", "bob", 20'000)}, std::nullopt});
    pending->finish();
    EXPECT_FALSE(settled(refreshed));
    EXPECT_EQ(shown(state), (std::vector<std::string>{"new"}));
}

TEST_F(PostsFeed, BlockedAuthorsStayCachedButAreNotShown)
{
    PostsState state(services());
    ASSERT_TRUE(waitUntil([&] { return state.postsSubject().value().has_value(); }));
    blocked = {"alice"};
    settled(state.loadRecentPosts(true));
    const auto afterBlock = shown(state);
    EXPECT_EQ(afterBlock.size(), 11u) << "alice wrote 4 of the first 15";
    EXPECT_TRUE(std::none_of(afterBlock.begin(), afterBlock.end(), [](const std::string &id) { return id == "p00"; }));
    EXPECT_FALSE(settled(state.loadRecentPosts())) << "the cursor is the last document, whoever wrote it";
    EXPECT_EQ(shown(state).size(), 15u);
    blocked.clear();
    state.updatePostState();
    EXPECT_EQ(shown(state).size(), 20u) << "unblocked authors are back at the next publication";
}

TEST_F(PostsFeed, UpdatePostStatePublishesInCacheOrderAndAdditionsSortByTime)
{
    PostsState state(services());
    ASSERT_TRUE(waitUntil([&] { return state.postsSubject().value().has_value(); }));
    settled(state.addPost(post("newest", "bob", 50'000)));
    EXPECT_EQ(shown(state).front(), "newest") << "loads and additions publish newest first";
    state.updatePostState();
    EXPECT_EQ(shown(state).back(), "newest") << "cache order: the loading order, additions at the end";
    EXPECT_EQ(shown(state).front(), "p00");

    Post edited = post("p01", "bob", 10'000 - 100);
    edited.title = "edited";
    settled(state.addPost(edited));
    EXPECT_EQ(settled(state.getPost("p01"))->title, "edited") << "the cached post is replaced";
    EXPECT_EQ(shown(state).size(), 16u);

    settled(state.deletePost(edited));
    EXPECT_EQ(shown(state).size(), 15u);
    EXPECT_TRUE(stored("Posts/p01").is_null());
}

TEST_F(PostsFeed, ADeletedPostLeavesTheOthersInTheirPlaces)
{
    // A post deleted from the middle of the cache: those after it are still found, replaced in their own
    // place, and kept out of the next page, as the cache order shows.
    PostsState state(services());
    ASSERT_TRUE(waitUntil([&] { return state.postsSubject().value().has_value(); }));
    settled(state.deletePost(post("p05", "bob", 0)));
    Post edited = post("p06", "bob", 10'000 - 600);
    edited.title = "edited";
    settled(state.addPost(edited));
    settled(state.addPost(post("p13", "bob", 10'000 - 1300)));
    EXPECT_EQ(settled(state.getPost("p06"))->title, "edited");
    EXPECT_EQ(settled(state.getPost("p07"))->title, "p07");
    state.updatePostState();
    std::vector<std::string> firstPage = shown(state);
    ASSERT_EQ(firstPage.size(), 14u);
    EXPECT_EQ(firstPage[4], "p04");
    EXPECT_EQ(firstPage[5], "p06") << "replaced where it was, not added again";
    EXPECT_EQ(firstPage[6], "p07");
    EXPECT_EQ(state.postsSubject().value()->at(5).title, "edited");

    EXPECT_FALSE(settled(state.loadRecentPosts()));
    std::vector<std::string> all = shown(state);
    std::sort(all.begin(), all.end());
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i)
        if (i != 5)
            expected.push_back(id(i));
    EXPECT_EQ(all, expected) << "every other post once, the deleted one not again";
}

TEST_F(PostsFeed, AFurtherPageShowsWhatTheWholeCacheSortedWouldShow)
{
    // Pages as a store could hand them out between changes: a post newer than the shown end, a post already
    // cached (edited meanwhile), a post looked up on its own, and an author blocked between two pages.
    std::vector<PostsState::Page> pages;
    const auto page = [](std::vector<Post> posts) {
        DocumentSnapshot last;
        last.path = "Posts/" + posts.back().id.value_or("");
        return PostsState::Page{std::move(posts), last};
    };
    pages.push_back(page({post("a", "bob", 900), post("b", "alice", 800), post("c", "bob", 800)}));
    pages.push_back(page({post("d", "bob", 800), post("e", "carol", 700)}));
    pages.push_back(page({post("f", "bob", 850), post("g", "bob", 600)}));
    Post edited = post("a", "bob", 900);
    edited.title = "edited";
    pages.push_back(page({edited, post("h", "alice", 500)}));
    pages.push_back(page({post("i", "bob", 400)}));
    pages.push_back(page({post("j", "carol", 300)}));
    size_t next = 0;
    // Past the last page the store answers an empty one (the page after the last is asked for ahead).
    const auto nextPage = [&] { return QtFuture::makeReadyFuture(next < pages.size() ? pages[next++] : PostsState::Page{}); };
    PostsState::Services s = services();
    s.fetchFirstPage = [&](int64_t) { return nextPage(); };
    s.fetchPagesAfter = [&](const DocumentSnapshot &, int) { return asPages(nextPage()); };
    s.fetchPost = [](const std::string &id) { return QtFuture::makeReadyFuture(std::optional<Post>(post(id, "bob", 450))); };
    PostsState state(s);
    ASSERT_TRUE(waitUntil([&] { return state.postsSubject().value().has_value(); }));

    using Ids = std::vector<std::string>;
    EXPECT_FALSE(settled(state.loadRecentPosts()));
    EXPECT_EQ(shown(state), (Ids{"a", "b", "c", "d", "e"})) << "a post of the same time goes after the cached ones";
    EXPECT_FALSE(settled(state.loadRecentPosts()));
    EXPECT_EQ(shown(state), (Ids{"a", "f", "b", "c", "d", "e", "g"})) << "a newer post takes its place by time";
    EXPECT_FALSE(settled(state.loadRecentPosts()));
    EXPECT_EQ(shown(state), (Ids{"a", "f", "b", "c", "d", "e", "g", "h"})) << "a post already cached is not repeated";
    EXPECT_EQ(state.postsSubject().value()->front().title, "edited");

    settled(state.getPost("looked-up"));
    EXPECT_FALSE(settled(state.loadRecentPosts()));
    EXPECT_EQ(shown(state), (Ids{"a", "f", "b", "c", "d", "e", "g", "h", "looked-up", "i"}))
        << "a post looked up on its own is shown with the next page";

    blocked = {"alice"};
    EXPECT_FALSE(settled(state.loadRecentPosts()));
    EXPECT_EQ(shown(state), (Ids{"a", "f", "c", "d", "e", "g", "looked-up", "i", "j"}))
        << "an author blocked since the last page is left out of the earlier pages too";
}

TEST_F(PostsFeed, APageAddedAtTheEndIsShownNewestFirstWhateverItsOrder)
{
    // Every post of the second page is older than the first page's end, so it goes after it; within the
    // page, a page handed out oldest first is turned round, and posts of one time keep the page's order.
    const auto page = [](std::vector<Post> posts) {
        DocumentSnapshot last;
        last.path = "Posts/" + posts.back().id.value_or("");
        return PostsState::Page{std::move(posts), last};
    };
    std::vector<PostsState::Page> pages{page({post("a", "bob", 900), post("b", "bob", 800)}),
                                        page({post("c", "bob", 500), post("d", "bob", 700), post("e", "bob", 700),
                                              post("f", "bob", 600)}),
                                        page({post("g", "bob", 400), post("h", "bob", 300)})};
    size_t next = 0;
    // Past the last page the store answers an empty one (the page after the last is asked for ahead).
    const auto nextPage = [&] { return QtFuture::makeReadyFuture(next < pages.size() ? pages[next++] : PostsState::Page{}); };
    PostsState::Services s = services();
    s.fetchFirstPage = [&](int64_t) { return nextPage(); };
    s.fetchPagesAfter = [&](const DocumentSnapshot &, int) { return asPages(nextPage()); };
    PostsState state(s);
    ASSERT_TRUE(waitUntil([&] { return state.postsSubject().value().has_value(); }));

    using Ids = std::vector<std::string>;
    EXPECT_FALSE(settled(state.loadRecentPosts()));
    EXPECT_EQ(shown(state), (Ids{"a", "b", "d", "e", "f", "c"}));
    EXPECT_FALSE(settled(state.loadRecentPosts()));
    EXPECT_EQ(shown(state), (Ids{"a", "b", "d", "e", "f", "c", "g", "h"})) << "a page in order stays as it came";
}

class PageAskedForAhead;

/// What happens between the arrival of the first page, which asks for the second ahead, and the load of
/// the second; whether that load read the page again, and what the second page then shows.
struct AheadCase {
    const char *tag;
    std::function<void(PageAskedForAhead &feed, PostsState &state)> between;
    bool readAgain;
    bool showsP16;
    const char *p17Title;
};

void PrintTo(const AheadCase &c, std::ostream *out)
{
    *out << c.tag;
}

class PageAskedForAhead : public PostsFeed, public testing::WithParamInterface<AheadCase> {
public:
    using PostsFeed::blocked;
    using PostsFeed::now;
    using PostsFeed::post;

    /// Deletes the post as its author, past the cache, as another device would.
    void deleteElsewhere(const std::string &id, const std::string &author)
    {
        as(author);
        settled(firestore::deleteCommunityPost(post(id, author, 0)));
        as("bob");
    }
    void actAs(const std::string &uid) { as(uid); }
};

TEST_P(PageAskedForAhead, IsTakenUpOnlyWhileNothingMadeItStale)
{
    const AheadCase &c = GetParam();
    PostsState::Services s = services();
    int readsAfter = 0;
    s.fetchPagesAfter = [&readsAfter, live = s.fetchPagesAfter](const DocumentSnapshot &after, int pages) {
        ++readsAfter;
        return live(after, pages);
    };
    PostsState state(s);
    ASSERT_TRUE(waitUntil([&] { return state.postsSubject().value().has_value(); }));
    EXPECT_EQ(readsAfter, 1) << "the second page is asked for as the first arrives";

    c.between(*this, state);
    const int before = readsAfter;
    QFuture<bool> second = state.loadRecentPosts();
    EXPECT_EQ(readsAfter > before, c.readAgain) << "read again rather than taken as asked for ahead";
    EXPECT_FALSE(settled(second));
    const std::vector<std::string> got = shown(state);
    EXPECT_EQ(std::count(got.begin(), got.end(), "p16"), c.showsP16 ? 1 : 0);
    std::vector<std::string> sorted = got;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) << "no post twice";
    const PostsState::Posts &posts = *state.postsSubject().value();
    const auto p17 = std::find_if(posts.begin(), posts.end(), [](const Post &post) { return post.id == "p17"; });
    ASSERT_NE(p17, posts.end());
    EXPECT_EQ(p17->title, c.p17Title);

    const int afterSecond = readsAfter;
    EXPECT_TRUE(settled(state.loadRecentPosts())) << "the page after the last, asked for ahead, is empty";
    EXPECT_EQ(readsAfter, afterSecond) << "and nothing is asked for after an empty page";
    EXPECT_TRUE(settled(state.loadRecentPosts()));
    EXPECT_EQ(readsAfter, afterSecond + 1) << "so the next load asks the store itself";
}

// p16 (alice's) and p17 (bob's) are on the second page only.
INSTANTIATE_TEST_SUITE_P(
    , PageAskedForAhead,
    testing::Values(
        AheadCase{"NothingHappened", [](PageAskedForAhead &, PostsState &) {}, false, true, "p17"},
        AheadCase{"DeletedElsewhereThenRefreshed",
                  [](PageAskedForAhead &feed, PostsState &state) {
                      feed.deleteElsewhere("p16", "alice");
                      EXPECT_FALSE(settled(state.loadRecentPosts(true)));
                  },
                  false, false, "p17"},
        AheadCase{"DeletedHere",
                  [](PageAskedForAhead &feed, PostsState &state) {
                      ASSERT_TRUE(settled(state.getPost("p16")).has_value());
                      feed.actAs("alice");
                      settled(state.deletePost(PageAskedForAhead::post("p16", "alice", 0)));
                      feed.actAs("bob");
                  },
                  true, false, "p17"},
        AheadCase{"EditedHere",
                  [](PageAskedForAhead &, PostsState &state) {
                      Post edited = PageAskedForAhead::post("p17", "bob", 10'000 - 1700);
                      edited.title = "edited";
                      settled(state.addPost(edited));
                  },
                  true, true, "edited"},
        AheadCase{"AskedForAsLongAgoAsKept",
                  [](PageAskedForAhead &feed, PostsState &) { feed.now += PostsState::kPrefetchKeptMs; }, false, true,
                  "p17"},
        AheadCase{"DeletedElsewhereLongerAgoThanKept",
                  [](PageAskedForAhead &feed, PostsState &) {
                      feed.deleteElsewhere("p16", "alice");
                      feed.now += PostsState::kPrefetchKeptMs + 1;
                  },
                  true, false, "p17"},
        AheadCase{"AuthorBlockedMeanwhile",
                  [](PageAskedForAhead &feed, PostsState &state) {
                      feed.blocked = {"alice"};
                      state.updatePostState();
                  },
                  false, false, "p17"}),
    [](const testing::TestParamInfo<AheadCase> &info) { return std::string(info.param.tag); });

/// What happens between two loads of a feed whose posts are marked with the read they came from; what the
/// feed then shows, which read the last post shown came from, and what was read.
template <typename Feed, typename Reads> struct BetweenLoads {
    const char *tag;
    std::function<void(Feed &feed, PostsState &state)> between;
    std::vector<std::string> shown;
    const char *lastTitle;
    Reads reads;
};

template <typename Feed, typename Reads> void PrintTo(const BetweenLoads<Feed, Reads> &c, std::ostream *out)
{
    *out << c.tag;
}

class PageReadWithTheOneBefore;

/// What happens between the second load, which takes up the first of two pages read at once, and the third,
/// which takes up the second unless something made it stale; what the third load then shows, which read the
/// last post shown came from, and how many reads there were.
using ReadTogetherCase = BetweenLoads<PageReadWithTheOneBefore, int>;

class PageReadWithTheOneBefore : public PostsFeed, public testing::WithParamInterface<ReadTogetherCase> {
public:
    using PostsFeed::now;
    using PostsFeed::post;
};

TEST_P(PageReadWithTheOneBefore, IsTakenUpOnlyWhileNothingMadeItStale)
{
    const ReadTogetherCase &c = GetParam();
    // A store of a, b on the first page, then c, d and e, f; each read after a page marks its posts with its
    // number, so that the shown posts tell which read they came from.
    int reads = 0;
    const auto page = [&reads](std::vector<std::pair<std::string, int64_t>> posts) {
        PostsState::Page made;
        for (const auto &[id, postedAt] : posts) {
            made.posts.push_back(post(id, "bob", postedAt));
            made.posts.back().title = "read " + std::to_string(reads);
        }
        made.lastDocument.emplace();
        made.lastDocument->id = posts.back().first;
        made.lastDocument->path = "Posts/" + posts.back().first;
        return made;
    };
    PostsState::Services s = services();
    s.fetchFirstPage = [&](int64_t) { return QtFuture::makeReadyFuture(page({{"a", 900}, {"b", 800}})); };
    s.fetchPagesAfter = [&](const DocumentSnapshot &after, int) {
        ++reads;
        std::vector<PostsState::Page> pages;
        if (after.id == "b")
            pages.push_back(page({{"c", 700}, {"d", 600}}));
        if (after.id == "b" || after.id == "d")
            pages.push_back(page({{"e", 500}, {"f", 400}}));
        pages.emplace_back();
        return QtFuture::makeReadyFuture(std::move(pages));
    };
    s.pushPost = [](const Post &) { return QtFuture::makeReadyFuture(); };
    s.deletePost = [](const Post &) { return QtFuture::makeReadyFuture(); };
    PostsState state(s);
    ASSERT_TRUE(waitUntil([&] { return state.postsSubject().value().has_value(); }));
    EXPECT_EQ(reads, 1) << "the next two pages are asked for as the first arrives";
    EXPECT_FALSE(settled(state.loadRecentPosts()));
    EXPECT_EQ(shown(state), (std::vector<std::string>{"a", "b", "c", "d"}));

    c.between(*this, state);
    EXPECT_FALSE(settled(state.loadRecentPosts()));
    EXPECT_EQ(shown(state), c.shown);
    EXPECT_EQ(state.postsSubject().value()->back().title, c.lastTitle);
    EXPECT_EQ(reads, c.reads);
}

INSTANTIATE_TEST_SUITE_P(
    , PageReadWithTheOneBefore,
    testing::Values(
        ReadTogetherCase{"NothingHappened", [](PageReadWithTheOneBefore &, PostsState &) {},
                         {"a", "b", "c", "d", "e", "f"}, "read 1", 1},
        ReadTogetherCase{"KeptAsLongAsAllowed",
                         [](PageReadWithTheOneBefore &feed, PostsState &) { feed.now += PostsState::kPrefetchKeptMs; },
                         {"a", "b", "c", "d", "e", "f"}, "read 1", 1},
        ReadTogetherCase{"KeptLongerThanAllowed",
                         [](PageReadWithTheOneBefore &feed, PostsState &) { feed.now += PostsState::kPrefetchKeptMs + 1; },
                         {"a", "b", "c", "d", "e", "f"}, "read 2", 2},
        ReadTogetherCase{"Refreshed",
                         [](PageReadWithTheOneBefore &, PostsState &state) {
                             EXPECT_FALSE(settled(state.loadRecentPosts(true)));
                         },
                         {"a", "b", "c", "d"}, "read 2", 2},
        ReadTogetherCase{"PostAdded",
                         [](PageReadWithTheOneBefore &, PostsState &state) {
                             settled(state.addPost(PageReadWithTheOneBefore::post("z", "bob", 1000)));
                         },
                         {"z", "a", "b", "c", "d", "e", "f"}, "read 2", 2},
        ReadTogetherCase{"PostDeleted",
                         [](PageReadWithTheOneBefore &, PostsState &state) {
                             settled(state.deletePost(PageReadWithTheOneBefore::post("c", "bob", 0)));
                         },
                         {"a", "b", "d", "e", "f"}, "read 2", 2}),
    [](const testing::TestParamInfo<ReadTogetherCase> &info) { return std::string(info.param.tag); });

class ReadsInTurn;

/// What happens between the second load, which takes up the first of the two pages of a read (and so asks
/// for the read after it), and two more loads; what they then show, which read the last post shown came
/// from, and after which post each read was asked for.
using InTurnCase = BetweenLoads<ReadsInTurn, std::vector<std::string>>;

/// A store of the posts a to l, newest first: a and b on the first page; a read after a post brings the next
/// four as two pages of two (empty past the end) however many it asked for, each post marked with the read's number ("read 0" for the
/// first page). While reads are held, each arrives only once released.
class ReadsInTurn : public PostsFeed, public testing::WithParamInterface<InTurnCase> {
public:
    using PostsFeed::now;
    using PostsFeed::post;

    std::vector<std::string> asked;
    /// How many pages each read asked for (the store brings two whatever the number).
    std::vector<int> askedPages;
    bool holdReads = false;
    std::vector<std::function<void()>> held;

    PostsState::Services store()
    {
        PostsState::Services s = services();
        s.fetchFirstPage = [this](int64_t) { return QtFuture::makeReadyFuture(pageOf(0, 0)); };
        s.fetchPagesAfter = [this](const DocumentSnapshot &after, int count) {
            asked.push_back(after.id);
            askedPages.push_back(count);
            const int read = int(asked.size());
            const size_t from = size_t(std::find(kIds.begin(), kIds.end(), after.id) - kIds.begin()) + 1;
            std::vector<PostsState::Page> pages{pageOf(from, read), pageOf(from + 2, read)};
            if (!holdReads)
                return QtFuture::makeReadyFuture(std::move(pages));
            auto promise = std::make_shared<QPromise<std::vector<PostsState::Page>>>();
            promise->start();
            held.push_back([promise, pages] {
                promise->addResult(pages);
                promise->finish();
            });
            return promise->future();
        };
        s.pushPost = [](const Post &) { return QtFuture::makeReadyFuture(); };
        s.deletePost = [](const Post &) { return QtFuture::makeReadyFuture(); };
        return s;
    }

    /// Lets the held reads arrive.
    void release()
    {
        for (const auto &arrive : std::exchange(held, {}))
            arrive();
    }

    static std::vector<std::string> ids(size_t from, size_t to)
    {
        return std::vector<std::string>(kIds.begin() + std::ptrdiff_t(from), kIds.begin() + std::ptrdiff_t(to));
    }

private:
    static inline const std::vector<std::string> kIds{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};

    static PostsState::Page pageOf(size_t from, int read)
    {
        PostsState::Page page;
        for (size_t i = from; i < from + 2 && i < kIds.size(); ++i) {
            page.posts.push_back(post(kIds[i], "bob", 1200 - 100 * int64_t(i)));
            page.posts.back().title = "read " + std::to_string(read);
        }
        if (!page.posts.empty()) {
            page.lastDocument.emplace();
            page.lastDocument->id = page.posts.back().id.value_or("");
            page.lastDocument->path = "Posts/" + page.lastDocument->id;
        }
        return page;
    }
};

TEST_P(ReadsInTurn, TheReadAfterIsAskedForAsTheFirstPageOfTheOneBeforeIsTakenUp)
{
    const InTurnCase &c = GetParam();
    PostsState state(store());
    ASSERT_TRUE(waitUntil([&] { return state.postsSubject().value().has_value(); }));
    EXPECT_EQ(asked, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(settled(state.loadRecentPosts()));
    EXPECT_EQ(shown(state), ids(0, 4));
    EXPECT_EQ(asked, (std::vector<std::string>{"b", "f"}))
        << "the next read is asked for as the first page of this one is taken up, before its second";

    c.between(*this, state);
    EXPECT_FALSE(settled(state.loadRecentPosts()));
    EXPECT_FALSE(settled(state.loadRecentPosts()));
    EXPECT_EQ(shown(state), c.shown);
    EXPECT_EQ(state.postsSubject().value()->back().title, c.lastTitle);
    EXPECT_EQ(asked, c.reads);
}

INSTANTIATE_TEST_SUITE_P(
    , ReadsInTurn,
    testing::Values(
        InTurnCase{"NothingHappened", [](ReadsInTurn &, PostsState &) {}, ReadsInTurn::ids(0, 8), "read 2",
                   {"b", "f", "j"}},
        InTurnCase{"KeptAsLongAsAllowed", [](ReadsInTurn &feed, PostsState &) { feed.now += PostsState::kPrefetchKeptMs; },
                   ReadsInTurn::ids(0, 8), "read 2", {"b", "f", "j"}},
        InTurnCase{"KeptLongerThanAllowed",
                   [](ReadsInTurn &feed, PostsState &) { feed.now += PostsState::kPrefetchKeptMs + 1; },
                   ReadsInTurn::ids(0, 8), "read 3", {"b", "f", "d", "h"}},
        InTurnCase{"Refreshed",
                   [](ReadsInTurn &, PostsState &state) { EXPECT_FALSE(settled(state.loadRecentPosts(true))); },
                   ReadsInTurn::ids(0, 6), "read 3", {"b", "f", "b", "f"}},
        InTurnCase{"PostAdded",
                   [](ReadsInTurn &, PostsState &state) { settled(state.addPost(ReadsInTurn::post("z", "bob", 5000))); },
                   {"z", "a", "b", "c", "d", "e", "f", "g", "h"}, "read 3", {"b", "f", "d", "h"}},
        InTurnCase{"PostDeleted",
                   [](ReadsInTurn &, PostsState &state) { settled(state.deletePost(ReadsInTurn::post("c", "bob", 0))); },
                   {"a", "b", "d", "e", "f", "g", "h"}, "read 3", {"b", "f", "d", "h"}}),
    [](const testing::TestParamInfo<InTurnCase> &info) { return std::string(info.param.tag); });

TEST_F(ReadsInTurn, AReadOnItsWayIsTakenUpWhenItArrivesAndNoneIsAskedForPastTheEnd)
{
    holdReads = true;
    PostsState state(store());
    ASSERT_TRUE(waitUntil([&] { return state.postsSubject().value().has_value(); }));
    // Each load: whether it waits for a read still on its way (which then arrives), what it shows, after
    // which posts reads were asked for by then, and whether its page was empty.
    struct Step {
        bool waits;
        std::vector<std::string> shown;
        std::vector<std::string> asked;
        bool empty;
    };
    const std::vector<Step> steps{
        {true, ids(0, 4), {"b", "f"}, false},       {false, ids(0, 6), {"b", "f"}, false},
        {true, ids(0, 8), {"b", "f", "j"}, false},  {false, ids(0, 10), {"b", "f", "j"}, false},
        {true, ids(0, 12), {"b", "f", "j"}, false}, {false, ids(0, 12), {"b", "f", "j"}, true},
        {true, ids(0, 12), {"b", "f", "j", "l"}, true},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("load " + std::to_string(i + 2));
        EXPECT_LE(held.size(), 1u) << "one read at most is on its way";
        QFuture<bool> loaded = state.loadRecentPosts();
        drainEvents();
        const bool waits = !loaded.isFinished();
        EXPECT_EQ(waits, steps[i].waits);
        if (waits)
            release();
        EXPECT_EQ(settled(loaded), steps[i].empty);
        EXPECT_EQ(shown(state), steps[i].shown);
        EXPECT_EQ(asked, steps[i].asked);
    }
    ASSERT_EQ(askedPages.size(), 4u);
    EXPECT_EQ(askedPages[0], PostsState::kPagesReadAtOnce);
    EXPECT_EQ(askedPages[1], 2 * askedPages[0]) << "a read asked for in turn brings twice the pages of the one before";
    EXPECT_EQ(askedPages[2], std::min(2 * askedPages[1], PostsState::kMostPagesReadAtOnce));
    EXPECT_EQ(askedPages[3], PostsState::kPagesReadAtOnce) << "a read on demand starts small again";
}

TEST_F(PostsFeed, FailuresChangeNothingAndAnUnreadablePostFails)
{
    PostsState state(services());
    ASSERT_TRUE(waitUntil([&] { return state.postsSubject().value().has_value(); }));
    EXPECT_EQ(codeOf(state.deletePost(post("p00", "alice", 0))), "permission-denied") << "only the author deletes";
    EXPECT_EQ(shown(state).size(), 15u);
    EXPECT_EQ(codeOf(state.addPost(post("p00", "alice", 1))), "permission-denied");
    EXPECT_EQ(settled(state.getPost("p00"))->postedAt, 10'000) << "the cache keeps the stored post";

    EXPECT_EQ(codeOf(state.getPost("missing")), "permission-denied")
        << "the store refuses a missing post as it refuses another's, so that a refusal tells nothing";
    EXPECT_EQ(settled(state.getPost("p19"))->id, "p19") << "an uncached post is read and cached";
    EXPECT_EQ(shown(state).size(), 15u) << "a looked-up post is published at the next change only";
}

TEST_F(PostsFeed, AResetHomeLoadsTheNextAccountsOwnFeed)
{
    PostsState::Home home(services());
    PostsState &first = PostsState::instance();
    ASSERT_TRUE(waitUntil([&] { return first.postsSubject().value().has_value(); }));
    EXPECT_EQ(shown(first).size(), 15u);
    as("owen");
    PostsState::reset();
    PostsState &second = PostsState::instance();
    ASSERT_TRUE(waitUntil([&] { return second.postsSubject().value().has_value(); }));
    EXPECT_TRUE(shown(second).empty()) << "another organisation's account sees none of org1's posts";
}

} // namespace
