#include "blocs/chat-thread.state.h"

#include "api/firestore/_base.h"
#include "api/firestore/content.h"
#include "api/firestore/social.h"
#include "blocs/auth.state.h"
#include "blocs/message-thread.state.h"
#include "blocs/users.state.h"
#include "blocs/workout-thread.state.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "sdk/document-database.h"
#include "utils/debug-print.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

/// Counts the loads of one pass down to the last, which notifies once.
struct ChatThreadLoadPass {
    size_t remaining = 0;
};

/// Marks the message with the id read by the user wherever it stands in the tree of replies under message.
bool markInTree(Message &message, const std::string &id, const std::string &uid)
{
    bool marked = false;
    std::vector<Message *> open{&message};
    while (!open.empty()) {
        Message *at = open.back();
        open.pop_back();
        if (at->id == id) {
            at->markReadBy(uid);
            marked = true;
        }
        if (at->childMessages) {
            for (Message &reply : *at->childMessages)
                open.push_back(&reply);
        }
    }
    return marked;
}

/// The same over shared copies: only the messages that hold the id are copied, so views that kept the
/// earlier copies still hold what they drew.
void markSharedIn(std::vector<std::shared_ptr<const Message>> &messages, const std::string &id, const std::string &uid)
{
    for (std::shared_ptr<const Message> &shared : messages) {
        if (shared->id != id && !shared->childMessages)
            continue;
        Message copy = *shared;
        if (markInTree(copy, id, uid))
            shared = std::make_shared<const Message>(std::move(copy));
    }
}

} // namespace

ChatThreadState::Services ChatThreadState::Services::live()
{
    return Services{
        .signedInUid = [] { return services::signedInUserId(); },
        .signedInIsCoach = [] { return services::signedInUserIsCoach(); },
        .signedInIsAdmin = [] { return services::signedInUserIsAdmin(); },
        .listenMessages =
            [](const std::string &threadId, MessagesListener onChange) {
                return firestore::listenMessageThreadMessages(threadId, std::move(onChange));
            },
        .getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); },
        .getWorkout = [](const std::string &id) { return WorkoutThreadState::instance().getWorkout(id); },
        .fetchExerciseEntry = firestore::fetchExerciseEntry,
        .messageThreads = [] { return MessageThreadState::Instance::find(); },
        .openClientPage = {},
        .openWorkoutPreview = {},
    };
}

ChatThreadState::ChatThreadState(MessageThread thread, Options options, Services services, QObject *parent)
    : QObject(parent),
      m_thread(std::move(thread)),
      m_services(std::move(services)),
      m_focusedMessage(std::move(options.focusedMessage)),
      m_selectedPresetId(std::move(options.selectedPresetId)),
      m_initialExercise(std::move(options.initialExercise)),
      m_initialExerciseSet(std::move(options.initialExerciseSet)),
      m_hasExerciseSelection(m_initialExercise != nullptr)
{
    loadOtherChatPartner();
    listenMessagingThreadMessages();
}

ChatThreadState::~ChatThreadState()
{
    if (m_subscription)
        m_subscription->cancel();
}

std::optional<std::string> ChatThreadState::otherParticipantUid() const
{
    const std::optional<std::string> self = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    if (!m_thread.participantUids)
        return std::nullopt;
    for (const std::string &uid : *m_thread.participantUids) {
        if (uid != self)
            return uid;
    }
    return std::nullopt;
}

void ChatThreadState::loadOtherChatPartner()
{
    const std::optional<std::string> partner = otherParticipantUid();
    if (!partner || !m_services.getUser)
        return;
    whenDone(this, failedOnThrow([&] { return m_services.getUser(*partner); }),
             [this](const std::optional<User> &user) {
                 m_otherChatPartner = user;
                 emit changed();
             },
             [](const std::exception &error) { log().warning(std::string("The chat partner was not loaded: ") + error.what()); });
}

void ChatThreadState::listenMessagingThreadMessages()
{
    if (m_subscription)
        m_subscription->cancel();
    m_subscription.reset();
    debugPrint("LISTENING TO MESSAGE THREAD MESSAGES " + m_thread.id);
    if (!m_services.listenMessages)
        return;
    try {
        m_subscription = m_services.listenMessages(m_thread.id, [this](std::vector<Message> messages) {
            m_messagesLoaded = true;
            groupMessages(std::move(messages));
            refresh();
        });
    } catch (const std::exception &error) {
        log().severe(std::string("error listening message thread messages ") + error.what());
    }
}

void ChatThreadState::groupMessages(std::vector<Message> snapshot)
{
    // Each message points into the one list of the snapshot, which lives as long as any of them is held; a
    // snapshot of thousands of messages is taken without a copy of each.
    const auto kept = std::make_shared<const std::vector<Message>>(std::move(snapshot));
    const std::vector<Message> &messages = *kept;
    const size_t count = messages.size();
    std::vector<MessagePtr> all;
    all.reserve(count);
    for (const Message &message : messages) {
        if (!message.childMessages) {
            all.emplace_back(kept, &message);
            continue;
        }
        // The replies a stored message may carry are not the thread's: the state nests them itself.
        auto copy = std::make_shared<Message>(message);
        copy->childMessages.reset();
        all.push_back(std::move(copy));
    }
    // The index names the ids of the new snapshot: it is made anew before the old one goes.
    std::unordered_map<std::string_view, size_t> indexById;
    indexById.reserve(count);
    for (size_t i = 0; i < count; ++i)
        indexById.emplace(messages[i].id, i);
    std::vector<std::optional<size_t>> parent(count);
    for (size_t i = 0; i < count; ++i) {
        if (!messages[i].replyToMessageId)
            continue;
        const auto found = indexById.find(*messages[i].replyToMessageId);
        if (found != indexById.end() && found->second != i)
            parent[i] = found->second;
    }
    // Replies that answer each other in a ring would hang under nobody: the link that closes a ring is cut,
    // so its message stays at the top level and nothing is lost.
    std::vector<int> walked(count, 0); // 0 not yet, 1 on the current walk, 2 done
    std::vector<size_t> path;
    for (size_t start = 0; start < count; ++start) {
        path.clear();
        size_t at = start;
        while (walked[at] == 0) {
            walked[at] = 1;
            path.push_back(at);
            if (!parent[at])
                break;
            if (walked[*parent[at]] == 1) {
                parent[at].reset();
                break;
            }
            at = *parent[at];
        }
        for (size_t visited : path)
            walked[visited] = 2;
    }
    std::vector<std::vector<size_t>> children(count);
    std::vector<size_t> roots;
    for (size_t i = 0; i < count; ++i) {
        if (parent[i])
            children[*parent[i]].push_back(i);
        else
            roots.push_back(i);
    }
    m_groupedMessages.clear();
    m_groupedMessages.reserve(roots.size());
    for (const size_t root : roots) {
        if (children[root].empty()) {
            m_groupedMessages.push_back(all[root]);
            continue;
        }
        // Built from the leaves up without recursion: a long chain of replies to replies is still only a list.
        std::vector<size_t> preorder;
        std::vector<size_t> stack{root};
        while (!stack.empty()) {
            const size_t at = stack.back();
            stack.pop_back();
            preorder.push_back(at);
            for (auto child = children[at].rbegin(); child != children[at].rend(); ++child)
                stack.push_back(*child);
        }
        std::map<size_t, Message> built;
        for (auto it = preorder.rbegin(); it != preorder.rend(); ++it) {
            Message message = *all[*it];
            if (!children[*it].empty()) {
                message.childMessages.emplace();
                message.childMessages->reserve(children[*it].size());
                for (const size_t child : children[*it]) {
                    auto node = built.find(child);
                    message.childMessages->push_back(std::move(node->second));
                    built.erase(node);
                }
            }
            built.emplace(*it, std::move(message));
        }
        m_groupedMessages.push_back(std::make_shared<const Message>(std::move(built.at(root))));
    }
    m_allMessages = std::move(all);
    m_indexById = std::move(indexById);
    m_snapshot = kept;

    if (m_focusedMessage) {
        const std::string id = m_focusedMessage->id;
        const auto top = std::find_if(m_groupedMessages.begin(), m_groupedMessages.end(),
                                      [&id](const MessagePtr &message) { return message->id == id; });
        m_focusedMessage = top == m_groupedMessages.end() ? std::nullopt : std::optional<Message>(**top);
    }
    fetchWorkoutThreadsForMessages(m_allMessages);
    fetchExerciseEntriesForMessages(m_allMessages);
}

void ChatThreadState::fetchWorkoutThreadsForMessages(const std::vector<MessagePtr> &messages)
{
    std::set<std::string> ids;
    for (const MessagePtr &shared : messages) {
        const Message &message = *shared;
        if (message.referenceWorkoutId && !m_workoutThreads.count(*message.referenceWorkoutId) &&
            !m_fetchingWorkoutThreadIds.count(*message.referenceWorkoutId))
            ids.insert(*message.referenceWorkoutId);
    }
    if (ids.empty() || !m_services.getWorkout)
        return;
    auto pass = std::make_shared<ChatThreadLoadPass>(ChatThreadLoadPass{ids.size()});
    for (const std::string &id : ids) {
        m_fetchingWorkoutThreadIds.insert(id);
        const auto ended = [this, pass, id] {
            m_fetchingWorkoutThreadIds.erase(id);
            if (--pass->remaining == 0)
                emit changed();
        };
        whenDone(this, failedOnThrow([&] { return m_services.getWorkout(id); }),
                 [this, id, ended](const std::optional<WorkoutThread> &workout) {
                     if (workout)
                         m_workoutThreads.insert_or_assign(id, *workout);
                     ended();
                 },
                 [id, ended](const std::exception &error) {
                     debugPrint("Error fetching workout thread " + id + ": " + error.what());
                     ended();
                 });
    }
}

std::string ChatThreadState::exerciseOwnerOf(const Message &message)
{
    return message.referencingExerciseOwnerUid.value_or(message.sendByUid);
}

std::string ChatThreadState::entryKey(const std::string &ownerUid, const std::string &entryId)
{
    return ownerUid + ":" + entryId;
}

void ChatThreadState::fetchExerciseEntriesForMessages(const std::vector<MessagePtr> &messages)
{
    std::map<std::string, std::pair<std::string, std::string>> wanted;
    for (const MessagePtr &shared : messages) {
        const Message &message = *shared;
        if (!message.referencingExerciseId)
            continue;
        const std::string owner = exerciseOwnerOf(message);
        // The owner and entry come from another user's message and become a document path: only ids that
        // stand as one path segment each are read.
        if (!firestore::isPathSegment(owner) || !firestore::isPathSegment(*message.referencingExerciseId))
            continue;
        const std::string key = entryKey(owner, *message.referencingExerciseId);
        if (!m_exerciseEntries.count(key) && !m_fetchingExerciseEntryKeys.count(key))
            wanted.emplace(key, std::make_pair(owner, *message.referencingExerciseId));
    }
    if (wanted.empty() || !m_services.fetchExerciseEntry)
        return;
    auto pass = std::make_shared<ChatThreadLoadPass>(ChatThreadLoadPass{wanted.size()});
    for (const auto &[key, ids] : wanted) {
        m_fetchingExerciseEntryKeys.insert(key);
        const auto ended = [this, pass, key = key] {
            m_fetchingExerciseEntryKeys.erase(key);
            if (--pass->remaining == 0)
                emit changed();
        };
        whenDone(this, failedOnThrow([&, owner = ids.first, entry = ids.second] { return m_services.fetchExerciseEntry(owner, entry); }),
                 [this, key = key, ended](const std::optional<BaseExerciseWorkout> &entry) {
                     if (entry)
                         m_exerciseEntries.insert_or_assign(key, std::make_shared<const BaseExerciseWorkout>(*entry));
                     ended();
                 },
                 [key = key, ended](const std::exception &error) {
                     debugPrint("Error fetching exercise entry " + key + ": " + error.what());
                     ended();
                 });
    }
}

const WorkoutThread *ChatThreadState::workoutThread(const std::string &id) const
{
    const auto found = m_workoutThreads.find(id);
    return found == m_workoutThreads.end() ? nullptr : &found->second;
}

void ChatThreadState::setShowAllPresetSubmissions(bool show)
{
    if (show == m_showAllPresetSubmissions)
        return;
    m_showAllPresetSubmissions = show;
    emit changed();
}

std::optional<Message> ChatThreadState::getMessageById(const std::string &id) const
{
    const MessagePtr found = messageById(id);
    return found ? std::optional<Message>(*found) : std::nullopt;
}

ChatThreadState::MessagePtr ChatThreadState::messageById(const std::string &id) const
{
    const auto found = m_indexById.find(id);
    return found == m_indexById.end() ? nullptr : m_allMessages[found->second];
}

ChatThreadState::ExercisePtr ChatThreadState::getExerciseEntryById(const std::string &ownerUid, const std::string &entryId) const
{
    const auto found = m_exerciseEntries.find(entryKey(ownerUid, entryId));
    return found == m_exerciseEntries.end() ? nullptr : found->second;
}

bool ChatThreadState::isFetchingExerciseEntry(const std::string &ownerUid, const std::string &entryId) const
{
    return m_fetchingExerciseEntryKeys.count(entryKey(ownerUid, entryId)) > 0;
}

std::vector<ChatThreadState::MessagePtr> ChatThreadState::messagesForPreset(const std::string &presetId) const
{
    std::vector<MessagePtr> result;
    for (const MessagePtr &message : m_groupedMessages) {
        if (message->referencingPresetId != presetId)
            continue;
        result.push_back(message);
        if (m_focusedMessage && m_focusedMessage->id == message->id && message->childMessages) {
            for (const Message &reply : *message->childMessages)
                result.push_back(std::make_shared<const Message>(reply));
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const MessagePtr &a, const MessagePtr &b) { return a->sendAt < b->sendAt; });
    return result;
}

QFuture<void> ChatThreadState::sendMessage(Message message)
{
    message.sendAt = services::nowMs();
    MessageThreadState *threads = m_services.messageThreads ? m_services.messageThreads() : nullptr;
    if (!threads)
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::logic_error("No message threads to send through")));
    return threads->sendMessage(std::move(message), m_thread);
}

void ChatThreadState::markMessageAsRead(const Message &message)
{
    const std::optional<std::string> uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    if (!uid)
        return;
    const auto &readers = message.readByUids();
    if (std::find(readers.begin(), readers.end(), *uid) != readers.end())
        return;
    // The copy the caller drew may be older than the held one: the held one decides.
    if (const std::optional<Message> held = getMessageById(message.id)) {
        const auto &heldReaders = held->readByUids();
        if (std::find(heldReaders.begin(), heldReaders.end(), *uid) != heldReaders.end())
            return;
    }
    try {
        markSharedIn(m_allMessages, message.id, *uid);
        markSharedIn(m_groupedMessages, message.id, *uid);
        if (m_focusedMessage)
            markInTree(*m_focusedMessage, message.id, *uid);
        MessageThreadState *threads = m_services.messageThreads ? m_services.messageThreads() : nullptr;
        if (threads) {
            // Not awaited: the message stays read here whatever becomes of the write. The badges read the
            // store, so they are told once the mark is there.
            QPointer<MessageThreadState> badges(threads);
            whenDone(this, threads->storeReadMark(message, m_thread, *uid),
                     [badges] {
                         if (badges)
                             badges->notifyThreadsChanged();
                     },
                     [](const std::exception &error) { log().severe(std::string("Error mark message as read ") + error.what()); });
        }
        emit changed();
    } catch (const std::exception &error) {
        log().severe(std::string("Error mark message as read ") + error.what());
    }
}

void ChatThreadState::navigateToCoachClientPage()
{
    const bool allowed = (m_services.signedInIsCoach && m_services.signedInIsCoach()) ||
                         (m_services.signedInIsAdmin && m_services.signedInIsAdmin());
    if (!allowed || !m_otherChatPartner || !m_services.openClientPage)
        return;
    m_services.openClientPage(*m_otherChatPartner);
}

void ChatThreadState::openWorkoutPreview(const Message &message, const std::optional<WorkoutThread> &workout)
{
    m_selectedWorkoutId = message.referenceWorkoutId;
    m_focusedMessage = message;
    emit changed();
    if (m_services.openWorkoutPreview)
        m_services.openWorkoutPreview(*this, message, workout);
}

void ChatThreadState::clearExerciseSelection()
{
    m_initialExercise.reset();
    m_hasExerciseSelection = false;
    emit changed();
}

} // namespace movara
