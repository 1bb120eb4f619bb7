#include "blocs/message-thread.state.h"

#include "api/firestore/social.h"
#include "blocs/auth.state.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "models/workout-thread.model.h"
#include "sdk/document-database.h"
#include "utils/all-done.h"
#include "utils/logging.h"
#include "utils/then-for.h"

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

constexpr const char *kListenFailure = "ERROR Listening MessageThread";

const User *messageThreadsSignedInUser()
{
    const AuthState *auth = AuthState::Instance::find();
    return auth && auth->user() ? &*auth->user() : nullptr;
}

} // namespace

MessageThreadState::Store MessageThreadState::Store::live()
{
    return Store{
        .listenMessageThreads = [](ThreadsListener onChange,
                                   const std::string &uid) { return firestore::listenMessageThreads(std::move(onChange), uid); },
        .listenOrganizationThreads = [](ThreadsListener onChange) {
            return firestore::listenMessageThreadsOrganization(std::move(onChange));
        },
        .pushMessageThread = firestore::pushMessageThread,
        .pushMessage = firestore::pushMessageMessageThread,
        .getMessageThread = firestore::getMessageThread,
        .getMessage = firestore::getMessage,
        .getMessageThreadsForUser = firestore::getMessageThreadsForUser,
        .getLatestMessage = firestore::getLatestMessageFromMessageThread,
        .getUnreadMessages = firestore::getUnreadMessagesFromMessageThread,
        .countUnreadMessages = firestore::countUnreadMessagesFromMessageThread,
        .markMessageAsRead = firestore::markMessageAsRead,
    };
}

MessageThreadState::Account MessageThreadState::Account::live()
{
    return Account{
        .uid = [] { return services::signedInUserId(); },
        .isCoach = [] {
            const User *user = messageThreadsSignedInUser();
            return user && user->isCoach == true;
        },
        .coachUid = []() -> std::optional<std::string> {
            const User *user = messageThreadsSignedInUser();
            return user ? user->coachUid : std::nullopt;
        },
        .organizationId = [] { return services::currentOrganizationId(); },
    };
}

MessageThreadState::MessageThreadState(Store store, Account account, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_account(std::move(account))
{
    listenMessageThreads();
}

MessageThreadState::~MessageThreadState()
{
    // An instance that a reset replaced must not merge the previous account's threads any more.
    if (m_userListener)
        m_userListener->cancel();
    if (m_organizationListener)
        m_organizationListener->cancel();
}

MessageThreadState &MessageThreadState::instance()
{
    return Instance::get();
}

void MessageThreadState::reset()
{
    MessageThreadState &current = instance();
    Instance::replace(std::make_unique<MessageThreadState>(current.m_store, current.m_account));
}

void MessageThreadState::listenMessageThreads()
{
    if (m_userListener)
        m_userListener->cancel();
    m_userListener.reset();
    m_userListenedFor.reset();
    const std::optional<std::string> uid = m_account.uid();
    // Nobody signed in has threads; followSignedInUser() listens once someone is.
    if (!uid)
        return;
    try {
        m_userListed.clear();
        m_userListener = m_store.listenMessageThreads(
            [this](const std::vector<MessageThread> &snapshot) { merge(snapshot, m_userListed); }, *uid);
        m_userListenedFor = uid;
    } catch (const std::exception &error) {
        log().severe(std::string(kListenFailure) + " " + error.what());
    }
}

void MessageThreadState::followSignedInUser()
{
    const std::optional<std::string> uid = m_account.uid();
    if (uid && uid != m_userListenedFor)
        listenMessageThreads();
}

void MessageThreadState::listenOrganizationMessageThreads()
{
    if (!m_account.isCoach())
        return;
    const std::optional<std::string> organization = m_account.organizationId ? m_account.organizationId() : std::nullopt;
    if (m_organizationListener && organization == m_organizationListenedFor)
        return;
    if (m_organizationListener)
        m_organizationListener->cancel();
    m_organizationListener.reset();
    m_organizationListenedFor = organization;
    try {
        m_organizationListed.clear();
        m_organizationListener = m_store.listenOrganizationThreads(
            [this](const std::vector<MessageThread> &snapshot) { merge(snapshot, m_organizationListed); });
    } catch (const std::exception &error) {
        log().severe(std::string(kListenFailure) + " " + error.what());
    }
}

void MessageThreadState::put(const MessageThread &thread)
{
    if (m_threads.insert_or_assign(thread.id, thread).second)
        m_order.push_back(thread.id);
}

void MessageThreadState::merge(const std::vector<MessageThread> &snapshot, std::set<std::string> &listed)
{
    // Threads that leave the query stay cached: a list never loses a conversation it has shown. One that
    // left may have gone with its messages, which its last update would not tell.
    std::set<std::string> now;
    for (const MessageThread &thread : snapshot) {
        put(thread);
        now.insert(thread.id);
    }
    for (const std::string &id : listed)
        if (!now.count(id))
            forgetUnreadCount(id);
    listed = std::move(now);
    emit threadsChanged();
}

QFuture<void> MessageThreadState::sendMessage(Message message, MessageThread thread)
{
    const int64_t now = services::nowMs();
    message.sendAt = now;
    thread.lastUpdate = now;
    put(thread);
    // The lists show the new order before the writes end.
    emit threadsChanged();
    // Both writes start at once; the store takes them in order, so a new thread exists before its message.
    QList<QFuture<void>> writes;
    writes.push_back(failedOnThrow([&] { return m_store.pushMessageThread(thread); }));
    writes.push_back(failedOnThrow([&] { return m_store.pushMessage(message, thread.id); }));
    return allDone(writes);
}

const MessageThread *MessageThreadState::joining(const std::vector<MessageThread> &threads, const std::string &self,
                                                 const std::string &uid)
{
    for (const MessageThread &thread : threads) {
        if (!thread.participantUids)
            continue;
        const auto &participants = *thread.participantUids;
        if (uid != self && std::find(participants.begin(), participants.end(), uid) != participants.end())
            return &thread;
    }
    return nullptr;
}

QFuture<std::optional<MessageThread>> MessageThreadState::getMessageThreadForUser(const std::string &uid, bool createIfNotExists)
{
    const std::optional<std::string> self = m_account.uid();
    if (!self)
        return QtFuture::makeReadyFuture(std::optional<MessageThread>());
    const std::vector<MessageThread> cachedThreads = threads();
    if (const MessageThread *cached = joining(cachedThreads, *self, uid))
        return QtFuture::makeReadyFuture(std::optional<MessageThread>(*cached));
    QFuture<std::vector<MessageThread>> stored = failedOnThrow([&] { return m_store.getMessageThreadsForUser(*self); });
    return thenFor<std::optional<MessageThread>>(
        this, stored, [this, self = *self, uid, createIfNotExists](const std::vector<MessageThread> &threads) {
            if (const MessageThread *found = joining(threads, self, uid))
                return std::optional<MessageThread>(*found);
            // Looked for again: a listener or another call may have brought the thread meanwhile.
            const std::vector<MessageThread> cachedThreads = this->threads();
            if (const MessageThread *cached = joining(cachedThreads, self, uid))
                return std::optional<MessageThread>(*cached);
            if (!createIfNotExists || uid == self || uid.empty())
                return std::optional<MessageThread>();
            const MessageThread made = MessageThread::create(self, uid);
            put(made);
            emit threadsChanged();
            return std::optional<MessageThread>(made);
        });
}

QFuture<std::optional<MessageThread>> MessageThreadState::getCoachMessageThread()
{
    const std::optional<std::string> coach = m_account.uid() ? m_account.coachUid() : std::nullopt;
    if (!coach)
        return QtFuture::makeReadyFuture(std::optional<MessageThread>());
    return getMessageThreadForUser(*coach);
}

QFuture<std::optional<MessageThread>> MessageThreadState::getMessageThread(const std::string &threadId)
{
    return failedOnThrow([&] { return m_store.getMessageThread(threadId); });
}

QFuture<std::optional<Message>> MessageThreadState::getSingleMessage(const std::string &messageId, const std::string &threadId)
{
    return failedOnThrow([&] { return m_store.getMessage(messageId, threadId); });
}

QFuture<Message> MessageThreadState::getLatestMessage(const MessageThread &thread)
{
    return failedOnThrow([&] { return m_store.getLatestMessage(thread.id); });
}

std::vector<MessageThread> MessageThreadState::getLatestThreads() const
{
    std::vector<MessageThread> sorted = threads();
    // One ordering for both operands, so the sort is well defined; equal times keep the cache order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const MessageThread &a, const MessageThread &b) {
        return a.lastUpdate.value_or(0) > b.lastUpdate.value_or(0);
    });
    return sorted;
}

QFuture<std::vector<Message>> MessageThreadState::getUnreadMessages(const MessageThread &thread)
{
    const std::optional<std::string> self = m_account.uid();
    if (!self)
        return QtFuture::makeReadyFuture(std::vector<Message>());
    return failedOnThrow([&] { return m_store.getUnreadMessages(thread.id, *self); });
}

QFuture<int64_t> MessageThreadState::getUnreadCount(const MessageThread &thread)
{
    const std::optional<std::string> self = m_account.uid();
    if (!self)
        return QtFuture::makeReadyFuture(int64_t(0));
    if (m_unreadCountsFor != self) {
        m_unreadCounts.clear();
        m_unreadCountsFor = self;
    }
    // A caller may hold an older copy of the thread: the cached one tells whether it changed.
    const MessageThread *cached = cachedThread(thread.id);
    const std::optional<int64_t> lastUpdate = cached ? cached->lastUpdate : thread.lastUpdate;
    UnreadCount &entry = m_unreadCounts[thread.id];
    if (entry.lastUpdate != lastUpdate) {
        entry.lastUpdate = lastUpdate;
        forget(entry);
    }
    if (entry.count)
        return QtFuture::makeReadyFuture(*entry.count);
    auto promise = detail::failingIfAbandoned<int64_t>();
    QFuture<int64_t> answer = promise->future();
    const bool asked = entry.waiting != nullptr;
    if (!asked)
        entry.waiting = std::make_shared<std::vector<std::shared_ptr<QPromise<int64_t>>>>();
    entry.waiting->push_back(std::move(promise));
    if (!asked)
        countUnread(thread.id, *self, entry);
    return answer;
}

void MessageThreadState::countUnread(const std::string &threadId, const std::string &uid, UnreadCount &entry)
{
    const uint64_t epoch = entry.epoch;
    auto waiting = entry.waiting;
    // The count is kept only when nothing gave it up while the store counted.
    const auto current = [this, threadId, uid, epoch]() -> UnreadCount * {
        const auto found = m_unreadCounts.find(threadId);
        return found != m_unreadCounts.end() && found->second.epoch == epoch && m_unreadCountsFor == uid ? &found->second
                                                                                                          : nullptr;
    };
    whenDone(this, failedOnThrow([&] { return m_store.countUnreadMessages(threadId, uid); }),
             [current, waiting](int64_t count) {
                 if (UnreadCount *entry = current()) {
                     entry->count = count;
                     entry->waiting.reset();
                 }
                 for (const auto &promise : *waiting) {
                     promise->addResult(count);
                     promise->finish();
                 }
             },
             [current, waiting](const std::exception &error) {
                 if (UnreadCount *entry = current())
                     entry->waiting.reset();
                 std::exception_ptr failure = std::current_exception();
                 if (!failure)
                     failure = std::make_exception_ptr(std::runtime_error(error.what()));
                 for (const auto &promise : *waiting) {
                     promise->setException(failure);
                     promise->finish();
                 }
             });
}

void MessageThreadState::forgetUnreadCount(const std::string &threadId)
{
    const auto found = m_unreadCounts.find(threadId);
    if (found != m_unreadCounts.end())
        forget(found->second);
}

void MessageThreadState::forget(UnreadCount &count)
{
    count.count.reset();
    count.waiting.reset();
    ++count.epoch;
}

QFuture<int64_t> MessageThreadState::getAllUnreadCount()
{
    const std::vector<MessageThread> cached = threads();
    if (cached.empty() || !m_account.uid())
        return QtFuture::makeReadyFuture(int64_t(0));
    QList<QFuture<int64_t>> counts;
    for (const MessageThread &thread : cached)
        counts.push_back(getUnreadCount(thread));
    return QtFuture::whenAll(counts.begin(), counts.end()).then([](QList<QFuture<int64_t>> done) {
        int64_t sum = 0;
        for (QFuture<int64_t> &count : done)
            sum += count.result(); // rethrows a failure
        return sum;
    });
}

QFuture<std::vector<Message>> MessageThreadState::getAllUnreadMessages()
{
    const std::vector<MessageThread> cached = threads();
    if (cached.empty() || !m_account.uid())
        return QtFuture::makeReadyFuture(std::vector<Message>());
    QList<QFuture<std::vector<Message>>> reads;
    for (const MessageThread &thread : cached)
        reads.push_back(getUnreadMessages(thread));
    return QtFuture::whenAll(reads.begin(), reads.end()).then([](QList<QFuture<std::vector<Message>>> done) {
        std::vector<Message> joined;
        for (QFuture<std::vector<Message>> &read : done) {
            const std::vector<Message> unread = read.result(); // rethrows a failure
            joined.insert(joined.end(), unread.begin(), unread.end());
        }
        return joined;
    });
}

QFuture<void> MessageThreadState::sendFinishedWorkoutMessages(const std::string &coachUid, const WorkoutThread &workoutThread)
{
    const std::optional<std::string> self = m_account.uid();
    if (!self || !workoutThread.workout)
        return QtFuture::makeReadyFuture();
    return chainFor<void>(this, getMessageThreadForUser(coachUid, true),
                          [this, coachUid, workoutThread, self = *self](const std::optional<MessageThread> &chat) {
        if (!chat)
            throw std::runtime_error("Could not find or create message thread for user " + coachUid + ".");
        Workout workout = *workoutThread.workout;
        QList<QFuture<void>> sends;
        sends.push_back(sendMessage(Message(self, MessageContent{.sendToUid = coachUid,
                                                                 .referenceWorkoutId = workoutThread.id,
                                                                 .isOriginalReferenceMessage = true,
                                                                 .body = workout.note}),
                                    *chat));
        for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises()) {
            for (const ExerciseSet &set : exercise->sets) {
                const std::optional<FileAttachment> &attachment = set.attachment;
                // Its recording is still on the way up; the upload queue posts it once it is there.
                if (attachment && attachment->uploadStatus == "pending")
                    continue;
                const bool uploaded = attachment && attachment->fileUrl;
                if (!uploaded && !set.note)
                    continue;
                Message message(self, MessageContent{
                                          .sendToUid = coachUid,
                                          .referenceWorkoutId = workoutThread.id,
                                          .referencingExerciseId = exercise->entryId,
                                          .referencingParentPresetId = exercise->parentPresetId ? exercise->parentPresetId
                                                                                                : exercise->presetId,
                                          .referencingPresetId = exercise->presetId,
                                          .referencingSetId = set.id,
                                          .isOriginalReferenceMessage = true,
                                          .body = set.note,
                                          .attachments = attachment ? std::optional(std::vector{*attachment}) : std::nullopt,
                                          .mediaUrl = attachment ? attachment->fileUrl : std::nullopt,
                                      });
                if (set.submissionMessageId)
                    message.id = *set.submissionMessageId;
                sends.push_back(sendMessage(std::move(message), *chat));
            }
        }
        return allDone(sends);
    });
}

QFuture<void> MessageThreadState::storeReadMark(const Message &message, const MessageThread &thread, const std::string &uid)
{
    QFuture<void> written = failedOnThrow([&] { return m_store.markMessageAsRead(message, thread, uid); });
    return thenFor<void>(this, written, [this, threadId = thread.id] {
        forgetUnreadCount(threadId);
        emit threadsChanged();
    });
}

void MessageThreadState::notifyThreadsChanged()
{
    for (auto &[id, count] : m_unreadCounts)
        forget(count);
    emit threadsChanged();
}

std::vector<MessageThread> MessageThreadState::threads() const
{
    std::vector<MessageThread> ordered;
    ordered.reserve(m_order.size());
    for (const std::string &id : m_order)
        ordered.push_back(m_threads.at(id));
    return ordered;
}

const MessageThread *MessageThreadState::cachedThread(const std::string &id) const
{
    const auto found = m_threads.find(id);
    return found == m_threads.end() ? nullptr : &found->second;
}

} // namespace movara
