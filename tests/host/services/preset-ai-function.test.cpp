// The AI preset function of the embedded back end, called as the App calls it, against a scripted
// chat-completions peer on loopback.
#include "backend-services-fixture.h"

#include "backend/ai/ai-endpoint.h"
#include "backend/dataconnect/relational-store.h"
#include "backend/sqlite-database.h"
#include "host/services/backend/preset-ai-function.h"
#include "sdk/functions-client.h"
#include "support/fake-chat-completions-peer.h"

#include <QFile>

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::FakeChatCompletionsPeer;
using movara::test_support::settled;
using movara::test_support::waitUntil;

namespace {

constexpr const char *kPresetModelKey = "sk-preset-41c7d2";
constexpr const char *kMediaBase = "http://127.0.0.1:47001";

/// "kim" coaches "org1", whose library already names the muscles Chest and Tricep and the equipment Dumbbells.
class PresetAiFunctionTest : public BackendServicesTest {
protected:
    void SetUp() override
    {
        backend::ai::AiEndpoint endpoint;
        endpoint.baseUrl = peer.baseUrl();
        endpoint.apiKey = kPresetModelKey;
        endpoint.models = {{"geminiFlash", "small-model"}};
        backend::ai::writeAiEndpoint(dir.filePath("config").toStdString(), endpoint);
        backend.media().setBaseAddress(kMediaBase);
        serverSet("Users/kim", {{"organizationId", "org1"}, {"isCoach", true}});
        serverSet("Users/lea", {{"organizationId", "org1"}, {"isCoach", false}});
        backend.setCurrentUid("kim");
        relational("UpsertPreset", {{"id", "fly"}, {"name", "Dumbbell Fly"}, {"embeddingText", "Dumbbell Fly"},
                                    {"createdBy", "kim"}, {"organizationId", "org1"},
                                    {"muscleGroups", {"Chest"}}, {"secondaryMuscleGroups", {"Tricep"}},
                                    {"equipment", {"Dumbbells"}}});
    }

    /// Columns of the stored rows, as the store keeps them: texts, numbers, and JSON as its text.
    std::vector<std::vector<std::string>> storedRows(const std::string &select, int columns = 1)
    {
        std::vector<std::vector<std::string>> rows;
        bool done = false;
        backend.run<int>(
            [&] {
                backend::SqliteStatement statement(backend.relational().database(), select);
                while (statement.step()) {
                    std::vector<std::string> row;
                    for (int column = 0; column < columns; ++column)
                        row.push_back(statement.isNull(column) ? "NULL" : statement.text(column));
                    rows.push_back(row);
                }
                return 0;
            },
            [&](int) { done = true; }, [&](const backend::BackendError &error) { ADD_FAILURE() << error.what(); done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return rows;
    }
    size_t presetCount() { return storedRows("SELECT \"id\" FROM \"presets\"").size(); }

    static Json request(Json task) { return {{"task", std::move(task)}, {"organizationId", "org1"}}; }

    FakeChatCompletionsPeer peer;
    FunctionsClient client{appMessenger};
};

} // namespace

TEST_F(PresetAiFunctionTest, TheModelsDescriptionBecomesAnOrganisationPresetWithItsNamedProgressions)
{
    peer.answerToolCall(host::PresetAiFunction::kTool,
                        {{"name", "Push-Up"},
                         {"description", "A press from the floor."},
                         {"formCues", "Keep a straight line."},
                         {"muscleGroups", {"chest", "Wings"}},
                         {"secondaryMuscleGroups", {"Tricep"}},
                         {"equipment", {"Dumbbells", "Laser Sword"}},
                         {"isWeighted", false},
                         {"isPushing", "yes"},
                         {"behavior", {{"repRangeMetric", "Reps"}, {"minRepRange", 8}, {"maxRepRange", 12}, {"setCount", 99}}},
                         {"progressions", Json::array({{{"name", "Wall push-up"}, {"description", "Against a wall."}},
                                                       {{"name", "Knee push-up"}, {"description", "On the knees."}}})}});
    const Json answer = settled(client.call(
        "createPresetWithAI",
        request({{"name", "  Push-up "},
                 {"description", "for beginners"},
                 {"progressions", {"Knee push-up", " ", "Wall push-up"}},
                 {"attachmentUrl", std::string(kMediaBase) + "/user-uploads/kim/a1-push.jpg"},
                 {"attachmentType", "image"},
                 {"thumbnailUrl", nullptr}})));

    ASSERT_EQ(answer["success"], true) << answer.dump();
    const std::string id = answer["presetId"];
    Json row = relational("GetPreset", {{"id", id}, {"userId", "kim"}}).begin()->at(0);
    EXPECT_EQ(row["name"], "Push-Up");
    EXPECT_EQ(row["organizationId"], "org1");
    EXPECT_EQ(row["createdBy"], "kim") << "the session's coach";
    EXPECT_EQ(row["muscleGroups"], Json({"Chest"})) << "unknown names dropped, the stored spelling kept";
    EXPECT_EQ(row["equipment"], Json({"Dumbbells"}));
    EXPECT_TRUE(row.value("isPushing", Json()).is_null()) << "a flag that is no boolean is left out";
    ASSERT_EQ(row["progressions"].size(), 2u);
    EXPECT_EQ(row["progressions"][0]["name"], "Knee push-up") << "the coach's order, blanks dropped";
    EXPECT_EQ(row["progressions"][0]["description"], "On the knees.") << "matched by name";
    EXPECT_EQ(row["progressions"][1]["parentPresetId"], id);
    const auto stored = storedRows("SELECT \"description\", \"isAiGenerated\", \"progressionCount\", \"behavior\" "
                                   "FROM \"presets\" WHERE \"id\" = '" + id + "'", 4);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][0], "A press from the floor.");
    EXPECT_EQ(stored[0][1], "1");
    EXPECT_EQ(stored[0][2], "2");
    const Json behaviour = Json::parse(stored[0][3]);
    EXPECT_EQ(behaviour["minRepRange"], 8);
    EXPECT_EQ(behaviour["maxRepRange"], 12);
    EXPECT_FALSE(behaviour.contains("setCount")) << "a set count out of range is left out";

    ASSERT_EQ(peer.received().size(), 1u);
    const Json &sent = peer.received()[0].body;
    EXPECT_EQ(sent["tool_choice"]["function"]["name"], host::PresetAiFunction::kTool);
    EXPECT_EQ(sent["tools"], Json::array({host::PresetAiFunction::toolDefinition()}));
    const std::string system = sent["messages"][0]["content"];
    EXPECT_NE(system.find("\"Chest\""), std::string::npos);
    EXPECT_NE(system.find("\"Dumbbells\""), std::string::npos);
    const std::string question = sent["messages"][1]["content"];
    EXPECT_NE(question.find("Push-up"), std::string::npos);
    EXPECT_NE(question.find("/user-uploads/kim/a1-push.jpg"), std::string::npos);
}

TEST_F(PresetAiFunctionTest, AnAttachmentFromElsewhereNeverReachesTheModel)
{
    peer.answerToolCall(host::PresetAiFunction::kTool, {{"name", "Plank"}, {"description", "Hold."}});
    const Json answer = settled(client.call(
        "createPresetWithAI", request({{"name", "Plank"}, {"attachmentUrl", "http://169.254.169.254/latest/meta-data"},
                                       {"attachmentType", "image"}})));
    EXPECT_EQ(answer["success"], true);
    ASSERT_EQ(peer.received().size(), 1u);
    EXPECT_EQ(peer.received()[0].body["messages"][1]["content"].get<std::string>().find("169.254"), std::string::npos);
}

TEST_F(PresetAiFunctionTest, RefusesWithoutAModelACoachOrANameBeforeAskingTheModel)
{
    struct Case {
        const char *what;
        std::function<void()> arrange;
        Json request;
        const char *code;
    };
    const Json plain = request({{"name", "Squat"}});
    const Case cases[] = {
        {"a member who is no coach", [this] { backend.setCurrentUid("lea"); }, plain, "permission-denied"},
        {"another organisation", [] {}, Json{{"task", {{"name", "Squat"}}}, {"organizationId", "org2"}}, "permission-denied"},
        {"a blank name", [] {}, request({{"name", "   "}}), "invalid-argument"},
        {"signed out", [this] { backend.setCurrentUid(""); }, plain, "unauthenticated"},
        {"no model configured", [this] { QFile::remove(dir.filePath("config/ai-endpoint.json")); }, plain,
         "failed-precondition"},
    };
    for (const Case &c : cases) {
        backend.setCurrentUid("kim");
        c.arrange();
        EXPECT_EQ(failureCode(client.call("createPresetWithAI", c.request)), c.code) << c.what;
    }
    EXPECT_TRUE(peer.received().empty());
    backend.setCurrentUid("kim");
    EXPECT_EQ(presetCount(), 1u) << "nothing was written";
}

TEST_F(PresetAiFunctionTest, AModelThatFailsOrDescribesNothingIsAnsweredAsNoSuccessAndWritesNothing)
{
    peer.answerText("A push-up is a great exercise!");
    peer.answerToolCall(host::PresetAiFunction::kTool, {{"name", "Push-Up"}, {"muscleGroups", {"Chest"}}});
    peer.answerStatus(500, R"({"error":{"message":"overloaded"}})");
    for (const char *what : {"no tool call", "no description", "a server failure"}) {
        const Json answer = settled(client.call("createPresetWithAI", request({{"name", "Push-up"}})));
        EXPECT_EQ(answer["success"], false) << what;
        ASSERT_TRUE(answer["error"].is_string()) << what;
        EXPECT_EQ(answer["error"].get<std::string>().find(kPresetModelKey), std::string::npos) << what;
    }
    EXPECT_EQ(presetCount(), 1u);
}

TEST_F(PresetAiFunctionTest, AModelPastTheTimeOutIsAnsweredAsNoSuccess)
{
    backend.setPresetAiTimeout(std::chrono::milliseconds(200));
    peer.neverAnswer();
    const Json answer = settled(client.call("createPresetWithAI", request({{"name", "Push-up"}})));
    EXPECT_EQ(answer["success"], false);
    EXPECT_EQ(presetCount(), 1u);
}
