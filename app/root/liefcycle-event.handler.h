#pragma once

#include <QFuture>
#include <QObject>

#include <deque>
#include <functional>

class QGuiApplication;

namespace movara {

class IUnfinishedWorkoutHolder;
class IUnfinishedWorkoutReminder;

/// The states of the application's life cycle, as the root view reacts to them.
enum class AppLifecycleState { detached, resumed, inactive, hidden, paused };

/// Observes the application's life cycle for the root view and runs its callbacks: the one for becoming
/// inactive and the one for resuming. A callback starts only once the one before it has settled, so that a
/// quick return to the app cannot clear a reminder before the save that schedules it is over.
class LiefcycleEventHandler : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<QFuture<void>()>;

    LiefcycleEventHandler(Callback onResumed, Callback onInactive, QObject *parent = nullptr);

    /// Saves the running workout and schedules the unfinished-workout reminder when the app becomes
    /// inactive, and clears the reminder when it resumes.
    static LiefcycleEventHandler *forUnfinishedWorkout(IUnfinishedWorkoutHolder &workout,
                                                       IUnfinishedWorkoutReminder &reminder, QObject *parent = nullptr);

    /// Follows the application's state from now on, until the handler goes.
    void observe(QGuiApplication &application);
    static AppLifecycleState fromApplicationState(Qt::ApplicationState state);

    /// Detached, hidden and paused change nothing.
    void didChangeAppLifecycleState(AppLifecycleState state);
    bool isBusy() const { return m_running; }

signals:
    /// Every callback started so far has settled.
    void settled();

private:
    void runNext();

    Callback m_onResumed;
    Callback m_onInactive;
    std::deque<Callback> m_queue;
    bool m_running = false;
};

} // namespace movara
