#include "blocs/unified-timeline.state.h"

#include "api/firestore/content.h"
#include "api/firestore/progress-media.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>

namespace movara {

namespace {

std::map<std::string, std::unique_ptr<UnifiedTimelineState>> &timelineInstances()
{
    static std::map<std::string, std::unique_ptr<UnifiedTimelineState>> instances;
    return instances;
}

} // namespace

UnifiedTimelineState::UnifiedTimelineState(std::string uid, OrphanLoads loads, QObject *parent)
    : QObject(parent), m_uid(std::move(uid)), m_loads(std::move(loads))
{
    if (!m_loads.media)
        m_loads.media = &firestore::fetchOrphanProgressMedia;
    if (!m_loads.recordings)
        m_loads.recordings = &firestore::fetchStandaloneExerciseEntries;
}

UnifiedTimelineState &UnifiedTimelineState::forUid(const std::string &uid)
{
    auto &slot = timelineInstances()[uid];
    if (!slot)
        slot = std::make_unique<UnifiedTimelineState>(uid);
    return *slot;
}

void UnifiedTimelineState::resetAll()
{
    for (auto &[uid, instance] : timelineInstances())
        disconnect(instance->m_sourceSubscription);
    timelineInstances().clear();
}

const UnifiedTimelineState::Timeline &UnifiedTimelineState::bind(WorkoutSource &source)
{
    if (m_boundSource != &source) {
        disconnect(m_sourceSubscription);
        m_boundSource = &source;
        // The source hands over its current list at once, and every later one.
        m_sourceSubscription = source.listen(this, [this](const std::vector<WorkoutThread> &threads) {
            m_timelineWorkouts = threads;
            emitTimeline();
        });
    }
    if (!m_orphansFetched && !m_orphansLoading)
        fetchOrphans();
    return m_timeline;
}

void UnifiedTimelineState::fetchOrphans()
{
    if (m_orphansLoading || m_orphansFetched)
        return;
    m_orphansLoading = true;
    struct Loaded {
        std::optional<std::vector<ProgressMedia>> media;
        std::optional<std::vector<BaseExerciseWorkout>> recordings;
        bool failed = false;
        int left = 2;
    };
    auto loaded = std::make_shared<Loaded>();
    const auto settle = [this, loaded] {
        if (--loaded->left > 0)
            return;
        m_orphansLoading = false;
        if (loaded->failed) {
            // Left unfetched, so that the next bind loads them again.
            log().severe("UnifiedTimelineState orphan fetch failed");
            return;
        }
        m_orphanMedia.clear();
        for (const ProgressMedia &media : *loaded->media) {
            if (!media.workoutId)
                m_orphanMedia.push_back(media);
        }
        m_orphanRecordings = std::move(*loaded->recordings);
        m_orphansFetched = true;
        emitTimeline();
    };
    whenDone(this, failedOnThrow([&] { return m_loads.media(m_uid); }),
             [loaded, settle](std::vector<ProgressMedia> media) {
                 loaded->media = std::move(media);
                 settle();
             },
             [loaded, settle](const std::exception &) {
                 loaded->failed = true;
                 settle();
             });
    whenDone(this, failedOnThrow([&] { return m_loads.recordings(m_uid); }),
             [loaded, settle](std::vector<BaseExerciseWorkout> recordings) {
                 loaded->recordings = std::move(recordings);
                 settle();
             },
             [loaded, settle](const std::exception &) {
                 loaded->failed = true;
                 settle();
             });
}

void UnifiedTimelineState::emitTimeline()
{
    Timeline entries;
    for (const WorkoutThread &thread : m_timelineWorkouts)
        entries.push_back(std::make_shared<WorkoutTimelineEntry>(thread));
    for (const ProgressMedia &media : m_orphanMedia)
        entries.push_back(std::make_shared<OrphanProgressMediaEntry>(media));
    for (const BaseExerciseWorkout &recording : m_orphanRecordings)
        entries.push_back(std::make_shared<OrphanRecordingEntry>(recording));
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        return a->sortTimestamp() > b->sortTimestamp();
    });
    m_timeline = std::move(entries);
    emit timelineChanged();
}

} // namespace movara
