#include "models/timeline-entry.model.h"

namespace movara {

std::string WorkoutTimelineEntry::keyId() const
{
    return "w:" + thread.id;
}

int64_t WorkoutTimelineEntry::sortTimestamp() const
{
    if (thread.workout && thread.workout->finishedAt)
        return *thread.workout->finishedAt;
    // Every stored thread has its last edit; only the placeholder lacks one.
    return thread.lastEdit.value_or(0);
}

std::string OrphanRecordingEntry::keyId() const
{
    return "r:" + exercise.entryId.value_or("");
}

int64_t OrphanRecordingEntry::sortTimestamp() const
{
    return exercise.workoutFinishedAt.value_or(exercise.createdAt.value_or(0));
}

std::string OrphanProgressMediaEntry::keyId() const
{
    return "p:" + media.id;
}

int64_t OrphanProgressMediaEntry::sortTimestamp() const
{
    return media.createdAt;
}

} // namespace movara
