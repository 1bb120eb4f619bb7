#pragma once

#include "blocs/chat-thread.state.h"
#include "components/shared/social/message-feed.list-model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara {

/// Opens the set's review page for the message: as a page of its own, or with isPeek as a dialog of 70 %
/// by 90 % of the window over the page (inside a reply thread). Settles when it closes.
QFuture<void> openExerciseSetNotePage(const ChatThreadState *state, ChatThreadState::ExercisePtr exercise,
                                      ChatThreadState::SetPtr set, const Message &message, bool isPeek = false);

/// The set one of the submitted messages refers to, within the logged exercise loaded for it: its position
/// and summary, and chips for its video and its review (open, closed, or the mistakes found). While the
/// exercise is being fetched a shimmering placeholder stands; without an exercise nothing does.
class SetReferenceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::MessageFeedModel *feed READ feed WRITE setFeed NOTIFY inputChanged)
    Q_PROPERTY(QString messageId READ messageId WRITE setMessageId NOTIFY inputChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    /// The placeholder card of an exercise being fetched, or of a placeholder exercise.
    Q_PROPERTY(bool isSkeleton READ isSkeleton NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString line READ line NOTIFY changed)
    /// Maps of "text", "icon" (may be empty), "accent" (the accent chip) and "filled" (on the accent colour
    /// rather than the faint background).
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(bool tappable READ tappable NOTIFY changed)
public:
    explicit SetReferenceModel(QObject *parent = nullptr);

    MessageFeedModel *feed() const { return m_feed; }
    void setFeed(MessageFeedModel *feed);
    QString messageId() const { return m_messageId; }
    void setMessageId(const QString &id);

    bool shown() const;
    bool isSkeleton() const;
    QString title() const;
    QString line() const;
    QVariantList chips() const;
    bool tappable() const { return m_set.has_value(); }

    /// The set's review page: a peek dialog inside a reply thread, a page of its own in the main feed.
    Q_INVOKABLE void open();

signals:
    void inputChanged();
    void changed();

private:
    void update();
    bool isLoading() const;

    QPointer<MessageFeedModel> m_feed;
    QMetaObject::Connection m_stateConnection;
    QString m_messageId;
    std::optional<Message> m_message;
    ChatThreadState::ExercisePtr m_entry;
    std::optional<ExerciseSet> m_set;
    int m_position = 0;
};

/// The performed workout a message refers to: who performed it and when, and its name; "Workout not found"
/// while it is not loaded. A tap in the main feed opens the workout's discussion, inside a reply thread the
/// workout's log.
class WorkoutReferenceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::MessageFeedModel *feed READ feed WRITE setFeed NOTIFY inputChanged)
    Q_PROPERTY(QString messageId READ messageId WRITE setMessageId NOTIFY inputChanged)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QString notFoundText READ notFoundText CONSTANT)
    /// The performer, " - " and the finish time; empty when the workout has no finish or no performer.
    Q_PROPERTY(QString creatorLine READ creatorLine NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
public:
    explicit WorkoutReferenceModel(QObject *parent = nullptr);

    MessageFeedModel *feed() const { return m_feed; }
    void setFeed(MessageFeedModel *feed);
    QString messageId() const { return m_messageId; }
    void setMessageId(const QString &id);

    bool found() const { return m_workout.has_value(); }
    static QString notFoundText() { return QStringLiteral("Workout not found"); }
    QString creatorLine() const;
    QString name() const;

    Q_INVOKABLE void open();

signals:
    void inputChanged();
    void changed();

private:
    void update();
    void loadCreator();

    QPointer<MessageFeedModel> m_feed;
    QMetaObject::Connection m_stateConnection;
    QString m_messageId;
    std::optional<Message> m_message;
    std::optional<WorkoutThread> m_workout;
    std::optional<std::string> m_creatorLoadedFor;
    std::optional<User> m_creator;
};

} // namespace movara
