#pragma once

// The items of a user's activity timeline: performed workouts, set recordings made outside a workout and
// progress media of no workout. The timeline merges the three lists and sorts them newest first.

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/progress-media.model.h"
#include "models/workout-thread.model.h"

#include <cstdint>
#include <string>

namespace movara {

/// One row of the timeline, built from the record it holds and nothing else.
class TimelineEntry {
public:
    virtual ~TimelineEntry() = default;
    /// Unique across the kinds: each kind puts its own prefix before the record's id.
    virtual std::string keyId() const = 0;
    /// Epoch milliseconds.
    virtual int64_t sortTimestamp() const = 0;
};

class WorkoutTimelineEntry final : public TimelineEntry {
public:
    explicit WorkoutTimelineEntry(WorkoutThread thread) : thread(std::move(thread)) {}
    WorkoutThread thread;

    std::string keyId() const override;
    /// The workout's finish time, else the thread's last edit.
    int64_t sortTimestamp() const override;
};

class OrphanRecordingEntry final : public TimelineEntry {
public:
    explicit OrphanRecordingEntry(BaseExerciseWorkout exercise) : exercise(std::move(exercise)) {}
    BaseExerciseWorkout exercise;

    std::string keyId() const override;
    /// The finish time of its workout, else its creation time, else 0: after every dated entry.
    int64_t sortTimestamp() const override;
};

class OrphanProgressMediaEntry final : public TimelineEntry {
public:
    explicit OrphanProgressMediaEntry(ProgressMedia media) : media(std::move(media)) {}
    ProgressMedia media;

    std::string keyId() const override;
    int64_t sortTimestamp() const override;
};

} // namespace movara
