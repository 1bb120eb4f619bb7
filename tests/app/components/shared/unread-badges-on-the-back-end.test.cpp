#include "blocs/chat-thread.state.h"
#include "blocs/message-thread.state.h"
#include "blocs/users.state.h"
#include "components/shared/social/all-unread-messages.view-model.h"
#include "components/shared/social/message-thread-preview.view-model.h"
#include "components/shared/social/messaging.singleton.h"
#include "components/shared/social/thread-preview-list.list-model.h"
#include "models/services/model-services.h"

#include "app/blocs/signed-in-fixture.h"
#include "support/event-loop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace movara;
using namespace movara::test_support;

namespace {

/// The conversation counters and the card of conversations of a signed-in athlete, over the embedded back end
/// in a temporary folder, with the views' services wired as the App wires them.
class ConversationCountersOnTheBackEnd : public SignedInTest {
protected:
    Messaging messaging{nullptr};
    std::optional<MessageThreadState::Instance::Scope> holder;
    std::string uid;

    void SetUp() override
    {
        SignedInTest::SetUp();
        uid = signInMember("ida@example.com");
        Messaging::Services s;
        s.signedInUid = [] { return services::signedInUserId(); };
        s.isAdmin = [] { return false; };
        s.isCoach = [] { return false; };
        s.getUser = [](const std::string &user) { return UsersState::instance().getUser(user); };
        messaging.setServices(std::move(s));
        Messaging::install(&messaging);
    }
    void TearDown() override
    {
        Messaging::install(nullptr);
        holder.reset();
        SignedInTest::TearDown();
    }

    MessageThreadState &startHolder(size_t threadsExpected)
    {
        holder.emplace(std::make_unique<MessageThreadState>());
        MessageThreadState &threads = MessageThreadState::instance();
        messaging.setMessageThreads(&threads);
        EXPECT_TRUE(waitUntil([&] { return threads.threads().size() == threadsExpected; }));
        return threads;
    }

    void storeThread(const std::string &id, const std::string &partner, int64_t lastUpdate)
    {
        serverSet("MessageThreads/" + id,
                  {{"id", id}, {"participantUids", {uid, partner}}, {"creatorUid", partner}, {"lastUpdate", lastUpdate}});
    }

    void storeMessage(const std::string &thread, const std::string &id, const std::string &from, bool readByMe, int64_t at)
    {
        Json readers = Json::array({from});
        if (readByMe && from != uid)
            readers.push_back(uid);
        serverSet("MessageThreads/" + thread + "/Messages/" + id,
                  {{"id", id}, {"sendByUid", from}, {"sendAt", at}, {"readByUids", readers}, {"body", id}});
    }
};

TEST_F(ConversationCountersOnTheBackEnd, TheBadgesCountUnreadMessagesAndFollowTheMarksOfTheChat)
{
    storeThread("t1", "coach-9", 200);
    storeThread("t2", "ann", 100);
    for (const char *id : {"a", "b", "c"})
        storeMessage("t1", id, "coach-9", false, 10);
    storeMessage("t1", "seen", "coach-9", true, 20);
    storeMessage("t1", "mine", uid, false, 30);
    for (const char *id : {"d", "e"})
        storeMessage("t2", id, "ann", false, 10);
    MessageThreadState &threads = startHolder(2);

    AllUnreadMessagesModel badge;
    MessageThreadPreviewModel row;
    row.setThreadId("t1");
    row.setPartnerUid("coach-9");
    row.componentComplete();
    ASSERT_TRUE(waitUntil([&] { return badge.count() == 5 && row.unreadCount() == 3; }))
        << "badge " << badge.count() << ", row " << row.unreadCount() << ": messages are counted, not threads";
    EXPECT_TRUE(badge.shown());
    EXPECT_EQ(badge.countText(), "5");

    ChatThreadState chat(*threads.cachedThread("t1"), {}, ChatThreadState::Services::live());
    ASSERT_TRUE(waitUntil([&] { return chat.allMessages().size() == 5; }));
    // The feed draws every message and draws them again when the marks come back: only the first drawing of
    // a message that is unread for the user marks it, and each stored mark tells the badges once.
    QSignalSpy told(&threads, &MessageThreadState::threadsChanged);
    const std::vector<ChatThreadState::MessagePtr> drawn = chat.allMessages();
    for (const ChatThreadState::MessagePtr &message : drawn)
        chat.markMessageAsRead(*message);
    ASSERT_TRUE(waitUntil([&] { return told.count() >= 3; }));
    for (const ChatThreadState::MessagePtr &message : drawn)
        chat.markMessageAsRead(*message);
    for (const ChatThreadState::MessagePtr &message : std::vector<ChatThreadState::MessagePtr>(chat.allMessages()))
        chat.markMessageAsRead(*message);
    drainEvents();
    EXPECT_EQ(told.count(), 3) << "marked messages are not marked again, also from the copies drawn before";

    ASSERT_TRUE(waitUntil([&] { return badge.count() == 2 && row.unreadCount() == 0; }))
        << "badge " << badge.count() << ", row " << row.unreadCount();
    for (const char *id : {"a", "b", "c"}) {
        const Json readers = stored(std::string("MessageThreads/t1/Messages/") + id)["readByUids"];
        EXPECT_NE(std::find(readers.begin(), readers.end(), Json(uid)), readers.end()) << id;
    }
    EXPECT_EQ(stored("MessageThreads/t1/Messages/mine")["readByUids"], Json::array({uid})) << "nobody reads for another";
}

TEST_F(ConversationCountersOnTheBackEnd, NothingUnreadTakesNoSpace)
{
    storeThread("t1", "coach-9", 200);
    storeMessage("t1", "seen", "coach-9", true, 10);
    storeMessage("t1", "mine", uid, false, 20);
    startHolder(1);
    AllUnreadMessagesModel badge;
    MessageThreadPreviewModel row;
    row.setThreadId("t1");
    row.setPartnerUid("coach-9");
    row.componentComplete();
    ASSERT_TRUE(waitUntil([&] { return row.hasLatest(); }));
    drainEvents();
    EXPECT_EQ(row.unreadCount(), 0);
    EXPECT_EQ(badge.count(), 0);
    EXPECT_FALSE(badge.shown());
}

struct CardCase {
    const char *name;
    bool withThreads;
    bool hidden;
    bool showEmptyState;
    bool showsThreads;
    bool showsEmptyState;
};

TEST_F(ConversationCountersOnTheBackEnd, TheCardOfConversationsShowsThemItsEmptyStateOrNothing)
{
    const CardCase cases[] = {
        {"no threads and no empty state: no space", false, false, false, false, false},
        {"no threads with the empty state", false, false, true, false, true},
        {"hidden without threads", false, true, true, false, false},
        {"threads", true, false, false, true, false},
        {"threads with the empty state asked for", true, false, true, true, false},
        {"hidden with threads", true, true, false, false, false},
    };
    bool threadsStored = false;
    for (const CardCase &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withThreads && !threadsStored) {
            storeThread("t1", "coach-9", 200);
            storeThread("t2", "ann", 300);
            threadsStored = true;
        }
        startHolder(c.withThreads ? 2 : 0);
        ThreadPreviewListModel card;
        card.setHidden(c.hidden);
        card.setShowEmptyState(c.showEmptyState);
        EXPECT_EQ(card.showsThreads(), c.showsThreads);
        EXPECT_EQ(card.showsEmptyState(), c.showsEmptyState);
        if (c.withThreads) {
            ASSERT_EQ(card.count(), 2);
            EXPECT_EQ(card.data(card.index(0), ThreadPreviewListModel::ThreadIdRole), "t2") << "the latest update first";
            EXPECT_EQ(card.data(card.index(0), ThreadPreviewListModel::PartnerUidRole), "ann");
        }
    }
}

TEST_F(ConversationCountersOnTheBackEnd, TheCardShowsTheFirstConversationAsSoonAsItIsMade)
{
    MessageThreadState &threads = startHolder(0);
    ThreadPreviewListModel card;
    card.setShowEmptyState(true);
    ASSERT_TRUE(card.showsEmptyState());
    QSignalSpy shown(&card, &ThreadPreviewListModel::shownPartChanged);
    ASSERT_TRUE(settled(threads.getMessageThreadForUser("coach-9", true)));
    EXPECT_TRUE(card.showsThreads());
    EXPECT_FALSE(card.showsEmptyState());
    EXPECT_GE(shown.count(), 1) << "the view learns that the empty state gave way";
}

} // namespace
