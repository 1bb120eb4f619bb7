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
        m_subscription = m_services.listenMessages(m_thread.id, [this](const std::vector<Message> &messages) {
            m_messagesLoaded = true;
            groupMessages(messages);
            refresh();
        });
    } catch (const std::exception &error) {
        log().severe(std::string("error listening message thread messages ") + error.what());
    }
}

void ChatThreadState::groupMessages(const std::vector<Message> &messages)
{
    m_allMessages = messages;
    const size_t count = messages.size();
    m_indexById.clear();
    for (size_t i = 0; i < count; ++i)
        m_indexById.emplace(messages[i].id, i);
    const std::map<std::string, size_t> &indexById = m_indexById;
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
    for (size_t start = 0; start < count; ++start) {
        std::vector<size_t> path;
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
    // Built from the leaves up without recursion: a long chain of replies to replies is still only a list.
    std::vector<size_t> preorder;
    preorder.reserve(count);
    for (const size_t root : roots) {
        std::vector<size_t> stack{root};
        while (!stack.empty()) {
            const size_t at = stack.back();
            stack.pop_back();
            preorder.push_back(at);
            for (auto child = children[at].rbegin(); child != children[at].rend(); ++child)
                stack.push_back(*child);
        }
    }
    std::vector<std::optional<Message>> built(count);
    for (auto it = preorder.rbegin(); it != preorder.rend(); ++it) {
        Message message = messages[*it];
        message.childMessages.reset();
        if (!children[*it].empty()) {
            message.childMessages.emplace();
            message.childMessages->reserve(children[*it].size());
            for (const size_t child : children[*it])
                message.childMessages->push_back(std::move(*built[child]));
        }
        built[*it] = std::move(message);
    }
    m_groupedMessages.clear();
    m_groupedMessages.reserve(roots.size());
    for (const size_t root : roots)
        m_groupedMessages.push_back(std::move(*built[root]));

    if (m_focusedMessage) {
        const std::string id = m_focusedMessage->id;
        const auto top = std::find_if(m_groupedMessages.begin(), m_groupedMessages.end(),
                                      [&id](const Message &message) { return message.id == id; });
        m_focusedMessage = top == m_groupedMessages.end() ? std::nullopt : std::optional<Message>(*top);
    }
    fetchWorkoutThreadsForMessages(m_allMessages);
    fetchExerciseEntriesForMessages(m_allMessages);
}

void ChatThreadState::fetchWorkoutThreadsForMessages(const std::vector<Message> &messages)
{
    std::set<std::string> ids;
    for (const Message &message : messages) {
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

void ChatThreadState::fetchExerciseEntriesForMessages(const std::vector<Message> &messages)
{
    std::map<std::string, std::pair<std::string, std::string>> wanted;
    for (const Message &message : messages) {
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
    const auto found = m_indexById.find(id);
    return found == m_indexById.end() ? std::nullopt : std::optional<Message>(m_allMessages[found->second]);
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

std::vector<Message> ChatThreadState::messagesForPreset(const std::string &presetId) const
{
    std::vector<Message> result;
    for (const Message &message : m_groupedMessages) {
        if (message.referencingPresetId != presetId)
            continue;
        result.push_back(message);
        if (m_focusedMessage && m_focusedMessage->id == message.id && message.childMessages)
            result.insert(result.end(), message.childMessages->begin(), message.childMessages->end());
    }
    std::stable_sort(result.begin(), result.end(), [](const Message &a, const Message &b) { return a.sendAt < b.sendAt; });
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

bool ChatThreadState::markIn(std::vector<Message> &messages, const std::string &id, const std::string &uid)
{
    bool marked = false;
    std::vector<std::vector<Message> *> lists{&messages};
    while (!lists.empty()) {
        std::vector<Message> *list = lists.back();
        lists.pop_back();
        for (Message &message : *list) {
            if (message.id == id) {
                message.markReadBy(uid);
                marked = true;
            }
            if (message.childMessages)
                lists.push_back(&*message.childMessages);
        }
    }
    return marked;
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
        markIn(m_allMessages, message.id, *uid);
        markIn(m_groupedMessages, message.id, *uid);
        if (m_focusedMessage) {
            std::vector<Message> focused{*m_focusedMessage};
            if (markIn(focused, message.id, *uid))
                m_focusedMessage = focused.front();
        }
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
