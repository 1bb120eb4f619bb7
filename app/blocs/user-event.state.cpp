#include "blocs/user-event.state.h"

#include "api/firestore/business.h"
#include "blocs/auth.state.h"
#include "models/services/model-services.h"
#include "models/workout-thread.model.h"
#include "utils/logging.h"
#include "utils/then-for.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace movara {

UsersEventState::UsersEventState(QObject *parent) : QObject(parent), m_cursorDate(services::nowMs()) {}

UsersEventState &UsersEventState::instance()
{
    return Instance::get();
}

void UsersEventState::reset()
{
    Instance::replace(std::make_unique<UsersEventState>());
}

std::optional<std::string> UsersEventState::signedInUserWithDocument()
{
    const AuthState *auth = AuthState::Instance::find();
    if (!auth || !auth->user())
        return std::nullopt;
    return auth->user()->uid;
}

QFuture<void> UsersEventState::push(UserEvent event)
{
    m_eventsById[event.id.value_or("")] = event;
    return firestore::pushUserEvent(event);
}

QFuture<void> UsersEventState::emitSignupUserEvent(const User &user)
{
    return push(UserEvent::create("user.signup", user.uid));
}

QFuture<void> UsersEventState::emitProgramSaved()
{
    const auto uid = signedInUserWithDocument();
    if (!uid)
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("No user data")));
    return push(UserEvent::create("program.saved", *uid));
}

QFuture<void> UsersEventState::emitProgramCreated(const Json &data)
{
    const auto uid = signedInUserWithDocument();
    const auto logFailure = [](const std::exception &error) {
        log().severe(std::string("Error emitting program created event: ") + error.what());
    };
    if (!uid) {
        logFailure(std::runtime_error("No user data"));
        return QtFuture::makeReadyFuture();
    }
    return push(UserEvent::create("program.created", *uid, data)).onFailed(logFailure);
}

QFuture<void> UsersEventState::emitWorkoutFinished(const WorkoutThread &workoutThread)
{
    const auto uid = signedInUserWithDocument();
    if (!uid)
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("No user data")));
    return push(UserEvent::create("workout.finished", *uid, workoutThread.toJson()));
}

QFuture<void> UsersEventState::fetchUserEvents(const std::optional<std::string> &affiliateCode)
{
    return thenFor<void>(this, firestore::fetchUserEvents(affiliateCode, m_cursorDate), [this](const std::vector<UserEvent> &page) {
        // The oldest dated event of the page is where the next page starts.
        for (auto it = page.rbegin(); it != page.rend(); ++it) {
            if (it->date) {
                m_cursorDate = *it->date;
                break;
            }
        }
        for (const auto &event : page)
            m_eventsById[event.id.value_or("")] = event;
        m_lastPageEmpty = page.empty();
        emit userEventsChanged();
    });
}

std::vector<UserEvent> UsersEventState::userEvents() const
{
    std::vector<UserEvent> events;
    for (const auto &[id, event] : m_eventsById)
        events.push_back(event);
    std::stable_sort(events.begin(), events.end(),
                     [](const UserEvent &a, const UserEvent &b) { return a.date.value_or(0) > b.date.value_or(0); });
    return events;
}

} // namespace movara
