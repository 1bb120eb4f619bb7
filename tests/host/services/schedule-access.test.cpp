#include "backend-services-fixture.h"

#include "api/dataconnect/schedules-db-dataconnect.h"
#include "host/services/data-connect/data-connect.service.h"
#include "sdk/service-channel.h"
#include "support/fake-model-services.h"

using namespace movara;
using namespace movara::dataconnect;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;

namespace {

/// The schedule file of the access layer over the channel to the host's relational service: "coach" of
/// "org1" is signed in with org1 selected.
class ScheduleAccessEndToEnd : public BackendServicesTest {
protected:
    void SetUp() override
    {
        DataConnect::setTransport(&transport);
        serverSet("Users/coach", {{"organizationId", "org1"}, {"isCoach", true}});
        services.user = "coach";
        services.organization = "org1";
        backend.setCurrentUid("coach");
    }
    void TearDown() override { DataConnect::setTransport(nullptr); }

    test::FakeModelServices services;
    std::shared_ptr<host::DataConnectService> service = host::DataConnectService::create(hub.hostMessenger(), backend);
    ServiceChannel channel{appMessenger, ChannelTransport::kChannel};
    ChannelTransport transport{channel};
};

TEST_F(ScheduleAccessEndToEnd, AnOwnerlessScheduleReadAndSavedAgainKeepsEveryColumn)
{
    const SequentialSchedule saved = *SequentialSchedule::fromJson(Json::parse(R"({
        "id": "t1", "title": "Strength base", "isTemplate": true, "isStarted": false, "scheme": "repeating",
        "startedAt": 1700000000123, "lastPhaseIndex": 2, "repeatAtPhase": 1, "scheduleRounds": 3,
        "questionnaire": {"goal": "strength", "days": 3},
        "programConfig": {"id": "cfg"},
        "evolutions": [],
        "warmupConfigs": [],
        "appliedExerciseEvolutionIds": ["e1", "e2"],
        "tags": [{"tag": "3 days"}],
        "templatePhases": [{"id": "p1", "title": "Base", "schedule": [{"routineId": "r1", "dayId": "d1"}]}],
        "phases": [{"id": "p1", "title": "Base", "schedule": [{"routineId": "r1", "dayId": "d1"}]}],
        "somethingNewer": {"kept": true}
    })"));
    settled(upsertScheduleWithPhasesDataConnect(saved));
    const auto first = settled(fetchScheduleWithPhasesDataConnect("t1"));
    ASSERT_TRUE(first);
    // Saved again as read, and read once more: nothing is lost on the way.
    settled(upsertScheduleWithPhasesDataConnect(*first));
    const auto second = settled(fetchScheduleWithPhasesDataConnect("t1"));
    ASSERT_TRUE(second);
    Json expected = saved.toJson();
    for (Json actual : {first->toJson(), second->toJson()}) {
        ASSERT_TRUE(actual.contains("createdAt"));
        actual.erase("createdAt");
        actual.erase("organizationId");
        actual.erase("creatorUid");
        EXPECT_EQ(actual, expected) << actual.dump() << "\n" << expected.dump();
    }
    EXPECT_EQ(second->organizationId, "org1");
    EXPECT_EQ(second->startedAt, 1700000000123);

    settled(deleteScheduleDataConnect("t1"));
    EXPECT_FALSE(settled(fetchScheduleWithPhasesDataConnect("t1")));
}

} // namespace
