#include "blocs/chat-thread.state.h"

#include "app/blocs/signed-in-fixture.h"
#include "support/event-loop.h"
#include "support/message-window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace movara;
using namespace movara::test_support;

namespace {

/// A conversation of a signed-in athlete with a hundred messages in the embedded back end, read by the chat
/// thread state as the App wires it.
class ChatThreadPagesOnTheBackEnd : public SignedInTest {
protected:
    std::string uid;

    void SetUp() override
    {
        SignedInTest::SetUp();
        uid = signInMember("ida@example.com");
        serverSet("MessageThreads/t1", {{"id", "t1"}, {"participantUids", {uid, "coach-9"}}, {"creatorUid", "coach-9"},
                                        {"lastUpdate", 1}});
        for (int i = 0; i < 100; ++i) {
            Json message{{"id", idOf(i)}, {"sendByUid", i % 2 ? uid : "coach-9"}, {"sendAt", 1000 + 10 * i},
                         {"readByUids", Json::array()}, {"body", idOf(i)}};
            if (i == 95)
                message["replyToMessageId"] = idOf(10);
            if (i == 5 || i == 70)
                message["referencingPresetId"] = "squat";
            serverSet("MessageThreads/t1/Messages/" + idOf(i), message);
        }
    }

    static std::string idOf(int i)
    {
        char id[8];
        std::snprintf(id, sizeof id, "m%03d", i);
        return id;
    }

    MessageThread thread() const
    {
        MessageThread t = MessageThread::create(uid, "coach-9");
        t.id = "t1";
        return t;
    }

};

TEST_F(ChatThreadPagesOnTheBackEnd, TheStoreAnswersTheLatestPageAndEachEarlierOne)
{
    ChatThreadState chat(thread(), {}, ChatThreadState::Services::live());
    ASSERT_TRUE(waitUntil([&] { return chat.messagesLoaded(); }));
    std::vector<std::string> ids = messageIdsOf(chat.allMessages());
    ASSERT_EQ(ids.size(), 40u);
    EXPECT_EQ(ids.front(), "m060");
    EXPECT_EQ(ids.back(), "m099");
    EXPECT_TRUE(chat.hasEarlierMessages());
    // The reply to a message of an earlier page hangs under it, read by its id.
    ASSERT_TRUE(waitUntil([&] { return chat.messageById("m010") != nullptr; }));
    ASSERT_TRUE(chat.messageById("m010")->childMessages);
    EXPECT_EQ(chat.messageById("m010")->childMessages->front().id, "m095");
    const std::vector<std::string> top = messageIdsOf(chat.groupedMessages());
    EXPECT_EQ(std::count(top.begin(), top.end(), "m095"), 0);

    // A message arrives as the earlier page is read.
    chat.loadEarlierMessages();
    serverSet("MessageThreads/t1/Messages/new", {{"id", "new"}, {"sendByUid", "coach-9"}, {"sendAt", 5000},
                                                 {"readByUids", Json::array()}, {"body", "new"}});
    ASSERT_TRUE(waitUntil([&] { return !chat.isLoadingEarlierMessages() && chat.allMessages().back()->id == "new"; }));
    ids = messageIdsOf(chat.allMessages());
    EXPECT_GE(ids.size(), 80u);
    EXPECT_LE(ids.front(), "m021");

    chat.loadEarlierMessages();
    ASSERT_TRUE(waitUntil([&] { return !chat.isLoadingEarlierMessages() && chat.allMessages().size() == 101; }));
    EXPECT_FALSE(chat.hasEarlierMessages());
    EXPECT_EQ(chat.allMessages().front()->id, "m000");
    ASSERT_TRUE(chat.groupedMessages()[10]->childMessages);
    EXPECT_EQ(chat.groupedMessages()[10]->childMessages->front().id, "m095");
}

TEST_F(ChatThreadPagesOnTheBackEnd, AFocusedMessageOfAnEarlierPageAndThePresetsSubmissionsAreRead)
{
    Message focused("coach-9");
    focused.id = "m010";
    focused.sendAt = 1100;
    ChatThreadState chat(thread(), {.focusedMessage = focused, .selectedPresetId = "squat"}, ChatThreadState::Services::live());
    ASSERT_TRUE(waitUntil([&] { return chat.messagesLoaded() && chat.messagesForPreset("squat").size() == 2; }));
    EXPECT_EQ(chat.allMessages().front()->id, "m010");
    ASSERT_TRUE(chat.focusedMessage());
    ASSERT_TRUE(chat.focusedMessage()->childMessages);
    EXPECT_EQ(chat.focusedMessage()->childMessages->front().id, "m095");
    EXPECT_EQ(messageIdsOf(chat.messagesForPreset("squat")), (std::vector<std::string>{"m005", "m070"}));
}

} // namespace
