#pragma once

#include "models/message-thread.model.h"
#include "models/message.model.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara {

class ListenerRegistration;
class WorkoutThread;

/// The signed-in user's chat threads, kept current by listeners: finds or makes the thread with another
/// user, sends messages, answers the thread lists and unread badges, and sends a finished workout with its
/// noted and recorded sets to the user's coach. Replaced by a fresh instance whenever the signed-in account
/// changes; the replaced instance's listeners end with it.
class MessageThreadState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The message threads are process-wide; views receive them from the root.")
public:
    using Instance = StaticInstance<MessageThreadState>;
    using ThreadsListener = std::function<void(const std::vector<MessageThread> &)>;

    /// The documents the holder reads and writes; live() is the App's document store.
    struct Store {
        std::function<std::unique_ptr<ListenerRegistration>(ThreadsListener, const std::string &uid)> listenMessageThreads;
        /// The selected organisation's threads; calls back never while none is selected.
        std::function<std::unique_ptr<ListenerRegistration>(ThreadsListener)> listenOrganizationThreads;
        std::function<QFuture<void>(const MessageThread &)> pushMessageThread;
        std::function<QFuture<void>(const Message &, const std::string &threadId)> pushMessage;
        std::function<QFuture<std::optional<MessageThread>>(const std::string &threadId)> getMessageThread;
        std::function<QFuture<std::optional<Message>>(const std::string &messageId, const std::string &threadId)> getMessage;
        std::function<QFuture<std::vector<MessageThread>>(const std::string &uid)> getMessageThreadsForUser;
        /// Fails for a thread without messages.
        std::function<QFuture<Message>(const std::string &threadId)> getLatestMessage;
        std::function<QFuture<std::vector<Message>>(const std::string &threadId, const std::string &uid)> getUnreadMessages;
        std::function<QFuture<int64_t>(const std::string &threadId, const std::string &uid)> countUnreadMessages;
        std::function<QFuture<void>(const Message &, const MessageThread &, const std::string &uid)> markMessageAsRead;

        static Store live();
    };

    /// Who is signed in, as the holder needs it; live() is the account state.
    struct Account {
        std::function<std::optional<std::string>()> uid;
        std::function<bool()> isCoach;
        std::function<std::optional<std::string>()> coachUid;
        /// The selected organisation, whose threads a coach follows.
        std::function<std::optional<std::string>()> organizationId;

        static Account live();
    };

    /// Starts listening for the threads of the user signed in now.
    explicit MessageThreadState(Store store = Store::live(), Account account = Account::live(), QObject *parent = nullptr);
    ~MessageThreadState() override;

    static MessageThreadState &instance();
    /// A fresh instance in place of the installed one, over the same store and account.
    static void reset();

    /// (Re)starts the listener of the signed-in user's threads; a failure to start is logged.
    void listenMessageThreads();
    /// Starts the listener of the signed-in user's threads unless that account's are listened to already: the
    /// account a process starts with is known only after the holder is made, and no reset follows it.
    void followSignedInUser();
    /// For a coach only: starts the listener of the selected organisation's threads, again when another
    /// organisation has been selected since.
    void listenOrganizationMessageThreads();

    /// Stamps the message's send time and the thread's last update with now, announces the new order at
    /// once, then writes the thread and the message side by side; fails when either write fails.
    QFuture<void> sendMessage(Message message, MessageThread thread);
    /// The thread shared with the user: the cached one, else one of the stored threads of the signed-in user,
    /// else (when asked to and the uid is another's) a new one, cached and announced but stored only with its
    /// first message. None for the signed-in user's own uid.
    QFuture<std::optional<MessageThread>> getMessageThreadForUser(const std::string &uid, bool createIfNotExists = false);
    /// The thread with the signed-in user's coach; none without one.
    QFuture<std::optional<MessageThread>> getCoachMessageThread();
    QFuture<std::optional<MessageThread>> getMessageThread(const std::string &threadId);
    QFuture<std::optional<Message>> getSingleMessage(const std::string &messageId, const std::string &threadId);
    /// The newest message; fails for a thread without messages.
    QFuture<Message> getLatestMessage(const MessageThread &thread);
    /// The cached threads, newest update first; a thread without an update counts as 0, ties keep cache order.
    std::vector<MessageThread> getLatestThreads() const;
    /// The signed-in user's unread messages of every cached thread, in cache order of the threads.
    QFuture<std::vector<Message>> getAllUnreadMessages();
    /// The messages of one thread that the signed-in user has not read.
    QFuture<std::vector<Message>> getUnreadMessages(const MessageThread &thread);
    /// How many of them there are. Counted by the store once and kept while the thread's last update stays,
    /// the thread stays in its listener's answers and no read mark of the user's is stored in it; callers
    /// asking while it is counted share the one count.
    QFuture<int64_t> getUnreadCount(const MessageThread &thread);
    /// The sum of those counts over every cached thread; fails when one of them fails.
    QFuture<int64_t> getAllUnreadCount();
    /// Sends the coach the workout, then each set with an uploaded recording or a note, skipping sets whose
    /// recording still uploads; a set's submission message id becomes its message's id, so that a later
    /// review refers to the same message. Fails when no thread with the coach can be found or made.
    QFuture<void> sendFinishedWorkoutMessages(const std::string &coachUid, const WorkoutThread &workoutThread);
    /// Writes the reader on the stored message; not awaited by the chat, which has marked it already. Once
    /// written, the thread's unread count is counted anew and the lists and badges are told.
    QFuture<void> storeReadMark(const Message &message, const MessageThread &thread, const std::string &uid);

    /// The cached threads in cache order.
    std::vector<MessageThread> threads() const;
    const MessageThread *cachedThread(const std::string &id) const;
    std::optional<std::string> signedInUid() const { return m_account.uid(); }
    /// Announces a change that the holder cannot see (a message read or written elsewhere): the lists and
    /// badges read it again, and every unread count is counted anew.
    void notifyThreadsChanged();

signals:
    /// The threads or their messages changed: lists and badges read the holder again.
    void threadsChanged();

private:
    /// A thread's unread count as the store answered it, for the thread's last update it was asked at.
    struct UnreadCount {
        std::optional<int64_t> lastUpdate;
        std::optional<int64_t> count;
        /// Grows whenever the count is given up, so that an answer asked for before is not kept.
        uint64_t epoch = 0;
        /// Who waits for the count asked for now; null while none is asked for.
        std::shared_ptr<std::vector<std::shared_ptr<QPromise<int64_t>>>> waiting;
    };

    /// Takes a listener's snapshot; `listed` holds the ids of that listener's previous one.
    void merge(const std::vector<MessageThread> &snapshot, std::set<std::string> &listed);
    void forgetUnreadCount(const std::string &threadId);
    static void forget(UnreadCount &count);
    void countUnread(const std::string &threadId, const std::string &uid, UnreadCount &entry);
    void put(const MessageThread &thread);
    /// The thread among these that joins the signed-in user with uid.
    static const MessageThread *joining(const std::vector<MessageThread> &threads, const std::string &self,
                                        const std::string &uid);

    Store m_store;
    Account m_account;
    std::map<std::string, MessageThread> m_threads;
    /// Thread ids in the order they came first.
    std::vector<std::string> m_order;
    std::unique_ptr<ListenerRegistration> m_userListener;
    std::optional<std::string> m_userListenedFor;
    std::unique_ptr<ListenerRegistration> m_organizationListener;
    std::optional<std::string> m_organizationListenedFor;
    std::set<std::string> m_userListed;
    std::set<std::string> m_organizationListed;
    std::map<std::string, UnreadCount> m_unreadCounts;
    /// The user the counts are of.
    std::optional<std::string> m_unreadCountsFor;
};

} // namespace movara
