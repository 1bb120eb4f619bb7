#pragma once

#include "api/firestore/social.h"
#include "models/message-thread.model.h"
#include "models/message.model.h"
#include "models/user.model.h"
#include "models/workout-thread.model.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace movara {

class BaseExerciseWorkout;
class ExerciseSet;
class ListenerRegistration;
class MessageThreadState;

/// One open chat thread: its latest messages as the last snapshot gave them, with earlier ones read as the
/// user asks for them, and replies nested under the message they answer (read by its id when it is earlier
/// than the messages read); the workout logs and logged exercises the messages refer to, each loaded once; the message
/// whose replies are open; read marks; and sending through the message threads. Each page makes its own and
/// the page's views share it; it notifies `changed` for everything they show.
class ChatThreadState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A chat page makes its thread state.")
public:
    using ExercisePtr = std::shared_ptr<const BaseExerciseWorkout>;
    using SetPtr = std::shared_ptr<const ExerciseSet>;
    /// Takes each snapshot's list to keep: the state shares its messages with the feed rather than copying them.
    using MessagesListener = std::function<void(std::vector<Message> messages)>;

    struct Options {
        /// The message whose reply thread is open from the start.
        std::optional<Message> focusedMessage;
        ExercisePtr initialExercise;
        SetPtr initialExerciseSet;
        std::optional<std::string> selectedPresetId;
    };

    /// What the state reads and where it leads; live() reads the App's holders and leaves the pages to the
    /// page that makes the state.
    struct Services {
        std::function<std::optional<std::string>()> signedInUid;
        std::function<bool()> signedInIsCoach;
        std::function<bool()> signedInIsAdmin;
        /// The window's messages of the thread, oldest first, on every change.
        std::function<std::unique_ptr<ListenerRegistration>(const std::string &threadId, const firestore::MessageWindow &window,
                                                            MessagesListener)>
            listenMessages;
        /// One message of the thread by its id; none when it is not stored.
        std::function<QFuture<std::optional<Message>>(const std::string &threadId, const std::string &messageId)> getMessage;
        /// Every submission of the preset in the thread, oldest first.
        std::function<QFuture<std::vector<Message>>(const std::string &threadId, const std::string &presetId)>
            getPresetSubmissions;
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        std::function<QFuture<std::optional<WorkoutThread>>(const std::string &workoutId)> getWorkout;
        std::function<QFuture<std::optional<BaseExerciseWorkout>>(const std::string &ownerUid, const std::string &entryId)>
            fetchExerciseEntry;
        /// Where messages are sent and read marks are stored and announced.
        std::function<MessageThreadState *()> messageThreads;
        /// The coach's page of the client.
        std::function<void(const User &client)> openClientPage;
        /// The discussion of a workout message over this same state, with its workout beside it.
        std::function<void(ChatThreadState &state, const Message &message, const std::optional<WorkoutThread> &workout)>
            openWorkoutPreview;

        static Services live();
    };

    /// Starts loading the partner and listening to the thread's messages.
    ChatThreadState(MessageThread thread, Options options, Services services, QObject *parent = nullptr);
    /// Ends the subscription to the thread's messages.
    ~ChatThreadState() override;

    const MessageThread &thread() const { return m_thread; }
    const Services &services() const { return m_services; }
    const std::optional<Message> &focusedMessage() const { return m_focusedMessage; }
    const std::optional<std::string> &selectedPresetId() const { return m_selectedPresetId; }
    const ExercisePtr &initialExercise() const { return m_initialExercise; }
    const SetPtr &initialExerciseSet() const { return m_initialExerciseSet; }
    bool hasExerciseSelection() const { return m_hasExerciseSelection; }
    const std::optional<std::string> &selectedWorkoutId() const { return m_selectedWorkoutId; }
    const std::optional<User> &otherChatPartner() const { return m_otherChatPartner; }
    /// The first participant who is not the signed-in user; none when the thread names nobody else.
    std::optional<std::string> otherParticipantUid() const;
    /// One shared, unchanging copy of each message: a feed keeps the ones it shows without copying them.
    using MessagePtr = std::shared_ptr<const Message>;
    /// Every message in send order, replies included, each without its replies.
    const std::vector<MessagePtr> &allMessages() const { return m_allMessages; }
    /// The top-level messages in send order; replies hang in their parent's childMessages. A message
    /// without replies is the same copy as in allMessages().
    const std::vector<MessagePtr> &groupedMessages() const { return m_groupedMessages; }
    const std::map<std::string, WorkoutThread> &workoutThreads() const { return m_workoutThreads; }
    const WorkoutThread *workoutThread(const std::string &id) const;
    bool isFetchingWorkoutThread(const std::string &id) const { return m_fetchingWorkoutThreadIds.count(id) > 0; }
    bool showAllPresetSubmissions() const { return m_showAllPresetSubmissions; }
    void setShowAllPresetSubmissions(bool show);
    bool messagesLoaded() const { return m_messagesLoaded; }
    /// How many of the latest messages a thread opens with, and how many more each earlier page reads.
    static constexpr int64_t kMessagePage = 40;
    /// Whether the thread may hold messages earlier than the ones read.
    bool hasEarlierMessages() const { return m_hasEarlierMessages; }
    bool isLoadingEarlierMessages() const { return m_loadingEarlierMessages; }
    /// Reads the page of messages before the earliest one read; nothing while one is read or none is left.
    void loadEarlierMessages();
    const firestore::MessageWindow &messageWindow() const { return m_window; }

    /// (Re)starts the subscription to the thread's messages.
    void listenMessagingThreadMessages();
    void refresh() { emit changed(); }
    /// Takes a snapshot: nests replies under their parents, finds the focused message again among the
    /// top-level ones and starts loading what the messages refer to. The messages are kept as they come, in
    /// one shared list.
    void groupMessages(std::vector<Message> messages);

    /// The message with that id, replies included, or a message that replies read answer; none when it is not
    /// among them.
    std::optional<Message> getMessageById(const std::string &id) const;
    /// The same, shared; null when it is not in the thread.
    MessagePtr messageById(const std::string &id) const;
    /// Reads a message earlier than the ones read by its id, for messageById() once it is there (a change
    /// tells); nothing for a message read already.
    void readMessageById(const std::string &id);
    /// The loaded logged exercise; none while it is not loaded.
    ExercisePtr getExerciseEntryById(const std::string &ownerUid, const std::string &entryId) const;
    bool isFetchingExerciseEntry(const std::string &ownerUid, const std::string &entryId) const;
    /// The owner of the exercise a message refers to: the named owner, else its sender.
    static std::string exerciseOwnerOf(const Message &message);
    /// The submissions of one preset, the focused one followed by its replies, oldest first.
    std::vector<MessagePtr> messagesForPreset(const std::string &presetId) const;

    /// Sends the message in this thread; the send time is stamped anew.
    QFuture<void> sendMessage(Message message);
    /// Marks the message read by the signed-in user: at once here and for the badges, the store afterwards.
    /// A message the user has read already changes nothing and notifies nobody.
    void markMessageAsRead(const Message &message);
    /// For coaches and administrators, once the partner is loaded: the partner's client page.
    void navigateToCoachClientPage();
    /// Opens the message's reply thread with its workout beside it.
    void openWorkoutPreview(const Message &message, const std::optional<WorkoutThread> &workout);
    void clearExerciseSelection();

signals:
    void changed();

private:
    static std::string entryKey(const std::string &ownerUid, const std::string &entryId);
    void loadOtherChatPartner();
    void takeWindow(std::vector<Message> window);
    /// Groups the held messages again, after a message that replies answer was read.
    void regroup();
    void group(std::shared_ptr<const std::vector<Message>> kept);
    void fetchParentsOf(const std::vector<std::string> &ids);
    void loadPresetSubmissions();
    void fetchWorkoutThreadsForMessages(const std::vector<MessagePtr> &messages);
    void fetchExerciseEntriesForMessages(const std::vector<MessagePtr> &messages);

    MessageThread m_thread;
    Services m_services;
    std::optional<Message> m_focusedMessage;
    std::optional<std::string> m_selectedPresetId;
    ExercisePtr m_initialExercise;
    SetPtr m_initialExerciseSet;
    bool m_hasExerciseSelection = false;
    std::optional<std::string> m_selectedWorkoutId;
    std::optional<User> m_otherChatPartner;
    /// The last snapshot as it came; the shared messages point into it.
    std::shared_ptr<const std::vector<Message>> m_snapshot;
    std::vector<MessagePtr> m_allMessages;
    /// Where each id stands in m_allMessages, by the ids of m_snapshot: every drawn reference card looks its
    /// message up.
    std::unordered_map<std::string_view, size_t> m_indexById;
    std::vector<MessagePtr> m_groupedMessages;
    std::map<std::string, WorkoutThread> m_workoutThreads;
    std::set<std::string> m_fetchingWorkoutThreadIds;
    std::map<std::string, ExercisePtr> m_exerciseEntries;
    std::set<std::string> m_fetchingExerciseEntryKeys;
    bool m_showAllPresetSubmissions = true;
    bool m_messagesLoaded = false;
    firestore::MessageWindow m_window;
    bool m_hasEarlierMessages = false;
    bool m_loadingEarlierMessages = false;
    /// Counts the subscriptions started, so that a snapshot of a replaced one is never taken.
    uint64_t m_subscriptionGeneration = 0;
    /// Messages read by their id while they are earlier than the messages read (those that replies answer,
    /// and those asked for): none for a message that is not stored. By id, with their replies among the
    /// messages read.
    std::map<std::string, std::optional<Message>> m_earlierParents;
    std::set<std::string> m_fetchingParentIds;
    std::map<std::string, MessagePtr> m_earlierParentsById;
    /// The selected preset's submissions in the whole thread, read once.
    std::vector<MessagePtr> m_presetSubmissions;
    std::unique_ptr<ListenerRegistration> m_subscription;
};

} // namespace movara
