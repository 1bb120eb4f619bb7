#include "api/firestore/social.h"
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
#include <cctype>
#include <set>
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

/// A change to the conversations after the badge has counted them: what the user or another person does.
struct BadgeChange {
    const char *name;
    /// Whether the change is made in the chat of the first thread, opened before.
    bool inChat;
    void (*change)(class BadgeCountsOnTheBackEnd &test);
    int expected;
    /// The threads whose messages are counted again for it; the others' counts are kept.
    std::set<std::string> countedAgain;

    friend void PrintTo(const BadgeChange &change, std::ostream *out) { *out << change.name; }
};

/// The badge over three conversations, one of which the user has never opened, with the counts the store
/// is asked for recorded by thread.
class BadgeCountsOnTheBackEnd : public ConversationCountersOnTheBackEnd,
                                public testing::WithParamInterface<BadgeChange> {
public:
    std::multiset<std::string> counted;
    std::unique_ptr<ChatThreadState> chat;

    MessageThreadState &threads() { return MessageThreadState::instance(); }
    const std::string &me() const { return uid; }
    using ConversationCountersOnTheBackEnd::storeMessage;
    using ConversationCountersOnTheBackEnd::storeThread;

    void serverRemove(const std::string &path)
    {
        bool done = false;
        backend.run<int>(
            [this, path] {
                backend.documents().commitAsServer({{backend::DocumentWrite::Kind::remove, path, {}, false}});
                return 0;
            },
            [&done](int) { done = true; }, [&done](const backend::BackendError &) { done = true; });
        ASSERT_TRUE(waitUntil([&done] { return done; }));
    }

    /// The chat of the thread with every message it holds drawn once.
    ChatThreadState &openChat(const std::string &threadId, size_t messages)
    {
        chat = std::make_unique<ChatThreadState>(*threads().cachedThread(threadId), ChatThreadState::Options{},
                                                 ChatThreadState::Services::live());
        EXPECT_TRUE(waitUntil([&] { return chat->allMessages().size() == messages; }));
        return *chat;
    }
    void markRead(const std::string &messageId)
    {
        chat->markMessageAsRead(*chat->messageById(messageId));
    }
};

TEST_P(BadgeCountsOnTheBackEnd, CountsAgainOnlyWhatChanged)
{
    storeThread("t1", "coach-9", 300);
    for (const char *id : {"a", "b", "c"})
        storeMessage("t1", id, "coach-9", false, 10);
    storeMessage("t1", "seen", "coach-9", true, 20);
    storeMessage("t1", "mine", uid, false, 30);
    storeThread("t2", "ann", 200);
    for (const char *id : {"d", "e"})
        storeMessage("t2", id, "ann", false, 10);
    // Never opened: nothing of it is read.
    storeThread("t3", "bob", 100);
    for (const char *id : {"f", "g", "h", "i"})
        storeMessage("t3", id, "bob", false, 10);

    MessageThreadState::Store store = MessageThreadState::Store::live();
    store.countUnreadMessages = [this](const std::string &threadId, const std::string &reader) {
        counted.insert(threadId);
        return firestore::countUnreadMessagesFromMessageThread(threadId, reader);
    };
    holder.emplace(std::make_unique<MessageThreadState>(store));
    messaging.setMessageThreads(&threads());
    ASSERT_TRUE(waitUntil([&] { return threads().threads().size() == 3; }));
    AllUnreadMessagesModel badge;
    ASSERT_TRUE(waitUntil([&] { return badge.count() == 9; })) << badge.count();
    if (GetParam().inChat)
        openChat("t1", 5);
    drainEvents();
    counted.clear();

    GetParam().change(*this);
    ASSERT_TRUE(waitUntil([&] { return badge.count() == GetParam().expected; })) << "badge " << badge.count();
    drainEvents();
    EXPECT_EQ(badge.count(), GetParam().expected);
    EXPECT_EQ(int(settled(threads().getAllUnreadMessages()).size()), GetParam().expected)
        << "the count is what reading every message gives";
    EXPECT_EQ(std::set<std::string>(counted.begin(), counted.end()), GetParam().countedAgain);
}

INSTANTIATE_TEST_SUITE_P(
    , BadgeCountsOnTheBackEnd,
    testing::Values(
        BadgeChange{"a new message in another thread", false,
                    [](BadgeCountsOnTheBackEnd &t) {
                        t.storeMessage("t2", "j", "ann", false, 40);
                        t.storeThread("t2", "ann", 400);
                    },
                    10, {"t2"}},
        BadgeChange{"a message read in the chat", true,
                    [](BadgeCountsOnTheBackEnd &t) {
                        t.markRead("a");
                        t.markRead("b");
                    },
                    7, {"t1"}},
        BadgeChange{"a message read in a chat closed before the mark is stored", true,
                    [](BadgeCountsOnTheBackEnd &t) {
                        t.markRead("a");
                        t.chat.reset();
                    },
                    8, {"t1"}},
        BadgeChange{"the user's own message sent in the chat", true,
                    [](BadgeCountsOnTheBackEnd &t) {
                        settled(t.chat->sendMessage(Message(t.me(), MessageContent{.body = "Thanks"})));
                    },
                    9, {"t1"}},
        BadgeChange{"a message deleted as the thread's next one comes", false,
                    [](BadgeCountsOnTheBackEnd &t) {
                        t.serverRemove("MessageThreads/t2/Messages/d");
                        t.storeMessage("t2", "j", "ann", false, 40);
                        t.storeThread("t2", "ann", 400);
                    },
                    9, {"t2"}},
        BadgeChange{"a thread deleted with its messages", false,
                    [](BadgeCountsOnTheBackEnd &t) {
                        for (const char *id : {"d", "e"})
                            t.serverRemove(std::string("MessageThreads/t2/Messages/") + id);
                        t.serverRemove("MessageThreads/t2");
                    },
                    7, {"t2"}},
        BadgeChange{"a new thread the user has never opened", false,
                    [](BadgeCountsOnTheBackEnd &t) {
                        for (const char *id : {"k", "l"})
                            t.storeMessage("t4", id, "cara", false, 10);
                        t.storeThread("t4", "cara", 500);
                    },
                    11, {"t4"}},
        BadgeChange{"a message read elsewhere, announced", false,
                    [](BadgeCountsOnTheBackEnd &t) {
                        t.storeMessage("t3", "f", "bob", true, 10);
                        t.threads().notifyThreadsChanged();
                    },
                    8, {"t1", "t2", "t3"}}),
    [](const testing::TestParamInfo<BadgeChange> &info) {
        std::string name;
        for (const char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

} // namespace
