#include "components/shared/pose-estimation/last-recording.h"

#include "app/players/player-fixture.h"

#include <QPromise>

#include <memory>

using namespace movara;
using namespace movara::test_support;

namespace {

constexpr const char *kRecordedCurl = R"({"id": "e", "name": "Curl", "sets": [
    {"id": "s1", "reps": 8, "attachment": {"fileUrl": "https://videos.example/s1.mp4"}},
    {"id": "s2", "goal": 10}]})";

class LastRecordingTest : public PlayerTest {
protected:
    LastRecordingTest() { prefer("PLAY_GET_READY", false); }

    BaseExercisePlayer &curlAtSet(int64_t index)
    {
        makePlayer(workoutOf({BaseExerciseWorkout::fromJson(Json::parse(kRecordedCurl))}));
        base(0).baseExercise().setCurrentSet(index);
        return base(0);
    }

    SetPageOpener recorder()
    {
        return [this](const navigation::ExerciseSetPageOptions &options) { opened.push_back(options); };
    }

    std::vector<navigation::ExerciseSetPageOptions> opened;
};

TEST_F(LastRecordingTest, OpensTheRecordedCurrentSetOnlyWithItsCoachsThread)
{
    BaseExercisePlayer &player = curlAtSet(0);
    ASSERT_TRUE(hasLastRecording(&player));
    MessageThread thread;
    thread.id = "coach-thread";
    openLastRecording(&player, &player, [&] { return QtFuture::makeReadyFuture(std::optional(thread)); }, recorder());
    drainEvents();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].exerciseSet->id, std::optional<std::string>("s1"));
    EXPECT_EQ(opened[0].exercise->id, "e");
    ASSERT_TRUE(opened[0].messageThread);
    EXPECT_EQ(opened[0].messageThread->id, "coach-thread");
    EXPECT_EQ(opened[0].isSubmissionPage, std::optional(false));
}

TEST_F(LastRecordingTest, OpensWithoutAThreadWhenThereIsNoCoachOrItCannotBeRead)
{
    BaseExercisePlayer &player = curlAtSet(0);
    openLastRecording(&player, &player, [] { return QtFuture::makeReadyFuture(std::optional<MessageThread>()); },
                      recorder());
    openLastRecording(&player, &player, []() -> QFuture<std::optional<MessageThread>> {
        throw std::runtime_error("offline");
    }, recorder());
    drainEvents();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_FALSE(opened[0].messageThread);
    EXPECT_FALSE(opened[1].messageThread) << "a failed read still opens the recording";
}

TEST_F(LastRecordingTest, OpensNothingWithoutARecordingOrOnceTheOpenerIsGone)
{
    BaseExercisePlayer &unrecorded = curlAtSet(1);
    EXPECT_FALSE(hasLastRecording(&unrecorded)) << "the set in play has no video";
    EXPECT_FALSE(hasLastRecording(nullptr));
    openLastRecording(&unrecorded, &unrecorded, {}, recorder());
    openLastRecording(&unrecorded, nullptr, {}, recorder());

    BaseExercisePlayer &recorded = curlAtSet(0);
    QPromise<std::optional<MessageThread>> pending;
    pending.start();
    auto context = std::make_unique<QObject>();
    openLastRecording(context.get(), &recorded, [&] { return pending.future(); }, recorder());
    context.reset();
    pending.addResult(std::optional<MessageThread>());
    pending.finish();
    drainEvents();
    EXPECT_TRUE(opened.empty());
}

} // namespace
