#pragma once

#include "models/user-event.model.h"
#include "models/user.model.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class WorkoutThread;

/// Writes the product's user events and pages through the stored ones, newest first. Replaced by a fresh
/// instance whenever the signed-in account changes; its cursor starts at its construction.
class UsersEventState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The user events are process-wide; views receive them from the root.")
    Q_PROPERTY(bool lastPageEmpty READ lastPageEmpty NOTIFY userEventsChanged)
public:
    using Instance = StaticInstance<UsersEventState>;

    explicit UsersEventState(QObject *parent = nullptr);

    static UsersEventState &instance();
    static void reset();

    QFuture<void> emitSignupUserEvent(const User &user);
    /// Fails while the signed-in user's document is not there.
    QFuture<void> emitProgramSaved();
    /// Never fails: a failure is logged.
    QFuture<void> emitProgramCreated(const Json &data);
    /// Fails while the signed-in user's document is not there.
    QFuture<void> emitWorkoutFinished(const WorkoutThread &workoutThread);

    /// Loads the next page of stored events before the cursor, only the affiliate code's when one is given.
    QFuture<void> fetchUserEvents(const std::optional<std::string> &affiliateCode = std::nullopt);

    /// Every cached event, written or fetched, newest first.
    std::vector<UserEvent> userEvents() const;
    int64_t cursorDate() const { return m_cursorDate; }
    bool lastPageEmpty() const { return m_lastPageEmpty; }

signals:
    void userEventsChanged();

private:
    QFuture<void> push(UserEvent event);
    /// The signed-in user's uid, once their document is there.
    static std::optional<std::string> signedInUserWithDocument();

    std::map<std::string, UserEvent> m_eventsById;
    int64_t m_cursorDate;
    bool m_lastPageEmpty = false;
};

} // namespace movara
