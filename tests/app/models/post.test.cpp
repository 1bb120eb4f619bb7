#include "models/post-comment.model.h"
#include "models/post.model.h"
#include "models/support-ticket.model.h"
#include "models/user.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::BadJson;
using movara::test_support::expectReadFails;
using movara::test_support::roundTrip;

TEST(PostCommentJson, ReadsWithoutDefaultsAndWritesInTableOrder)
{
    const PostComment empty = PostComment::fromJson(Json::object());
    EXPECT_EQ(empty.comment, std::nullopt);
    EXPECT_EQ(empty.toJson().dump(), "{}");
    EXPECT_EQ(roundTrip<PostComment>(R"({"likes":3.7,"comment":"hi","id":"c","editedAt":9,"comments":0,"body":"b",)"
                                     R"("beforeEdit":"x","postedAt":1,"creatorUid":"u"})"),
              R"({"id":"c","creatorUid":"u","postedAt":1,"comment":"hi","beforeEdit":"x","body":"b","comments":0,)"
              R"("editedAt":9,"likes":3})");
    expectReadFails<PostComment>({R"({"likes":"3"})", "likes"});
}

TEST(SupportTicketJson, IdStaysOutOfJson)
{
    SupportTicket ticket = SupportTicket::fromJson(Json::parse(
        R"({"id":"doc","firstReplyAt":2,"threadId":"t","attachments":["a"],"os":"macos","uid":"u","message":"m",)"
        R"("email":"e","subject":"ai-assistant-report","date":1})"));
    EXPECT_EQ(ticket.id, std::nullopt);
    ticket.id = "doc";
    EXPECT_EQ(ticket.toJson().dump(), R"({"date":1,"subject":"ai-assistant-report","email":"e","message":"m",)"
                                      R"("uid":"u","os":"macos","attachments":["a"],"threadId":"t","firstReplyAt":2})");
    EXPECT_EQ(roundTrip<SupportTicket>("{}"), "{}");
    for (const BadJson &bad : {BadJson{R"({"attachments":["a",1]})", "attachments"}, BadJson{R"({"date":"x"})", "date"}})
        expectReadFails<SupportTicket>(bad);
}

TEST(PostJson, RoundTripsWithoutItsLocalFlags)
{
    const char *const full = R"({"id":"p","creatorUid":"u","postedAt":1,"title":"T","body":"**b**","contentId":"r",)"
                             R"("contentType":"routine","likes":3,"comments":2,"imageUrl":"https://i","videoUrl":"https://v",)"
                             R"("editedAt":4,"beforeEdit":"{\"title\":\"S\"}","attachment":{"id":"f","fileType":"pdf"}})";
    EXPECT_EQ(roundTrip<Post>(full), full);
    EXPECT_EQ(roundTrip<Post>(R"({"likes":3.7,"attachment":null})"), R"({"likes":3})");

    const Post empty = Post::fromJson(Json::object());
    EXPECT_FALSE(empty.title || empty.isLocalImage || empty.isSkeleton);
    EXPECT_EQ(empty.toJson().dump(), "{}");

    Post editing = empty;
    editing.imageUrl = "/home/me/Pictures/a.png";
    editing.isLocalImage = true;
    editing.isLocalVideo = false;
    EXPECT_EQ(editing.toJson().dump(), R"({"imageUrl":"/home/me/Pictures/a.png"})");

    for (const BadJson &bad : {BadJson{R"({"title":1})", "title"}, BadJson{R"({"likes":"3"})", "likes"},
                               BadJson{R"({"attachment":"f"})", "attachment"},
                               BadJson{R"({"attachment":{"fileSize":"big"}})", "fileSize"}})
        expectReadFails<Post>(bad);
}

TEST(PostNew, EmptyPostAndCommentAreStampedNow)
{
    test::FakeModelServices services;
    const Post post = Post::empty("u1");
    EXPECT_EQ(post.toJson().dump(),
              R"({"id":")" + *post.id + R"(","creatorUid":"u1","postedAt":1704067200000,"title":"","likes":0,"comments":0})");
    EXPECT_NE(Post::empty("u1").id, post.id);

    User author;
    author.uid = "u2";
    const PostComment comment = PostComment::create(author);
    EXPECT_EQ(comment.id, std::nullopt);
    EXPECT_EQ(comment.toJson().dump(), R"({"creatorUid":"u2","postedAt":1704067200000,"comment":""})");
}
