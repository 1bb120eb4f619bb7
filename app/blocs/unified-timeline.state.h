#pragma once

#include "models/timeline-entry.model.h"
#include "utils/latest-value.h"

#include <QFuture>
#include <QMetaObject>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace movara {

/// One athlete's activity timeline: the finished workouts of a bound list, the progress media of no
/// workout and the recordings sent outside a workout, merged newest first.
class UnifiedTimelineState : public QObject {
    Q_OBJECT
public:
    using Timeline = std::vector<std::shared_ptr<const TimelineEntry>>;
    using WorkoutSource = LatestValue<std::vector<WorkoutThread>>;
    /// The athlete's progress media (only those of no workout are kept) and recordings sent on their own.
    struct OrphanLoads {
        std::function<QFuture<std::vector<ProgressMedia>>(const std::string &uid)> media;
        std::function<QFuture<std::vector<BaseExerciseWorkout>>(const std::string &uid)> recordings;
    };

    /// Loads the orphans from the back end unless other loads are given.
    explicit UnifiedTimelineState(std::string uid, OrphanLoads loads = {}, QObject *parent = nullptr);
    /// The athlete's instance, made on first use.
    static UnifiedTimelineState &forUid(const std::string &uid);
    /// Drops every instance; the next forUid makes a fresh one.
    static void resetAll();

    /// Follows the workout lists of the source (subscribing again only when the source changes) and loads
    /// the orphans when they are neither loaded nor loading. The source must outlive the binding or be
    /// replaced by another bind first.
    const Timeline &bind(WorkoutSource &source);
    const Timeline &timeline() const { return m_timeline; }
    bool orphansFetched() const { return m_orphansFetched; }

signals:
    void timelineChanged();

private:
    void fetchOrphans();
    void emitTimeline();

    std::string m_uid;
    OrphanLoads m_loads;
    WorkoutSource *m_boundSource = nullptr;
    QMetaObject::Connection m_sourceSubscription;
    std::vector<WorkoutThread> m_timelineWorkouts;
    std::vector<ProgressMedia> m_orphanMedia;
    std::vector<BaseExerciseWorkout> m_orphanRecordings;
    bool m_orphansFetched = false;
    bool m_orphansLoading = false;
    Timeline m_timeline;
};

} // namespace movara
