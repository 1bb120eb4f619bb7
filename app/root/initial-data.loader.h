#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace movara {

class IRecentWorkoutsHolder;
class IStartedServices;
class IUnfinishedWorkoutHolder;

/// Loads the signed-in user's initial data once per change of the signed-in user id: at start when a user
/// is already signed in, and again whenever another user signs in. Signing out forgets the id, so that the
/// next sign-in, also of the same user, loads again.
class InitialDataLoader : public QObject {
    Q_OBJECT
public:
    struct Sources {
        /// The id of the signed-in account; none when nobody is signed in.
        std::function<std::optional<std::string>()> currentUid;
        IStartedServices *started = nullptr;
        IRecentWorkoutsHolder *recentWorkouts = nullptr;
        IUnfinishedWorkoutHolder *workout = nullptr;
        /// Rolls the signed-in user's weekly plan forward to today.
        std::function<void()> correctUserSchedule;
    };

    explicit InitialDataLoader(Sources sources, QObject *parent = nullptr);

    /// Starts the loads for the current user id unless they already ran for it; nobody waits for them.
    /// While held, a fetch asked for is started on release instead.
    void fetchNeededData();
    void hold() { m_held = true; }
    /// Ends the hold, starting the fetch asked for meanwhile, if any.
    void release();
    void forgetFetchedUid() { m_lastFetchedUid.reset(); }
    const std::optional<std::string> &lastFetchedUid() const { return m_lastFetchedUid; }

signals:
    /// The loads for a user id have settled and the follow-up work has been started.
    void fetched();

private:
    void followUp();

    Sources m_sources;
    std::optional<std::string> m_lastFetchedUid;
    bool m_held = false;
    bool m_fetchOnRelease = false;
};

} // namespace movara
