#include "blocs/progress-media.state.h"
#include "blocs/unified-timeline.state.h"
#include "blocs/workout-thread.state.h"

#include "signed-in-fixture.h"
#include "support/event-loop.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

class ProgressMediaTimelineTest : public SignedInTest {
protected:
    WorkoutThreadState::Instance::Scope threads{std::make_unique<WorkoutThreadState>()};
    std::vector<std::string> uploaded;
    ProgressMediaState media{[this](std::shared_ptr<FileAttachment> attachment, media::UploadOptions options) {
        uploaded.push_back(options.contextType.value_or("") + (options.usePrivateStorage ? " private" : " public"));
        attachment->fileUrl = "https://cdn.example/" + attachment->id.value_or("");
        return QtFuture::makeReadyFuture();
    }};
    std::string uid;

    void TearDown() override
    {
        UnifiedTimelineState::resetAll();
        SignedInTest::TearDown();
    }

    void signIn()
    {
        serverSet("Organizations/org1", {{"name", "One"}});
        uid = signUpAccount("mia@example.com");
        serverSet("Users/" + uid, {{"email", "mia@example.com"}, {"organizationId", "org1"}});
        ASSERT_TRUE(waitUntil([&] { return authState().hasUser() && OrganizationState::instance().organizationId(); }));
    }
};

int64_t timelineAt(int hour)
{
    return QDateTime(QDate(2026, 5, 4), QTime(hour, 0)).toMSecsSinceEpoch();
}

} // namespace

TEST_F(ProgressMediaTimelineTest, AddedMediaReachTheWorkoutsSharedLiveList)
{
    EXPECT_THROW(settled(media.addPhoto("x", dir.filePath("a.jpg").toStdString(), "image", {}, "w1", "W")), std::runtime_error)
        << "nobody signed in";
    signIn();
    const auto &list = media.streamForWorkout(uid, "w1");
    EXPECT_EQ(&media.streamForWorkout(uid, "w1"), &list) << "one list per athlete and workout";
    const ProgressMedia added = settled(media.addPhoto("   ", dir.filePath("a.jpg").toStdString(), "image", {}, "w1", "Legs"));
    EXPECT_FALSE(added.caption) << "a caption of spaces is none";
    EXPECT_EQ(added.attachment.docPath, "ProgressMedia/" + added.id);
    EXPECT_EQ(uploaded, std::vector<std::string>{"progress-media private"}) << "body pictures stay private";
    ASSERT_TRUE(waitUntil([&] { return list.size() == 1; }));
    EXPECT_EQ(list[0].id, added.id);
    EXPECT_EQ(stored("ProgressMedia/" + added.id)["workoutName"], "Legs");

    settled(media.removePhoto(added));
    EXPECT_TRUE(waitUntil([&] { return list.empty(); }));
}

TEST_F(ProgressMediaTimelineTest, TheTimelineMergesWorkoutsOrphanMediaAndStandaloneRecordingsNewestFirst)
{
    signIn();
    Json workout = {{"id", "w1"}, {"name", "W"}, {"finishedAt", timelineAt(10)}};
    WorkoutThreadState::instance().addFinishedWorkoutThread(WorkoutThread::fromJson(
        {{"id", "w1"}, {"creatorUid", uid}, {"unreadMessages", Json::object()}, {"lastEdit", timelineAt(23)},
         {"createdAt", 1}, {"workout", workout}}));
    WorkoutThreadState::instance().addFinishedWorkoutThread(WorkoutThread::fromJson(
        {{"id", "w0"}, {"creatorUid", uid}, {"unreadMessages", Json::object()}, {"lastEdit", timelineAt(8)},
         {"createdAt", 1}, {"workout", {{"id", "w0"}, {"name", "Unfinished"}}}}));
    serverSet("ProgressMedia/photo", {{"id", "photo"}, {"createdAt", timelineAt(11)}, {"uid", uid},
                                      {"attachment", {{"id", "a1"}, {"fileType", "image"}}}});
    serverSet("Users/" + uid + "/ExerciseEntries/e1",
              {{"type", "BASE_EXERCISE"}, {"id", "push"}, {"name", "Push"}, {"sets", Json::array()}, {"entryId", "e1"},
               {"isStandaloneSubmission", true}, {"workoutFinishedAt", timelineAt(9)}});

    UnifiedTimelineState &timeline = UnifiedTimelineState::forUid(uid);
    EXPECT_EQ(&UnifiedTimelineState::forUid(uid), &timeline);
    // Any source of thread lists: here the shared history's.
    UnifiedTimelineState::WorkoutSource source;
    const auto publish = [&source] { source.add(WorkoutThreadState::instance().getAllWorkouts()); };
    publish();
    QObject::connect(&WorkoutThreadState::instance(), &WorkoutThreadState::workoutThreadsChanged, &timeline, publish);
    timeline.bind(source);
    EXPECT_EQ(timeline.bind(source).size(), 2u) << "binding the same source again subscribes nothing new";
    ASSERT_TRUE(waitUntil([&] { return timeline.orphansFetched(); }));
    std::vector<std::string> keys;
    for (const auto &entry : timeline.timeline())
        keys.push_back(entry->keyId());
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(timeline.timeline()[0]->sortTimestamp(), timelineAt(11));
    EXPECT_EQ(timeline.timeline()[1]->sortTimestamp(), timelineAt(10)) << "a workout sorts by its finish";
    EXPECT_EQ(timeline.timeline()[2]->sortTimestamp(), timelineAt(9));
    EXPECT_EQ(timeline.timeline()[3]->sortTimestamp(), timelineAt(8)) << "without a finish, by its last edit";

    // A later change of the bound list reaches the timeline.
    WorkoutThreadState::instance().addFinishedWorkoutThread(WorkoutThread::fromJson(
        {{"id", "w2"}, {"creatorUid", uid}, {"unreadMessages", Json::object()}, {"lastEdit", timelineAt(12)},
         {"createdAt", 1}, {"workout", {{"id", "w2"}, {"name", "Late"}}}}));
    EXPECT_EQ(timeline.timeline().size(), 5u);
    EXPECT_EQ(timeline.timeline()[0]->sortTimestamp(), timelineAt(12));
}
