#include "api/backend-clients.h"
#include "api/functions.h"
#include "api/support-reply.h"
#include "fake-services.h"
#include "support/future-results.h"
#include "support/fake-model-services.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace movara;
using movara::test_support::FakeServices;
using movara::test_support::settled;

namespace {

/// Answers every function call with the answer the test sets and records what was sent.
class FunctionRoutinesTest : public ::testing::Test {
protected:
    Json answer = Json::object();
    FakeServices fake{{"movara/functions"}, [this](const std::string &, const std::string &, const Json &) { return answer; }};
    FunctionsClient functions{fake.app};
    BackendClients previous = backendClients();
    test::FakeModelServices services;

    void SetUp() override { backendClients().functions = &functions; }
    void TearDown() override { backendClients() = previous; }

    /// The name and request of the last call.
    std::pair<std::string, Json> lastCall() const
    {
        const Json &arguments = fake.calls.back()["arguments"];
        return {arguments["name"].get<std::string>(), arguments["data"]};
    }
    /// The keys sorted: the channel's maps do not keep the order in which the request was built.
    static std::vector<std::string> keysOf(const Json &request)
    {
        std::vector<std::string> keys;
        for (const auto &item : request.items())
            keys.push_back(item.key());
        return sorted(keys);
    }
    static std::vector<std::string> sorted(std::vector<std::string> keys)
    {
        std::sort(keys.begin(), keys.end());
        return keys;
    }
};

} // namespace

TEST_F(FunctionRoutinesTest, ProgramGeneratorsSendTheirKeysInOrderAndReadTheResult)
{
    answer = Json{{"schedule", {{"id", "s"}}}, {"initialExerciseEvolutionIds", {"e"}}};
    functions::ProgramRequest request;
    request.questionnaire = Json{{"meta", Json::object()}};
    request.appliedExerciseEvolutionIds = std::vector<std::string>{"a", "b"};

    struct Case {
        std::function<QFuture<PersonalProgramResult>()> call;
        const char *name;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> start = {"questionnaire", "previousQuestionnaire", "currentSchedule",
                                            "appliedExerciseEvolutionIds"};
    auto with = [&](std::vector<std::string> rest) {
        auto keys = start;
        keys.insert(keys.end(), rest.begin(), rest.end());
        return keys;
    };
    const Case cases[] = {
        {[&] { return functions::getQuillonProgram(request); }, "getQuillonProgramEU",
         with({"initialExercisePreferenceStatus", "previewMode"})},
        {[&] { return functions::getQuillonProgram03(request, true); }, "getQuillonProgramEU03",
         with({"addedExerciseEvolutionIds", "removedExerciseEvolutionIds", "previewMode", "modifyCurrentWorkoutOnly",
               "adjustedDayIndex", "adjustedPhaseIndex", "useDataconnect"})},
        {[&] { return functions::getBrisadeProgram(request); }, "getBrisadeProgram",
         with({"initialExercisePreferenceStatus", "previewMode", "modifyCurrentWorkoutOnly", "uid", "adjustedDayIndex",
               "adjustedPhaseIndex"})},
        {[&] { return functions::getHolmgardProgram(request); }, "getHolmgardProgramEU",
         with({"initialExercisePreferenceStatus", "previewMode", "modifyCurrentWorkoutOnly", "adjustedDayIndex"})},
        {[&] { return functions::getTolvernProgram(request); }, "getTolvernProgram",
         with({"addedExerciseEvolutionIds", "removedExerciseEvolutionIds", "previewMode", "modifyCurrentWorkoutOnly",
               "adjustedDayIndex", "adjustedPhaseIndex"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = settled(c.call());
        EXPECT_EQ(result.schedule->id, "s");
        const auto [name, sent] = lastCall();
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(keysOf(sent), sorted(c.keys));
        EXPECT_EQ(sent["previewMode"], true);
        EXPECT_EQ(sent["appliedExerciseEvolutionIds"], Json({"a", "b"}));
        EXPECT_TRUE(sent["currentSchedule"].is_null());
        if (sent.contains("modifyCurrentWorkoutOnly")) {
            EXPECT_EQ(sent["modifyCurrentWorkoutOnly"], false);
        }
        if (sent.contains("adjustedDayIndex")) {
            EXPECT_TRUE(sent["adjustedDayIndex"].is_null());
        }
    }

    settled(functions::createProgramWithAI(request.questionnaire, std::nullopt));
    EXPECT_EQ(keysOf(lastCall().second), std::vector<std::string>{"questionnaire"});
    SequentialSchedule running;
    running.id = "s";
    settled(functions::createProgramWithAI(request.questionnaire, running));
    // Sent in its stored form.
    EXPECT_EQ(lastCall().second["currentSchedule"]["id"], "s");
    EXPECT_EQ(lastCall().second["currentSchedule"]["currentPhaseIndex"], 0);

    answer = Json::array();
    EXPECT_THROW(settled(functions::getTolvernProgram(request)), JsonTypeError);
}

TEST_F(FunctionRoutinesTest, AssistantsSendOnlyWhatIsGivenExceptTheWorkoutAssistantsOrganisation)
{
    answer = Json{{"message", "Done"}};
    functions::AssistantRequest request{.message = "Hi", .conversationHistory = {}, .images = std::vector<Json>{}};

    EXPECT_EQ(settled(functions::callAIAssistant(request)).message, "Done");
    EXPECT_EQ(lastCall().first, "aiAssistant");
    EXPECT_EQ(keysOf(lastCall().second), sorted({"message", "conversationHistory"}));
    settled(functions::callRoutineAIAssistant(request));
    EXPECT_EQ(lastCall().first, "routineAIAssistant");
    EXPECT_FALSE(lastCall().second.contains("organizationId"));
    settled(functions::callWorkoutAIAssistant(request));
    EXPECT_EQ(lastCall().first, "workoutAIAssistant");
    ASSERT_TRUE(lastCall().second.contains("organizationId"));
    EXPECT_TRUE(lastCall().second["organizationId"].is_null());

    request.organizationId = "o";
    request.images = std::vector<Json>{"img"};
    request.taskId = "t";
    settled(functions::callAIAssistant(request));
    EXPECT_EQ(keysOf(lastCall().second), sorted({"message", "conversationHistory", "organizationId", "images", "taskId"}));

    settled(functions::callPersonalProgramAssistant({.message = "Hi", .conversationHistory = {}}));
    EXPECT_EQ(lastCall().first, "personalProgramAssistant");
    const Json sent = lastCall().second;
    EXPECT_EQ(keysOf(sent), sorted({"message", "conversationHistory", "questionnaire", "previewMode",
                                    "modifyCurrentWorkoutOnly", "includeRoutines"}));
    EXPECT_EQ(sent["previewMode"], true);
    EXPECT_EQ(sent["modifyCurrentWorkoutOnly"], false);
    EXPECT_EQ(sent["includeRoutines"], false);
}

TEST_F(FunctionRoutinesTest, RavelinWorkoutIsReadWrappedOrBare)
{
    const Json routine{{"id", "r"}, {"name", "Full body"}, {"exercises", Json::array()}};
    for (const Json &shape : {Json{{"routine", routine}}, routine}) {
        SCOPED_TRACE(shape.dump());
        answer = shape;
        const Routine read = settled(functions::generateRavelinWorkout(Json::object()));
        EXPECT_EQ(read.id, "r");
        EXPECT_EQ(keysOf(lastCall().second), sorted({"questionnaire", "previousQuestionnaire", "uid"}));
    }
}

TEST_F(FunctionRoutinesTest, CreatingAnOrganisationSendsItsJson)
{
    Organization organization;
    organization.id = "o1";
    settled(functions::createOrganization(organization, true, "task"));
    EXPECT_EQ(lastCall().first, "createOrganization");
    EXPECT_EQ(lastCall().second["organization"], organization.toJson());
    EXPECT_EQ(lastCall().second["initializeWithExampleContent"], true);
    EXPECT_EQ(lastCall().second["taskId"], "task");
}

TEST_F(FunctionRoutinesTest, TheSupportReplyCopyIsCalledInItsRegionAndOthersNameNone)
{
    SupportTicket ticket;
    ticket.id = "t1";
    settled(support::sendSupportReplyEmailCopy("Thanks!", ticket));
    const Json &arguments = fake.calls.back()["arguments"];
    EXPECT_EQ(arguments["name"], "sendSupportReplyEmail");
    EXPECT_EQ(arguments["region"], "europe-west3");
    EXPECT_EQ(arguments["data"]["ticketId"], "t1");
    EXPECT_EQ(arguments["data"]["replyBody"], "Thanks!");

    (void)settled(functions.call("anyFunction", Json::object()));
    EXPECT_FALSE(fake.calls.back()["arguments"].contains("region")) << "no region unless the caller names one";
}
