#include "blocs/message-thread.state.h"

#include "api/firestore/_base.h"
#include "models/services/clock.h"
#include "models/workout-thread.model.h"
#include "sdk/document-database.h"

#include "signed-in-fixture.h"
#include "support/event-loop.h"
#include "support/future-results.h"
#include "support/message-thread-fakes.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace movara;
using namespace movara::test_support;

namespace {

/// The message threads of a signed-in athlete over the embedded back end in a temporary folder.
class MessageThreadsOnStore : public SignedInTest {
protected:
    std::optional<MessageThreadState::Instance::Scope> holder;
    std::string uid;

    void SetUp() override
    {
        SignedInTest::SetUp();
        uid = signInMember("ida@example.com");
    }
    void TearDown() override
    {
        holder.reset();
        SignedInTest::TearDown();
    }

    /// A holder over the store; one that does not listen learns of stored threads only when it reads them.
    MessageThreadState &startHolder(bool listening = true)
    {
        MessageThreadState::Store store = MessageThreadState::Store::live();
        if (!listening)
            store.listenMessageThreads = [](MessageThreadState::ThreadsListener, const std::string &) {
                return firestore::silentListener();
            };
        holder.reset();
        holder.emplace(std::make_unique<MessageThreadState>(store));
        return MessageThreadState::instance();
    }

    void storeThread(const std::string &id, const std::vector<std::string> &participants, std::optional<int64_t> lastUpdate = {})
    {
        Json thread = {{"id", id}, {"participantUids", participants}, {"creatorUid", participants.front()}};
        if (lastUpdate)
            thread["lastUpdate"] = *lastUpdate;
        serverSet("MessageThreads/" + id, thread);
    }

    /// Whether the document exists; a missing one is refused as any other the user does not reach.
    bool isStored(const std::string &path)
    {
        try {
            return !stored(path).is_null();
        } catch (const std::exception &) {
            return false;
        }
    }

    /// The stored messages of a thread, by id.
    std::map<std::string, Json> storedMessages(const std::string &threadId)
    {
        std::map<std::string, Json> messages;
        for (const DocumentSnapshot &message : settled(documents.collection("MessageThreads").doc(threadId).collection("Messages").get()).docs)
            messages.emplace(message.id, message.data);
        return messages;
    }
};

struct FindCase {
    const char *name;
    bool listening;
    bool stored;
    const char *partner; // "self" asks for the signed-in user's own uid
    bool createIfNotExists;
    const char *expected; // "stored", "made" or "" for none
};

TEST_F(MessageThreadsOnStore, FindsTheThreadWithAUserOrMakesOneThatIsStoredWithItsFirstMessage)
{
    const FindCase cases[] = {
        {"a cached match", true, true, "coach-", false, "stored"},
        {"a stored match that is not cached", false, true, "coach-", false, "stored"},
        {"no thread and none asked for", false, false, "coach-", false, ""},
        {"a new thread when asked for", false, false, "coach-", true, "made"},
        {"the own uid even when asked for", true, true, "self", true, ""},
    };
    for (const FindCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string index = std::to_string(&c - cases);
        const std::string threadId = "t-" + index;
        // Each case its own partner, so that the threads of the cases before find nothing here.
        const std::string partner = std::string(c.partner) == "self" ? uid : c.partner + index;
        if (c.stored)
            storeThread(threadId, {uid, partner == uid ? "coach-9" : partner}, 5);
        MessageThreadState &threads = startHolder(c.listening);
        if (c.listening) {
            ASSERT_TRUE(waitUntil([&] { return threads.cachedThread(threadId) != nullptr; }));
        }
        const size_t cachedBefore = threads.threads().size();
        QSignalSpy announced(&threads, &MessageThreadState::threadsChanged);
        const std::optional<MessageThread> found = settled(threads.getMessageThreadForUser(partner, c.createIfNotExists));

        if (std::string(c.expected).empty()) {
            EXPECT_FALSE(found);
            EXPECT_EQ(threads.threads().size(), cachedBefore);
        } else if (std::string(c.expected) == "stored") {
            ASSERT_TRUE(found);
            EXPECT_EQ(found->id, threadId);
            EXPECT_EQ(threads.threads().size(), cachedBefore) << "a thread read from the store is not cached";
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(found->participantUids, (std::vector<std::string>{uid, partner}));
            EXPECT_EQ(found->organizationId, "org1");
            ASSERT_TRUE(threads.cachedThread(found->id)) << "listed at once";
            EXPECT_EQ(announced.count(), 1);
            EXPECT_FALSE(isStored("MessageThreads/" + found->id)) << "not stored before its first message";
            const std::optional<MessageThread> again = settled(threads.getMessageThreadForUser(partner, true));
            ASSERT_TRUE(again);
            EXPECT_EQ(again->id, found->id) << "the made thread is found in the cache";
            settled(threads.sendMessage(Message(uid, {.body = "Hello"}), *found));
            EXPECT_EQ(stored("MessageThreads/" + found->id)["participantUids"], Json::array({uid, partner}));
            EXPECT_EQ(storedMessages(found->id).size(), 1u);
        }
    }
    // The coach's thread needs a coach.
    EXPECT_FALSE(settled(startHolder().getCoachMessageThread()));
}

TEST_F(MessageThreadsOnStore, SendingStampsTheTimesAndReordersTheListBeforeTheWritesEnd)
{
    storeThread("older", {uid, "coach-9"}, 100);
    storeThread("newer", {uid, "ann"}, 200);
    MessageThreadState &threads = startHolder();
    ASSERT_TRUE(waitUntil([&] { return threads.threads().size() == 2; }));
    ASSERT_EQ(threads.getLatestThreads().front().id, "newer");

    struct FixedClock : IClock {
        int64_t nowMs() const override { return 1'700'000'123'000; }
    } clock;
    ModelServices timed = modelServices();
    timed.clock = &clock;
    ModelServicesScope withClock(timed);

    QSignalSpy announced(&threads, &MessageThreadState::threadsChanged);
    Message message(uid, {.body = "Done with today's sets"});
    message.sendAt = 1;
    QFuture<void> sent = threads.sendMessage(message, *threads.cachedThread("older"));
    EXPECT_FALSE(sent.isFinished());
    EXPECT_GE(announced.count(), 1) << "announced before the writes end";
    EXPECT_EQ(threads.getLatestThreads().front().id, "older");
    EXPECT_EQ(threads.cachedThread("older")->lastUpdate, 1'700'000'123'000);

    settled(sent);
    EXPECT_EQ(stored("MessageThreads/older")["lastUpdate"], 1'700'000'123'000);
    EXPECT_EQ(storedMessages("older").at(message.id)["sendAt"], 1'700'000'123'000);
}

TEST_F(MessageThreadsOnStore, TheLatestThreadsCountAThreadWithoutAnUpdateAsZero)
{
    storeThread("none", {uid, "a"});
    storeThread("late", {uid, "b"}, 300);
    storeThread("early", {uid, "c"}, 100);
    storeThread("tie", {uid, "d"}, 100);
    MessageThreadState &threads = startHolder();
    ASSERT_TRUE(waitUntil([&] { return threads.threads().size() == 4; }));
    std::vector<std::string> order;
    for (const MessageThread &thread : threads.getLatestThreads())
        order.push_back(thread.id);
    // Equal times keep the order in which the threads came.
    std::vector<std::string> cacheOrder;
    for (const MessageThread &thread : threads.threads())
        if (thread.lastUpdate == 100)
            cacheOrder.push_back(thread.id);
    EXPECT_EQ(order.front(), "late");
    EXPECT_EQ(std::vector<std::string>(order.begin() + 1, order.begin() + 3), cacheOrder);
    EXPECT_EQ(order.back(), "none");
}

TEST_F(MessageThreadsOnStore, TheBadgeCountsUnreadMessagesOfEveryThreadNotThreads)
{
    storeThread("t1", {uid, "coach-9"}, 1);
    storeThread("t2", {uid, "ann"}, 2);
    const auto storeMessage = [this](const std::string &thread, const std::string &id, const std::string &from,
                                     std::vector<std::string> readers) {
        readers.push_back(from);
        serverSet("MessageThreads/" + thread + "/Messages/" + id,
                  {{"id", id}, {"sendByUid", from}, {"sendAt", 1}, {"readByUids", readers}});
    };
    for (const char *id : {"a", "b", "c"})
        storeMessage("t1", id, "coach-9", {});
    storeMessage("t1", "read", "coach-9", {uid});
    storeMessage("t1", "own", uid, {});
    for (const char *id : {"d", "e"})
        storeMessage("t2", id, "ann", {});
    MessageThreadState &threads = startHolder();
    ASSERT_TRUE(waitUntil([&] { return threads.threads().size() == 2; }));
    EXPECT_EQ(settled(threads.getAllUnreadMessages()).size(), 5u);
    EXPECT_EQ(settled(threads.getUnreadMessages(*threads.cachedThread("t2"))).size(), 2u);
}

/// A workout whose first exercise has a noted set and a noted set whose recording still uploads, and whose
/// second exercise has an uploaded recording already named as a submission and a plain set.
WorkoutThread messageThreadsWorkout(const std::string &creator, bool withSets)
{
    Json sets = Json::array(
        {{{"id", "noted"}, {"reps", 8}, {"note", "Felt easy"}},
         {{"id", "pending"},
          {"reps", 8},
          {"note", "Check my form"},
          {"attachment", {{"id", "clip-1"}, {"fileType", "video"}, {"uploadStatus", "pending"}}}}});
    Json recorded = Json::array(
        {{{"id", "recorded"},
          {"reps", 5},
          {"submissionMessageId", "sub-1"},
          {"attachment", {{"id", "clip-2"}, {"fileType", "video"}, {"fileUrl", "https://cdn.example/clip-2.mp4"}}}},
         {{"id", "plain"}, {"reps", 5}}});
    Json exercises = Json::array();
    if (withSets) {
        exercises.push_back({{"type", "BASE_EXERCISE"}, {"id", "squat"}, {"name", "Squat"}, {"presetId", "p-squat"},
                             {"parentPresetId", "p-legs"}, {"entryId", "e-squat"}, {"sets", sets}});
        exercises.push_back({{"type", "BASE_EXERCISE"}, {"id", "press"}, {"name", "Press"}, {"presetId", "p-press"},
                             {"entryId", "e-press"}, {"sets", recorded}});
    }
    const Json workout = {{"id", "w1"}, {"name", "Legs"}, {"exercises", exercises}, {"startedAt", 1}};
    return WorkoutThread::fromJson({{"id", "w1"}, {"creatorUid", creator}, {"unreadMessages", Json::object()}, {"lastEdit", 1},
                                    {"createdAt", 1}, {"workout", workout}});
}

TEST_F(MessageThreadsOnStore, AFinishedWorkoutSendsTheCoachTheWorkoutAndItsNotedOrUploadedSets)
{
    MessageThreadState &threads = startHolder();
    settled(threads.sendFinishedWorkoutMessages("coach-9", messageThreadsWorkout(uid, false)));
    const std::optional<MessageThread> chat = settled(threads.getMessageThreadForUser("coach-9"));
    ASSERT_TRUE(chat);
    std::map<std::string, Json> messages = storedMessages(chat->id);
    ASSERT_EQ(messages.size(), 1u) << "the workout message alone";
    EXPECT_EQ(messages.begin()->second["referenceWorkoutId"], "w1");
    EXPECT_EQ(messages.begin()->second["isOriginalReferenceMessage"], true);
    EXPECT_EQ(messages.begin()->second["sendToUid"], "coach-9");

    settled(threads.sendFinishedWorkoutMessages("coach-9", messageThreadsWorkout(uid, true)));
    messages = storedMessages(chat->id);
    std::map<std::string, Json> bySet;
    for (const auto &[id, message] : messages)
        bySet.emplace(message.value("referencingSetId", "workout:" + id), message);
    EXPECT_EQ(messages.size(), 4u) << "two workout messages, the noted and the recorded set";
    ASSERT_TRUE(bySet.count("noted"));
    EXPECT_EQ(bySet["noted"]["body"], "Felt easy");
    EXPECT_EQ(bySet["noted"]["referencingParentPresetId"], "p-legs");
    EXPECT_EQ(bySet["noted"]["referencingExerciseId"], "e-squat");
    EXPECT_FALSE(bySet.count("pending")) << "a recording that still uploads is left out even with a note";
    EXPECT_FALSE(bySet.count("plain"));
    ASSERT_TRUE(messages.count("sub-1")) << "the submission message id is the message id";
    EXPECT_EQ(messages["sub-1"]["mediaUrl"], "https://cdn.example/clip-2.mp4");
    EXPECT_EQ(messages["sub-1"]["referencingParentPresetId"], "p-press");

    EXPECT_THROW(settled(threads.sendFinishedWorkoutMessages(uid, messageThreadsWorkout(uid, false))), std::runtime_error)
        << "no thread with oneself";
}

/// The holder over writes that the test settles, to see what runs side by side.
class MessageThreadsWithHeldWrites : public ::testing::Test {
protected:
    std::vector<std::string> started;
    std::map<std::string, std::shared_ptr<QPromise<void>>> writes;

    MessageThreadState::Store store()
    {
        MessageThreadState::Store s = silentMessageThreadsStore();
        const auto held = [this](const std::string &name) {
            started.push_back(name);
            auto promise = std::make_shared<QPromise<void>>();
            promise->start();
            writes[name] = promise;
            return promise->future();
        };
        s.pushMessageThread = [held](const MessageThread &) { return held("thread"); };
        s.pushMessage = [held](const Message &, const std::string &) { return held("message"); };
        return s;
    }
    MessageThreadState::Account account() { return messageThreadsAccountOf("me"); }
};

TEST_F(MessageThreadsWithHeldWrites, TheThreadAndTheMessageAreWrittenSideBySideAndEitherFailureFailsTheSend)
{
    for (const char *failing : {"thread", "message"}) {
        SCOPED_TRACE(failing);
        started.clear();
        MessageThreadState threads(store(), account());
        QFuture<void> sent = threads.sendMessage(Message("me", {.body = "hi"}), MessageThread::create("me", "you"));
        EXPECT_EQ(started, (std::vector<std::string>{"thread", "message"})) << "both writes start before either ends";
        for (auto &[name, promise] : writes) {
            if (name == failing)
                promise->setException(std::make_exception_ptr(std::runtime_error("permission-denied")));
            promise->finish();
        }
        EXPECT_THROW(settled(sent), std::runtime_error);
    }
}

TEST_F(MessageThreadsWithHeldWrites, AReplacedHolderStopsListening)
{
    struct CountedListener : ListenerRegistration {
        int *cancels;
        explicit CountedListener(int *c) : cancels(c) {}
        void cancel() override { ++*cancels; }
    };
    int cancels = 0;
    MessageThreadState::ThreadsListener delivered;
    MessageThreadState::Store s = store();
    s.listenMessageThreads = [&](MessageThreadState::ThreadsListener onChange, const std::string &) {
        delivered = onChange;
        return std::make_unique<CountedListener>(&cancels);
    };
    {
        MessageThreadState::Instance::Scope scope(std::make_unique<MessageThreadState>(s, account()));
        MessageThreadState::reset();
        EXPECT_EQ(cancels, 1) << "the replaced instance's listener ends with it";
    }
    EXPECT_EQ(cancels, 2);
}

// A process that starts signed in makes the holder before it knows the account, and no reset follows: the holder
// starts listening once the account is known, once per account.
TEST_F(MessageThreadsWithHeldWrites, TheAccountKnownAfterTheHolderWasMadeIsListenedToOnce)
{
    auto signedIn = std::make_shared<std::optional<std::string>>();
    MessageThreadState::Account later = account();
    later.uid = [signedIn] { return *signedIn; };
    std::vector<std::string> listenedFor;
    MessageThreadState::ThreadsListener delivered;
    MessageThreadState::Store s = store();
    s.listenMessageThreads = [&](MessageThreadState::ThreadsListener onChange, const std::string &uid) {
        listenedFor.push_back(uid);
        delivered = onChange;
        return firestore::silentListener();
    };
    MessageThreadState threads(s, later);
    threads.followSignedInUser();
    EXPECT_TRUE(listenedFor.empty()) << "nobody to listen for yet";
    *signedIn = "me";
    threads.followSignedInUser();
    threads.followSignedInUser();
    EXPECT_EQ(listenedFor, (std::vector<std::string>{"me"}));
    ASSERT_TRUE(delivered);
    delivered({MessageThread::create("me", "coach")});
    EXPECT_EQ(threads.threads().size(), 1u) << "the account's threads reach the list";
    *signedIn = "other";
    threads.followSignedInUser();
    EXPECT_EQ(listenedFor, (std::vector<std::string>{"me", "other"}));
}

} // namespace
