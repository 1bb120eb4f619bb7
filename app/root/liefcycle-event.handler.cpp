#include "root/liefcycle-event.handler.h"

#include "api/analytics-logging.h"
#include "blocs/start-up-holders.interface.h"
#include "utils/logging.h"
#include "utils/then-for.h"

#include <QGuiApplication>

namespace movara {

LiefcycleEventHandler::LiefcycleEventHandler(Callback onResumed, Callback onInactive, QObject *parent)
    : QObject(parent), m_onResumed(std::move(onResumed)), m_onInactive(std::move(onInactive))
{
}

LiefcycleEventHandler *LiefcycleEventHandler::forUnfinishedWorkout(IUnfinishedWorkoutHolder &workout,
                                                                   IUnfinishedWorkoutReminder &reminder, QObject *parent)
{
    auto *handler = new LiefcycleEventHandler({}, {}, parent);
    handler->m_onResumed = [&reminder] { return reminder.clearUnfinishedWorkoutReminder(); };
    handler->m_onInactive = [handler, &workout, &reminder] {
        log().info("Lifecycle Event: Inactive");
        // A failed save leaves the reminder unscheduled: it would remind of a workout that is not there.
        return thenFor<QFuture<void>>(handler, workout.persistUnfinishedWorkout(),
                                      [&reminder] { return reminder.scheduleUnfinishedWorkoutReminder(); })
            .unwrap();
    };
    return handler;
}

void LiefcycleEventHandler::observe(QGuiApplication &application)
{
    connect(&application, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { didChangeAppLifecycleState(fromApplicationState(state)); });
}

AppLifecycleState LiefcycleEventHandler::fromApplicationState(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycleState::resumed;
    case Qt::ApplicationInactive:
        return AppLifecycleState::inactive;
    case Qt::ApplicationHidden:
        return AppLifecycleState::hidden;
    case Qt::ApplicationSuspended:
        return AppLifecycleState::paused;
    }
    return AppLifecycleState::detached;
}

void LiefcycleEventHandler::didChangeAppLifecycleState(AppLifecycleState state)
{
    const Callback *callback = state == AppLifecycleState::resumed    ? &m_onResumed
                               : state == AppLifecycleState::inactive ? &m_onInactive
                                                                      : nullptr;
    if (!callback || !*callback)
        return;
    m_queue.push_back(*callback);
    if (!m_running)
        runNext();
}

void LiefcycleEventHandler::runNext()
{
    if (m_queue.empty()) {
        m_running = false;
        emit settled();
        return;
    }
    m_running = true;
    const Callback callback = std::move(m_queue.front());
    m_queue.pop_front();
    const auto failed = [this](const std::exception &error) {
        log().severe(std::string("A life-cycle callback failed: ") + error.what());
        (void)analytics::reportCaughtException("Lifecycle Event", error.what(), "", true);
        runNext();
    };
    try {
        whenDone(this, callback(), [this] { runNext(); }, failed);
    } catch (const std::exception &error) {
        failed(error);
    }
}

} // namespace movara
