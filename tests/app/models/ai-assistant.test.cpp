#include "models/ai-assistant-response.model.h"
#include "models/ai-assistant-task.model.h"
#include "models/ai-conversation-log.model.h"
#include "models/chat-message.model.h"

#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::BadJson;
using movara::test_support::expectReadFails;
using movara::test_support::roundTrip;

TEST(AIAssistantResponseJson, EmptyAnswerHasItsReadDefaults)
{
    const AIAssistantResponse r = AIAssistantResponse::fromJson(Json::object());
    EXPECT_EQ(r.message, "No response");
    EXPECT_TRUE(r.conversationHistory.empty());
    EXPECT_TRUE(r.toolCalls.empty());
    EXPECT_FALSE(r.usage || r.durationMs || r.cost || r.result);
    EXPECT_EQ(r.toJson().dump(), R"({"message":"No response","conversationHistory":[],"toolCalls":[]})");
    EXPECT_EQ(roundTrip<AIAssistantResponse>(R"({"message":null,"toolCalls":null})"),
              R"({"message":"No response","conversationHistory":[],"toolCalls":[]})");
}

TEST(AIAssistantResponseJson, FullAnswerRoundTrips)
{
    const char *const full = R"({"message":"Done","conversationHistory":[{"role":"user","content":"hi"},"x"],)"
                             R"("toolCalls":[{"name":"update_workout","args":{"1":{"2":true}}}],)"
                             R"("usage":{"inputTokens":10,"outputTokens":5,"totalTokens":15},"durationMs":1200,)"
                             R"("cost":{"totalUSD":0.25,"formatted":"$0.25"},"result":{"7":{"8":"x"},"a_before":{}}})";
    EXPECT_EQ(roundTrip<AIAssistantResponse>(full), full);
    EXPECT_EQ(roundTrip<AIUsageInfo>(R"({"totalTokens":15.9})"), R"({"totalTokens":15})");
    EXPECT_EQ(roundTrip<AICostInfo>(R"({"formatted":"$1","totalUSD":1})"), R"({"totalUSD":1.0,"formatted":"$1"})");
}

TEST(AIAssistantResponseJson, MalformedAnswersFail)
{
    const BadJson cases[] = {
        {R"({"message":3})", "message"},
        {R"({"durationMs":1200.0})", "durationMs"},
        {R"({"durationMs":"1200"})", "durationMs"},
        {R"({"result":[]})", "result"},
        {R"({"usage":[]})", "usage"},
        {R"({"usage":{"totalTokens":"many"}})", "totalTokens"},
        {R"({"cost":{"totalUSD":"1"}})", "totalUSD"},
        {R"({"conversationHistory":{}})", "conversationHistory"},
        {R"({"toolCalls":["create_workout"]})", "toolCalls"},
    };
    for (const BadJson &bad : cases)
        expectReadFails<AIAssistantResponse>(bad);
}

namespace {

ChatMessage withTools(std::initializer_list<const char *> names)
{
    ChatMessage m;
    m.toolCalls.emplace();
    for (const char *name : names)
        m.toolCalls->push_back(Json{{"name", name}});
    return m;
}

} // namespace

TEST(ChatMessageFlags, FollowTheToolCallNames)
{
    const struct {
        std::initializer_list<const char *> tools;
        bool createdWorkout, workout, preset, createdProgram, program;
    } cases[] = {
        {{"update_program"}, false, false, false, false, true},
        {{"create_program"}, false, false, false, true, true},
        {{"create_workout"}, true, true, false, false, false},
        {{"get_workout_details", "search_exercises"}, false, true, true, false, false},
        {{"update_exercise"}, false, false, true, false, false},
        {{"something_else"}, false, false, false, false, false},
        {{}, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        const ChatMessage m = withTools(c.tools);
        SCOPED_TRACE(Json(*m.toolCalls).dump());
        EXPECT_EQ(m.hasCreatedWorkout(), c.createdWorkout);
        EXPECT_EQ(m.isWorkout(), c.workout);
        EXPECT_EQ(m.isExercisePreset(), c.preset);
        EXPECT_EQ(m.hasCreatedProgram(), c.createdProgram);
        EXPECT_EQ(m.isProgram(), c.program);
    }
    const ChatMessage noTools;
    EXPECT_FALSE(noTools.isWorkout() || noTools.isProgram() || noTools.isExercisePreset());

    ChatMessage odd;
    odd.toolCalls = std::vector<Json>{Json{{"name", 7}}, Json("create_workout")};
    EXPECT_THROW(odd.hasCreatedWorkout(), JsonTypeError);
}

TEST(ChatMessageTime, IsHourAndMinuteOnA24HourClock)
{
    using namespace std::chrono;
    const auto day = local_days{year{2024} / March / 5};
    const struct {
        ChatMessage::LocalTime at;
        const char *text;
    } cases[] = {
        {day + 21h + 3min + 59s, "21:03"},
        {day + 7h + 5min, "07:05"},
        {day, "00:00"},
        {local_days{year{1969} / December / 31} + 23h + 59min + 30s, "23:59"},
    };
    for (const auto &c : cases) {
        ChatMessage m;
        m.timestamp = c.at;
        EXPECT_EQ(m.formattedTime(), c.text);
    }
}

TEST(ChatMessageUndo, FirstBeforeKeyGivesTheSnapshotAndOnlyTheNewestWorkoutChangeKeepsIt)
{
    const auto answer = [](const char *result) {
        return ChatMessage::fromResponse(
            AIAssistantResponse::fromJson(Json::parse(std::string(R"({"message":"ok","durationMs":3,"cost":{"totalUSD":1},"result":)") + result + "}")),
            {});
    };
    const ChatMessage first = answer(R"({"x":1,"update_workout_before":{"v":1},"update_program_before":{"p":1}})");
    EXPECT_EQ(first.text, "ok");
    EXPECT_EQ(first.durationMs, 3);
    EXPECT_EQ(first.cost->dump(), R"({"totalUSD":1.0})");
    EXPECT_EQ(first.undoSnapshotKey, "update_workout_before");
    EXPECT_EQ(first.undoSnapshot->dump(), R"({"v":1})");

    // Later "_before" keys are never looked at, even when the first is no snapshot.
    const ChatMessage notObject = answer(R"({"update_workout_before":5,"update_program_before":{"p":1}})");
    EXPECT_FALSE(notObject.undoSnapshot || notObject.undoSnapshotKey);

    std::vector<ChatMessage> entries{first, answer(R"({"update_program_before":{"p":1}})")};
    ChatMessage::keepNewestWorkoutUndo(entries);
    EXPECT_TRUE(entries[0].undoSnapshot);

    entries.push_back(answer(R"({"update_workout_before":{"v":2}})"));
    ChatMessage::keepNewestWorkoutUndo(entries);
    EXPECT_FALSE(entries[0].undoSnapshot);
    EXPECT_TRUE(entries[1].undoSnapshot);
    EXPECT_EQ(entries[2].undoSnapshot->dump(), R"({"v":2})");
}

namespace {

AiConversationLog logOf(const char *data)
{
    return AiConversationLog::fromDoc("AiConversationLogs/log-7", Json::parse(data));
}

} // namespace

TEST(AiConversationLogView, ReadsTheDocumentOnDemand)
{
    const AiConversationLog log = logOf(R"({"userId":"u","model":"m","provider":"p","assistantName":"coach-bot",)"
                                        R"("createdAt":{"_seconds":5,"_nanoseconds":9},"updatedAt":"2024-01-01T00:00:01Z"})");
    EXPECT_EQ(log.id, "log-7");
    EXPECT_EQ(log.userId(), "u");
    EXPECT_EQ(log.organizationId(), std::nullopt);
    EXPECT_EQ(log.model(), "m");
    EXPECT_EQ(log.provider(), "p");
    EXPECT_EQ(log.assistantName(), "coach-bot");
    EXPECT_EQ(log.createdAt()->time_since_epoch().count(), 5000);
    EXPECT_EQ(log.updatedAt()->time_since_epoch().count(), 1704067201000);
    EXPECT_EQ(log.turnCount(), 0u);
    EXPECT_EQ(log.totalCostUsd(), std::nullopt);

    const AiConversationLog empty = AiConversationLog::fromDoc("log-8", Json());
    EXPECT_EQ(empty.id, "log-8");
    EXPECT_EQ(empty.data, Json::object());
}

TEST(AiConversationLogView, DatesFollowTheDateRule)
{
    const struct {
        const char *value;
        std::optional<int64_t> ms;
    } cases[] = {{"42", 42}, {R"("not a date")", std::nullopt}, {"4.5", std::nullopt}, {"true", std::nullopt},
                 {R"({"seconds":3})", 3000}, {"null", std::nullopt}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const auto date = logOf((std::string(R"({"createdAt":)") + c.value + "}").c_str()).createdAt();
        EXPECT_EQ(date ? std::optional(date->time_since_epoch().count()) : std::nullopt, c.ms);
    }
}

TEST(AiConversationLogView, CostsAddUpOverTurnsThatHaveThem)
{
    const AiConversationLog log = logOf(R"({"turns":[{"cost":{"totalUSD":0.5}},{},{"cost":{"totalUSD":"1"}},)"
                                        R"({"cost":{"totalUSD":0.25}},{"cost":null}]})");
    EXPECT_EQ(log.turnCount(), 5u);
    EXPECT_DOUBLE_EQ(*log.totalCostUsd(), 0.75);
    EXPECT_EQ(logOf(R"({"turns":[{},{"cost":{}}]})").totalCostUsd(), std::nullopt);

    EXPECT_THROW(logOf(R"({"userId":3})").userId(), JsonTypeError);
    EXPECT_THROW(logOf(R"({"turns":{}})").turns(), JsonTypeError);
    EXPECT_THROW(logOf(R"({"turns":[{"cost":5}]})").totalCostUsd(), JsonTypeError);
    EXPECT_THROW(AiConversationLog::fromDoc("x", Json::array()), JsonTypeError);
}

TEST(AiAssistantTaskJson, StatusDecidesTheStateAndEveryKeyRoundTrips)
{
    const char *const full = R"({"status":"success","type":"poseEstimation","result":"Good depth",)"
                             R"("mistakes":[{"id":"m1","title":"Knees in","severity":2}],"durationMs":3000,"cost":"$0.01",)"
                             R"("progress":1.0})";
    EXPECT_EQ(roundTrip<AiAssistantTask>(full), full);

    const struct {
        const char *status;
        bool success, error, loading;
    } cases[] = {{"success", true, false, false}, {"error", false, true, false}, {"annotating", false, false, true},
                 {"", false, false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        const AiAssistantTask task = AiAssistantTask::fromJson(Json{{"status", c.status}, {"progress", 1}});
        EXPECT_EQ(task.isSuccess(), c.success);
        EXPECT_EQ(task.isError(), c.error);
        EXPECT_EQ(task.isLoading(), c.loading);
        EXPECT_EQ(task.toJson().dump(), std::string(R"({"status":")") + c.status + R"(","progress":1.0})");
    }
    EXPECT_EQ(roundTrip<AiAssistantTask>(R"({"status":"x","durationMs":12.9})"), R"({"status":"x","durationMs":12})");

    for (const BadJson &bad : {BadJson{"{}", "status"}, BadJson{R"({"status":1})", "status"},
                               BadJson{R"({"status":"x","mistakes":[{"title":"no id"}]})", "id"},
                               BadJson{R"({"status":"x","mistakes":{}})", "mistakes"},
                               BadJson{R"({"status":"x","progress":"half"})", "progress"}})
        expectReadFails<AiAssistantTask>(bad);
}
