#pragma once

#include "models/timeline-entry.model.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace movara {

class WorkoutThreadState;

/// One athlete's activity timeline: the finished workouts of a bound list, the progress media of no
/// workout and the recordings sent outside a workout, merged newest first.
class UnifiedTimelineState : public QObject {
    Q_OBJECT
public:
    using Timeline = std::vector<std::shared_ptr<const TimelineEntry>>;

    explicit UnifiedTimelineState(std::string uid, QObject *parent = nullptr);
    /// The athlete's instance, made on first use.
    static UnifiedTimelineState &forUid(const std::string &uid);
    /// Drops every instance; the next forUid makes a fresh one.
    static void resetAll();

    /// Follows the workouts of the source (once per source) and loads the orphans when not loaded yet.
    const Timeline &bind(WorkoutThreadState &source);
    const Timeline &timeline() const { return m_timeline; }
    bool orphansFetched() const { return m_orphansFetched; }

signals:
    void timelineChanged();

private:
    void fetchOrphans();
    void emitTimeline();

    std::string m_uid;
    QPointer<WorkoutThreadState> m_boundSource;
    QMetaObject::Connection m_sourceSubscription;
    std::vector<WorkoutThread> m_timelineWorkouts;
    std::vector<ProgressMedia> m_orphanMedia;
    std::vector<BaseExerciseWorkout> m_orphanRecordings;
    bool m_orphansFetched = false;
    bool m_orphansLoading = false;
    Timeline m_timeline;
};

} // namespace movara
