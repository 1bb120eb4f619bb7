#include "models/schedule/schedule-phase.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::BadJson;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;
using movara::test_support::roundTrip;

namespace {

SchedulePhase phaseFromDays(const std::string &days)
{
    return SchedulePhase::fromJson(Json::parse(R"({"schedule": )" + days + "}"));
}

/// n copies of a day's JSON, comma separated.
std::string days(int n, const std::string &day)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? "," : "") + day;
    return out;
}

} // namespace

TEST(SchedulePhase, WritesItsKeysInOrderThenTheUnknownOnes)
{
    test::FakeModelServices services;
    expectRoundTrip<SchedulePhase>(R"({"id":"p","title":"Base","subtitle":"s","page":2,"schedule":[{"routineId":"r",
        "originalPhaseEntryIndex":3,"workoutId":"w","finishedAt":1704067200000,"isOffDay":false,"type":"t",
        "previousRoutineId":"q","isMissed":false,"dayIndex":1,"dayId":"d","adjustedQuestionnaireMin":{"days":3,"x":1.5},
        "later":true}],"infoItems":[{"id":"i"}],"exercises":[{"title":"t","description":"d","progressions":[{"id":"l",
        "name":"n","description":"own"}]}],"isRecurring":true,"recurringNote":"n","restDaysAfterFinish":2,
        "phaseRequirements":[{"progressionId":"l","pathId":"x"}],"conditions":[{"exerciseId":"e"}],
        "conditionStatus":[true,false],"abilityConfig":{"abilities":[]},"daysSkipped":1,"nonRepeating":false,
        "later":{"a":[1,2.0]}})");
}

struct PhaseRewrite {
    const char *read;
    const char *written;
};

class SchedulePhaseRewrite : public ::testing::TestWithParam<PhaseRewrite> {};

TEST_P(SchedulePhaseRewrite, WritesTheCanonicalForm)
{
    EXPECT_EQ(roundTrip<SchedulePhase>(GetParam().read), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    , SchedulePhaseRewrite,
    ::testing::Values(
        // Unknown keys follow the own ones in stored order; "extras" itself is dropped.
        PhaseRewrite{R"({"z":1,"extras":{"a":1},"schedule":[],"id":"p","a":2})", R"({"id":"p","schedule":[],"z":1,"a":2})"},
        PhaseRewrite{R"({"schedule":[{"b":1,"extras":2,"routineId":"r"}]})", R"({"schedule":[{"routineId":"r","b":1}]})"},
        // Integer keys truncate reals.
        PhaseRewrite{R"({"page":1.9,"daysSkipped":2.0,"schedule":[{"finishedAt":1.5,"dayIndex":3.7}]})",
                R"({"page":1,"schedule":[{"finishedAt":1,"dayIndex":3}],"daysSkipped":2})"},
        // A day read without a dayId writes none.
        PhaseRewrite{R"({"schedule":[{}]})", R"({"schedule":[{}]})"}));

struct MissedCase {
    const char *day;
    bool isMissed;
    bool isCompleted;
};

class ScheduleEntryMissedRule : public ::testing::TestWithParam<MissedCase> {};

TEST_P(ScheduleEntryMissedRule, ADayWithARealWorkoutIsNeverMissed)
{
    const auto day = ScheduleEntry::fromJson(Json::parse(GetParam().day));
    EXPECT_EQ(day.isMissed.value_or(false), GetParam().isMissed);
    EXPECT_EQ(day.isCompleted(), GetParam().isCompleted);
}

INSTANTIATE_TEST_SUITE_P(
    , ScheduleEntryMissedRule,
    ::testing::Values(MissedCase{R"({"isMissed": true, "workoutId": "w1"})", false, true},
                      MissedCase{R"({"isMissed": true, "workoutId": "missed"})", true, false},
                      MissedCase{R"({"isMissed": true, "workoutId": "reset"})", true, false},
                      MissedCase{R"({"isMissed": true})", true, false},
                      MissedCase{R"({"workoutId": "reset"})", false, false},
                      MissedCase{R"({"workoutId": "w1"})", false, true}));

TEST(ScheduleEntry, ANewDayHasItsOwnId)
{
    const ScheduleEntry first;
    const ScheduleEntry second;
    ASSERT_TRUE(first.dayId);
    EXPECT_NE(first.dayId, second.dayId);
    EXPECT_EQ(first.toJson().dump(), R"({"dayId":")" + *first.dayId + R"("})");
}

TEST(ScheduleEntry, EveryReadDayStandsAlone)
{
    // Days are read from one shared blank day: what one read day is given must not reach the next, and no read
    // day gets the id of a new one.
    ScheduleEntry first = ScheduleEntry::fromJson(Json::object());
    first.extras["note"] = "changed";
    first.routineId = "r1";
    const ScheduleEntry second = ScheduleEntry::fromJson(Json::object());
    EXPECT_EQ(second.toJson().dump(), "{}");
    EXPECT_EQ(second.extras, Json::object());
    EXPECT_FALSE(second.dayId);
    const ScheduleEntry carried = ScheduleEntry::fromJson(Json::parse(R"({"b": 1})"));
    EXPECT_EQ(carried.extras, Json::parse(R"({"b": 1})"));
    EXPECT_EQ(ScheduleEntry::fromJson(Json::parse(R"({"routineId": "r2"})")).extras, Json::object());
}

TEST(SchedulePhase, CountsWorkoutsProgressAndWeeks)
{
    // Monday to Sunday: a, rest, b done, a missed marker, off day with routine and workout, c reset, rest.
    const auto week = phaseFromDays(R"([{"routineId": "a"}, {}, {"routineId": "b", "workoutId": "w"},
        {"routineId": "a", "workoutId": "missed", "isMissed": true}, {"routineId": "o", "isOffDay": true, "workoutId": "w2"},
        {"routineId": "c", "workoutId": "reset"}, {}])");
    EXPECT_EQ(week.allRoutineIds(), (std::vector<std::string>{"a", "b", "o", "c"}));
    EXPECT_EQ(week.totalWorkouts(), 4);
    EXPECT_EQ(week.completedWorkouts(), 3);
    EXPECT_DOUBLE_EQ(week.scheduleProgress(), 4.0 / 5.0);
    EXPECT_EQ(week.totalWeeks(), 0); // one day is missed

    const auto rest = phaseFromDays("[{}, {}]");
    EXPECT_TRUE(rest.allRoutineIds().empty());
    EXPECT_EQ(rest.scheduleProgress(), 0.0);

    EXPECT_EQ(phaseFromDays("[" + days(14, "{}") + "]").totalWeeks(), 2);
    EXPECT_EQ(phaseFromDays("[" + days(11, "{}") + "," + days(3, R"({"isMissed": true})") + "]").totalWeeks(), 1);
    EXPECT_EQ(SchedulePhase::create().scheduleProgress(), 0.0);
}

TEST(SchedulePhase, ANewPhaseHasAnIdAndABlankAbilityConfiguration)
{
    const auto phase = SchedulePhase::create();
    ASSERT_TRUE(phase.id);
    EXPECT_NE(phase.id, SchedulePhase::create().id);
    EXPECT_EQ(phase.toJson().dump(), R"({"id":")" + *phase.id + R"(","schedule":[],"abilityConfig":{"abilities":[]}})");
}

TEST(SchedulePhase, ReadFailures)
{
    const BadJson cases[] = {
        {R"({"id": "p"})", "schedule"},
        {R"({"schedule": {}})", "schedule"},
        {R"({"schedule": [1]})", "schedule"},
        {R"({"schedule": [{"workoutId": 5}]})", "workoutId"},
        {R"({"schedule": [{"adjustedQuestionnaireMin": []}]})", "adjustedQuestionnaireMin"},
        {R"({"schedule": [], "conditionStatus": [true, 1]})", "conditionStatus"},
        {R"({"schedule": [], "phaseRequirements": [{"progressionId": "l"}]})", "pathId"},
        {R"({"schedule": [], "exercises": [{"title": "t", "description": "d"}]})", "progressions"},
        {R"({"schedule": [], "abilityConfig": {"weekCount": "4"}})", "weekCount"},
        // Of two bad keys, the one first in the written order names the failure, wherever each is stored.
        {R"({"nonRepeating": "no", "schedule": [], "title": 3})", "title"},
        {R"({"schedule": [{"dayId": 1, "isMissed": "yes", "workoutId": 5}]})", "workoutId"},
    };
    for (const BadJson &bad : cases)
        expectReadFails<SchedulePhase>(bad);
}

TEST(ScheduleEntry, TwoDaysHaveTheSameStoredFormExactlyWhenTheirWrittenFormsAgree)
{
    test::FakeModelServices services;
    // A marker as the workout, since a real workout would clear the missed flag on reading.
    const Json full = Json::parse(R"({"routineId":"r","originalPhaseEntryIndex":3,"workoutId":"reset",
        "finishedAt":1704067200000,"isOffDay":false,"type":"t","previousRoutineId":"q","isMissed":false,"dayIndex":1,
        "dayId":"d","adjustedQuestionnaireMin":{"days":3},"routineName":"Legs"})");
    // Every key the day writes is in the sample, so that a key added to the day is compared too.
    for (const auto &field : ScheduleEntry::kFields)
        ASSERT_TRUE(full.contains(std::string(field.key))) << field.key;
    const ScheduleEntry day = ScheduleEntry::fromJson(full);
    ScheduleEntry linked = ScheduleEntry::fromJson(full);
    linked.phaseIndex = 4;
    linked.entryIndex = 2;
    EXPECT_TRUE(day.sameStoredForm(linked)) << "the links to the day's place are not stored";

    for (const auto &[key, value] : full.items()) {
        Json changed = full;
        if (value.is_string())
            changed[key] = value.get<std::string>() + "x";
        else if (value.is_boolean())
            changed[key] = !value.get<bool>();
        else if (value.is_number())
            changed[key] = value.get<int64_t>() + 1;
        else
            changed[key]["more"] = 1;
        const ScheduleEntry other = ScheduleEntry::fromJson(changed);
        ASSERT_NE(other.toJson(), day.toJson()) << key;
        EXPECT_FALSE(day.sameStoredForm(other)) << key;
    }
}
