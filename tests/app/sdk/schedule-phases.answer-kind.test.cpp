#include "sdk/schedule-phases.answer-kind.h"

#include "generated/dataconnect/get_schedule_with_phases.h"
#include "sdk/answer-text.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace movara::dataconnect {
namespace {

struct PhasesCase {
    /// The stored phases as the answer holds them.
    std::string phases;
    /// Whether the text reader reads them into records; else the row keeps the JSON value.
    bool intoRecords;
};

std::string answerOf(const std::string &phases)
{
    return R"({"schedules":[{"id":"s1","title":"Plan","organizationId":"org1","phases":)" + phases + "}]}";
}

/// The phases as the schedule's reader reads the JSON value, written back, or its failure.
std::string readFromJson(const Json &phases)
{
    try {
        const auto records = json::optList<SchedulePhase>(Json{{"phases", phases}}, "phases");
        Json list = Json::array();
        for (const SchedulePhase &phase : *records)
            list.push_back(phase.toJson());
        return list.dump();
    } catch (const std::exception &e) {
        return std::string(typeid(e).name()) + ": " + e.what();
    }
}

class SchedulePhasesFromText : public testing::TestWithParam<PhasesCase> {};

TEST_P(SchedulePhasesFromText, ReadAsTheScheduleReaderReadsTheJsonValue)
{
    const std::string answer = answerOf(GetParam().phases);
    const Json stored = parseAnswerText(answer)["schedules"][0]["phases"];
    GetScheduleWithPhasesSchedules row = GetScheduleWithPhasesData::fromAnswerText(answer).schedules.at(0);
    ASSERT_TRUE(row.phases);
    const std::vector<SchedulePhase> *records = row.phases->records();
    ASSERT_EQ(records != nullptr, GetParam().intoRecords);
    if (!records) {
        // The schedule's reader then reads, or refuses, the value as it always has.
        EXPECT_EQ(std::get<Json>(row.phases->value).dump(), stored.dump());
        return;
    }
    Json written = Json::array();
    for (const SchedulePhase &phase : *records)
        written.push_back(phase.toJson());
    EXPECT_EQ(written.dump(), readFromJson(stored));
}

INSTANTIATE_TEST_SUITE_P(
    , SchedulePhasesFromText,
    testing::Values(
        PhasesCase{R"([])", true},
        PhasesCase{R"([{"id":"a","title":"Base","schedule":[{"routineId":"r1"},{},{"routineId":"r2"}]}])", true},
        PhasesCase{R"([{"schedule":[]},{"id":"b","schedule":[{"dayId":"d1"}]}])", true},
        // Nulls read as absent keys.
        PhasesCase{R"([{"id":null,"title":"T","subtitle":null,"page":null,)"
             R"("schedule":[{"routineId":null,"workoutId":null,"finishedAt":null,"isOffDay":null}]}])",
             true},
        // Every day key of another type than text, and a marker a real workout id overrides.
        PhasesCase{R"([{"id":"a","page":2,"isRecurring":true,"daysSkipped":1,"conditionStatus":[true,false],"infoItems":[],)"
             R"("schedule":[{"routineId":"r","workoutId":"w1","isMissed":true,"finishedAt":1714550400000,"isOffDay":false,)"
             R"("dayIndex":3,"originalPhaseEntryIndex":0,"type":"strength","previousRoutineId":"q",)"
             R"("adjustedQuestionnaireMin":{"a":[1,null]}}]}])",
             true},
        PhasesCase{R"([{"schedule":[{"routineId":"r","workoutId":"missed","isMissed":true}]}])", true},
        // Unknown keys are carried in stored order, nulls and nesting included; a stored "extras" key is dropped.
        PhasesCase{R"([{"zeta":1,"id":"a","alpha":{"x":[1,null]},"none":null,"extras":{"dropped":true},)"
             R"("schedule":[{"custom":"k","routineId":"r","other":null,"extras":5}]}])",
             true},
        // What the schedule's reader refuses, or could read otherwise, stays a JSON value.
        PhasesCase{R"([{"id":"a"}])", false},
        PhasesCase{R"([{"id":"a","schedule":null}])", false},
        PhasesCase{R"([{"id":"a","schedule":{}}])", false},
        PhasesCase{R"([{"id":"a","schedule":[3]}])", false},
        PhasesCase{R"([{"id":"a","schedule":[null]}])", false},
        PhasesCase{R"([{"id":5,"schedule":[]}])", false},
        PhasesCase{R"([{"schedule":[{"routineId":["r"]}]}])", false},
        PhasesCase{R"([{"schedule":[{"isOffDay":"yes"}]}])", false},
        PhasesCase{R"([{"page":"2","schedule":[]}])", false},
        PhasesCase{R"([{"schedule":[{"finishedAt":"soon"}]}])", false},
        PhasesCase{R"([{"conditionStatus":[1],"schedule":[]}])", false},
        PhasesCase{R"([1])", false},
        PhasesCase{R"([null])", false},
        PhasesCase{R"({"schedule":[]})", false},
        PhasesCase{R"("[]")", false},
        PhasesCase{R"(7)", false},
        // Repeated keys: the parser of the JSON value decides which one counts.
        PhasesCase{R"([{"id":"a","id":"b","schedule":[]}])", false},
        PhasesCase{R"([{"x":1,"x":2,"schedule":[]}])", false},
        PhasesCase{R"([{"schedule":[{"routineId":"a","routineId":"b"}]}])", false}));

TEST(SchedulePhasesKept, RefuseAsTheScheduleReaderRefuses)
{
    // The failures themselves: the kept value fails the schedule's reader with the JSON reader's message.
    for (const char *phases : {R"([{"id":"a"}])", R"([{"schedule":[{"isOffDay":"yes"}]}])", R"([3])", R"({"a":1})"}) {
        SCOPED_TRACE(phases);
        GetScheduleWithPhasesSchedules row = GetScheduleWithPhasesData::fromAnswerText(answerOf(phases)).schedules.at(0);
        ASSERT_TRUE(row.phases && !row.phases->records());
        const std::string failure = readFromJson(row.phases->release());
        EXPECT_EQ(failure, readFromJson(Json::parse(phases)));
        EXPECT_NE(failure.find("JsonTypeError"), std::string::npos) << failure;
    }
}

TEST(SchedulePhasesKept, LeaveAnUnusualTextToTheGeneralParser)
{
    // A text the reader does not take at all sends the whole answer through the general parser: the phases are
    // then the JSON value it made.
    const std::string answer = answerOf(R"([{"title":"Caf\u00e9","schedule":[]}])");
    GetScheduleWithPhasesSchedules row = GetScheduleWithPhasesData::fromAnswerText(answer).schedules.at(0);
    ASSERT_TRUE(row.phases && !row.phases->records());
    EXPECT_EQ(std::get<Json>(row.phases->value)[0]["title"], "Caf\u00e9");
}

} // namespace
} // namespace movara::dataconnect
