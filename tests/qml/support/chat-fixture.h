#pragma once

#include "support/done-recorder.h"
#include "support/message-window.h"

#include "api/firestore/_base.h"
#include "blocs/chat-thread.state.h"
#include "blocs/message-thread.state.h"
#include "components/pages/chat-page/chat-page.view-model.h"
#include "components/pages/chat-thread-list-page/chat-thread-list.view-model.h"
#include "components/shared/dialogs/set-input-dialog.view-model.h"
#include "components/shared/social/messaging.singleton.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "sdk/document-database.h"

#include <QPointer>
#include <QUrl>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace movara::test_support {

/// The chat views over threads, messages and users held in memory, signed in as "me": the message threads,
/// the chat views' reach (installed while the fixture lives) and the thread states of the pages it makes.
/// What the views open and show is listed in `done`.
class ChatFixture : public DoneRecorder {
    Q_OBJECT
public:
    explicit ChatFixture(QObject *parent = nullptr) : DoneRecorder(parent)
    {
        MessageThreadState::Store store;
        store.listenMessageThreads = [this](MessageThreadState::ThreadsListener onChange, const std::string &) {
            m_deliverThreads = std::move(onChange);
            return firestore::silentListener();
        };
        store.pushMessageThread = [this](const MessageThread &thread) {
            m_threads[thread.id] = thread;
            return QtFuture::makeReadyFuture();
        };
        store.pushMessage = [this](const Message &message, const std::string &threadId) {
            record("sent:" + QString::fromStdString(message.body.value_or("")));
            putMessage(threadId, message);
            return QtFuture::makeReadyFuture();
        };
        store.getLatestMessage = [this](const std::string &threadId) {
            const auto &messages = m_messages[threadId];
            if (messages.empty())
                return QtFuture::makeExceptionalFuture<Message>(std::make_exception_ptr(std::runtime_error("Bad state: No element")));
            return QtFuture::makeReadyFuture(messages.back());
        };
        store.getUnreadMessages = [this](const std::string &threadId, const std::string &uid) {
            return QtFuture::makeReadyFuture(unreadOf(threadId, uid));
        };
        store.countUnreadMessages = [this](const std::string &threadId, const std::string &uid) {
            return QtFuture::makeReadyFuture(int64_t(unreadOf(threadId, uid).size()));
        };
        store.getMessageThreadsForUser = [this](const std::string &) {
            std::vector<MessageThread> all;
            for (const auto &[id, thread] : m_threads)
                all.push_back(thread);
            return QtFuture::makeReadyFuture(all);
        };
        store.markMessageAsRead = [this](const Message &message, const MessageThread &thread, const std::string &uid) {
            record("read:" + QString::fromStdString(message.id));
            for (Message &held : m_messages[thread.id])
                if (held.id == message.id)
                    held.markReadBy(uid);
            return QtFuture::makeReadyFuture();
        };
        m_messageThreads = std::make_unique<MessageThreadState>(
            store, MessageThreadState::Account{.uid = [] { return std::optional<std::string>("me"); },
                                               .isCoach = [this] { return m_coach; },
                                               .coachUid = [] { return std::optional<std::string>(); },
                                               .organizationId = [] { return std::optional<std::string>("org"); }});
        m_messaging.setServices(messagingServices());
        m_messaging.setMessageThreads(m_messageThreads.get());
        Messaging::install(&m_messaging);
    }
    ~ChatFixture() override
    {
        // The pages' thread states end their subscriptions here, while the fixture's tables still exist.
        qDeleteAll(findChildren<QObject *>(Qt::FindDirectChildrenOnly));
        Messaging::install(nullptr);
    }

    Q_INVOKABLE void setRoles(bool coachingPlatform, bool coach, bool admin)
    {
        m_coachingPlatform = coachingPlatform;
        m_coach = coach;
        m_admin = admin;
        m_messaging.setServices(messagingServices());
    }

    Q_INVOKABLE void addUser(const QString &uid, const QString &name, bool archived = false)
    {
        User user;
        user.uid = uid.toStdString();
        user.username = name.toStdString();
        user.isArchived = archived;
        m_users[user.uid] = user;
    }

    /// A thread with "me" and the partner, listed by the holder at once.
    Q_INVOKABLE void addThread(const QString &id, const QString &partner, double lastUpdate)
    {
        MessageThread thread = MessageThread::create("me", partner.toStdString());
        thread.id = id.toStdString();
        thread.lastUpdate = static_cast<int64_t>(lastUpdate);
        m_threads[thread.id] = thread;
        deliverThreads();
    }

    /// A message of the thread; replyTo and preset may be empty. Its sender has read it, and so have the readers.
    Q_INVOKABLE void addMessage(const QString &threadId, const QString &id, const QString &from, const QString &body,
                                double sendAt, const QString &replyTo = {}, const QString &preset = {},
                                const QStringList &readers = {})
    {
        MessageContent content;
        if (!body.isEmpty())
            content.body = body.toStdString();
        if (!replyTo.isEmpty())
            content.replyToMessageId = replyTo.toStdString();
        if (!preset.isEmpty())
            content.referencingPresetId = preset.toStdString();
        std::vector<std::string> readerIds;
        for (const QString &reader : readers)
            readerIds.push_back(reader.toStdString());
        Message message(from.toStdString(), content, readerIds);
        message.id = id.toStdString();
        message.sendAt = static_cast<int64_t>(sendAt);
        putMessage(threadId.toStdString(), message);
    }

    /// A message with pictures (file addresses) under its text.
    Q_INVOKABLE void addPictureMessage(const QString &threadId, const QString &id, const QString &from, const QString &body,
                                       double sendAt, const QStringList &pictures)
    {
        MessageContent content;
        if (!body.isEmpty())
            content.body = body.toStdString();
        std::vector<FileAttachment> files;
        for (const QString &picture : pictures)
            files.push_back(FileAttachment::fromUploadedFile(QUrl(picture).fileName().toStdString(), "image",
                                                             picture.toStdString(), picture.toStdString()));
        content.attachments = std::move(files);
        Message message(from.toStdString(), content);
        message.id = id.toStdString();
        message.sendAt = static_cast<int64_t>(sendAt);
        putMessage(threadId.toStdString(), message);
    }

    /// A performed workout that messages may refer to.
    Q_INVOKABLE void addWorkout(const QString &id, const QString &name, const QString &creator, double finishedAt)
    {
        Workout workout = Workout::fromJson({{"id", id.toStdString()}, {"name", name.toStdString()}, {"exercises", Json::array()},
                                             {"finishedAt", static_cast<int64_t>(finishedAt)}});
        WorkoutThread thread;
        thread.id = id.toStdString();
        thread.creatorUid = creator.toStdString();
        thread.workout = workout;
        m_workouts[thread.id] = thread;
    }

    /// A logged exercise of three sets of 5 reps at 80, the last two recorded; the closed one's review is over.
    Q_INVOKABLE void addEntry(const QString &owner, const QString &entryId, const QString &name, const QString &closedSetId)
    {
        BaseExerciseWorkout entry;
        entry.entryId = entryId.toStdString();
        entry.name = name.toStdString();
        entry.isWeighted = true;
        for (const char *id : {"s1", "s2", "s3"}) {
            ExerciseSet set;
            set.id = id;
            set.reps = 5;
            set.weight = 80;
            if (std::string(id) != "s1")
                set.attachment = FileAttachment::fromUploadedFile("set.mp4", "video", "https://cdn.example/set.mp4", id);
            if (closedSetId == id)
                set.submissionClosed = true;
            entry.sets.push_back(set);
        }
        m_entries[owner.toStdString() + ":" + entryId.toStdString()] = entry;
    }

    /// A message that introduced a set ("set": the entry and the set) or a workout ("workout": the workout).
    Q_INVOKABLE void addReferenceMessage(const QString &threadId, const QString &id, const QString &from, const QString &kind,
                                         const QString &reference, const QString &setId, double sendAt)
    {
        MessageContent content;
        content.isOriginalReferenceMessage = true;
        if (kind == QLatin1String("set")) {
            content.referencingExerciseId = reference.toStdString();
            content.referencingSetId = setId.toStdString();
        } else {
            content.referenceWorkoutId = reference.toStdString();
        }
        Message message(from.toStdString(), content);
        message.id = id.toStdString();
        message.sendAt = static_cast<int64_t>(sendAt);
        putMessage(threadId.toStdString(), message);
    }

    /// The set dialog over a new set; its closing is listed as "closed:true" or "closed:false".
    Q_INVOKABLE QObject *setDialog(bool weighted)
    {
        auto set = std::make_shared<ExerciseSet>();
        m_dialogSet = set;
        auto *dialog = new SetInputDialogModel(set, weighted, this);
        connect(dialog, &SetInputDialogModel::closed, this, [this](bool confirmed) {
            record(QStringLiteral("closed:") + (confirmed ? "true" : "false"));
        });
        return dialog;
    }
    /// The reps and weight of the dialog's set as "5/82.5", empty parts for none.
    Q_INVOKABLE QString dialogSet() const
    {
        if (!m_dialogSet)
            return {};
        const auto part = [](const std::optional<double> &value) { return value ? QString::number(*value) : QString(); };
        return part(m_dialogSet->reps) + "/" + part(m_dialogSet->weight);
    }

    Q_INVOKABLE QObject *threadList()
    {
        ChatThreadListViewModel::Services s;
        s.isCoach = [this] { return m_coach; };
        s.openPage = [this](const MessageThread &thread) { record("page:" + QString::fromStdString(thread.id)); };
        s.makeChat = [this](const MessageThread &thread, QObject *parent) {
            ChatPageModel *chat = makeChat(thread.id, {}, false, {});
            chat->setParent(parent);
            return chat;
        };
        s.thread = [this](const std::string &id) -> std::optional<MessageThread> {
            const MessageThread *cached = m_messageThreads->cachedThread(id);
            return cached ? std::optional<MessageThread>(*cached) : std::nullopt;
        };
        s.pickMember = [this] {
            record("pickMember");
            User member;
            member.uid = "new-client";
            return QtFuture::makeReadyFuture(std::optional<User>(member));
        };
        s.threadWith = [this](const std::string &uid) { return m_messageThreads->getMessageThreadForUser(uid, true); };
        return new ChatThreadListViewModel(std::move(s), this);
    }

    /// A conversation's page; with an exercise the page starts from a selected exercise.
    Q_INVOKABLE QObject *chatPage(const QString &threadId, const QString &rootMessageId = {}, bool withExercise = false)
    {
        return makeChat(threadId.toStdString(), rootMessageId.toStdString(), withExercise, this);
    }

private:
    /// Ends one message listener of the fixture.
    class Subscription : public ListenerRegistration {
    public:
        explicit Subscription(std::function<void()> end) : m_end(std::move(end)) {}
        ~Subscription() override { cancel(); }
        void cancel() override
        {
            if (m_end)
                std::exchange(m_end, nullptr)();
        }

    private:
        std::function<void()> m_end;
    };

    ChatPageModel *makeChat(const std::string &threadId, const std::string &rootMessageId, bool withExercise, QObject *parent)
    {
        ChatThreadState::Services s;
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.signedInIsCoach = [this] { return m_coach; };
        s.signedInIsAdmin = [this] { return m_admin; };
        s.listenMessages = [this](const std::string &id, const firestore::MessageWindow &window,
                                  ChatThreadState::MessagesListener onChange) {
            const int key = ++m_nextListener;
            m_messageListeners[id][key] = {window, onChange};
            // Delivered after the page is made, as a store's first snapshot is.
            QTimer::singleShot(0, this, [this, id, key] {
                const auto found = m_messageListeners[id].find(key);
                if (found != m_messageListeners[id].end())
                    found->second.second(messagesInWindow(m_messages[id], found->second.first));
            });
            return std::unique_ptr<ListenerRegistration>(new Subscription([this, id, key] { m_messageListeners[id].erase(key); }));
        };
        s.getUser = [this](const std::string &uid) { return userOf(uid); };
        s.getMessage = [this](const std::string &threadId, const std::string &id) {
            for (const Message &message : m_messages[threadId])
                if (message.id == id)
                    return QtFuture::makeReadyFuture(std::optional<Message>(message));
            return QtFuture::makeReadyFuture(std::optional<Message>());
        };
        s.getWorkout = [this](const std::string &id) {
            const auto found = m_workouts.find(id);
            return QtFuture::makeReadyFuture(found == m_workouts.end() ? std::optional<WorkoutThread>()
                                                                       : std::optional<WorkoutThread>(found->second));
        };
        s.fetchExerciseEntry = [this](const std::string &owner, const std::string &entryId) {
            const auto found = m_entries.find(owner + ":" + entryId);
            return QtFuture::makeReadyFuture(found == m_entries.end() ? std::optional<BaseExerciseWorkout>()
                                                                      : std::optional<BaseExerciseWorkout>(found->second));
        };
        s.messageThreads = [this] { return m_messageThreads.get(); };
        s.openClientPage = [this](const User &user) { record("client:" + QString::fromStdString(user.uid)); };
        s.openWorkoutPreview = [this](ChatThreadState &, const Message &message, const std::optional<WorkoutThread> &) {
            record("workoutPreview:" + QString::fromStdString(message.id));
        };
        ChatThreadState::Options options;
        if (withExercise)
            options.initialExercise = std::make_shared<const BaseExerciseWorkout>();
        for (const Message &message : m_messages[threadId])
            if (message.id == rootMessageId)
                options.focusedMessage = message;
        MessageThread thread = m_threads.count(threadId) ? m_threads[threadId] : MessageThread::create("me", "kim");
        thread.id = threadId;
        ChatPageModel::Parameters parameters;
        if (!rootMessageId.empty())
            parameters.rootMessageId = rootMessageId;
        auto *page = new ChatPageModel(std::make_unique<ChatThreadState>(thread, std::move(options), std::move(s)),
                                       std::move(parameters), ChatPageModel::Services{}, parent);
        return page;
    }

    QFuture<std::optional<User>> userOf(const std::string &uid) const
    {
        const auto found = m_users.find(uid);
        return QtFuture::makeReadyFuture(found == m_users.end() ? std::optional<User>() : std::optional<User>(found->second));
    }

    Messaging::Services messagingServices()
    {
        Messaging::Services s;
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.isAdmin = [this] { return m_admin; };
        s.isCoach = [this] { return m_coach; };
        s.isCoachingPlatform = m_coachingPlatform;
        s.getUser = [this](const std::string &uid) { return userOf(uid); };
        s.openChat = [this](const ChatOpening &opening) { record("chat:" + QString::fromStdString(opening.thread.id)); };
        s.openLink = [this](const QString &address) { record("link:" + address); };
        s.openExerciseSetNotePage = [this](const SetNoteOpening &opening) {
            record(QString(opening.isPeek ? "peek:" : "page:") + QString::fromStdString(*opening.exerciseSet->id));
            return QtFuture::makeReadyFuture();
        };
        s.openWorkoutLog = [this](const WorkoutThread &thread) { record("log:" + QString::fromStdString(thread.id)); };
        s.showError = [this](const QString &title, const QString &, const QString &) { record("error:" + title); };
        return s;
    }

    std::vector<Message> unreadOf(const std::string &threadId, const std::string &uid)
    {
        std::vector<Message> unread;
        for (const Message &message : m_messages[threadId]) {
            const auto &readers = message.readByUids();
            if (std::find(readers.begin(), readers.end(), uid) == readers.end())
                unread.push_back(message);
        }
        return unread;
    }

    void putMessage(const std::string &threadId, const Message &message)
    {
        auto &messages = m_messages[threadId];
        const auto found = std::find_if(messages.begin(), messages.end(), [&](const Message &m) { return m.id == message.id; });
        if (found != messages.end())
            *found = message;
        else
            messages.push_back(message);
        std::stable_sort(messages.begin(), messages.end(), [](const Message &a, const Message &b) { return a.sendAt < b.sendAt; });
        // A copy: a listener may end its subscription while it is told.
        const auto listeners = m_messageListeners[threadId];
        for (const auto &[key, listener] : listeners)
            listener.second(messagesInWindow(messages, listener.first));
        m_messageThreads->notifyThreadsChanged();
    }

    void deliverThreads()
    {
        std::vector<MessageThread> all;
        for (const auto &[id, thread] : m_threads)
            all.push_back(thread);
        if (m_deliverThreads)
            m_deliverThreads(all);
    }

    bool m_coachingPlatform = true;
    bool m_coach = false;
    bool m_admin = false;
    Messaging m_messaging{nullptr};
    std::unique_ptr<MessageThreadState> m_messageThreads;
    MessageThreadState::ThreadsListener m_deliverThreads;
    std::map<std::string, MessageThread> m_threads;
    std::map<std::string, std::vector<Message>> m_messages;
    std::map<std::string, User> m_users;
    std::map<std::string, WorkoutThread> m_workouts;
    std::map<std::string, BaseExerciseWorkout> m_entries;
    std::shared_ptr<ExerciseSet> m_dialogSet;
    std::map<std::string, std::map<int, std::pair<firestore::MessageWindow, ChatThreadState::MessagesListener>>> m_messageListeners;
    int m_nextListener = 0;
};

} // namespace movara::test_support
