// The AI lecture function of the embedded back end, called as the App calls it, against a scripted
// chat-completions peer on loopback.
#include "backend-services-fixture.h"

#include "backend/ai/ai-endpoint.h"
#include "host/services/backend/lecture-ai-function.h"
#include "sdk/functions-client.h"
#include "support/fake-chat-completions-peer.h"

#include <QFile>

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::FakeChatCompletionsPeer;
using movara::test_support::settled;

namespace {

constexpr const char *kLectureModelKey = "sk-lecture-93b1e0";

/// "kim" coaches "org1"; "lea" is kim's client there, "max" another client.
class LectureAiFunctionTest : public BackendServicesTest {
protected:
    void SetUp() override
    {
        backend::ai::AiEndpoint endpoint;
        endpoint.baseUrl = peer.baseUrl();
        endpoint.apiKey = kLectureModelKey;
        endpoint.models = {{"geminiFlash", "small-model"}};
        backend::ai::writeAiEndpoint(dir.filePath("config").toStdString(), endpoint);
        serverSet("Users/kim", {{"organizationId", "org1"}, {"isCoach", true}});
        serverSet("Users/lea", {{"organizationId", "org1"}, {"isCoach", false}});
        backend.setCurrentUid("kim");
    }

    static Json request(const std::string &title, const std::string &description)
    {
        return {{"task", {{"title", title}, {"description", description}}}, {"organizationId", "org1"}};
    }

    /// The lecture as the signed-in caller reads it; null when it may not or it is not there.
    Json lectureAsCaller(const std::string &id, const std::string &uid = "kim")
    {
        backend.setCurrentUid(uid);
        Json answer;
        bool done = false;
        backend.run<Json>([this, id, uid] { return backend.executeRelational("GetTutor", {{"id", id}, {"userId", uid}}); },
                          [&](Json value) { answer = std::move(value); done = true; },
                          [&](const backend::BackendError &) { done = true; });
        EXPECT_TRUE(movara::test_support::waitUntil([&] { return done; }));
        for (const auto &[key, rows] : answer.items())
            if (rows.is_array() && !rows.empty())
                return rows[0];
        return nullptr;
    }

    FakeChatCompletionsPeer peer;
    FunctionsClient client{appMessenger};
};

} // namespace

TEST_F(LectureAiFunctionTest, TheModelsMarkdownBecomesAPrivateLectureOfTheCoach)
{
    peer.answerText("## Why strength matters\n\nStrong muscles carry you.\n\n- Squat\n- Hinge");
    const Json answer = settled(client.call("createLectureWithAI", request("  Strength 101 ", "Basics for beginners")));
    ASSERT_EQ(answer["success"], true) << answer.dump();
    ASSERT_TRUE(answer["lectureId"].is_string());

    const Json lecture = lectureAsCaller(answer["lectureId"]);
    ASSERT_TRUE(lecture.is_object()) << "the coach reads the created lecture";
    EXPECT_EQ(lecture["title"], "Strength 101") << "the title is stored trimmed";
    EXPECT_EQ(lecture["body"], "## Why strength matters\n\nStrong muscles carry you.\n\n- Squat\n- Hinge");
    EXPECT_EQ(lecture["availability"], "private");
    EXPECT_EQ(lecture["createdBy"], "kim");
    EXPECT_EQ(lecture["organizationId"], "org1");

    ASSERT_EQ(peer.received().size(), 1u);
    const Json &sent = peer.received()[0].body;
    EXPECT_EQ(sent["model"], "small-model");
    const std::string question = sent["messages"][1]["content"];
    EXPECT_NE(question.find("Strength 101"), std::string::npos);
    EXPECT_NE(question.find("Basics for beginners"), std::string::npos);

    EXPECT_TRUE(lectureAsCaller(answer["lectureId"], "lea").is_null()) << "a private lecture assigned to nobody stays the coach's";
}

TEST_F(LectureAiFunctionTest, RefusesWithoutAModelACoachOrATaskBeforeAskingTheModel)
{
    struct LectureAiRefusalCase {
        const char *what;
        std::function<void()> arrange;
        Json request;
        const char *code;
    };
    const Json plain = request("Sleep", "Why sleep helps recovery");
    const LectureAiRefusalCase cases[] = {
        {"a client", [this] { backend.setCurrentUid("lea"); }, plain, "permission-denied"},
        {"another organisation", [] {}, Json{{"task", {{"title", "Sleep"}, {"description", "x"}}}, {"organizationId", "org2"}},
         "permission-denied"},
        {"a blank title", [] {}, request("   ", "x"), "invalid-argument"},
        {"no description", [] {}, Json{{"task", {{"title", "Sleep"}}}}, "invalid-argument"},
        {"signed out", [this] { backend.setCurrentUid(""); }, plain, "unauthenticated"},
        {"no model configured", [this] { QFile::remove(dir.filePath("config/ai-endpoint.json")); }, plain, "failed-precondition"},
    };
    for (const LectureAiRefusalCase &c : cases) {
        backend.setCurrentUid("kim");
        c.arrange();
        EXPECT_EQ(failureCode(client.call("createLectureWithAI", c.request)), c.code) << c.what;
    }
    EXPECT_TRUE(peer.received().empty());
}

TEST_F(LectureAiFunctionTest, AFailingOrSilentModelIsAnsweredAsNoSuccessWithoutTheKey)
{
    peer.answerStatus(500, R"({"error":{"message":"overloaded"}})");
    peer.answerText("   ");
    for (const char *what : {"a server failure", "an empty answer"}) {
        const Json answer = settled(client.call("createLectureWithAI", request("Sleep", "Recovery")));
        EXPECT_EQ(answer["success"], false) << what;
        ASSERT_TRUE(answer["error"].is_string()) << what;
        EXPECT_EQ(answer["error"].get<std::string>().find(kLectureModelKey), std::string::npos) << what;
        EXPECT_FALSE(answer.contains("lectureId")) << what;
    }
}

TEST_F(LectureAiFunctionTest, AnOverlongAnswerIsCutToTheLongestBody)
{
    // Multi-byte characters across the limit: the cut keeps whole characters.
    std::string text;
    while (text.size() < host::LectureAiFunction::kLongestBody + 100)
        text += "\xC3\xA4";
    peer.answerText(text);
    const Json answer = settled(client.call("createLectureWithAI", request("Long", "Very long")));
    ASSERT_EQ(answer["success"], true);
    const std::string body = lectureAsCaller(answer["lectureId"])["body"];
    EXPECT_LE(body.size(), host::LectureAiFunction::kLongestBody);
    EXPECT_EQ(body.size() % 2, 0u) << "no character is cut in half";
}
