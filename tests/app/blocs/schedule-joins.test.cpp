#include "blocs/schedule-joins.h"

#include "api/dataconnect/schedules-db-dataconnect.h"
#include "api/firestore/workout.h"
#include "host/services/data-connect/data-connect.service.h"
#include "sdk/data-connect.h"
#include "sdk/service-channel.h"
#include "models/content/routine-workout/workout.model.h"
#include "signed-in-fixture.h"
#include "support/schedule-fixture.h"

#include <QDateTime>

using namespace movara;
using movara::test_support::settled;
using movara::test_support::waitUntil;

namespace {

/// The schedule cache over the documents of the embedded back end, joined to the schedule logic the way
/// the App joins them.
class ScheduleJoins : public movara::test_support::SignedInTest {
protected:
    void SetUp() override
    {
        SignedInTest::SetUp();
        environment = std::make_unique<AppScheduleEnvironment>(
            AppScheduleEnvironment::Services{.auth = &authState(), .notifications = nullptr, .settings = &settings});
        environment->joinScheduleCache(scheduleJoins::scheduleCache());
        ModelServices installed = modelServices();
        installed.schedules = environment.get();
        // An athlete's own schedules, outside any organisation.
        installed.isCoachingPlatform = false;
        joined = std::make_unique<ModelServicesScope>(installed);
        dataconnect::DataConnect::setTransport(&relationalTransport);
    }
    void TearDown() override
    {
        cache.reset();
        dataconnect::DataConnect::setTransport(nullptr);
        joined.reset();
        SignedInTest::TearDown();
    }

    void startCache()
    {
        cache = std::make_unique<ScheduleStatusState::Instance::Scope>(std::make_unique<ScheduleStatusState>(
            ScheduleStatusState::Services{.backend = [] { return AppBackend::dataConnect; },
                                          .updateEvolutions = scheduleJoins::updateEvolutions,
                                          .markWorkoutAsFinished = scheduleJoins::markWorkoutAsFinished,
                                          .startSchedule = scheduleJoins::startSchedule}));
    }

    std::unique_ptr<AppScheduleEnvironment> environment;
    std::unique_ptr<ModelServicesScope> joined;
    std::unique_ptr<ScheduleStatusState::Instance::Scope> cache;
    std::shared_ptr<host::DataConnectService> relational = host::DataConnectService::create(hub.hostMessenger(), backend);
    ServiceChannel relationalChannel{appMessenger, dataconnect::ChannelTransport::kChannel};
    dataconnect::ChannelTransport relationalTransport{relationalChannel};
};

TEST_F(ScheduleJoins, AFinishedWorkoutIsRecordedOnTheCachedScheduleAndStoredInBothStores)
{
    const std::string uid = signUpAccount("runner@example.com");
    serverSet("Users/" + uid, {{"organizationId", "org1"}});
    // A program started today whose first day is routine A, then a rest day and routine B.
    SequentialSchedule program;
    program.id = "p1";
    program.title = "Base";
    program.phases = std::vector<SchedulePhase>{test::phaseOf("A.B")};
    SequentialSchedule started = SequentialSchedule::startSchedule(program, std::nullopt);
    started.uid = uid;
    started.organizationId = "org1";
    settled(firestore::updateScheduleStatus(started, uid));
    startCache();
    ASSERT_TRUE(waitUntil([&] { return ScheduleStatusState::instance().getSchedulesForUid(uid).size() == 1; }));

    Workout workout = Workout::fromJson({{"id", "w1"}, {"name", "A"}, {"routineId", "A"}});
    workout.startedAt = QDateTime::currentMSecsSinceEpoch();
    settled(ScheduleStatusState::instance().checkIsPartOfSchedule(workout));

    const auto stored = settled(firestore::fetchScheduleStatus(uid, "p1"));
    ASSERT_TRUE(stored);
    const auto &days = stored->phases->front().schedule;
    EXPECT_EQ(days[0].workoutId, std::optional<std::string>("w1"));
    EXPECT_FALSE(days[2].workoutId);
    // The relational copy follows the documents.
    const auto mirrored = settled(dataconnect::fetchScheduleWithPhasesDataConnect("p1"));
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->phases->front().schedule[0].workoutId, std::optional<std::string>("w1"));
    // The cache holds the recorded day too: it is the object the logic recorded on.
    EXPECT_EQ(ScheduleStatusState::instance().getSchedulesForUid(uid).front()->phases->front().schedule[0].workoutId,
              std::optional<std::string>("w1"));
}

TEST_F(ScheduleJoins, ABlankProgramIsStartedTodayForTheSignedInUser)
{
    signUpAccount("coachless@example.com");
    startCache();
    const SequentialSchedule blank = ScheduleStatusState::instance().createSchedule(std::nullopt, false);
    EXPECT_TRUE(blank.isStarted.value_or(false));
    EXPECT_TRUE(blank.startedAt);
    EXPECT_EQ(blank.uid, authState().uid());
}

} // namespace
