#include "api/support-reply.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::support;

namespace {

struct UrlCase {
    const char *url;
    size_t position;
    const char *name;
    const char *type;
};
class SupportAttachmentUrls : public ::testing::TestWithParam<UrlCase> {};
TEST_P(SupportAttachmentUrls, NameAndTypeFromThePathWithoutItsQuery)
{
    EXPECT_EQ(fileNameFromUrl(GetParam().url, GetParam().position), GetParam().name);
    EXPECT_EQ(fileTypeFromUrl(GetParam().url), GetParam().type);
}
INSTANTIATE_TEST_SUITE_P(, SupportAttachmentUrls,
                         ::testing::Values(UrlCase{"https://cdn/x/clip.MOV?token=a/b.png", 0, "clip.MOV", "video"},
                                           UrlCase{"https://cdn/x/", 1, "support_attachment_1", "file"},
                                           UrlCase{"https://cdn/doc.PDF", 0, "doc.PDF", "pdf"},
                                           UrlCase{"https://cdn/a.heic", 2, "a.heic", "image"},
                                           UrlCase{"https://cdn/a.webm", 0, "a.webm", "video"},
                                           UrlCase{"https://cdn/notes.txt", 0, "notes.txt", "file"}));

TEST(SupportReply, SeedBodyJoinsTheSubjectLabelAndTheMessage)
{
    SupportTicket ticket;
    EXPECT_EQ(composeSeedBody(ticket), "");
    ticket.subject = "bug";
    ticket.message = "App crashes";
    EXPECT_EQ(composeSeedBody(ticket), "Reporting an issue or bug\n\nApp crashes");
    ticket.subject = "ai-assistant-report";
    ticket.message = "  ";
    EXPECT_EQ(composeSeedBody(ticket), "ai-assistant-report") << "an unknown code shows as it is";
    EXPECT_EQ(supportSubjectLabel("support-app"), "Questions or Problems with the app");
    EXPECT_EQ(supportSubjectLabel(std::nullopt), "");

    EXPECT_FALSE(ticketAttachments(ticket));
    ticket.attachments = std::vector<std::string>{};
    EXPECT_FALSE(ticketAttachments(ticket));
    ticket.attachments = std::vector<std::string>{"https://cdn/a.png", "https://cdn/b/"};
    const auto attachments = ticketAttachments(ticket);
    ASSERT_TRUE(attachments);
    ASSERT_EQ(attachments->size(), 2u);
    EXPECT_EQ((*attachments)[0].fileName, "a.png");
    EXPECT_EQ((*attachments)[0].fileType, "image");
    EXPECT_EQ((*attachments)[1].fileName, "support_attachment_1");
    EXPECT_EQ((*attachments)[1].fileUrl, "https://cdn/b/");
    EXPECT_NE((*attachments)[0].id, (*attachments)[1].id);
}

TEST(SupportReply, RefusesTicketsWithoutIdOrAuthorBeforeAnyCall)
{
    auto ticket = std::make_shared<SupportTicket>();
    ticket->uid = "u1";
    auto noId = sendInAppSupportReply("hi", ticket);
    EXPECT_THROW(noId.waitForFinished(), std::runtime_error);
    ticket->id = "t1";
    ticket->uid.reset();
    try {
        sendInAppSupportReply("hi", ticket).waitForFinished();
        ADD_FAILURE();
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "SupportTicket has no uid \u2014 anonymous tickets cannot be replied to in-app.");
    }
    ticket->id.reset();
    EXPECT_THROW(sendSupportReplyEmailCopy("hi", *ticket).waitForFinished(), std::runtime_error);
}

} // namespace
