#include "blocs/chat-thread.state.h"

#include "api/firestore/_base.h"
#include "blocs/message-thread.state.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "sdk/document-database.h"

#include "support/event-loop.h"
#include "support/message-thread-fakes.h"
#include "support/message-window.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

using namespace movara;
using namespace movara::test_support;

namespace {

Message chatStateMessage(const std::string &id, int64_t sendAt, std::optional<std::string> replyTo = {},
                         const std::string &from = "coach")
{
    Message message(from, {.replyToMessageId = std::move(replyTo), .body = id});
    message.id = id;
    message.sendAt = sendAt;
    return message;
}

/// The messages as "a[b[c]] d": each top-level message with its replies in brackets.
std::string chatStateShape(const std::vector<Message> &messages);

std::string chatStateShape(const std::vector<ChatThreadState::MessagePtr> &messages)
{
    std::vector<Message> values;
    for (const ChatThreadState::MessagePtr &message : messages)
        values.push_back(*message);
    return chatStateShape(values);
}

std::string chatStateShape(const std::vector<Message> &messages)
{
    std::string shape;
    for (const Message &message : messages) {
        if (!shape.empty())
            shape += " ";
        shape += message.id;
        if (message.childMessages)
            shape += "[" + chatStateShape(*message.childMessages) + "]";
    }
    return shape;
}

/// A thread state over fakes: the messages the test delivers, loads that it counts and answers, and a
/// message-thread holder whose read marks it counts.
class ChatThreadStateTest : public ::testing::Test {
protected:
    ChatThreadState::MessagesListener deliver;
    /// The windows asked for, the latest last.
    std::vector<firestore::MessageWindow> windows;
    /// The stored thread that deliverWindow() and the reads by id answer from.
    std::vector<Message> stored;
    std::vector<std::string> messageReads;
    std::vector<Message> presetSubmissions;
    int readMarksStored = 0;
    std::vector<std::string> entryLoads;
    std::vector<std::string> workoutLoads;
    bool entryLoadFails = false;
    bool signedInCoach = false;
    std::vector<std::string> opened;
    std::unique_ptr<MessageThreadState> threads;

    void SetUp() override
    {
        MessageThreadState::Store store = silentMessageThreadsStore();
        store.markMessageAsRead = [this](const Message &, const MessageThread &, const std::string &) {
            ++readMarksStored;
            return QtFuture::makeReadyFuture();
        };
        threads = std::make_unique<MessageThreadState>(
            store, messageThreadsAccountOf("me"));
    }

    std::unique_ptr<ChatThreadState> makeState(ChatThreadState::Options options = {})
    {
        ChatThreadState::Services s;
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.signedInIsCoach = [this] { return signedInCoach; };
        s.signedInIsAdmin = [] { return false; };
        s.listenMessages = [this](const std::string &, const firestore::MessageWindow &window,
                                  ChatThreadState::MessagesListener onChange) {
            deliver = onChange;
            windows.push_back(window);
            return firestore::silentListener();
        };
        s.getMessage = [this](const std::string &, const std::string &id) {
            messageReads.push_back(id);
            const auto found = std::find_if(stored.begin(), stored.end(), [&id](const Message &m) { return m.id == id; });
            return QtFuture::makeReadyFuture(found == stored.end() ? std::optional<Message>() : std::optional<Message>(*found));
        };
        s.getPresetSubmissions = [this](const std::string &, const std::string &) {
            return QtFuture::makeReadyFuture(presetSubmissions);
        };
        s.getUser = [](const std::string &uid) {
            User user;
            user.uid = uid;
            user.username = "Coach Kim";
            return QtFuture::makeReadyFuture(std::optional<User>(user));
        };
        s.getWorkout = [this](const std::string &id) {
            workoutLoads.push_back(id);
            WorkoutThread thread;
            thread.id = id;
            return QtFuture::makeReadyFuture(std::optional<WorkoutThread>(thread));
        };
        s.fetchExerciseEntry = [this](const std::string &owner, const std::string &entry) {
            entryLoads.push_back(owner + ":" + entry);
            if (entryLoadFails)
                return QtFuture::makeExceptionalFuture<std::optional<BaseExerciseWorkout>>(
                    std::make_exception_ptr(std::runtime_error("unavailable")));
            return QtFuture::makeReadyFuture(std::optional<BaseExerciseWorkout>(BaseExerciseWorkout()));
        };
        s.messageThreads = [this] { return threads.get(); };
        s.openClientPage = [this](const User &user) { opened.push_back("client:" + user.uid); };
        s.openWorkoutPreview = [this](ChatThreadState &, const Message &message, const std::optional<WorkoutThread> &) {
            opened.push_back("workout:" + message.id);
        };
        MessageThread thread = MessageThread::create("me", "coach");
        thread.id = "chat";
        return std::make_unique<ChatThreadState>(thread, std::move(options), std::move(s));
    }

    /// The stored thread as the latest window asks for it.
    void deliverWindow() { deliver(messagesInWindow(stored, windows.back())); }

    /// Stores `count` messages, "m000" on, ten milliseconds apart from 1000.
    void storeThread(int count)
    {
        for (int i = 0; i < count; ++i)
            stored.push_back(chatStateMessage(pagedId(i), 1000 + 10 * i));
    }
    static std::string pagedId(int i)
    {
        char id[8];
        std::snprintf(id, sizeof id, "m%03d", i);
        return id;
    }
};

struct GroupCase {
    const char *name;
    std::vector<Message> messages;
    const char *shape;
};

TEST_F(ChatThreadStateTest, RepliesHangUnderTheMessageTheyAnswer)
{
    const GroupCase cases[] = {
        {"a reply to a missing parent stays at the top level",
         {chatStateMessage("a", 1), chatStateMessage("b", 2, "gone")}, "a b"},
        {"a reply to a reply hangs under that reply",
         {chatStateMessage("a", 1), chatStateMessage("b", 2, "a"), chatStateMessage("c", 3, "b"), chatStateMessage("d", 4)},
         "a[b[c]] d"},
        {"replies in their order", {chatStateMessage("a", 1), chatStateMessage("b", 2, "a"), chatStateMessage("c", 3, "a")},
         "a[b c]"},
        {"replies that answer each other lose nobody",
         {chatStateMessage("a", 1, "b"), chatStateMessage("b", 2, "a"), chatStateMessage("c", 3, "c")}, "b[a] c"},
    };
    for (const GroupCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto state = makeState();
        state->groupMessages(c.messages);
        EXPECT_EQ(chatStateShape(state->groupedMessages()), c.shape);
        EXPECT_EQ(state->allMessages().size(), c.messages.size());
    }
}

TEST_F(ChatThreadStateTest, TheSnapshotIsKeptAsTheListenerHandedItOver)
{
    auto state = makeState();
    ASSERT_TRUE(deliver);
    // Bodies too long for a string's own room live on the heap, where a copy would put them elsewhere.
    std::vector<Message> snapshot{chatStateMessage("a", 1), chatStateMessage("b", 2, "a"), chatStateMessage("c", 3)};
    std::vector<const char *> bodies;
    for (Message &message : snapshot) {
        message.body = std::string(64, 'x') + message.id;
        bodies.push_back(message.body->data());
    }
    // Replies that a stored message carries are not the thread's: the state nests its replies itself.
    snapshot[2].childMessages = std::vector<Message>{chatStateMessage("stray", 4)};
    deliver(std::move(snapshot));

    ASSERT_EQ(state->allMessages().size(), 3u);
    EXPECT_EQ(state->allMessages()[0]->body->data(), bodies[0]) << "the messages are not copied";
    EXPECT_EQ(state->allMessages()[1]->body->data(), bodies[1]);
    EXPECT_FALSE(state->allMessages()[2]->childMessages);
    EXPECT_EQ(chatStateShape(state->groupedMessages()), "a[b] c");
    EXPECT_EQ(state->groupedMessages().back(), state->allMessages()[2]) << "one copy at the top level and in the list";

    const ChatThreadState::MessagePtr heldByAView = state->messageById("b");
    deliver({chatStateMessage("d", 5)});
    EXPECT_EQ(*heldByAView->body, std::string(64, 'x') + "b") << "a message a view holds outlives its snapshot";
    EXPECT_FALSE(state->messageById("b"));
    ASSERT_TRUE(state->messageById("d"));
    EXPECT_EQ(state->messageById("d")->id, "d");
}

TEST_F(ChatThreadStateTest, AFocusedMessageThatBecameAReplyIsNoLongerFocused)
{
    auto state = makeState({.focusedMessage = chatStateMessage("b", 2)});
    ASSERT_TRUE(deliver);
    deliver({chatStateMessage("a", 1), chatStateMessage("b", 2), chatStateMessage("c", 3, "b")});
    ASSERT_TRUE(state->focusedMessage());
    EXPECT_EQ(chatStateShape({*state->focusedMessage()}), "b[c]") << "the fresh copy with its replies";
    deliver({chatStateMessage("a", 1), chatStateMessage("b", 2, "a"), chatStateMessage("c", 3, "b")});
    EXPECT_FALSE(state->focusedMessage());
}

TEST_F(ChatThreadStateTest, ThePresetViewListsItsSubmissionsWithTheFocusedOnesRepliesOldestFirst)
{
    const auto submission = [](const std::string &id, int64_t at, const std::string &preset) {
        Message message = chatStateMessage(id, at);
        message.referencingPresetId = preset;
        return message;
    };
    auto state = makeState({.focusedMessage = submission("late", 30, "squat"), .selectedPresetId = "squat"});
    deliver({submission("early", 10, "squat"), submission("other", 15, "press"), submission("late", 30, "squat"),
             chatStateMessage("reply", 20, "late"), chatStateMessage("unrelated", 25)});
    std::vector<std::string> ids;
    for (const ChatThreadState::MessagePtr &message : state->messagesForPreset("squat"))
        ids.push_back(message->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"early", "reply", "late"}));
}

TEST_F(ChatThreadStateTest, AMessageIsMarkedReadOnceAndAReadOneChangesNothing)
{
    auto state = makeState();
    Message read = chatStateMessage("read", 1);
    read.markReadBy("me");
    deliver({chatStateMessage("a", 1), chatStateMessage("b", 2, "a"), read});
    QSignalSpy changed(state.get(), &ChatThreadState::changed);
    QSignalSpy badges(threads.get(), &MessageThreadState::threadsChanged);
    const ChatThreadState::MessagePtr heldByAView = state->messageById("b");
    ASSERT_TRUE(heldByAView);

    state->markMessageAsRead(chatStateMessage("b", 2, "a"));
    drainEvents();
    const auto readBy = [](const Message &message, const std::string &uid) {
        const auto &readers = message.readByUids();
        return std::find(readers.begin(), readers.end(), uid) != readers.end();
    };
    EXPECT_TRUE(readBy(*state->messageById("b"), "me"));
    EXPECT_FALSE(readBy(*heldByAView, "me")) << "the copy a view holds does not change under it";
    EXPECT_EQ(readMarksStored, 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(badges.count(), 1);
    const auto &readers = state->groupedMessages().front()->childMessages->front().readByUids();
    EXPECT_NE(std::find(readers.begin(), readers.end(), "me"), readers.end()) << "the nested copy is marked too";

    // Drawn again from an older copy, and a message read before: nothing is written or announced.
    state->markMessageAsRead(chatStateMessage("b", 2, "a"));
    state->markMessageAsRead(read);
    drainEvents();
    EXPECT_EQ(readMarksStored, 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(badges.count(), 1);
}

TEST_F(ChatThreadStateTest, ReferencedEntriesAndWorkoutsLoadOncePerKeyAndOnlyWithSafeIds)
{
    auto state = makeState();
    const auto setMessage = [](const std::string &id, const std::string &entry, std::optional<std::string> owner) {
        Message message = chatStateMessage(id, 1, {}, "athlete");
        message.referencingExerciseId = entry;
        message.referencingExerciseOwnerUid = std::move(owner);
        message.referenceWorkoutId = "w1";
        return message;
    };
    entryLoadFails = true;
    deliver({setMessage("m1", "e1", {}), setMessage("m2", "e1", {}), setMessage("m3", "../e2", {}),
             setMessage("m4", "e3", "../../Users/x")});
    drainEvents();
    EXPECT_EQ(entryLoads, std::vector<std::string>{"athlete:e1"}) << "one load per key, none for an id that is a path";
    EXPECT_EQ(workoutLoads, std::vector<std::string>{"w1"});
    EXPECT_FALSE(state->getExerciseEntryById("athlete", "e1")) << "a failed load leaves no entry";
    EXPECT_FALSE(state->isFetchingExerciseEntry("athlete", "e1"));

    entryLoadFails = false;
    deliver({setMessage("m1", "e1", {})});
    drainEvents();
    EXPECT_EQ(entryLoads.size(), 2u) << "the next snapshot tries again";
    EXPECT_TRUE(state->getExerciseEntryById("athlete", "e1"));
    EXPECT_TRUE(state->workoutThread("w1"));
    deliver({setMessage("m1", "e1", {})});
    drainEvents();
    EXPECT_EQ(entryLoads.size(), 2u) << "never again once loaded";
    EXPECT_EQ(workoutLoads.size(), 1u);
}

TEST_F(ChatThreadStateTest, TheClientPageOpensForCoachesOnlyAndTheSelectionClears)
{
    auto exercise = std::make_shared<const BaseExerciseWorkout>();
    auto state = makeState({.initialExercise = exercise});
    drainEvents();
    ASSERT_TRUE(state->otherChatPartner());
    EXPECT_TRUE(state->hasExerciseSelection());
    state->navigateToCoachClientPage();
    EXPECT_TRUE(opened.empty()) << "an athlete cannot open it";
    signedInCoach = true;
    state->navigateToCoachClientPage();
    EXPECT_EQ(opened, std::vector<std::string>{"client:coach"});

    QSignalSpy changed(state.get(), &ChatThreadState::changed);
    state->clearExerciseSelection();
    EXPECT_FALSE(state->hasExerciseSelection());
    EXPECT_FALSE(state->initialExercise());
    EXPECT_EQ(changed.count(), 1);

    Message workout = chatStateMessage("w", 5);
    workout.referenceWorkoutId = "w9";
    state->openWorkoutPreview(workout, std::nullopt);
    EXPECT_EQ(state->selectedWorkoutId(), "w9");
    EXPECT_EQ(state->focusedMessage()->id, "w");
    EXPECT_EQ(opened.back(), "workout:w");
}

TEST_F(ChatThreadStateTest, TheThreadOpensOnItsLatestPageAndReadsEarlierPagesAsAsked)
{
    storeThread(100);
    auto state = makeState();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].count, ChatThreadState::kMessagePage);
    EXPECT_FALSE(windows[0].sentFrom);
    state->loadEarlierMessages();
    EXPECT_EQ(windows.size(), 1u) << "nothing earlier is asked for before the first page is there";

    deliverWindow();
    ASSERT_EQ(state->allMessages().size(), 40u);
    EXPECT_EQ(state->allMessages().front()->id, "m060");
    EXPECT_EQ(state->groupedMessages().back()->id, "m099");
    EXPECT_TRUE(state->hasEarlierMessages());

    const ChatThreadState::MessagesListener firstPage = deliver;
    state->loadEarlierMessages();
    state->loadEarlierMessages();
    ASSERT_EQ(windows.size(), 2u) << "one earlier page at a time";
    EXPECT_EQ(windows[1].count, 80);
    EXPECT_TRUE(state->isLoadingEarlierMessages());
    EXPECT_EQ(state->allMessages().size(), 40u) << "the page read goes on showing while the earlier one is read";
    firstPage(messagesInWindow(stored, windows[0]));
    EXPECT_TRUE(state->isLoadingEarlierMessages()) << "a snapshot of the replaced listener is not taken";

    deliverWindow();
    EXPECT_FALSE(state->isLoadingEarlierMessages());
    ASSERT_EQ(state->allMessages().size(), 80u);
    EXPECT_EQ(state->allMessages().front()->id, "m020");
    state->loadEarlierMessages();
    deliverWindow();
    EXPECT_EQ(state->allMessages().size(), 100u);
    EXPECT_FALSE(state->hasEarlierMessages()) << "a window that is not full holds the thread from its start";
    state->loadEarlierMessages();
    EXPECT_EQ(windows.size(), 3u);
}

TEST_F(ChatThreadStateTest, NewMessagesNeverPushTheEarlierOnesReadOut)
{
    storeThread(100);
    auto state = makeState();
    deliverWindow();
    // The latest 40 move on by one: the message that falls out of the window stays.
    stored.push_back(chatStateMessage("new1", 5000));
    deliverWindow();
    std::vector<std::string> ids = messageIdsOf(state->allMessages());
    ASSERT_EQ(ids.size(), 41u);
    EXPECT_EQ(ids.front(), "m060");
    EXPECT_EQ(ids.back(), "new1");

    // A message sent while an earlier page is read: the larger window brings both.
    state->loadEarlierMessages();
    EXPECT_EQ(windows.back().count, 81);
    stored.push_back(chatStateMessage("new2", 5010));
    deliverWindow();
    ids = messageIdsOf(state->allMessages());
    ASSERT_EQ(ids.size(), 81u);
    EXPECT_EQ(ids.front(), "m021");
    EXPECT_EQ(ids.back(), "new2");
    EXPECT_TRUE(std::is_sorted(state->allMessages().begin(), state->allMessages().end(),
                               [](const auto &a, const auto &b) { return a->sendAt < b->sendAt; }));
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "nobody twice";
}

TEST_F(ChatThreadStateTest, AReplyToAMessageEarlierThanThePageHangsUnderItByItsId)
{
    storeThread(100);
    stored[95].replyToMessageId = "m010";
    stored[96].replyToMessageId = "m095";
    stored[97].replyToMessageId = "gone";
    stored[98].replyToMessageId = "../secret";
    auto state = makeState();
    deliverWindow();
    EXPECT_EQ(messageReads, (std::vector<std::string>{"m010", "gone"})) << "read by id once, never by a path";
    const std::vector<std::string> whileRead = messageIdsOf(state->groupedMessages());
    EXPECT_EQ(std::count(whileRead.begin(), whileRead.end(), "m095"), 0) << "not at the top level while its parent is read";
    drainEvents();

    const std::vector<std::string> top = messageIdsOf(state->groupedMessages());
    EXPECT_EQ(std::count(top.begin(), top.end(), "m095") + std::count(top.begin(), top.end(), "m096"), 0);
    EXPECT_EQ(std::count(top.begin(), top.end(), "m097"), 1) << "a reply to a message not stored shows";
    EXPECT_EQ(std::count(top.begin(), top.end(), "m098"), 1);
    EXPECT_EQ(std::count(top.begin(), top.end(), "m010"), 0) << "the parent stays where it was sent";
    const ChatThreadState::MessagePtr parent = state->messageById("m010");
    ASSERT_TRUE(parent);
    EXPECT_EQ(chatStateShape({*parent}), "m010[m095[m096]]");

    deliverWindow();
    EXPECT_EQ(messageReads.size(), 2u) << "a parent is read once";
    // A message asked for by its id, as a set's answer is.
    EXPECT_FALSE(state->messageById("m003"));
    state->readMessageById("m003");
    state->readMessageById("m010");
    state->readMessageById("m099");
    state->readMessageById("../m003");
    EXPECT_EQ(messageReads.back(), "m003");
    EXPECT_EQ(messageReads.size(), 3u) << "only a message not read yet is read, and never by a path";
    drainEvents();
    ASSERT_TRUE(state->messageById("m003"));
    EXPECT_FALSE(state->messageById("m003")->childMessages);
    ASSERT_TRUE(state->messageById("m010"));
    state->markMessageAsRead(*state->messageById("m010")->childMessages->front().childMessages->begin());
    EXPECT_EQ(state->messageById("m010")->childMessages->front().childMessages->front().readByUids().back(), "me");

    // Once the earlier pages hold the parent, the replies hang under it there.
    state->loadEarlierMessages();
    deliverWindow();
    state->loadEarlierMessages();
    deliverWindow();
    ASSERT_FALSE(state->hasEarlierMessages());
    EXPECT_EQ(chatStateShape({*state->groupedMessages()[10]}), "m010[m095[m096]]");
}

TEST_F(ChatThreadStateTest, AFocusedMessageEarlierThanThePageOpensTheThreadFromIt)
{
    storeThread(100);
    stored[95].replyToMessageId = "m010";
    auto state = makeState({.focusedMessage = stored[10]});
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].sentFrom, 1100);
    EXPECT_FALSE(windows[0].count);
    deliverWindow();
    ASSERT_TRUE(state->focusedMessage());
    EXPECT_EQ(chatStateShape({*state->focusedMessage()}), "m010[m095]") << "the message and its replies are read";
    EXPECT_TRUE(messageReads.empty());
    EXPECT_TRUE(state->hasEarlierMessages());
    state->loadEarlierMessages();
    EXPECT_EQ(windows.back().count, 90 + ChatThreadState::kMessagePage);
    deliverWindow();
    EXPECT_EQ(state->allMessages().size(), 100u);
    EXPECT_FALSE(state->hasEarlierMessages());
}

TEST_F(ChatThreadStateTest, ThePresetViewListsSubmissionsEarlierThanThePage)
{
    storeThread(100);
    stored[5].referencingPresetId = "squat";
    stored[70].referencingPresetId = "squat";
    presetSubmissions = {stored[5], stored[70]};
    auto state = makeState({.focusedMessage = stored[70], .selectedPresetId = "squat"});
    deliverWindow();
    drainEvents();
    EXPECT_EQ(messageIdsOf(state->messagesForPreset("squat")), (std::vector<std::string>{"m005", "m070"}));
}

} // namespace
