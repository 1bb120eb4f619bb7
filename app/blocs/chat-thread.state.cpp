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
#include <limits>
#include <stdexcept>
#include <unordered_set>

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
            [](const std::string &threadId, const firestore::MessageWindow &window, MessagesListener onChange) {
                return firestore::listenMessageThreadMessages(threadId, window, std::move(onChange));
            },
        .getMessage = [](const std::string &threadId, const std::string &id) { return firestore::getMessage(id, threadId); },
        .getPresetSubmissions = firestore::getPresetSubmissionsFromMessageThread,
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
    // A thread opens on its latest page; opened on a message, on everything from that message on, which holds
    // the message and all its replies.
    m_window.count = kMessagePage;
    if (m_focusedMessage && m_focusedMessage->sendAt > 0)
        m_window = firestore::MessageWindow{.count = std::nullopt, .sentFrom = m_focusedMessage->sendAt};
    loadOtherChatPartner();
    listenMessagingThreadMessages();
    loadPresetSubmissions();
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
    const uint64_t generation = ++m_subscriptionGeneration;
    try {
        m_subscription = m_services.listenMessages(m_thread.id, m_window, [this, generation](std::vector<Message> messages) {
            if (generation != m_subscriptionGeneration)
                return;
            m_messagesLoaded = true;
            takeWindow(std::move(messages));
            refresh();
        });
    } catch (const std::exception &error) {
        m_loadingEarlierMessages = false;
        log().severe(std::string("error listening message thread messages ") + error.what());
    }
}

void ChatThreadState::loadEarlierMessages()
{
    if (!m_hasEarlierMessages || m_loadingEarlierMessages || !m_messagesLoaded)
        return;
    // The window grows rather than a page being read beside it: every message read stays live, read marks
    // and receipts included, and the messages shown go on showing until the larger window arrives.
    const int64_t read = int64_t(m_allMessages.size());
    m_window = firestore::MessageWindow{.count = read + kMessagePage, .sentFrom = std::nullopt};
    m_loadingEarlierMessages = true;
    listenMessagingThreadMessages();
}

void ChatThreadState::takeWindow(std::vector<Message> window)
{
    m_loadingEarlierMessages = false;
    const bool fromTheStart = !m_window.sentFrom && (!m_window.count || int64_t(window.size()) < *m_window.count);
    m_hasEarlierMessages = !fromTheStart;
    if (fromTheStart || m_allMessages.empty()) {
        groupMessages(std::move(window));
        return;
    }
    // A window of the latest messages moves on as new ones arrive: the messages read before that fell out of
    // it stay, as they were (with the read marks made here).
    const int64_t earliest = window.empty() ? std::numeric_limits<int64_t>::max() : window.front().sendAt;
    std::unordered_set<std::string_view> inWindow;
    inWindow.reserve(window.size());
    for (const Message &message : window)
        inWindow.insert(message.id);
    std::vector<Message> merged;
    for (const MessagePtr &message : m_allMessages) {
        if (message->sendAt <= earliest && !inWindow.count(message->id))
            merged.push_back(*message);
    }
    if (merged.empty()) {
        groupMessages(std::move(window));
        return;
    }
    merged.reserve(merged.size() + window.size());
    std::move(window.begin(), window.end(), std::back_inserter(merged));
    groupMessages(std::move(merged));
}

void ChatThreadState::regroup()
{
    std::vector<Message> messages;
    messages.reserve(m_allMessages.size());
    for (const MessagePtr &message : m_allMessages)
        messages.push_back(*message);
    groupMessages(std::move(messages));
}

void ChatThreadState::groupMessages(std::vector<Message> snapshot)
{
    // Each message points into the one list of the snapshot, which lives as long as any of them is held; a
    // snapshot of thousands of messages is taken without a copy of each.
    group(std::make_shared<const std::vector<Message>>(std::move(snapshot)));
}

void ChatThreadState::group(std::shared_ptr<const std::vector<Message>> kept)
{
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
    // A reply to a message earlier than the ones read hangs under that message, read by its id, and never
    // shows at the top level while it is read; only a reply to a message that is not stored does.
    std::vector<const std::string *> earlierParent(count, nullptr);
    std::vector<std::string> parentsToRead;
    for (size_t i = 0; i < count; ++i) {
        if (!messages[i].replyToMessageId)
            continue;
        const std::string &parentId = *messages[i].replyToMessageId;
        const auto found = indexById.find(parentId);
        if (found != indexById.end() && found->second != i) {
            parent[i] = found->second;
            continue;
        }
        if (!m_hasEarlierMessages || found != indexById.end())
            continue;
        const auto read = m_earlierParents.find(parentId);
        if (read != m_earlierParents.end() && !read->second)
            continue;
        if (read == m_earlierParents.end()) {
            // The id comes from another user's message and becomes a document path: only one segment is read.
            if (!m_services.getMessage || !firestore::isPathSegment(parentId))
                continue;
            parentsToRead.push_back(parentId);
        }
        earlierParent[i] = &parentId;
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
    std::map<std::string, std::vector<Message>> repliesToEarlier;
    const auto place = [&](size_t root, MessagePtr message) {
        if (earlierParent[root])
            repliesToEarlier[*earlierParent[root]].push_back(*message);
        else
            m_groupedMessages.push_back(std::move(message));
    };
    for (const size_t root : roots) {
        if (children[root].empty()) {
            place(root, all[root]);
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
        place(root, std::make_shared<const Message>(std::move(built.at(root))));
    }
    m_allMessages = std::move(all);
    m_indexById = std::move(indexById);
    m_snapshot = kept;
    m_earlierParentsById.clear();
    for (const auto &[id, read] : m_earlierParents) {
        // Once the pages read hold the message, the one read with them stands.
        if (!read || m_indexById.count(id))
            continue;
        Message earlier = *read;
        earlier.childMessages.reset();
        if (const auto replies = repliesToEarlier.find(id); replies != repliesToEarlier.end())
            earlier.childMessages = std::move(replies->second);
        m_earlierParentsById.emplace(id, std::make_shared<const Message>(std::move(earlier)));
    }

    if (m_focusedMessage) {
        const std::string id = m_focusedMessage->id;
        const auto top = std::find_if(m_groupedMessages.begin(), m_groupedMessages.end(),
                                      [&id](const MessagePtr &message) { return message->id == id; });
        m_focusedMessage = top == m_groupedMessages.end() ? std::nullopt : std::optional<Message>(**top);
    }
    fetchWorkoutThreadsForMessages(m_allMessages);
    fetchExerciseEntriesForMessages(m_allMessages);
    fetchParentsOf(parentsToRead);
}

void ChatThreadState::fetchParentsOf(const std::vector<std::string> &ids)
{
    for (const std::string &id : ids) {
        if (m_fetchingParentIds.count(id) || m_earlierParents.count(id))
            continue;
        m_fetchingParentIds.insert(id);
        const auto settle = [this, id](std::optional<Message> message) {
            m_fetchingParentIds.erase(id);
            if (message)
                message->id = id;
            m_earlierParents.insert_or_assign(id, std::move(message));
            regroup();
            emit changed();
        };
        whenDone(this, failedOnThrow([&] { return m_services.getMessage(m_thread.id, id); }),
                 [settle](const std::optional<Message> &message) { settle(message); },
                 [settle, id](const std::exception &error) {
                     // Unread, the reply shows at the top level rather than nowhere.
                     debugPrint("Error fetching message " + id + ": " + error.what());
                     settle(std::nullopt);
                 });
    }
}

void ChatThreadState::readMessageById(const std::string &id)
{
    if (m_indexById.count(id) || m_earlierParents.count(id) || !m_services.getMessage || !firestore::isPathSegment(id))
        return;
    fetchParentsOf({id});
}

void ChatThreadState::loadPresetSubmissions()
{
    if (!m_selectedPresetId || !m_services.getPresetSubmissions)
        return;
    whenDone(this, failedOnThrow([&] { return m_services.getPresetSubmissions(m_thread.id, *m_selectedPresetId); }),
             [this](const std::vector<Message> &submissions) {
                 m_presetSubmissions.clear();
                 for (const Message &submission : submissions)
                     m_presetSubmissions.push_back(std::make_shared<const Message>(submission));
                 emit changed();
             },
             [](const std::exception &error) { log().warning(std::string("The preset's submissions were not read: ") + error.what()); });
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
    if (const auto found = m_indexById.find(id); found != m_indexById.end())
        return m_allMessages[found->second];
    const auto earlier = m_earlierParentsById.find(id);
    return earlier == m_earlierParentsById.end() ? nullptr : earlier->second;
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
    // Submissions earlier than the messages read come from the preset's own read.
    if (presetId == m_selectedPresetId) {
        for (const MessagePtr &submission : m_presetSubmissions) {
            if (!m_indexById.count(submission->id))
                result.push_back(submission);
        }
    }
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
        for (auto &[id, earlier] : m_earlierParentsById) {
            Message copy = *earlier;
            if (markInTree(copy, message.id, *uid))
                earlier = std::make_shared<const Message>(std::move(copy));
        }
        if (m_focusedMessage)
            markInTree(*m_focusedMessage, message.id, *uid);
        MessageThreadState *threads = m_services.messageThreads ? m_services.messageThreads() : nullptr;
        if (threads) {
            // Not awaited: the message stays read here whatever becomes of the write. The badges count from
            // the store, so the threads tell them once the mark is there, also after this chat has closed.
            whenDone(threads, threads->storeReadMark(message, m_thread, *uid), [] {},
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
