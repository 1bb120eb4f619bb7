// The AI video review of the embedded back end, called as the App calls it, against a scripted
// chat-completions peer on loopback.
#include "backend-services-fixture.h"

#include "backend/ai/ai-endpoint.h"
#include "host/services/backend/video-review-function.h"
#include "sdk/functions-client.h"
#include "support/fake-chat-completions-peer.h"
#include "support/solid-png.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::FakeChatCompletionsPeer;
using movara::test_support::settled;
using movara::test_support::waitUntil;

namespace {

constexpr const char *kVideoReviewKey = "sk-review-93be1a";

std::string videoReviewPng(Qt::GlobalColor color)
{
    return movara::test_support::solidPng(64, 48, color).toBase64().toStdString();
}

/// "kim" coaches "org1"; "lea" trains there and recorded set "s1" of entry "e1"; "max" is of another organisation.
class VideoReviewFunctionTest : public BackendServicesTest {
protected:
    void SetUp() override
    {
        backend::ai::AiEndpoint endpoint;
        endpoint.baseUrl = peer.baseUrl();
        endpoint.apiKey = kVideoReviewKey;
        endpoint.models = {{"geminiFlash", "vision-model"}};
        backend::ai::writeAiEndpoint(dir.filePath("config").toStdString(), endpoint);
        serverSet("Users/kim", {{"organizationId", "org1"}, {"isCoach", true}});
        serverSet("Users/lea", {{"organizationId", "org1"}, {"isCoach", false}});
        serverSet("Users/max", {{"organizationId", "org2"}, {"isCoach", true}});
        serverSet("Users/lea/ExerciseEntries/e1",
                  {{"name", "Goblet Squat"},
                   {"createdBy", "lea"},
                   {"instructions", "Sit between the heels."},
                   {"sets", Json::array({{{"id", "s0"}, {"reps", 8}}, {{"id", "s1"}, {"reps", 10}}})}});
        backend.setCurrentUid("kim");
    }

    Json serverGet(const std::string &path)
    {
        Json data;
        bool done = false;
        backend.run<Json>(
            [this, path] {
                const auto stored = backend.documents().getAsServer(path);
                return stored ? stored->data : Json();
            },
            [&](Json value) { data = std::move(value); done = true; },
            [&](const backend::BackendError &error) { ADD_FAILURE() << error.what(); done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return data;
    }

    /// A request for lea's set with two snapshot images sent along, as the App sends an unsaved exercise.
    static Json snapshotRequest()
    {
        const Json snapshots = Json::array({{{"position", "top"}, {"base64", videoReviewPng(Qt::red)}, {"mimeType", "image/jpeg"}},
                                            {{"position", "bottom"}, {"base64", videoReviewPng(Qt::blue)}, {"mimeType", "image/jpeg"}},
                                            {{"position", "manual"}, {"base64", "bm90IGFuIGltYWdl"}, {"mimeType", "image/jpeg"}}});
        return {{"exerciseName", "Goblet Squat"},
                {"exerciseSubmissionId", "e1"},
                {"exerciseSetId", "s1"},
                {"exercise", {{"name", "Goblet Squat"}, {"sets", Json::array({{{"id", "s1"}, {"poseEstimation", {{"snapshots", snapshots}}}}})}}},
                {"userId", "lea"},
                {"organizationId", "org1"},
                {"isCoachingAssistant", true},
                {"locale", "de"}};
    }

    void answerReview(const Json &review) { peer.answerText(review.dump()); }

    /// A two-second test picture as an MP4 made by ffmpeg; empty when it could not be made.
    QByteArray testVideo(const QString &name)
    {
        const QString file = dir.filePath(name);
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=duration=2:size=160x120:rate=25", "-pix_fmt",
                                "yuv420p", "-c:v", "mpeg4", "-y", file});
        QFile video(file);
        if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0 || !video.open(QIODevice::ReadOnly))
            return {};
        return video.readAll();
    }

    /// The channel's maps come back with their keys sorted; the content is what counts.
    static bool sameContent(const Json &a, const Json &b) { return nlohmann::json::parse(a.dump()) == nlohmann::json::parse(b.dump()); }

    FakeChatCompletionsPeer peer;
    FunctionsClient client{appMessenger};
};

} // namespace

TEST_F(VideoReviewFunctionTest, ACoachsReviewOfTheSnapshotsIsWrittenIntoTheTaskAndTheSetAndAnswered)
{
    answerReview({{"summary", "Good depth, knees cave on the way up."},
                  {"mistakes", Json::array({{{"title", "Knee valgus"}, {"description", "Knees move in."},
                                             {"solution", "Push the knees out."}, {"severity", 6}, {"timestampSec", 2.5}},
                                            {{"description", "a mistake without a title"}}})}});
    const Json answer = settled(client.call("reviewVideoExercise", snapshotRequest()));

    EXPECT_EQ(answer["summary"], "Good depth, knees cave on the way up.");
    ASSERT_EQ(answer["mistakes"].size(), 1u) << "a mistake without a title is dropped";
    EXPECT_EQ(answer["mistakes"][0]["title"], "Knee valgus");
    EXPECT_EQ(answer["mistakes"][0]["severity"], 6);
    EXPECT_EQ(answer["mistakes"][0]["timestampSec"], 2.5);
    EXPECT_FALSE(answer["mistakes"][0]["id"].get<std::string>().empty());
    EXPECT_EQ(answer["annotatedSnapshotUrls"], Json::array());

    const Json task = serverGet("AiAssistantTasks/e1#s1");
    EXPECT_EQ(task["status"], "success");
    EXPECT_EQ(task["type"], "videoReview");
    EXPECT_EQ(task["result"], answer["summary"]);
    EXPECT_TRUE(sameContent(task["mistakes"], answer["mistakes"]));
    // The reviewing coach follows the task under the rules that guard it; another organisation's coach does not.
    bool read = false;
    std::pair<bool, bool> readable;
    backend.run<bool>([&] {
        readable = {backend.documents().get("kim", "AiAssistantTasks/e1#s1").has_value(), false};
        try {
            readable.second = backend.documents().get("max", "AiAssistantTasks/e1#s1").has_value();
        } catch (const backend::BackendError &) {
        }
        return true;
    }, [&](bool) { read = true; }, [&](const backend::BackendError &error) { ADD_FAILURE() << error.what(); read = true; });
    ASSERT_TRUE(waitUntil([&] { return read; }));
    EXPECT_TRUE(readable.first) << "the coach of the owner's organisation";
    EXPECT_FALSE(readable.second) << "a coach of another organisation";
    const Json entry = serverGet("Users/lea/ExerciseEntries/e1");
    EXPECT_EQ(entry["sets"][1]["analysisResult"], answer["summary"]);
    EXPECT_TRUE(sameContent(entry["sets"][1]["classifiedMistakes"], answer["mistakes"]));
    EXPECT_EQ(entry["sets"][1]["reps"], 10) << "the rest of the set is kept";
    EXPECT_FALSE(entry["sets"][0].contains("analysisResult")) << "only the reviewed set changes";

    ASSERT_EQ(peer.received().size(), 1u);
    const Json &sent = peer.received()[0].body;
    EXPECT_EQ(sent["model"], "vision-model");
    EXPECT_EQ(sent["response_format"]["type"], "json_object");
    EXPECT_EQ(peer.received()[0].authorization, std::string("Bearer ") + kVideoReviewKey);
    const Json &content = sent["messages"][1]["content"];
    ASSERT_EQ(content.size(), 3u) << "the question and the two snapshots that are images";
    const std::string question = content[0]["text"];
    EXPECT_NE(question.find("Goblet Squat"), std::string::npos);
    EXPECT_NE(question.find("de"), std::string::npos);
    EXPECT_TRUE(content[1]["image_url"]["url"].get<std::string>().starts_with("data:image/jpeg;base64,"));
}

TEST_F(VideoReviewFunctionTest, AVideoSentAlongIsShownAsFramesAtFixedFractionsOfItsLength)
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "ffmpeg is needed to make the test video";
    const QByteArray video = testVideo("set.mp4");
    ASSERT_FALSE(video.isEmpty());
    Json request = snapshotRequest();
    request.erase("exercise");
    request["video"] = {{"base64", video.toBase64().toStdString()}, {"mimeType", "video/mp4"}};
    answerReview({{"summary", "Steady tempo."}, {"mistakes", Json::array()}});

    const Json answer = settled(client.call("reviewVideoExercise", request));
    EXPECT_EQ(answer["summary"], "Steady tempo.");
    ASSERT_EQ(peer.received().size(), 1u);
    const Json &content = peer.received()[0].body["messages"][1]["content"];
    EXPECT_EQ(content.size(), 1 + std::size(host::VideoReviewFunction::kFrameFractions));
    EXPECT_NE(content[1], content[5]) << "frames of different moments";
}

// What the App stores after an upload: the set's attachment names its video only inside "metadata".
TEST_F(VideoReviewFunctionTest, AnUploadedVideoOfTheStoredSetIsFoundByTheIdItsMetadataHolds)
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "ffmpeg is needed to make the test video";
    const QByteArray bytes = testVideo("uploaded.mp4");
    ASSERT_FALSE(bytes.isEmpty());
    bool stored = false;
    backend.run<bool>([&] { backend.media().putServerVideo("vid-lea", "lea", std::string_view(bytes.constData(), bytes.size())); return true; },
                      [&](bool) { stored = true; }, [&](const backend::BackendError &error) { ADD_FAILURE() << error.what(); stored = true; });
    ASSERT_TRUE(waitUntil([&] { return stored; }));
    serverSet("Users/lea/ExerciseEntries/e1",
              {{"name", "Goblet Squat"},
               {"createdBy", "lea"},
               {"sets", Json::array({{{"id", "s1"}, {"reps", 10},
                                      {"attachment", {{"fileType", "video"}, {"fileUrl", "http://127.0.0.1/stream/1/vid-lea/playlist.m3u8"},
                                                      {"metadata", {{"videoId", "vid-lea"}}}}}}})}});
    Json request = snapshotRequest();
    request.erase("exercise");
    answerReview({{"summary", "Steady tempo."}, {"mistakes", Json::array()}});

    const Json answer = settled(client.call("reviewVideoExercise", request));
    EXPECT_EQ(answer["summary"], "Steady tempo.");
    ASSERT_EQ(peer.received().size(), 1u);
    EXPECT_EQ(peer.received()[0].body["messages"][1]["content"].size(), 1 + std::size(host::VideoReviewFunction::kFrameFractions));
}

TEST_F(VideoReviewFunctionTest, RefusesBeforeAskingTheModelWhenTheCallerOrTheSetDoesNotAllowIt)
{
    struct VideoReviewRefusal {
        const char *what;
        const char *caller;
        std::function<void(Json &)> change;
        const char *code;
    };
    const VideoReviewRefusal cases[] = {
        {"a coach of another organisation", "max", [](Json &) {}, "permission-denied"},
        {"an athlete claiming to coach", "lea", [](Json &) {}, "permission-denied"},
        {"signed out", "", [](Json &) {}, "unauthenticated"},
        {"a set not in the entry", "kim", [](Json &r) { r["exerciseSetId"] = "s9"; }, "not-found"},
        {"a path for an entry id", "kim", [](Json &r) { r["exerciseSubmissionId"] = "../x"; }, "invalid-argument"},
        {"no frames", "kim", [](Json &r) { r.erase("exercise"); }, "invalid-argument"},
    };
    for (const VideoReviewRefusal &c : cases) {
        backend.setCurrentUid(c.caller);
        Json request = snapshotRequest();
        c.change(request);
        EXPECT_EQ(failureCode(client.call("reviewVideoExercise", request)), c.code) << c.what;
    }
    EXPECT_TRUE(peer.received().empty());
    EXPECT_TRUE(serverGet("AiAssistantTasks/e1#s1").is_null()) << "no task was started";

    backend.setCurrentUid("lea");
    Json own = snapshotRequest();
    own["isCoachingAssistant"] = false;
    answerReview({{"summary", "Fine."}});
    EXPECT_EQ(settled(client.call("reviewVideoExercise", own))["summary"], "Fine.") << "the owner reviews their own set";
}

TEST_F(VideoReviewFunctionTest, AReviewOfTheSameIdsNeverWritesOverAnotherUsersTask)
{
    answerReview({{"summary", "Good depth."}});
    settled(client.call("reviewVideoExercise", snapshotRequest()));
    const Json leasTask = serverGet("AiAssistantTasks/e1#s1");
    ASSERT_EQ(leasTask["ownerId"], "lea");

    // Another organisation's coach records an entry and a set of the ids that lea's task is kept under.
    serverSet("Users/max/ExerciseEntries/e1", {{"name", "Goblet Squat"}, {"createdBy", "max"},
                                              {"sets", Json::array({{{"id", "s1"}, {"reps", 3}}})}});
    backend.setCurrentUid("max");
    Json own = snapshotRequest();
    own["userId"] = "max";
    own["organizationId"] = "org2";
    answerReview({{"summary", "Overwritten."}});
    EXPECT_EQ(failureCode(client.call("reviewVideoExercise", own)), "permission-denied");
    EXPECT_EQ(serverGet("AiAssistantTasks/e1#s1"), leasTask);
}

TEST_F(VideoReviewFunctionTest, WithoutAConfiguredModelTheReviewIsUnavailable)
{
    QFile::remove(dir.filePath("config/ai-endpoint.json"));
    EXPECT_EQ(failureCode(client.call("reviewVideoExercise", snapshotRequest())), "unavailable");
    EXPECT_TRUE(peer.received().empty());
}

TEST_F(VideoReviewFunctionTest, AnAnswerThatIsNoReviewOrAFailingModelLeavesTheTaskInErrorAndTheSetUnchanged)
{
    peer.answerText("Looks great to me!");
    peer.answerText(Json{{"mistakes", Json::array()}}.dump());
    peer.answerStatus(500, R"({"error":{"message":"overloaded"}})");
    const std::pair<const char *, const char *> outcomes[] = {
        {"no JSON", "internal"}, {"no summary", "internal"}, {"a server failure", "internal"}};
    for (const auto &[what, expected] : outcomes) {
        EXPECT_EQ(failureCode(client.call("reviewVideoExercise", snapshotRequest())), expected) << what;
        const Json task = serverGet("AiAssistantTasks/e1#s1");
        EXPECT_EQ(task["status"], "error") << what;
        EXPECT_EQ(task["error"].get<std::string>().find(kVideoReviewKey), std::string::npos) << what;
    }
    EXPECT_FALSE(serverGet("Users/lea/ExerciseEntries/e1")["sets"][1].contains("analysisResult"));
}

TEST(VideoReviewAnswer, KeepsOnlyWhatAMistakeMayHold)
{
    const auto checked = host::VideoReviewFunction::checkedReview(
        {{"summary", " Fine. "},
         {"mistakes", Json::array({{{"title", "Depth"}, {"severity", 42}, {"timestampSec", -1}, {"solution", 7}},
                                   {{"title", "  "}},
                                   "not a map"})}});
    ASSERT_TRUE(checked);
    ASSERT_EQ((*checked)["mistakes"].size(), 1u);
    const Json &mistake = (*checked)["mistakes"][0];
    EXPECT_FALSE(mistake.contains("severity")) << "out of range";
    EXPECT_FALSE(mistake.contains("timestampSec")) << "negative";
    EXPECT_FALSE(mistake.contains("solution")) << "no text";
    EXPECT_FALSE(host::VideoReviewFunction::checkedReview({{"summary", ""}}));
    EXPECT_FALSE(host::VideoReviewFunction::checkedReview(Json::array()));
}

TEST_F(VideoReviewFunctionTest, AnnotationImagesCarryTheMistakesUnderTheFrameAndOnlyFramesTheCallerMaySee)
{
    std::string ownFrame, strangerFrame;
    bool stored = false;
    backend.run<int>(
        [&] {
            QImage frame(120, 90, QImage::Format_RGB32);
            frame.fill(Qt::green);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            frame.save(&buffer, "PNG");
            ownFrame = backend.media().storePrivateFile("lea", "top.png", png.toStdString());
            strangerFrame = backend.media().storePrivateFile("max", "top.png", png.toStdString());
            return 0;
        },
        [&](int) { stored = true; }, [&](const backend::BackendError &error) { ADD_FAILURE() << error.what(); stored = true; });
    ASSERT_TRUE(waitUntil([&] { return stored; }));

    const Json mistakes = Json::array({{{"title", "Knees in"}, {"description", "Push the knees out over the toes."}}});
    const Json answer = settled(client.call(
        "generateMistakeAnnotationImages",
        {{"exerciseName", "Goblet Squat"},
         {"snapshots", Json::array({{{"storagePath", ownFrame}, {"position", "top"}},
                                    {{"base64", videoReviewPng(Qt::red)}, {"mimeType", "image/png"}, {"position", "manual"}},
                                    {{"base64", "bm90IGFuIGltYWdl"}, {"mimeType", "image/png"}, {"position", "manual"}}})},
         {"mistakes", mistakes}}));
    ASSERT_EQ(answer["images"].size(), 2u) << "bytes that are no image are skipped";
    EXPECT_FALSE(answer["images"][0]["publicUrl"].get<std::string>().empty());

    Json drawn;
    bool read = false;
    backend.run<int>(
        [&] {
            const auto bytes = backend.media().readPrivateFile(answer["images"][0]["storagePath"]);
            drawn = bytes ? Json(*bytes) : Json();
            return 0;
        },
        [&](int) { read = true; }, [&](const backend::BackendError &) { read = true; });
    ASSERT_TRUE(waitUntil([&] { return read; }));
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(drawn.get<std::string>())));
    EXPECT_EQ(image.width(), 320) << "small frames are widened for a readable caption";
    EXPECT_GT(image.height(), 240) << "the caption band lies under the frame";
    EXPECT_EQ(image.pixelColor(160, 10), QColor(Qt::green)) << "the frame itself is not covered";

    EXPECT_EQ(failureCode(client.call("generateMistakeAnnotationImages",
                                      {{"snapshots", Json::array({{{"storagePath", strangerFrame}, {"position", "top"}}})},
                                       {"mistakes", mistakes}})),
              "permission-denied")
        << "a coach of another organisation's athlete";
}
