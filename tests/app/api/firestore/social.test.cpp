#include "api/firestore/social.h"

#include "document-routines-fixture.h"

#include <algorithm>

using namespace movara;
using namespace movara::firestore;
using namespace movara::test_support;

namespace {

class SocialDocuments : public DocumentRoutinesTest {
protected:
    static MessageThread thread(const std::string &id, const std::string &creator, const std::string &other)
    {
        MessageThread thread = MessageThread::create(creator, other);
        thread.id = id;
        thread.organizationId = "org1";
        return thread;
    }

    static Message message(const std::string &id, const std::string &sender, int64_t sendAt)
    {
        Message message(sender);
        message.id = id;
        message.sendAt = sendAt;
        return message;
    }

    static Post post(std::optional<std::string> id, int64_t postedAt)
    {
        Post post = Post::empty("alice");
        post.id = std::move(id);
        post.postedAt = postedAt;
        return post;
    }
};

TEST_F(SocialDocuments, ThreadsAndMessagesReachOnlyTheirParticipants)
{
    settled(pushMessageThread(thread("t1", "alice", "dave")));
    settled(pushMessageMessageThread(message("m1", "alice", 10), "t1"));
    settled(pushMessageMessageThread(message("m2", "alice", 20), "t1"));
    EXPECT_EQ(settled(getMessageThread("t1"))->creatorUid, "alice");
    EXPECT_EQ(settled(getMessage("m2", "t1"))->sendAt, 20);
    EXPECT_EQ(settled(getMessageThreadsForUser("alice")).size(), 1u);
    EXPECT_EQ(settled(getLatestMessageFromMessageThread("t1")).id, "m2");

    std::vector<std::vector<std::string>> messages;
    auto listener = listenMessageThreadMessages("t1", {}, [&](const std::vector<Message> &list) {
        std::vector<std::string> ids;
        for (const auto &m : list)
            ids.push_back(m.id);
        messages.push_back(ids);
    });
    ASSERT_TRUE(waitUntil([&] { return messages.size() == 1; }));
    EXPECT_EQ(messages[0], (std::vector<std::string>{"m1", "m2"}));

    as("dave");
    EXPECT_EQ(settled(getUnreadMessagesFromMessageThread("t1", "dave")).size(), 2u);
    settled(markMessageAsRead(message("m1", "alice", 10), thread("t1", "alice", "dave"), "dave"));
    settled(markMessageAsRead(message("m1", "alice", 10), thread("t1", "alice", "dave"), "dave"));
    EXPECT_EQ(stored("MessageThreads/t1/Messages/m1")["readByUids"], (Json{"alice", "dave"})) << "read once";
    const auto unread = settled(getUnreadMessagesFromMessageThread("t1", "dave"));
    ASSERT_EQ(unread.size(), 1u);
    EXPECT_EQ(unread[0].id, "m2");
    ASSERT_TRUE(waitUntil([&] { return messages.size() >= 2; })) << "the read mark reaches the listener";
    EXPECT_EQ(codeOf(pushMessageMessageThread(message("m3", "alice", 30), "t1")), "permission-denied")
        << "nobody sends in another's name";

    std::vector<size_t> organizationThreads;
    auto organizationListener = listenMessageThreadsOrganization(
        [&](const std::vector<MessageThread> &threads) { organizationThreads.push_back(threads.size()); });
    ASSERT_TRUE(waitUntil([&] { return organizationThreads.size() == 1; }));
    EXPECT_EQ(organizationThreads[0], 1u);

    as("carol");
    EXPECT_EQ(codeOf(getMessageThread("t1")), "permission-denied");
    EXPECT_TRUE(settled(getMessageThreadsForUser("alice")).empty());
    EXPECT_EQ(codeOf(getLatestMessageFromMessageThread("none")), "exception: Bad state: No element");
    organization.selected.reset();
    int calls = 0;
    auto silent = listenMessageThreadsOrganization([&](const auto &) { ++calls; });
    drainEvents();
    EXPECT_EQ(calls, 0) << "no organisation selected: never called back";
}

TEST_F(SocialDocuments, AMessagesListenerFollowsItsWindowAndPresetSubmissionsAreReadAlone)
{
    settled(pushMessageThread(thread("t1", "alice", "dave")));
    for (int i = 1; i <= 6; ++i) {
        Message sent = message("m" + std::to_string(i), "alice", 10 * i);
        if (i == 2 || i == 5)
            sent.referencingPresetId = "squat";
        settled(pushMessageMessageThread(sent, "t1"));
    }
    struct Case {
        const char *name;
        MessageWindow window;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"the latest two, oldest first", {.count = 2, .sentFrom = std::nullopt}, {"m5", "m6"}},
        {"from a send time on", {.count = std::nullopt, .sentFrom = 40}, {"m4", "m5", "m6"}},
        {"the latest of those", {.count = 1, .sentFrom = 40}, {"m6"}},
        {"more than there are", {.count = 10, .sentFrom = std::nullopt}, {"m1", "m2", "m3", "m4", "m5", "m6"}},
    };
    as("dave");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<std::string>> snapshots;
        auto listener = listenMessageThreadMessages("t1", c.window, [&](std::vector<Message> list) {
            std::vector<std::string> ids;
            for (const auto &m : list)
                ids.push_back(m.id);
            snapshots.push_back(ids);
        });
        ASSERT_TRUE(waitUntil([&] { return snapshots.size() == 1; }));
        EXPECT_EQ(snapshots[0], c.ids);
    }
    std::vector<std::string> submissions;
    for (const Message &m : settled(getPresetSubmissionsFromMessageThread("t1", "squat")))
        submissions.push_back(m.id);
    EXPECT_EQ(submissions, (std::vector<std::string>{"m2", "m5"}));
    as("carol");
    EXPECT_TRUE(settled(getPresetSubmissionsFromMessageThread("t1", "squat")).empty()) << "another's thread reads as none";
}

TEST_F(SocialDocuments, PostsCarryTheOrganisationAndPageAfterTheLastDocument)
{
    const auto added = settled(pushCommunityPost(post(std::nullopt, 100)));
    ASSERT_TRUE(added);
    settled(pushCommunityPost(post(std::nullopt, 100)));
    EXPECT_EQ(stored(*added)["organizationId"], "org1");
    for (int i = 0; i < 15; ++i)
        settled(pushCommunityPost(post("p" + std::to_string(i), 100)));

    as("bob");
    const auto first = settled(fetchPostsPagination(int64_t(1000)));
    ASSERT_EQ(first.items.size(), 15u);
    const auto second = settled(fetchPostsPagination(*first.lastDocument));
    EXPECT_EQ(second.items.size(), 2u) << "all 17 posts share one time, and none is skipped";
    EXPECT_TRUE(settled(fetchPostsPagination(int64_t(100))).items.empty()) << "a value cursor excludes equal times";

    as("owen");
    EXPECT_TRUE(settled(fetchPostsPagination(int64_t(1000))).items.empty());
    organization.selected.reset();
    EXPECT_TRUE(settled(fetchPostsPagination(int64_t(1000))).items.empty());

    as("bob");
    PostComment comment = PostComment::fromJson(Json{{"creatorUid", "bob"}, {"postedAt", 5}});
    comment.id = "c1";
    settled(documents.doc("Posts/p1/Comments/c1").set(comment.toJson()));
    const auto comments = settled(fetchPostCommentsPagination("p1", int64_t(10)));
    ASSERT_EQ(comments.items.size(), 1u);
    EXPECT_EQ(comments.items[0].id, "c1");
    settled(deletePostComment("p1", comment));
    EXPECT_TRUE(stored("Posts/p1/Comments/c1").is_null());

    as("alice");
    EXPECT_EQ(settled(fetchPost("p1"))->creatorUid, "alice");
    settled(deleteCommunityPost(post("p1", 100)));
    EXPECT_TRUE(stored("Posts/p1").is_null());
}

TEST_F(SocialDocuments, PagesReadAtOnceAreThePagesReadOneByOne)
{
    // 35 posts over five times, so that pages end inside a run of equal times.
    for (int i = 0; i < 35; ++i)
        settled(pushCommunityPost(post("p" + std::to_string(100 + i), 1000 - (i / 7))));
    as("bob");
    const auto idsOf = [](const SocialPage<Post> &page) {
        std::vector<std::string> ids;
        for (const Post &post : page.items)
            ids.push_back(post.id.value_or(""));
        return ids;
    };
    const auto first = settled(fetchPostsPagination(int64_t(2000)));
    ASSERT_EQ(first.items.size(), 15u);
    std::vector<SocialPage<Post>> oneByOne;
    for (const SocialPage<Post> *last = &first; last->lastDocument && oneByOne.size() < 4; last = &oneByOne.back())
        oneByOne.push_back(settled(fetchPostsPagination(*last->lastDocument)));
    ASSERT_EQ(oneByOne.size(), 3u) << "15 and 5 posts, then an empty page";

    const auto together = settled(fetchPostsPagination(*first.lastDocument, 2));
    ASSERT_EQ(together.size(), 2u);
    for (size_t i = 0; i < together.size(); ++i) {
        EXPECT_EQ(idsOf(together[i]), idsOf(oneByOne[i])) << "page " << i;
        ASSERT_TRUE(together[i].lastDocument);
        EXPECT_EQ(together[i].lastDocument->path, oneByOne[i].lastDocument->path) << "page " << i;
    }
    const auto atTheEnd = settled(fetchPostsPagination(*oneByOne[0].lastDocument, 2));
    ASSERT_EQ(atTheEnd.size(), 2u);
    EXPECT_EQ(idsOf(atTheEnd[0]), idsOf(oneByOne[1]));
    EXPECT_TRUE(atTheEnd[1].items.empty() && !atTheEnd[1].lastDocument) << "the page past the end is empty";

    as("owen");
    const auto otherOrganisation = settled(fetchPostsPagination(*first.lastDocument, 2));
    EXPECT_TRUE(std::all_of(otherOrganisation.begin(), otherOrganisation.end(),
                            [](const SocialPage<Post> &page) { return page.items.empty(); }));
}

} // namespace
