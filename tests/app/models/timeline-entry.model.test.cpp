#include "models/timeline-entry.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

WorkoutThread threadWith(const char *extra)
{
    return WorkoutThread::fromJson(
        Json::parse(std::string(R"({"id":"x","unreadMessages":{},"lastEdit":20,"createdAt":10)") + extra + "}"));
}

} // namespace

TEST(TimelineEntry, KeysAndSortTimesOfEachKind)
{
    test::FakeModelServices services;
    BaseExerciseWorkout recording;
    recording.entryId = "x";
    recording.createdAt = 30;
    BaseExerciseWorkout undated = recording;
    undated.createdAt.reset();
    BaseExerciseWorkout finished = recording;
    finished.workoutFinishedAt = 40;
    ProgressMedia media("me", FileAttachment::fromJson(Json::parse(R"({"url":"https://example.org/a.jpg"})")));
    media.id = "x";
    media.createdAt = 50;

    struct Case {
        const char *name;
        std::shared_ptr<TimelineEntry> entry;
        const char *key;
        int64_t sortTime;
    };
    const Case cases[] = {
        {"finished workout", std::make_shared<WorkoutTimelineEntry>(
                                 threadWith(R"(,"workout":{"id":"x","name":"W","finishedAt":60})")), "w:x", 60},
        {"workout without finish", std::make_shared<WorkoutTimelineEntry>(
                                       threadWith(R"(,"workout":{"id":"x","name":"W"})")), "w:x", 20},
        {"thread without workout", std::make_shared<WorkoutTimelineEntry>(threadWith("")), "w:x", 20},
        {"recording", std::make_shared<OrphanRecordingEntry>(recording), "r:x", 30},
        {"recording of a finished workout", std::make_shared<OrphanRecordingEntry>(finished), "r:x", 40},
        {"undated recording", std::make_shared<OrphanRecordingEntry>(undated), "r:x", 0},
        {"progress media", std::make_shared<OrphanProgressMediaEntry>(media), "p:x", 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.entry->keyId(), c.key);
        EXPECT_EQ(c.entry->sortTimestamp(), c.sortTime);
    }
}
