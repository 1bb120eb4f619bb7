#include "models/post-comment.model.h"
#include "models/support-ticket.model.h"

#include "record-cases.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::testing::BadJson;
using movara::testing::expectReadFails;
using movara::testing::roundTrip;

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
