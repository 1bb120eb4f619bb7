#include "root/initial-data.loader.h"

#include "api/analytics-logging.h"
#include "blocs/start-up-holders.interface.h"
#include "utils/when-done.h"

#include <memory>
#include <utility>

namespace movara {

InitialDataLoader::InitialDataLoader(Sources sources, QObject *parent) : QObject(parent), m_sources(std::move(sources)) {}

void InitialDataLoader::release()
{
    m_held = false;
    if (std::exchange(m_fetchOnRelease, false))
        fetchNeededData();
}

void InitialDataLoader::fetchNeededData()
{
    if (m_held) {
        m_fetchOnRelease = true;
        return;
    }
    m_sources.started->ensureScheduleStatusCache();
    const std::optional<std::string> uid = m_sources.currentUid();
    if (uid == m_lastFetchedUid)
        return;
    m_lastFetchedUid = uid;

    // Both loads run together; the follow-up starts once both have settled.
    struct Pending {
        int left = 0;
        std::string failures;
    };
    auto pending = std::make_shared<Pending>();
    const auto settle = [this, pending](const std::string &failure) {
        if (!failure.empty())
            pending->failures += (pending->failures.empty() ? "" : "; ") + failure;
        if (--pending->left > 0)
            return;
        if (pending->failures.empty()) {
            log().info("Fetched Initial Data");
        } else {
            // A failed load must not cost the user the follow-up work for the whole session: it runs anyway.
            log().severe("The initial data did not load completely: " + pending->failures);
            (void)analytics::reportCaughtException("Initial data", pending->failures, "", true);
        }
        followUp();
    };
    const auto track = [this, pending, settle](QFuture<void> load) {
        ++pending->left;
        whenDone(this, std::move(load), [settle] { settle({}); },
                 [settle](const std::exception &error) { settle(error.what()); });
    };
    pending->left = 1; // held until both loads are tracked, so that a load settling at once cannot finish early
    if (uid)
        track(analytics::measuredFuture(m_sources.recentWorkouts->loadRecentWorkouts(*uid),
                                        "Load Recent Workouts on Startup"));
    track(m_sources.workout->loadUnfinishedWorkout());
    settle({});
}

void InitialDataLoader::followUp()
{
    if (m_sources.correctUserSchedule)
        m_sources.correctUserSchedule();
    leaveRunning(this, m_sources.started->initRecordingUploadQueue(), "Starting the recording upload queue");
    leaveRunning(this, m_sources.started->backfillPersonalRecords(), "The personal record backfill");
    emit fetched();
}

} // namespace movara
