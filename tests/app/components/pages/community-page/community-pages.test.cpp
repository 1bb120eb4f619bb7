#include "blocs/posts.state.h"
#include "components/pages/community-page/community-page.view-model.h"
#include "components/pages/create-post-page/create-post-page.view-model.h"
#include "components/pages/post-page/post-page.view-model.h"
#include "components/shared/social/comment-view.h"
#include "components/shared/social/post/post-view.h"
#include "components/shared/social/post/report-reasons.view-model.h"
#include "models/file-attachment.model.h"
#include "support/community-fakes.h"
#include "support/event-loop.h"
#include "support/future-results.h"
#include "support/text-switch.h"

#include <gtest/gtest.h>

#include <QPromise>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace movara;
using namespace movara::test_support;

namespace {

template <typename T> QFuture<T> failedCommunityCall(const char *message)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(std::runtime_error(message)));
}

/// What the community's views asked of their surroundings, and the answers the test gives.
struct CommunityWorld {
    std::optional<std::string> uid = "bob";
    std::vector<std::string> blocked;
    std::vector<std::string> calls;
    std::vector<Json> reports;
    std::vector<std::pair<QString, QString>> messages;
    std::vector<std::string> reasons;
    bool reportFails = false;

    PostActions::Services actions()
    {
        PostActions::Services s;
        s.uid = [this] { return uid; };
        s.email = [] { return std::optional<std::string>("bob@example.com"); };
        s.blockUser = [this](const std::string &author) {
            blocked.push_back(author);
            return QtFuture::makeReadyFuture();
        };
        s.updatePostState = [this] { calls.push_back("updatePostState"); };
        s.closePage = [this] { calls.push_back("closePage"); };
        s.showNotSignedIn = [this] { calls.push_back("notSignedIn"); };
        s.showMessage = [this](const QString &title, const QString &content) { messages.emplace_back(title, content); };
        s.chooseReasons = [this] { return QtFuture::makeReadyFuture(reasons); };
        s.storeReport = [this](const Json &ticket) {
            if (reportFails)
                return failedCommunityCall<void>("unavailable");
            reports.push_back(ticket);
            return QtFuture::makeReadyFuture();
        };
        s.showError = [this](const QString &error) { calls.push_back("error:" + error.toStdString()); };
        s.nowMs = [] { return int64_t(5000); };
        return s;
    }

    PostFeedModel::Services feed() { return PostFeedModel::Services{.getUser = communityAuthor, .getProgram = {}}; }
};

Post feedPost(const std::string &id, const std::string &author, int64_t postedAt)
{
    Post post = Post::empty(author);
    post.id = id;
    post.postedAt = postedAt;
    post.title = id;
    return post;
}

/// 20 posts newest first (every fourth by alice), served 15 to a page after the last document.
struct FakeFeedStore {
    std::vector<Post> posts = communityFeedPosts(20);
    int pageReads = 0;
    PostsState::Page pageFrom(const std::optional<std::string> &afterId)
    {
        ++pageReads;
        auto [items, last] = communityPageAfter(posts, afterId);
        return PostsState::Page{items, last};
    }
    PostsState::Services services(CommunityWorld &world)
    {
        PostsState::Services s;
        s.fetchFirstPage = [this](int64_t) { return QtFuture::makeReadyFuture(pageFrom(std::nullopt)); };
        s.fetchPagesAfter = [this](const DocumentSnapshot &after, int) {
            return QtFuture::makeReadyFuture(std::vector<PostsState::Page>{pageFrom(after.id)});
        };
        s.pushPost = [](const Post &) { return QtFuture::makeReadyFuture(); };
        s.deletePost = [](const Post &) { return QtFuture::makeReadyFuture(); };
        s.fetchPost = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<Post>()); };
        s.blockedUserIds = [&world] { return world.blocked; };
        s.nowMs = [] { return int64_t(1'000'000); };
        return s;
    }
};

/// What a feed model told its views since it was made.
struct FeedSignals {
    int resets = 0;
    std::vector<std::pair<int, int>> inserted;
    std::vector<int> changed;

    explicit FeedSignals(PostFeedModel &feed)
    {
        QObject::connect(&feed, &QAbstractItemModel::modelReset, [this] { ++resets; });
        QObject::connect(&feed, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex &, int first, int last) { inserted.emplace_back(first, last); });
        QObject::connect(&feed, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &from, const QModelIndex &) { changed.push_back(from.row()); });
    }
};

class CommunityFeedPage : public ::testing::Test {
protected:
    CommunityWorld world;
    FakeFeedStore store;
    std::unique_ptr<PostsState> posts;
    std::vector<std::string> opened;

    std::unique_ptr<CommunityPageViewModel> page()
    {
        posts = std::make_unique<PostsState>(store.services(world));
        CommunityPageViewModel::Services s;
        s.posts = posts.get();
        s.feed = world.feed();
        s.actions = world.actions();
        s.actions.updatePostState = [this] { posts->updatePostState(); };
        s.uid = [this] { return world.uid; };
        s.showNotSignedIn = [this] { world.calls.push_back("notSignedIn"); };
        s.openEditor = [this] { world.calls.push_back("editor"); };
        s.openPost = [this](const std::string &id) { opened.push_back(id); };
        s.openProgram = [](const std::string &) {};
        return std::make_unique<CommunityPageViewModel>(std::move(s));
    }

    static PostView cardAt(CommunityPageViewModel &page, int row)
    {
        return page.feed()->data(page.feed()->index(row), PostFeedModel::PostRole).value<PostView>();
    }
};

TEST_F(CommunityFeedPage, PagesWithinTheLastHundredPixelsUntilAnEmptyPage)
{
    auto model = page();
    drainEvents();
    ASSERT_EQ(model->feed()->rowCount(), 15);
    const int reads = store.pageReads;
    model->scrolled(100);
    EXPECT_EQ(store.pageReads, reads) << "100 pixels left is not yet near the end";
    model->scrolled(99);
    drainEvents();
    EXPECT_EQ(model->feed()->rowCount(), 20);
    EXPECT_FALSE(model->atEnd());
    model->scrolled(0);
    drainEvents();
    EXPECT_TRUE(model->atEnd()) << "an empty page ends the paging";
    const int readsAtEnd = store.pageReads;
    EXPECT_EQ(readsAtEnd, 3) << "the two pages and the empty one, each read once";
    model->scrolled(0);
    drainEvents();
    EXPECT_EQ(store.pageReads, readsAtEnd) << "nothing more is asked for";
    model->refresh();
    drainEvents();
    EXPECT_FALSE(model->atEnd());
    EXPECT_EQ(model->feed()->rowCount(), 15);
    model->scrolled(10);
    drainEvents();
    EXPECT_EQ(model->feed()->rowCount(), 20) << "a refresh lets paging go on";
}

TEST_F(CommunityFeedPage, AFurtherPageAddsItsCardsAndKeepsTheShownOnes)
{
    auto model = page();
    drainEvents();
    PostFeedModel &feed = *model->feed();
    ASSERT_EQ(feed.rowCount(), 15);
    const FeedSignals told(feed);
    model->scrolled(0);
    drainEvents();
    EXPECT_EQ(told.resets, 0);
    EXPECT_EQ(told.inserted, (std::vector<std::pair<int, int>>{{15, 19}}));
    EXPECT_TRUE(std::all_of(told.changed.begin(), told.changed.end(), [](int row) { return row >= 15; }))
        << "the cards already shown are left alone (only new rows may get their author)";
    EXPECT_EQ(cardAt(*model, 19).title, QString::fromStdString(store.posts[19].title.value_or("")));

    world.blocked = {"alice"};
    posts->updatePostState();
    EXPECT_EQ(told.resets, 1) << "a list that does not continue the shown one is shown anew";
    EXPECT_EQ(feed.rowCount(), 15);
}

enum class FeedStep { nextPage, edit, remove, refreshWithNewHead, refreshUnchanged };

/// What the feed tells its views when the posts change after `before` (each step done and settled, from the
/// first page on): the cards, as the posts are now, and which rows it said were new or changed.
struct FeedChangeCase {
    const char *name;
    std::vector<FeedStep> before;
    FeedStep step;
    int resets;
    std::vector<std::pair<int, int>> inserted;
    std::vector<int> changed;
};

class CommunityFeedChange : public CommunityFeedPage, public ::testing::WithParamInterface<FeedChangeCase> {
protected:
    // The sixth post of the first page, by bob.
    static constexpr size_t kMiddle = 5;

    void take(CommunityPageViewModel &model, FeedStep step)
    {
        switch (step) {
        case FeedStep::nextPage:
            model.scrolled(0);
            break;
        case FeedStep::edit: {
            Post edited = store.posts[kMiddle];
            edited.title = "edited";
            store.posts[kMiddle] = edited;
            (void)posts->addPost(edited);
            break;
        }
        case FeedStep::remove:
            (void)posts->deletePost(store.posts[kMiddle]);
            break;
        case FeedStep::refreshWithNewHead: {
            Post newest = feedPost("p99", "bob", *store.posts.front().postedAt + 100);
            store.posts.insert(store.posts.begin(), newest);
            model.refresh();
            break;
        }
        case FeedStep::refreshUnchanged:
            model.refresh();
            break;
        }
        drainEvents();
    }

    static std::vector<std::string> idsOf(const std::vector<Post> &list)
    {
        std::vector<std::string> ids;
        for (const Post &post : list)
            ids.push_back(post.id.value_or("") + ":" + post.title.value_or(""));
        return ids;
    }
};

TEST_P(CommunityFeedChange, TellsOnlyTheRowsThatChanged)
{
    const FeedChangeCase &c = GetParam();
    auto model = page();
    drainEvents();
    for (FeedStep step : c.before)
        take(*model, step);
    const FeedSignals told(*model->feed());
    take(*model, c.step);
    EXPECT_EQ(told.resets, c.resets);
    EXPECT_EQ(told.inserted, c.inserted);
    EXPECT_EQ(told.changed, c.changed);
    ASSERT_TRUE(posts->postsSubject().value());
    EXPECT_EQ(idsOf(model->feed()->posts()), idsOf(*posts->postsSubject().value())) << "the cards are the posts";
}

INSTANTIATE_TEST_SUITE_P(
    , CommunityFeedChange,
    testing::Values(FeedChangeCase{"nextPageAddsOnlyItsRows", {}, FeedStep::nextPage, 0, {{15, 19}}, {}},
                    FeedChangeCase{"editInTheMiddle", {}, FeedStep::edit, 0, {}, {5}},
                    FeedChangeCase{"editAfterAFurtherPage", {FeedStep::nextPage}, FeedStep::edit, 0, {}, {5}},
                    FeedChangeCase{"nextPageAfterAnEdit", {FeedStep::edit}, FeedStep::nextPage, 0, {{15, 19}}, {}},
                    FeedChangeCase{"deleteShowsAnew", {}, FeedStep::remove, 1, {}, {}},
                    FeedChangeCase{"nextPageAfterADelete", {FeedStep::remove}, FeedStep::nextPage, 0, {{14, 18}}, {}},
                    FeedChangeCase{"refreshWithANewHeadShowsAnew", {FeedStep::nextPage}, FeedStep::refreshWithNewHead, 1, {},
                                   {}},
                    FeedChangeCase{"refreshOfTheSameFirstPage", {}, FeedStep::refreshUnchanged, 0, {}, {}}),
    [](const testing::TestParamInfo<FeedChangeCase> &info) { return std::string(info.param.name); });

TEST_F(CommunityFeedPage, ShowsTwoPlaceholdersUntilTheFirstPageArrives)
{
    auto pending = std::make_shared<QPromise<PostsState::Page>>();
    pending->start();
    posts = std::make_unique<PostsState>([&] {
        PostsState::Services s = store.services(world);
        s.fetchFirstPage = [pending](int64_t) { return pending->future(); };
        return s;
    }());
    CommunityPageViewModel::Services s;
    s.posts = posts.get();
    s.feed = world.feed();
    s.actions = world.actions();
    CommunityPageViewModel model(std::move(s));
    ASSERT_EQ(model.feed()->rowCount(), 2);
    EXPECT_TRUE(cardAt(model, 0).isSkeleton);
    EXPECT_EQ(cardAt(model, 1).title, "Loading...");
    model.openPost(0);
    EXPECT_TRUE(opened.empty()) << "a placeholder opens nothing";
    pending->addResult(store.pageFrom(std::nullopt));
    pending->finish();
    drainEvents();
    EXPECT_EQ(model.feed()->rowCount(), 15);
    EXPECT_FALSE(cardAt(model, 0).isSkeleton);
    EXPECT_EQ(cardAt(model, 0).authorName, "Alice") << "the author's record fills the card";
    EXPECT_EQ(cardAt(model, 0).commentsText, "0 Comments");
}

TEST_F(CommunityFeedPage, BlockingAnAuthorHidesTheirPostsAndNamesThem)
{
    auto model = page();
    drainEvents();
    model->blockAuthor(0);
    drainEvents();
    EXPECT_EQ(world.blocked, (std::vector<std::string>{"alice"}));
    EXPECT_EQ(model->feed()->rowCount(), 11) << "alice's four posts of the first page are gone";
    ASSERT_EQ(world.messages.size(), 1u);
    EXPECT_EQ(world.messages[0].first, "User Alice has been blocked!");
    EXPECT_EQ(world.messages[0].second, "You won't see posts from this user again.");

    world.uid.reset();
    model->blockAuthor(0);
    drainEvents();
    EXPECT_EQ(world.blocked.size(), 1u) << "signed out: the sign-in prompt and nothing else";
    EXPECT_NE(std::find(world.calls.begin(), world.calls.end(), "notSignedIn"), world.calls.end());
}

TEST_F(CommunityFeedPage, ThePlusButtonAsksASignedOutUserToSignIn)
{
    auto model = page();
    world.uid.reset();
    model->createPost();
    EXPECT_EQ(world.calls, (std::vector<std::string>{"notSignedIn"}));
    world.uid = "bob";
    model->createPost();
    EXPECT_EQ(world.calls.back(), "editor");
    drainEvents();
    model->openPost(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"p102"}));
    // A card's comment count opens the same post, whose page holds the comments.
    model->openComments(1);
    EXPECT_EQ(opened.back(), "p101");
    EXPECT_EQ(world.calls.back(), "editor") << "no work-in-progress dialog";
}

struct ReportCase {
    const char *name;
    std::vector<std::string> reasons;
    bool storeFails;
    size_t stored;
    bool confirmed;
};

class PostReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(PostReport, StoresTheReasonsAndConfirmsOnlyOnceStored)
{
    CommunityWorld world;
    world.reasons = GetParam().reasons;
    world.reportFails = GetParam().storeFails;
    PostActions actions(world.actions());
    const bool reported = settled(actions.report(feedPost("p1", "alice", 1)));
    EXPECT_EQ(reported, GetParam().confirmed);
    ASSERT_EQ(world.reports.size(), GetParam().stored);
    const bool confirmed = !world.messages.empty() && world.messages.back().first == "Post has been reported";
    EXPECT_EQ(confirmed, GetParam().confirmed);
    if (GetParam().stored) {
        const Json &ticket = world.reports[0];
        EXPECT_EQ(ticket["subject"], "post-report");
        EXPECT_EQ(ticket["postId"], "p1");
        EXPECT_EQ(ticket["postCreatorUid"], "alice");
        EXPECT_EQ(ticket["reasons"], Json(GetParam().reasons));
        EXPECT_EQ(ticket["uid"], "bob");
        EXPECT_EQ(ticket["email"], "bob@example.com");
        EXPECT_EQ(ticket["date"], 5000);
    }
    if (GetParam().storeFails) {
        EXPECT_EQ(world.calls.back(), "error:unavailable");
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PostReport,
    ::testing::Values(ReportCase{"two reasons", {"Spam", "Harassment, Hate, Threats"}, false, 1, true},
                      ReportCase{"no reason ticked", {}, false, 0, false},
                      ReportCase{"the store fails", {"Spam"}, true, 0, false}));

TEST(PostReportReasons, ASecondTickUnticksAndUnknownReasonsAreIgnored)
{
    ReportReasonsViewModel reasons;
    EXPECT_EQ(reasons.reasons(), (QStringList{"Sexual Content", "Harassment, Hate, Threats", "Copyright violation", "Spam",
                                              "Misinformation"}));
    reasons.toggle("Spam");
    reasons.toggle("Misinformation");
    reasons.toggle("Spam");
    reasons.toggle("Something else");
    EXPECT_EQ(reasons.chosenReasons(), (std::vector<std::string>{"Misinformation"}));
}

TEST(PostReportReasons, AReportShowsTheReasonsInTheLanguageAndStoresThemAsModeratorsReadThem)
{
    test_support::TextsIn german(AppLocale::de);
    ReportReasonsViewModel reasons;
    EXPECT_EQ(reasons.reasons(), (QStringList{"Sexuelle Inhalte", "Belästigung, Hass, Drohungen", "Urheberrechtsverletzung",
                                              "Spam", "Falschinformationen"}));
    reasons.toggle("Falschinformationen");
    reasons.toggle("Belästigung, Hass, Drohungen");
    EXPECT_EQ(reasons.chosen(), (QStringList{"Falschinformationen", "Belästigung, Hass, Drohungen"}));
    EXPECT_EQ(reasons.chosenReasons(), (std::vector<std::string>{"Misinformation", "Harassment, Hate, Threats"}));
}

} // namespace
