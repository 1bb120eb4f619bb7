#pragma once

#include "blocs/message-thread.state.h"
#include "models/file-attachment.model.h"
#include "models/message-thread.model.h"
#include "models/message.model.h"
#include "models/user.model.h"
#include "models/workout-thread.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace movara {

class BaseExerciseWorkout;
class ExerciseSet;

/// How a conversation is opened.
struct ChatOpening {
    MessageThread thread;
    /// A message whose reply thread is open from the start.
    std::optional<Message> rootMessage;
    std::shared_ptr<const BaseExerciseWorkout> initialExercise;
    std::shared_ptr<const ExerciseSet> initialExerciseSet;
    std::optional<std::string> selectedPresetId;
    bool showAppBar = true;
};

/// How a set's review page is opened from a message.
struct SetNoteOpening {
    std::shared_ptr<const BaseExerciseWorkout> exercise;
    std::shared_ptr<const ExerciseSet> exerciseSet;
    std::optional<Message> message;
    std::optional<MessageThread> thread;
    /// A dialog of 70 % by 90 % of the window over the page, rather than a page of its own.
    bool isPeek = false;
};

/// An upload progress dialog that the caller feeds and closes.
struct UploadProgress {
    std::function<void(double fraction)> setValue;
    std::function<void()> close;
};

/// What the chat views reach beyond themselves: the message threads of the moment, who is signed in, the
/// users, the pages they open, the pickers, uploads and dialogs of the composer. The composition root installs
/// one; views read it as a singleton, and tests install their own.
class Messaging : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isCoachingPlatform READ isCoachingPlatform NOTIFY accountChanged)
    Q_PROPERTY(bool isCoach READ isCoach NOTIFY accountChanged)
public:
    struct Services {
        std::function<std::optional<std::string>()> signedInUid;
        std::function<bool()> isAdmin;
        std::function<bool()> isCoach;
        bool isCoachingPlatform = false;
        /// None for a user that does not exist or cannot be loaded.
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        /// The conversation over the whole window, with its own thread state.
        std::function<void(const ChatOpening &)> openChat;
        std::function<void(const QString &address)> openLink;
        /// The review page of a set; settles when it closes.
        std::function<QFuture<void>(const SetNoteOpening &)> openExerciseSetNotePage;
        /// The log of a workout as a page of its own.
        std::function<void(const WorkoutThread &)> openWorkoutLog;
        /// The page of a content reference by its kind ("routine", "preset", ...) and id; kinds without one
        /// open nothing.
        std::function<void(const QString &contentType, const QString &id)> openContent;
        /// The paths of the images picked; none when the picker is left.
        std::function<QFuture<std::vector<std::string>>()> pickImages;
        std::function<QFuture<std::optional<std::string>>()> pickVideo;
        /// The content search in selection mode; none when it closes without a pick.
        std::function<QFuture<std::optional<ContentAttachment>>()> pickContent;
        /// Uploads the attachment's local file and fills its addresses; fails leaving it as it was.
        std::function<QFuture<void>(std::shared_ptr<FileAttachment>, std::function<void(double)> onProgress)> upload;
        std::function<UploadProgress(const QString &message)> showUploadProgress;
        /// The error dialog with the failure's text; an empty title or message shows the default one.
        std::function<void(const QString &title, const QString &message, const QString &error)> showError;
    };

    /// No default constructor: Qt 6.4 would build the singleton with it instead of using create().
    explicit Messaging(QObject *parent);

    static Messaging *create(QQmlEngine *, QJSEngine *);
    static void install(Messaging *messaging);
    /// The installed instance, or the process's default one, which knows nobody and opens nothing.
    static Messaging &current();

    const Services &services() const { return m_services; }
    void setServices(Services services);

    /// The message threads views read; a reset of the account puts another in place.
    MessageThreadState *messageThreads() const { return m_threads; }
    void setMessageThreads(MessageThreadState *threads);

    std::optional<std::string> signedInUid() const;
    bool isAdmin() const;
    bool isCoach() const;
    bool isCoachingPlatform() const { return m_services.isCoachingPlatform; }
    QFuture<std::optional<User>> getUser(const std::string &uid) const;
    void openChat(const ChatOpening &opening) const;
    QFuture<void> openExerciseSetNotePage(const SetNoteOpening &opening) const;
    void openWorkoutLog(const WorkoutThread &thread) const;
    Q_INVOKABLE void openLink(const QString &address) const;
    Q_INVOKABLE void openContent(const QString &contentType, const QString &id) const;
    void showError(const QString &title, const QString &message, const QString &error = {}) const;
    /// Tells the views that who is signed in may have changed.
    void accountMayHaveChanged() { emit accountChanged(); }

signals:
    /// The threads or their messages changed, or other threads took the place of the old ones.
    void threadsChanged();
    void accountChanged();

private:
    Services m_services;
    QPointer<MessageThreadState> m_threads;
    QMetaObject::Connection m_threadsConnection;
};

} // namespace movara
