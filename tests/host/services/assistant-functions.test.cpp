#include "backend-services-fixture.h"

#include "backend/ai/ai-endpoint.h"
#include "backend/ai/chat-completions-client.h"
#include "backend/documents/document-store.h"
#include "sdk/functions-client.h"
#include "sdk/remote-config-client.h"
#include "support/fake-chat-completions-peer.h"
#include "support/log-capture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <mutex>

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::FakeChatCompletionsPeer;
using movara::test_support::settled;
using movara::test_support::waitUntil;

namespace {

constexpr const char *kAssistantKey = "sk-local-7f3e9a1c55";

/// The assistant functions over the channel as the App calls them, against a scripted chat-completions peer
/// on loopback. "alice" is signed in and owns the exercise "press" and the workout "push".
class AssistantFunctionsTest : public BackendServicesTest {
protected:
    void SetUp() override
    {
        configure(true);
        backend.setCurrentUid("alice");
        relational("UpsertPreset", {{"id", "press"}, {"name", "Bench Press"}, {"embeddingText", "Bench Press"},
                                    {"createdBy", "alice"}});
        relational("UpsertRoutineWithEmbedding",
                   {{"id", "push"}, {"name", "Push Day"}, {"embeddingText", "Push Day"}, {"creatorUid", "alice"},
                    {"exercises", Json::array({{{"type", "BASE_EXERCISE"}, {"id", "x1"}, {"presetId", "press"}, {"sets", 3}}})}});
    }

    void configure(bool withPrices)
    {
        backend::ai::AiEndpoint endpoint;
        endpoint.baseUrl = peer.baseUrl();
        endpoint.apiKey = kAssistantKey;
        endpoint.models = {{"geminiFlash", "small-model"}, {"geminiPro", "large-model"}};
        if (withPrices) {
            endpoint.inputPricePerMillion = 2.0;
            endpoint.outputPricePerMillion = 10.0;
        }
        backend::ai::writeAiEndpoint(dir.filePath("config").toStdString(), endpoint);
    }

    std::optional<Json> stored(const std::string &path)
    {
        std::optional<Json> data;
        bool done = false;
        backend.run<std::optional<Json>>(
            [this, path]() -> std::optional<Json> {
                const auto document = backend.documents().getAsServer(path);
                return document ? std::optional<Json>(document->data) : std::nullopt;
            },
            [&](std::optional<Json> value) { data = std::move(value); done = true; },
            [&](const backend::BackendError &) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return data;
    }

    /// Every status the task document took, as a listener of alice's sees them.
    void followTask(const std::string &taskId)
    {
        backend.postToWorker([this, taskId] {
            backend.documents().listenDocument(
                "alice", "AiAssistantTasks/" + taskId,
                [this](const std::optional<backend::StoredDocument> &document) {
                    if (!document)
                        return;
                    std::lock_guard lock(statusMutex);
                    const Json status = document->data.value("status", Json());
                    if (status.is_string() && (statuses.empty() || statuses.back() != status.get<std::string>()))
                        statuses.push_back(status.get<std::string>());
                },
                [](const std::exception &e) { ADD_FAILURE() << "listener: " << e.what(); });
        });
    }
    std::vector<std::string> seenStatuses()
    {
        std::lock_guard lock(statusMutex);
        return statuses;
    }

    static Json request(const std::string &message, const std::string &taskId = "task-1")
    {
        return {{"message", message}, {"conversationHistory", Json::array()}, {"provider", "geminiPro"},
                {"taskId", taskId}, {"conversationId", "conversation-1"}};
    }

    FakeChatCompletionsPeer peer;
    FunctionsClient client{appMessenger};
    std::mutex statusMutex;
    std::vector<std::string> statuses;
};

TEST_F(AssistantFunctionsTest, AnswersWithTheModelsTextAndKeepsTheTurns)
{
    peer.answerText("Try [exercise:press] for your chest.", 120, 30);
    const Json answer = settled(client.call("aiAssistant", request("What trains the chest?")));

    EXPECT_EQ(answer["message"], "Try [exercise:press] for your chest.");
    ASSERT_EQ(answer["conversationHistory"].size(), 2u);
    EXPECT_EQ(answer["conversationHistory"][0]["role"], "user");
    EXPECT_EQ(answer["conversationHistory"][0]["content"], "What trains the chest?");
    EXPECT_EQ(answer["conversationHistory"][1]["role"], "assistant");
    EXPECT_EQ(answer["usage"]["totalTokens"], 150);
    EXPECT_EQ(answer["cost"]["formatted"], "$0.0005") << "120 in at $2 and 30 out at $10 a million";
    EXPECT_TRUE(answer["toolCalls"].empty());
    EXPECT_FALSE(answer.contains("result"));

    ASSERT_EQ(peer.received().size(), 1u);
    const auto &sent = peer.received()[0];
    EXPECT_EQ(sent.path, "/v1/chat/completions");
    EXPECT_EQ(sent.authorization, std::string("Bearer ") + kAssistantKey);
    EXPECT_EQ(sent.body["model"], "large-model") << "geminiPro is the configured large model";
    EXPECT_EQ(sent.body["messages"][0]["role"], "system");
    EXPECT_NE(sent.body["messages"][0]["content"].get<std::string>().find("[exercise:ID]"), std::string::npos);
    EXPECT_EQ(sent.body["messages"].back()["content"], "What trains the chest?");

    // The next request carries the history back; the peer sees it before the new question.
    peer.answerText("Three sets.");
    Json next = request("How many sets?", "task-2");
    next["conversationHistory"] = answer["conversationHistory"];
    settled(client.call("aiAssistant", next));
    const Json &messages = peer.received()[1].body["messages"];
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[1]["content"], "What trains the chest?");
    EXPECT_EQ(messages[3]["content"], "How many sets?");
}

TEST_F(AssistantFunctionsTest, ARoundOfToolsUpdatesTheRoutineAndOffersItsUndo)
{
    followTask("task-1");
    peer.answerToolCall("update_workout",
                        {{"workoutId", "push"}, {"name", "Push Day Plus"},
                         {"exercises", Json::array({{{"presetId", "press"}, {"sets", 4}, {"repRange", "6-8"}}})}},
                        "call-7", 200, 40);
    peer.answerText("Updated [workout:push].", 300, 10);
    const Json answer = settled(client.call("routineAIAssistant", request("Make it harder")));

    EXPECT_EQ(answer["message"], "Updated [workout:push].");
    ASSERT_EQ(answer["toolCalls"].size(), 1u);
    EXPECT_EQ(answer["toolCalls"][0]["name"], "update_workout");
    EXPECT_EQ(answer["result"]["update_workout_before"]["name"], "Push Day") << "the routine as it was";
    EXPECT_EQ(answer["usage"]["inputTokens"], 500);
    const Json row = relational("GetRoutineWithExercises", {{"id", "push"}, {"userId", "alice"}})["routines"][0];
    EXPECT_EQ(row["name"], "Push Day Plus");
    ASSERT_EQ(row["exercises"].size(), 1u);
    EXPECT_EQ(row["exercises"][0]["sets"], 4);
    EXPECT_EQ(row["exercises"][0]["name"], "Bench Press") << "the preset's fields are copied in";

    // The model read the tool's result before it answered.
    ASSERT_EQ(peer.received().size(), 2u);
    const Json toolTurn = peer.received()[1].body["messages"].back();
    EXPECT_EQ(toolTurn["role"], "tool");
    EXPECT_EQ(toolTurn["tool_call_id"], "call-7");
    EXPECT_FALSE(peer.received()[1].body.contains("tools") && peer.received()[1].body["tools"].empty());

    EXPECT_TRUE(waitUntil([&] { return seenStatuses().size() == 3; }));
    EXPECT_EQ(seenStatuses(), (std::vector<std::string>{"Thinking...", "Updating the workout...", "success"}));

    const auto log = stored("AiConversationLogs/conversation-1");
    ASSERT_TRUE(log);
    EXPECT_EQ((*log)["userId"], "alice");
    EXPECT_EQ((*log)["model"], "large-model");
    ASSERT_EQ((*log)["turns"].size(), 1u);
    const Json &turn = (*log)["turns"][0];
    EXPECT_EQ(turn["userMessage"], "Make it harder");
    EXPECT_EQ(turn["status"], "completed");
    EXPECT_EQ(turn["cost"]["formatted"], "$0.0015");
    ASSERT_EQ(turn["iterations"].size(), 2u);
    EXPECT_EQ(turn["iterations"][0]["llmResponse"][0]["type"], "tool_use");
    EXPECT_EQ(turn["iterations"][0]["toolCalls"][0]["name"], "update_workout");
    EXPECT_EQ(turn["iterations"][0]["toolCalls"][0]["result"]["updated"], true);
    EXPECT_EQ(turn["iterations"][0]["usage"]["inputTokens"], 200);
    EXPECT_EQ(turn["iterations"][1]["llmResponse"][0]["text"], "Updated [workout:push].");
}

TEST_F(AssistantFunctionsTest, ARefusedToolIsToldToTheModelWhichGoesOn)
{
    backend.setCurrentUid("bob");
    relational("UpsertRoutineWithEmbedding",
               {{"id", "bobs"}, {"name", "Bob's"}, {"embeddingText", "Bob's"}, {"creatorUid", "bob"}});
    backend.setCurrentUid("alice");
    peer.answerToolCall("update_workout", {{"workoutId", "bobs"}, {"name", "Mine now"}});
    peer.answerToolCall("get_workout_details", {{"workoutId", "../Users/bob"}});
    peer.answerText("I cannot change that workout.");
    const Json answer = settled(client.call("aiAssistant", request("Rename Bob's workout")));

    EXPECT_EQ(answer["message"], "I cannot change that workout.");
    EXPECT_FALSE(answer.contains("result")) << "nothing was changed, so nothing can be undone";
    ASSERT_EQ(peer.received().size(), 3u);
    EXPECT_NE(peer.received()[1].body["messages"].back()["content"].get<std::string>().find("error"), std::string::npos);
    EXPECT_NE(peer.received()[2].body["messages"].back()["content"].get<std::string>().find("invalid-argument"),
              std::string::npos) << "an id that is no path segment is refused before anything is read";
    backend.setCurrentUid("bob");
    EXPECT_EQ(relational("GetRoutine", {{"id", "bobs"}, {"userId", "bob"}})["routines"][0]["name"], "Bob's");
}

TEST_F(AssistantFunctionsTest, AnotherUsersTaskIsNeverWrittenOver)
{
    bool written = false;
    backend.run<Json>(
        [this] {
            backend.documents().commitAsServer({{backend::DocumentWrite::Kind::set, "AiAssistantTasks/task-1",
                                                 Json{{"uid", "bob"}, {"status", "success"}}, false}});
            return Json();
        },
        [&](Json) { written = true; }, [&](const backend::BackendError &) { written = true; });
    ASSERT_TRUE(waitUntil([&] { return written; }));
    peer.answerText("Hello");
    EXPECT_EQ(failureCode(client.call("aiAssistant", request("Hi"))), "permission-denied");
    EXPECT_TRUE(peer.received().empty());
    EXPECT_EQ((*stored("AiAssistantTasks/task-1"))["uid"], "bob");
    EXPECT_EQ((*stored("AiAssistantTasks/task-1"))["status"], "success");
}

TEST_F(AssistantFunctionsTest, ACoachsQuestionAboutAClientGivesTheModelThatClientsProfile)
{
    serverSet("Users/alice", {{"organizationId", "org1"}, {"isCoach", true}});
    serverSet("Users/cleo", {{"organizationId", "org1"}, {"username", "Cleo"}, {"age", 34}, {"gender", 2},
                             {"weight", 61.5}, {"email", "cleo@example.com"}});
    serverSet("Users/bob", {{"organizationId", "org2"}, {"username", "Bob"}});
    peer.answerText("Cleo could start with three sets.");
    Json asked = request("What should my client train?");
    asked["clientId"] = "cleo";
    asked["context"] = "Messages are referring to the client with id: cleo";
    settled(client.call("aiAssistant", asked));
    ASSERT_EQ(peer.received().size(), 1u);
    std::string system;
    for (const Json &message : peer.received()[0].body["messages"])
        if (message["role"] == "system")
            system += message["content"].get<std::string>() + "\n";
    EXPECT_NE(system.find("Messages are referring to the client with id: cleo"), std::string::npos);
    EXPECT_NE(system.find("\"username\":\"Cleo\""), std::string::npos) << system;
    EXPECT_NE(system.find("\"age\":34"), std::string::npos);
    EXPECT_NE(system.find("\"gender\":\"female\""), std::string::npos);
    EXPECT_EQ(system.find("cleo@example.com"), std::string::npos) << "no more of the client than the profile";

    asked["clientId"] = "bob";
    asked["taskId"] = "task-2";
    EXPECT_EQ(failureCode(client.call("aiAssistant", asked)), "permission-denied") << "another organisation's user";
    serverSet("Users/alice", {{"organizationId", "org1"}, {"isCoach", false}});
    asked["clientId"] = "cleo";
    asked["taskId"] = "task-3";
    EXPECT_EQ(failureCode(client.call("aiAssistant", asked)), "permission-denied") << "a member who coaches nobody";
    EXPECT_EQ(peer.received().size(), 1u);
}

TEST_F(AssistantFunctionsTest, TheModelReadsWhetherASetIsDoneOncePerSideNotABilateralFlag)
{
    relational("UpsertPreset", {{"id", "squat"}, {"name", "Back Squat"}, {"embeddingText", "Back Squat"},
                                {"createdBy", "alice"}, {"isBilateral", false}});
    relational("UpsertPreset", {{"id", "lunge"}, {"name", "Split Squat"}, {"embeddingText", "Split Squat"},
                                {"createdBy", "alice"}, {"isBilateral", true}});
    peer.answerToolCall("search_exercises", {{"query", "squat"}}, "call-1");
    peer.answerToolCall("get_exercise_details", {{"exerciseId", "squat"}}, "call-2");
    peer.answerText("Back squats, both legs at once.");
    settled(client.call("aiAssistant", request("Find me squats")));
    ASSERT_EQ(peer.received().size(), 3u);
    const Json found = Json::parse(peer.received()[1].body["messages"].back()["content"].get<std::string>());
    ASSERT_EQ(found["exercises"].size(), 2u) << found.dump();
    for (const Json &exercise : found["exercises"]) {
        EXPECT_FALSE(exercise.contains("isBilateral")) << exercise.dump();
        EXPECT_EQ(exercise["eachSetOncePerSide"], exercise["id"] == "lunge") << exercise.dump();
    }
    const Json details = Json::parse(peer.received()[2].body["messages"].back()["content"].get<std::string>());
    EXPECT_EQ(details["name"], "Back Squat");
    EXPECT_FALSE(details.contains("isBilateral"));
    EXPECT_EQ(details["eachSetOncePerSide"], false);
}

TEST(ChatCompletionsAnswerLength, AnAnswerShorterThanItsHeadAnnouncedBrokeOff)
{
    // Under load the network stack reports a peer that went away mid-answer as a complete reply now and then
    // (the dropped-mid-answer case below then came back as an answer that is no completion).
    struct Case {
        const char *length;
        const char *encoding;
        qint64 received;
        bool brokeOff;
    };
    for (const Case &c : {Case{"120", "", 60, true}, Case{" 120 ", "identity", 119, true}, Case{"120", "", 120, false},
                          Case{"", "", 60, false}, Case{"many", "", 60, false}, Case{"120", "gzip", 60, false}})
        EXPECT_EQ(backend::ai::endsBeforeItsLength(c.length, c.encoding, c.received), c.brokeOff)
            << c.length << " / " << c.encoding << " / " << c.received;
}

struct PeerFailureCase {
    const char *name;
    std::function<void(FakeChatCompletionsPeer &)> script;
    const char *code;
};

class AssistantPeerFailures : public AssistantFunctionsTest, public ::testing::WithParamInterface<PeerFailureCase> {};

TEST_P(AssistantPeerFailures, GiveTheirCodeAndCloseTheTask)
{
    // A peer that never answers meets the deadline; every other failure comes back long before it, however slow
    // the machine (a sanitizer build on a loaded one took longer than the short deadline for an answer of 503).
    const bool neverAnswers = std::string(GetParam().code) == "deadline-exceeded";
    backend.setAssistantTimeout(std::chrono::milliseconds(neverAnswers ? 400 : 30000));
    followTask("task-1");
    GetParam().script(peer);
    EXPECT_EQ(failureCode(client.call("workoutAIAssistant", request("Log my set"))), GetParam().code);
    EXPECT_TRUE(waitUntil([&] { return !seenStatuses().empty() && seenStatuses().back() == "error"; }))
        << "the task is left as failed, not running";
    const auto log = stored("AiConversationLogs/conversation-1");
    ASSERT_TRUE(log);
    EXPECT_EQ((*log)["turns"][0]["status"], "error");
    EXPECT_TRUE((*log)["turns"][0]["error"].is_string());
}

INSTANTIATE_TEST_SUITE_P(
    , AssistantPeerFailures,
    ::testing::Values(
        PeerFailureCase{"UsageLimit", [](FakeChatCompletionsPeer &p) { p.answerStatus(429, R"({"error":{"message":"quota"}})"); },
                        "resource-exhausted"},
        PeerFailureCase{"ServerError", [](FakeChatCompletionsPeer &p) { p.answerStatus(503, "busy"); }, "unavailable"},
        PeerFailureCase{"DroppedConnection", [](FakeChatCompletionsPeer &p) { p.dropConnection(); }, "unavailable"},
        PeerFailureCase{"DroppedMidAnswer", [](FakeChatCompletionsPeer &p) { p.dropMidAnswer("Rest for two minutes."); },
                        "unavailable"},
        PeerFailureCase{"SlowPeer", [](FakeChatCompletionsPeer &p) { p.neverAnswer(); }, "deadline-exceeded"},
        PeerFailureCase{"SlowAfterATool",
                        [](FakeChatCompletionsPeer &p) {
                            p.answerToolCall("search_exercises", {{"query", "press"}});
                            p.neverAnswer();
                        },
                        "deadline-exceeded"},
        PeerFailureCase{"NoCompletion", [](FakeChatCompletionsPeer &p) { p.answerStatus(200, R"({"nothing": 1})"); },
                        "internal"}),
    [](const ::testing::TestParamInfo<PeerFailureCase> &info) { return std::string(info.param.name); });

TEST_F(AssistantFunctionsTest, WithoutAModelTheFunctionsAndTheirSwitchesAreOff)
{
    QFile::remove(QDir(dir.filePath("config")).filePath(backend::ai::kAiEndpointFileName));
    auto remoteConfig = host::RemoteConfigService::create(hub.hostMessenger(), backend);
    RemoteConfigClient config{appMessenger};
    settled(config.setDefaults({{"allow_ai_assistant", "user"}, {"allow_workout_assistant", "coach"}}));

    for (const char *function : {"aiAssistant", "routineAIAssistant", "workoutAIAssistant", "personalProgramAssistant"}) {
        try {
            settled(client.call(function, request("Hi")));
            ADD_FAILURE() << function << " answered without a model";
        } catch (const embedding::PlatformException &e) {
            EXPECT_EQ(e.code(), "failed-precondition") << function;
            EXPECT_EQ(e.message().value_or(""), "No language model is configured. Set one up in ai-endpoint.json.");
        }
    }
    EXPECT_TRUE(peer.received().empty());
    EXPECT_FALSE(stored("AiAssistantTasks/task-1")) << "no task is opened for a request that cannot run";
    for (const char *key : {"allow_ai_assistant", "allow_workout_assistant", "allow_personal_program_assistant",
                            "allow_routine_ai_assistant"})
        EXPECT_EQ(settled(config.getValue(key)).value, "none") << key;

    configure(false);
    EXPECT_EQ(settled(config.getValue("allow_ai_assistant")).value, "user") << "with a model the switch is the file's";
}

TEST_F(AssistantFunctionsTest, TheKeyNeverLeavesTheRequestToTheModel)
{
    test_support::LogCapture logs;
    peer.answerStatus(401, std::string(R"({"error":{"message":"Incorrect API key provided: )") + kAssistantKey + "\"}}");
    try {
        settled(client.call("aiAssistant", request("Hi")));
        ADD_FAILURE() << "a refused key answered";
    } catch (const embedding::PlatformException &e) {
        EXPECT_EQ(e.code(), "permission-denied");
        EXPECT_EQ(std::string(e.what()).find(kAssistantKey), std::string::npos) << e.what();
    }
    for (const std::string &message : logs.messages)
        EXPECT_EQ(message.find(kAssistantKey), std::string::npos) << message;
    const auto log = stored("AiConversationLogs/conversation-1");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->dump().find(kAssistantKey), std::string::npos);
    EXPECT_EQ(stored("AiAssistantTasks/task-1")->dump().find(kAssistantKey), std::string::npos);
    // Nothing the back end wrote to its data folder (documents, events) holds it.
    QDirIterator files(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.endsWith(backend::ai::kAiEndpointFileName))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(kAssistantKey)) << path.toStdString();
    }
    EXPECT_EQ(QFile(QDir(dir.filePath("config")).filePath(backend::ai::kAiEndpointFileName)).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions()) << "the settings file is the user's alone";
}

TEST(AiEndpointFile, KeepsTheKeyToTlsOrThisMachine)
{
    const auto read = [](const char *text) { return backend::ai::AiEndpoint::fromJson(backend::Json::parse(text)); };
    EXPECT_FALSE(read(R"({"baseUrl": "http://127.0.0.1:8080/v1"})")) << "no model";
    EXPECT_FALSE(read(R"({"baseUrl": "ftp://host/v1", "models": {"geminiFlash": "m"}})"));
    const auto local = read(R"({"baseUrl": "http://127.0.0.1:8080/v1/", "models": {"geminiFlash": "m"}})");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->completionsUrl(), "http://127.0.0.1:8080/v1/chat/completions");
    EXPECT_EQ(local->modelFor("geminiPro"), "m") << "a choice without a model of its own takes the first's";
    EXPECT_TRUE(local->mayCarryKey());
    EXPECT_TRUE(read(R"({"baseUrl": "https://models.example/v1", "models": {"geminiFlash": "m"}})")->mayCarryKey());
    EXPECT_FALSE(read(R"({"baseUrl": "http://models.example/v1", "models": {"geminiFlash": "m"}})")->mayCarryKey());
    EXPECT_FALSE(read(R"({"baseUrl": "http://127.0.0.1.example/v1", "models": {"geminiFlash": "m"}})")->mayCarryKey());
}

} // namespace
