#include "models/schedule/sequential-schedule.model.h"

#include "support/fake-model-services.h"
#include "support/fake-schedule-environment.h"
#include "support/schedule-fixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace movara;
using test::codesOf;
using test::localMs;
using test::phaseOf;
using test::startedSchedule;

namespace {

class ScheduleStart : public ::testing::Test {
protected:
    test::CentralEuropeanTime zone;
    test::FakeModelServices services;
    test::FakeScheduleEnvironment environment;

    ScheduleStart()
    {
        services.user = "me";
        services.organization = "org";
        services.now = localMs(2024, 1, 10, 12); // a Wednesday
        services.texts["program.scheduleState.programName"] = "My Custom Program";
        test::FakeModelServices::setCoachingPlatform(true);
    }
    ~ScheduleStart() override { test::FakeModelServices::setCoachingPlatform(false); }
};

std::set<std::string> dayIdsOf(const SchedulePhase &phase)
{
    std::set<std::string> ids;
    for (const auto &day : phase.schedule)
        if (day.dayId)
            ids.insert(*day.dayId);
    return ids;
}

} // namespace

TEST_F(ScheduleStart, CreatesEditableProgramsAndPlaceholders)
{
    const auto program = SequentialSchedule::create();
    EXPECT_EQ(program.title, "My Custom Program");
    EXPECT_EQ(program.creatorUid, "me");
    EXPECT_EQ(program.organizationId, "org");
    EXPECT_EQ(program.createdAt, services.now);
    EXPECT_EQ(program.isStarted, false);
    EXPECT_EQ(program.userCreated, true);
    ASSERT_EQ(program.phases->size(), 1u);
    EXPECT_EQ((*program.phases)[0].title, "Phase 1");
    EXPECT_EQ(codesOf((*program.phases)[0]), ".......");
    EXPECT_EQ(dayIdsOf((*program.phases)[0]).size(), 7u);
    EXPECT_EQ(program.templatePhases->size(), 1u);
    EXPECT_FALSE(program.isTemplate.has_value());

    const auto templated = SequentialSchedule::createTemplate();
    EXPECT_EQ(templated.isTemplate, true);
    EXPECT_EQ(templated.templateId, templated.id);

    const auto skeleton = SequentialSchedule::skeleton();
    EXPECT_EQ(skeleton.title, "Skeleton Program");
    EXPECT_EQ(skeleton.isSkeleton, true);
    EXPECT_FALSE(skeleton.isStarted.has_value());
    ASSERT_EQ(skeleton.phases->size(), 3u);
    EXPECT_EQ((*skeleton.phases)[2].title, "Phase 3");
    EXPECT_TRUE(dayIdsOf((*skeleton.phases)[0]).empty());
    EXPECT_FALSE(skeleton.templatePhases.has_value());
}

TEST_F(ScheduleStart, StartsAProgramForAClientFromItsTemplatePhases)
{
    auto source = SequentialSchedule::createTemplate();
    source.phases = std::vector{phaseOf("A.B", "running")};
    source.templatePhases = std::vector{phaseOf("C.D", "planned")};
    source.handleMissedWorkouts = 2;

    auto forClient = SequentialSchedule::startScheduleForUser(source, "client");
    EXPECT_NE(forClient.id, source.id);
    EXPECT_EQ(forClient.uid, "client");
    EXPECT_EQ(forClient.templateId, source.id);
    EXPECT_EQ(forClient.startedAt, services.now);
    EXPECT_EQ(forClient.isStarted, true);
    EXPECT_EQ(forClient.isTemplate, false);
    EXPECT_EQ(forClient.handleMissedWorkouts, 2);
    EXPECT_EQ(codesOf((*forClient.phases)[0]), "C.D");
    EXPECT_EQ(forClient.currentDay()->routineId, "C");
    EXPECT_EQ(forClient.scheduleType, "Default");
    // The client's copy never shares the source's days.
    (*forClient.templatePhases)[0].schedule.clear();
    EXPECT_EQ(codesOf((*source.templatePhases)[0]), "C.D");

    // Without template phases, the copy's templates are the phases without their ability configuration.
    auto program = SequentialSchedule::create();
    program.phases = std::vector{phaseOf("A.B", "running")};
    (*program.phases)[0].abilityConfig = AbilityConfigGroup::blank();
    program.templatePhases.reset();
    const auto own = SequentialSchedule::startScheduleForUser(program, "me");
    EXPECT_EQ(own.id, program.id);
    EXPECT_FALSE(own.templateId.has_value());
    ASSERT_TRUE(own.templatePhases.has_value());
    EXPECT_FALSE((*own.templatePhases)[0].abilityConfig.has_value());
    EXPECT_TRUE((*own.phases)[0].abilityConfig.has_value());
}

TEST_F(ScheduleStart, StartsTheGeneratedProgramOnItsStartingDate)
{
    auto source = SequentialSchedule::create();
    source.phases = std::vector{phaseOf("A.B....")};
    const int64_t nextMonday = localMs(2024, 1, 15);
    const auto started = SequentialSchedule::startSchedule(source, Json::parse(R"({"goal":1})"), nextMonday);
    EXPECT_EQ(started.startedAt, nextMonday);
    EXPECT_EQ(started.createdAt, nextMonday);
    EXPECT_EQ(started.uid, "me");
    EXPECT_EQ(started.id, source.id);
    EXPECT_EQ(started.questionnaire, Json::parse(R"({"goal":1})"));
    EXPECT_LT(started.currentDayInCurrentPhase, 0);
    EXPECT_EQ(started.currentDay(), nullptr);
}

TEST_F(ScheduleStart, RestoresOrDropsAPendingPhaseAcknowledgement)
{
    auto stored = startedSchedule({phaseOf("a..", "p0"), phaseOf("b..", "p1"), phaseOf("C..", "p2")},
                                  localMs(2024, 1, 4, 9));
    stored.title = "Base";
    stored.pendingPhaseCompletionAckIndex = 5;
    const auto dropped = SequentialSchedule::fromJson(stored.toJson());
    EXPECT_FALSE(dropped->pendingPhaseCompletionAckIndex.has_value());
    EXPECT_EQ(services.infos.back(),
              "Pending phase-completion ack out of range — clearing. scheduleId=s1 ackIndex=5 phasesLength=3");

    stored.pendingPhaseCompletionAckIndex = 1;
    const auto restored = SequentialSchedule::fromJson(stored.toJson());
    EXPECT_EQ(restored->pendingPhaseCompletionAckIndex, 1);
    EXPECT_EQ(environment.pendingCompletion, std::vector<std::string>{"s1"});
    EXPECT_EQ(services.infos.back(), "Pending phase-completion ack restored from persisted schedule. scheduleId=s1 "
                                     "title=Base ackIndex=1/2 phaseTitle=null");

    stored.uid = "client";
    SequentialSchedule::fromJson(stored.toJson());
    EXPECT_EQ(environment.pendingCompletion.size(), 1u);
}

TEST_F(ScheduleStart, MovesThePersonalProgramsQuestionnaireOffTheUserRecord)
{
    auto stored = startedSchedule({phaseOf("A..")}, localMs(2024, 1, 10, 9));
    stored.id = Schedule::kPersonalProgramId;
    stored.extras = Json::parse(R"({"fromNewerServer":true})");
    environment.userQuestionnaire = Json::parse(R"({"meta":{"gender":1}})");

    const auto read = SequentialSchedule::fromJson(stored.toJson());
    EXPECT_EQ(read->questionnaire, Json::parse(R"({"meta":{"gender":1}})"));
    EXPECT_FALSE(environment.userQuestionnaire.has_value());
    ASSERT_EQ(environment.saved.size(), 1u);
    EXPECT_EQ(environment.saved[0]["fromNewerServer"], true);
    EXPECT_EQ(environment.genders, std::vector<int64_t>{1});

    // A malformed gender no longer makes every read of the personal program fail.
    environment.userQuestionnaire = Json::parse(R"({"meta":{"gender":"female"}})");
    EXPECT_NO_THROW(SequentialSchedule::fromJson(stored.toJson()));
    EXPECT_EQ(environment.genders.size(), 1u);

    // A schedule that has a questionnaire of its own takes nothing.
    environment.userQuestionnaire = Json::parse(R"({"meta":{}})");
    stored.questionnaire = Json::object();
    SequentialSchedule::fromJson(stored.toJson());
    EXPECT_TRUE(environment.userQuestionnaire.has_value());
}
