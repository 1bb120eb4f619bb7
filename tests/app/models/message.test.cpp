#include "models/message-thread.model.h"
#include "models/message.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::BadJson;
using movara::test_support::expectReadFails;
using movara::test_support::roundTrip;

namespace {

Message readMessage(const char *text)
{
    return Message::fromJson(Json::parse(text));
}

} // namespace

TEST(MessageJson, SenderAlwaysCountsAsReader)
{
    const Message minimal = readMessage(R"({"id":"a","sendAt":12.9,"sendByUid":"b"})");
    EXPECT_EQ(minimal.sendAt, 12);
    EXPECT_EQ(minimal.read, std::nullopt);
    EXPECT_EQ(minimal.toJson().dump(), R"({"id":"a","sendAt":12,"sendByUid":"b","readByUids":["b"]})");

    const struct {
        const char *readers;
        std::vector<std::string> expected;
    } cases[] = {{R"(["c"])", {"c", "b"}}, {R"(["b","c","c"])", {"b", "c"}}, {"[]", {"b"}}, {"null", {"b"}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.readers);
        const std::string text = std::string(R"({"id":"a","sendAt":1,"sendByUid":"b","readByUids":)") + c.readers + "}";
        EXPECT_EQ(Message::fromJson(Json::parse(text)).readByUids(), c.expected);
    }
}

TEST(MessageJson, EveryKeyRoundTripsInOrder)
{
    const char *const full =
        R"({"id":"m","sendAt":5,"sendByUid":"b","sendToUid":"c","read":true,"readAt":6,"readByUids":["c","b"],)"
        R"("referenceWorkoutId":"w","referencingExerciseId":"e","referencingParentPresetId":"pp",)"
        R"("referencingPresetId":"p","referencingSetId":"s","referencingExerciseOwnerUid":"o",)"
        R"("replyToMessageId":"r","isOriginalReferenceMessage":true,"body":"hi",)"
        R"("attachments":[{"id":"f","fileName":"a.png","fileType":"image","fileUrl":"https://f/a.png"}],)"
        R"("contentAttachments":[{"id":"r1","contentType":"routine","name":"Legs","description":"d"},)"
        R"({"id":"p1","contentType":"program","name":"Base"}],"mediaUrl":"https://v","mediaType":"video"})";
    EXPECT_EQ(roundTrip<Message>(full), full);
    EXPECT_EQ(roundTrip<ContentAttachment>(R"({"name":"N","description":null,"contentType":"exercise","id":"x"})"),
              R"({"id":"x","contentType":"exercise","name":"N"})");
}

TEST(MessageJson, MissingOrMistypedKeysFail)
{
    const BadJson cases[] = {
        {R"({"sendAt":1,"sendByUid":"b"})", "id"},
        {R"({"id":"a","sendByUid":"b"})", "sendAt"},
        {R"({"id":"a","sendAt":1})", "sendByUid"},
        {R"({"id":"a","sendAt":"1","sendByUid":"b"})", "sendAt"},
        {R"({"id":"a","sendAt":1,"sendByUid":"b","readByUids":["c",2]})", "readByUids"},
        {R"({"id":"a","sendAt":1,"sendByUid":"b","attachments":["x"]})", "attachments"},
        {R"({"id":"a","sendAt":1,"sendByUid":"b","contentAttachments":[{"id":"x","name":"n"}]})", "contentType"},
        {R"({"id":"a","sendAt":1,"sendByUid":"b","read":"yes"})", "read"},
    };
    for (const BadJson &bad : cases)
        expectReadFails<Message>(bad);
}

TEST(MessageNew, IsUnreadByOthersAndSentNow)
{
    test::FakeModelServices services;
    const Message m("me", {.body = "hi"}, {"other"});
    const Message second("me");
    EXPECT_NE(m.id, second.id);
    EXPECT_EQ(m.id.size(), 36u);
    EXPECT_EQ(m.sendAt, services.now);
    EXPECT_EQ(m.read, false);
    EXPECT_EQ(m.readByUids(), (std::vector<std::string>{"other", "me"}));
    EXPECT_EQ(second.readByUids(), std::vector<std::string>{"me"});
}

TEST(MessagePreview, FirstApplicableLineWins)
{
    test::FakeModelServices services;
    const auto attachment = [](std::optional<std::string> name) {
        FileAttachment a;
        a.fileName = std::move(name);
        a.fileType = "pdf";
        return a;
    };
    const struct {
        const char *label;
        MessageContent options;
        const char *preview;
    } cases[] = {
        {"empty body", {.referencingSetId = "s", .body = ""}, ""},
        {"set and workout", {.referenceWorkoutId = "w", .referencingSetId = "s"}, "Completed Set Submission"},
        {"workout", {.referenceWorkoutId = "w"}, "Completed Workout Submission"},
        {"attachment", {.attachments = std::vector{attachment("plan.pdf"), attachment("x")}}, "Attachment: plan.pdf"},
        {"unnamed attachment", {.attachments = std::vector{attachment(std::nullopt)}}, "Attachment: pdf"},
        {"no attachments", {.attachments = std::vector<FileAttachment>{}}, "..."},
        {"content", {.contentAttachments = std::vector{ContentAttachment{"r", "routine", "Legs", {}}}}, "Shared: Legs"},
        {"nothing", {}, "..."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Message("b", c.options).messagePreview(), c.preview);
    }
}

TEST(MessageUnread, DependsOnTheSignedInUser)
{
    test::FakeModelServices services;
    const Message mine = readMessage(R"({"id":"a","sendAt":1,"sendByUid":"me"})");
    const Message seen = readMessage(R"({"id":"b","sendAt":1,"sendByUid":"coach","readByUids":["me"]})");
    const Message unseen = readMessage(R"({"id":"c","sendAt":1,"sendByUid":"coach"})");

    services.user = "me";
    EXPECT_FALSE(mine.isUnread());
    EXPECT_FALSE(seen.isUnread());
    EXPECT_TRUE(unseen.isUnread());

    services.user.reset();
    EXPECT_TRUE(seen.isUnread());
    EXPECT_TRUE(unseen.isUnread());

    services.user = "me";
    Message parent = unseen;
    EXPECT_EQ(parent.unreadChildMessages(), 0);
    parent.childMessages = std::vector{mine, seen, unseen, unseen};
    EXPECT_EQ(parent.unreadChildMessages(), 2);
}

TEST(MessageThreadJson, RoundTripsAndNeedsItsId)
{
    const char *const full = R"({"id":"t","creatorUid":"a","recipientUid":"b","participantUids":["a","b"],)"
                             R"("createdAt":1,"lastUpdate":2,"organizationId":"o"})";
    EXPECT_EQ(roundTrip<MessageThread>(full), full);
    EXPECT_EQ(roundTrip<MessageThread>(R"({"id":"t","createdAt":1.5})"), R"({"id":"t","createdAt":1})");
    EXPECT_FALSE(MessageThread::fromJson(Json::parse(full)).isSkeleton);
    expectReadFails<MessageThread>({R"({"creatorUid":"a"})", "id"});
    expectReadFails<MessageThread>({R"({"id":"t","participantUids":"a"})", "participantUids"});
}

TEST(MessageThreadCreate, ListsTheKnownParticipantsAndTheWorkspace)
{
    test::FakeModelServices services;
    services.organization = "org";
    const struct {
        std::optional<std::string> creator, recipient;
        bool coaching;
        std::vector<std::string> participants;
        std::optional<std::string> organizationId;
    } cases[] = {
        {"a", "b", true, {"a", "b"}, "org"},
        {"a", std::nullopt, false, {"a"}, std::nullopt},
        {std::nullopt, "b", true, {"b"}, "org"},
    };
    for (const auto &c : cases) {
        test::FakeModelServices::setCoachingPlatform(c.coaching);
        const MessageThread t = MessageThread::create(c.creator, c.recipient);
        EXPECT_EQ(t.participantUids, c.participants);
        EXPECT_EQ(t.organizationId, c.organizationId);
        EXPECT_EQ(t.createdAt, services.now);
        EXPECT_EQ(t.lastUpdate, std::nullopt);
        EXPECT_EQ(t.id.size(), 36u);
    }
    services.organization.reset();
    test::FakeModelServices::setCoachingPlatform(true);
    EXPECT_EQ(MessageThread::create("a", "b").organizationId, std::nullopt);

    const MessageThread skeleton = MessageThread::skeleton();
    EXPECT_TRUE(skeleton.isSkeleton);
    EXPECT_EQ(skeleton.toJson().dump(), R"({"id":"skeleton","participantUids":["skeleton"],"createdAt":1704067200000})");
}
