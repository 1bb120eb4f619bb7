#include "blocs/chat-thread.state.h"

#include "api/firestore/_base.h"
#include "blocs/message-thread.state.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "sdk/document-database.h"

#include "support/event-loop.h"
#include "support/message-thread-fakes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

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
        s.listenMessages = [this](const std::string &, ChatThreadState::MessagesListener onChange) {
            deliver = onChange;
            return firestore::silentListener();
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

} // namespace
