// The AI review of a set: the request it sends, the snapshots chosen for annotation, the merge of the AI's
// mistakes, the review state's handling of answers and task deliveries, and the AI card's states.
#include "components/pages/exercise-set-note.page/ai-review-card.h"
#include "components/pages/exercise-set-note.page/exercise-review.state.h"
#include "components/pages/exercise-set-note.page/snapshot-strip.view-model.h"
#include "components/pages/exercise-set-note.page/video-review-request.h"

#include "api/firestore/_base.h"
#include "embedding/standard-method-codec.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "../../../blocs/recording-files.h"

#include <QPromise>

#include <gtest/gtest.h>

namespace movara {
namespace {

using test_support::drainEvents;

Json videoReviewEntry(Json setChanges = Json::object())
{
    Json set = {{"id", "s2"}, {"reps", 6}, {"isSubmitted", true}};
    set.update(setChanges);
    return {{"type", "BASE_EXERCISE"}, {"id", "squat"}, {"entryId", "e1"}, {"name", "Squat"},
            {"createdBy", "ath"},      {"sets", Json::array({{{"id", "s1"}, {"reps", 5}}, set})}};
}

CommonMistake videoReviewMistake(const std::string &id, const std::string &title)
{
    CommonMistake mistake;
    mistake.id = id;
    mistake.title = title;
    return mistake;
}

/// Own files by path; anything else is outside the App's folders.
setnote::ReadOwnFile videoReviewFiles(std::map<std::string, QByteArray> files)
{
    return [files](const std::filesystem::path &file) -> std::optional<QByteArray> {
        const auto found = files.find(file.string());
        return found == files.end() ? std::nullopt : std::optional<QByteArray>(found->second);
    };
}

class VideoReviewRequestTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<ModelServicesScope> appData = test_support::appDataIn(dir);
    test::EnglishRecordTexts texts;
};

TEST_F(VideoReviewRequestTest, SendsTheVideoOnlyWhenTheServiceCannotFindItThroughTheEntry)
{
    const std::string local = dir.filePath("rec/s2.mp4").toStdString();
    QDir(dir.path()).mkpath("rec");
    const auto files = videoReviewFiles({{local, QByteArray("frames")}});
    struct VideoReviewSource {
        const char *what;
        Json attachment;
        std::optional<std::string> playbackUrl;
        bool sendsVideo;
        const char *videoUrl;
        const char *mime;
    };
    const VideoReviewSource cases[] = {
        {"an uploaded file", {{"id", "vr-a1"}, {"fileType", "video"}, {"fileUrl", "https://cdn/v.mp4"}, {"localPath", local}},
         "https://play", false, nullptr, nullptr},
        {"only a local recording", {{"id", "vr-a2"}, {"fileType", "video"}, {"localPath", local}}, std::nullopt, true, nullptr,
         "video/mp4"},
        {"a recording of a known type", {{"id", "vr-a3"}, {"fileType", "video"}, {"localPath", local}, {"mimeType", "video/quicktime"}},
         std::nullopt, true, nullptr, "video/quicktime"},
        {"a signed video", {{"id", "a4"}, {"fileType", "video"}, {"videoId", "v1"}, {"requiresAuth", true}}, "https://play/v1",
         false, "https://play/v1", nullptr},
    };
    for (const VideoReviewSource &c : cases) {
        BaseExerciseWorkout exercise = BaseExerciseWorkout::fromJson(videoReviewEntry({{"attachment", c.attachment}}));
        // A recording made here is known by its local file, as the camera leaves it.
        if (c.sendsVideo)
            exercise.sets[1].attachment->setLocalFile(local);
        const Json request = setnote::videoReviewRequest(exercise, exercise.sets[1],
                                                         {.organizationId = "org1", .isCoach = true, .locale = "de",
                                                          .playbackUrl = c.playbackUrl},
                                                         files);
        EXPECT_EQ(request.contains("video"), c.sendsVideo) << c.what;
        EXPECT_EQ(request.contains("videoUrl"), c.videoUrl != nullptr) << c.what;
        if (c.sendsVideo) {
            EXPECT_EQ(request["video"]["base64"], QByteArray("frames").toBase64().toStdString()) << c.what;
            EXPECT_EQ(request["video"]["mimeType"], c.mime) << c.what;
        }
        if (c.videoUrl)
            EXPECT_EQ(request["videoUrl"], c.videoUrl) << c.what;
        std::vector<std::string> keys;
        for (const auto &[key, value] : request.items())
            keys.push_back(key);
        const std::vector<std::string> leading(keys.begin(), keys.begin() + 8);
        EXPECT_EQ(leading, (std::vector<std::string>{"exerciseName", "exerciseSubmissionId", "exerciseSetId", "exercise",
                                                     "userId", "organizationId", "isCoachingAssistant", "locale"}))
            << c.what;
        EXPECT_EQ(request["exerciseSubmissionId"], "e1");
        EXPECT_EQ(request["userId"], "ath");
    }
}

TEST_F(VideoReviewRequestTest, TheExerciseGoesAlongWithItsOwnSnapshotImagesUnlessItIsPartOfASavedWorkout)
{
    const auto files = videoReviewFiles({{"/own/f1.jpg", QByteArray("jpeg")}});
    const Json snapshots = Json::array({{{"position", "manual"}, {"localFilePath", "/own/f1.jpg"}},
                                        {{"position", "manual"}, {"localFilePath", "/elsewhere/etc.jpg"}},
                                        {{"position", "top"}, {"storagePath", "gs://b/top.jpg"}, {"localFilePath", "/own/f1.jpg"}}});
    Json entry = videoReviewEntry({{"attachment", {{"id", "a1"}, {"fileType", "video"}, {"fileUrl", "https://cdn/v.mp4"}}},
                                   {"poseEstimation", {{"snapshots", snapshots}}}});
    const BaseExerciseWorkout unsaved = BaseExerciseWorkout::fromJson(entry);
    const Json request = setnote::videoReviewRequest(unsaved, unsaved.sets[1], {}, files);
    const Json &sent = request["exercise"]["sets"][1]["poseEstimation"]["snapshots"];
    EXPECT_EQ(sent[0]["base64"], QByteArray("jpeg").toBase64().toStdString());
    EXPECT_EQ(sent[0]["mimeType"], "image/jpeg");
    EXPECT_FALSE(sent[1].contains("base64")) << "a file outside the App's folders is never read";
    EXPECT_FALSE(sent[2].contains("base64")) << "a stored snapshot is found by the service";
    EXPECT_FALSE(unsaved.sets[1].poseEstimation->at("snapshots")[0].contains("base64")) << "the set's own maps stay";
    EXPECT_EQ(request["isCoachingAssistant"], false);

    entry["workoutFinishedAt"] = 1'700'000'000'000;
    entry["workoutThreadId"] = "w1";
    const BaseExerciseWorkout saved = BaseExerciseWorkout::fromJson(entry);
    EXPECT_TRUE(setnote::videoReviewRequest(saved, saved.sets[1], {}, files)["exercise"].is_null());
}

TEST(AnnotationSnapshots, ChoosesTheMiddleRepetitionAllSnapshotsOnceOneIsManualOrTheChosenOnes)
{
    const auto repetitions = [](std::vector<int> reps) {
        Json snapshots = Json::array();
        for (const int rep : reps)
            for (const char *position : {"top", "bottom"})
                snapshots.push_back({{"repNumber", rep}, {"position", position},
                                     {"storagePath", "gs://o/" + std::to_string(rep) + position},
                                     {"rawStoragePath", "gs://r/" + std::to_string(rep) + position}});
        return snapshots;
    };
    const auto paths = [](const Json &references) {
        std::vector<std::string> out;
        for (const Json &reference : references)
            out.push_back(reference.value("storagePath", reference.value("mimeType", std::string("?"))) + "@" +
                          reference["position"].get<std::string>());
        return out;
    };
    const auto files = videoReviewFiles({{"/own/m.PNG", QByteArray("png")}, {"/own/m.JPEG", QByteArray("jpg")}});
    using Paths = std::vector<std::string>;
    EXPECT_EQ(paths(setnote::annotationSnapshotReferences(repetitions({3, 5, 8}), std::nullopt, files)),
              (Paths{"gs://r/5top@top", "gs://r/5bottom@bottom"}));
    EXPECT_EQ(paths(setnote::annotationSnapshotReferences(repetitions({4, 6}), std::set<std::string>{}, files)),
              (Paths{"gs://r/6top@top", "gs://r/6bottom@bottom"}))
        << "an empty selection means all, and an even count takes the upper middle";
    EXPECT_EQ(paths(setnote::annotationSnapshotReferences(repetitions({3, 5}), std::set<std::string>{"gs://o/3bottom"}, files)),
              (Paths{"gs://r/3bottom@bottom"}));

    Json withManual = repetitions({3});
    withManual.push_back({{"position", "manual"}, {"localFilePath", "/own/m.PNG"}});
    withManual.push_back({{"position", "manual"}, {"localFilePath", "/own/m.JPEG"}});
    withManual.push_back({{"position", "manual"}, {"localFilePath", "/gone.jpg"}});
    EXPECT_EQ(paths(setnote::annotationSnapshotReferences(withManual, std::set<std::string>{"gs://o/3top"}, files)),
              (Paths{"gs://r/3top@top", "gs://r/3bottom@bottom", "image/png@manual", "image/jpeg@manual"}))
        << "a manual snapshot sends every snapshot whatever the selection; a missing file is skipped";
    EXPECT_TRUE(setnote::annotationSnapshotReferences(Json::array({{{"position", "top"}}}), std::nullopt, files).empty());
    EXPECT_EQ(setnote::snapshotKey(Json::object(), 1), "idx_1");
}

TEST(AiMistakeMerge, AMatchTakesTheAiValuesAndKeepsItsNameANewOneIsAppendedSelected)
{
    std::vector<CommonMistake> available{videoReviewMistake("p1", "Knees in"), videoReviewMistake("p2", "Heels up")};
    available[1].isSelected = true;
    CommonMistake matched = videoReviewMistake("ai-1", "Knees in");
    matched.timestampSec = 2.5;
    matched.annotatedImageStoragePath = "gs://a/knees.png";
    matched.severity = 7;
    matched.description = "";
    matched.solution = "Push them out";
    setnote::mergeAiMistakes(available, {matched, videoReviewMistake("ai-2", "Round back")});

    ASSERT_EQ(available.size(), 3u);
    EXPECT_EQ(available[0].id, "p1");
    EXPECT_EQ(available[0].title, "Knees in");
    EXPECT_EQ(available[0].timestampSec, 2.5);
    EXPECT_EQ(available[0].annotatedImageStoragePath, "gs://a/knees.png");
    EXPECT_EQ(available[0].severity, 7);
    EXPECT_EQ(available[0].solution, "Push them out");
    EXPECT_FALSE(available[0].description) << "an empty AI text does not overwrite";
    EXPECT_EQ(available[1].isSelected, false) << "the earlier selection is cleared";
    EXPECT_EQ(available[2].id, "ai-2");
    const std::vector<CommonMistake> selected = setnote::selectedMistakesOf(available);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0].id, "p1");
    EXPECT_EQ(selected[1].id, "ai-2");

    setnote::mergeAiMistakes(available, {});
    EXPECT_TRUE(setnote::selectedMistakesOf(available).empty()) << "an empty list clears the selection";
}

/// The review state of set s2 of athlete "ath", opened by a coach or the athlete, with the function calls scripted.
class VideoReviewStateTest : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
    bool coach = true;
    std::map<std::string, ExerciseReviewState::DocumentListener> listeners;
    std::vector<std::pair<std::string, Json>> called;
    std::shared_ptr<QPromise<Json>> pendingCall;
    std::vector<std::string> replyTexts;
    std::vector<FileAttachment> replyAttachments;
    std::vector<std::string> events;

    ExerciseReviewState::Services services()
    {
        ExerciseReviewState::Services s;
        s.signedInUid = [this] { return std::optional<std::string>(coach ? "kim" : "ath"); };
        s.listenDocument = [this](const std::string &path, ExerciseReviewState::DocumentListener onData) {
            listeners[path] = onData;
            return firestore::silentListener();
        };
        s.storageDownloadUrl = [](const std::string &path) { return QtFuture::makeReadyFuture("http://127.0.0.1:9/" + path); };
        s.nowMs = [] { return int64_t(1'760'000'000'000); };
        s.callFunction = [this](const std::string &name, const Json &request) {
            called.emplace_back(name, request);
            pendingCall = std::make_shared<QPromise<Json>>();
            pendingCall->start();
            return pendingCall->future();
        };
        s.isCoach = [this] { return coach; };
        s.organizationId = [] { return std::optional<std::string>("org1"); };
        s.locale = [] { return std::string("en"); };
        s.resolvePlaybackUrl = [](const FileAttachment &) {
            return QtFuture::makeReadyFuture(std::optional<std::string>("https://play/v1"));
        };
        s.logEvent = [this](const std::string &name, const Json &properties) { events.push_back(name + " " + properties.dump()); };
        return s;
    }

    std::unique_ptr<ExerciseReviewState> open(Json setChanges = Json::object(), const Json &exerciseChanges = Json::object())
    {
        Json changes = {{"attachment", {{"id", "a1"}, {"fileType", "video"}, {"fileUrl", "https://cdn/v.mp4"}}}};
        changes.update(setChanges);
        Json entry = videoReviewEntry(changes);
        entry.update(exerciseChanges);
        const BaseExerciseWorkout exercise = BaseExerciseWorkout::fromJson(entry);
        auto state = std::make_unique<ExerciseReviewState>(services(), ExerciseReviewState::Inputs{.exercise = exercise,
                                                                                                   .exerciseSet = exercise.sets[1]});
        state->setReplyForm({.setMessageText = [this](const std::string &text) { replyTexts.push_back(text); },
                             .addAttachment = [this](const FileAttachment &a) { replyAttachments.push_back(a); }});
        drainEvents();
        return state;
    }

    void answer(const Json &value)
    {
        pendingCall->addResult(value);
        pendingCall->finish();
        drainEvents();
    }

    void deliverTask(const Json &data)
    {
        listeners.at("AiAssistantTasks/e1#s2")(data);
        drainEvents();
    }

    static Json reviewAnswer()
    {
        return {{"summary", "Depth is good."},
                {"mistakes", Json::array({{{"id", "ai-1"}, {"title", "Knees in"}, {"solution", "Push out"}}})},
                {"annotatedSnapshotUrls", Json::array({"https://img/0.png", "https://img/1.png"})}};
    }
};

TEST_F(VideoReviewStateTest, ACoachsReviewFillsTheReplyAndTheSelectionOnceAndLaterDeliveriesKeepTheCoachsEdits)
{
    auto state = open();
    state->submitForVideoReview();
    state->submitForVideoReview();
    ASSERT_EQ(called.size(), 1u) << "one review at a time";
    EXPECT_EQ(called[0].first, "reviewVideoExercise");
    EXPECT_TRUE(state->isAnalyzingVideo());
    answer(reviewAnswer());

    EXPECT_FALSE(state->isAnalyzingVideo());
    EXPECT_EQ(replyTexts, std::vector<std::string>{"Depth is good."});
    ASSERT_EQ(replyAttachments.size(), 2u);
    EXPECT_EQ(replyAttachments[0].fileName, "annotation_0.png");
    EXPECT_EQ(replyAttachments[1].fileName, "annotation_1.png");
    EXPECT_EQ(replyAttachments[1].fileUrl, "https://img/1.png");
    EXPECT_EQ(replyAttachments[1].mimeType, "image/png");
    ASSERT_EQ(state->classifiedMistakes().size(), 1u);
    EXPECT_EQ(state->exerciseSet()->classifiedMistakes->at(0).title, "Knees in");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("video_review_submitted"), std::string::npos);
    EXPECT_NE(events[0].find("\"is_coach\":\"true\""), std::string::npos);

    // The coach clears the selection; the task document then arrives, twice, with the same result.
    state->setClassifiedMistakesFromAI({});
    const Json task = {{"status", "success"}, {"result", "Depth is good."},
                       {"mistakes", Json::array({{{"id", "ai-1"}, {"title", "Knees in"}}})}};
    deliverTask(task);
    deliverTask(task);
    EXPECT_EQ(replyTexts.size(), 1u) << "the same result is never put into the reply again";
    EXPECT_TRUE(state->classifiedMistakes().empty()) << "the coach's selection stays";

    // A new result (a run again) is applied once.
    Json newer = task;
    newer["result"] = "Better now.";
    deliverTask(newer);
    deliverTask(newer);
    EXPECT_EQ(replyTexts, (std::vector<std::string>{"Depth is good.", "Better now."}));
    EXPECT_EQ(state->classifiedMistakes().size(), 1u);
}

TEST_F(VideoReviewStateTest, AnAthletesReviewChangesNeitherReplyNorSelection)
{
    coach = false;
    auto state = open({{"classifiedMistakes", Json::array({{{"id", "p1"}, {"title", "Heels up"}}})}});
    state->submitForVideoReview();
    answer(reviewAnswer());
    deliverTask({{"status", "success"}, {"result", "Depth is good."}, {"mistakes", reviewAnswer()["mistakes"]}});
    EXPECT_TRUE(replyTexts.empty());
    EXPECT_TRUE(replyAttachments.empty());
    ASSERT_EQ(state->classifiedMistakes().size(), 1u);
    EXPECT_EQ(state->classifiedMistakes()[0].id, "p1");
    EXPECT_EQ(called[0].second["isCoachingAssistant"], false);
}

TEST_F(VideoReviewStateTest, AFailedReviewSaysSoAndAnUnavailableOneGivesTheBackEndsReason)
{
    auto state = open();
    const std::pair<std::exception_ptr, const char *> failures[] = {
        {std::make_exception_ptr(embedding::PlatformException("internal", "boom")), "Failed to analyze video. Please try again."},
        {std::make_exception_ptr(embedding::PlatformException("unavailable", "AI video review is not set up on this machine.")),
         "AI video review is not set up on this machine."},
    };
    for (const auto &[failure, text] : failures) {
        state->submitForVideoReview();
        pendingCall->setException(failure);
        pendingCall->finish();
        drainEvents();
        EXPECT_FALSE(state->isAnalyzingVideo());
        EXPECT_EQ(state->reviewError().toStdString(), text);
    }
    EXPECT_TRUE(replyTexts.empty());
}

TEST_F(VideoReviewStateTest, ASetWithoutVideoIsNotReviewedAndSnapshotsAreRemovedOnlyInRange)
{
    auto state = open({{"attachment", nullptr}});
    state->submitForVideoReview();
    EXPECT_TRUE(called.empty());

    auto withSnapshots = open({{"poseEstimation", {{"snapshots", Json::array({{{"position", "top"}}, {{"position", "bottom"}}})}}}});
    int notified = 0;
    QObject::connect(withSnapshots.get(), &ExerciseReviewState::changed, [&notified] { ++notified; });
    withSnapshots->removeSnapshot(2);
    withSnapshots->removeSnapshot(-1);
    EXPECT_EQ(notified, 0);
    withSnapshots->removeSnapshot(0);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(withSnapshots->exerciseSet()->poseEstimation->at("snapshots"), Json::array({{{"position", "bottom"}}}));
}

// The service counts by the camera's configuration when the exercise has one, else by its ability.
TEST_F(VideoReviewStateTest, ThePoseEstimationIsAskedWithTheRepTrackingConfigurationElseTheAbility)
{
    const Json config = {{"trackingJoint", "knee"}, {"flexedThreshold", 95}, {"extendedThreshold", 160}};
    open(Json::object(), {{"mainAbility", "legs_squat"}, {"repTrackingConfig", config}})->runPoseAnnotationCloudRun();
    ASSERT_EQ(called.size(), 1u);
    EXPECT_EQ(called[0].second["repTrackingConfig"]["trackingJoint"], "knee");
    EXPECT_EQ(called[0].second["repTrackingConfig"]["flexedThreshold"], 95);
    EXPECT_FALSE(called[0].second.contains("ability"));

    called.clear();
    open(Json::object(), {{"mainAbility", "legs_squat"}})->runPoseAnnotationCloudRun();
    ASSERT_EQ(called.size(), 1u);
    EXPECT_EQ(called[0].second["ability"], "squat");
    EXPECT_FALSE(called[0].second.contains("repTrackingConfig"));
}

TEST_F(VideoReviewStateTest, PoseEstimationRefusedHereKeepsTheReasonAndALocalOnlyVideoIsNotSent)
{
    auto state = open();
    state->runPoseAnnotationCloudRun();
    ASSERT_EQ(called.size(), 1u);
    EXPECT_EQ(called[0].first, "runPoseEstimation");
    EXPECT_EQ(called[0].second["videoUrl"], "https://play/v1");
    EXPECT_EQ(called[0].second["userId"], "ath");
    pendingCall->setException(std::make_exception_ptr(
        embedding::PlatformException("unavailable", "Pose estimation is not available on this machine.")));
    pendingCall->finish();
    drainEvents();
    EXPECT_FALSE(state->isRunningPoseEstimation());
    EXPECT_EQ(state->poseError().toStdString(), "Pose estimation is not available on this machine.");
    EXPECT_FALSE(state->poseEstimation());
}

TEST_F(VideoReviewStateTest, TheStripAsksForAnnotatedImagesOfTheMiddleRepetitionOnlyWithASelectedMistake)
{
    Json snapshots = Json::array();
    for (const int rep : {3, 5, 8})
        for (const char *position : {"top", "bottom"})
            snapshots.push_back({{"repNumber", rep}, {"position", position},
                                 {"storagePath", "progress-media/ath/" + std::to_string(rep) + position},
                                 {"rawStoragePath", "progress-media/ath/raw-" + std::to_string(rep) + position}});
    auto state = open({{"poseEstimation", {{"repCount", 8}, {"snapshots", snapshots}}}});
    std::vector<std::vector<std::string>> generated;
    SnapshotStripViewModel strip(*state, {.isCoach = true,
                                          .onAnnotationsGenerated = [&generated](const std::vector<std::string> &urls) {
                                              generated.push_back(urls);
                                          },
                                          .submissionContext = [] { return std::optional<std::string>("Heavy today"); }});

    EXPECT_FALSE(strip.canAnnotate());
    strip.annotate();
    EXPECT_TRUE(called.empty()) << "no mistake selected, no call";
    EXPECT_EQ(strip.notice().toStdString(), "Please select applicable mistakes or write a review first");

    CommonMistake kneesIn = videoReviewMistake("p1", "Knees in");
    kneesIn.description = "The knees cave in";
    state->setClassifiedMistakesFromAI({kneesIn});
    ASSERT_TRUE(strip.canAnnotate());
    strip.annotate();
    strip.annotate();
    ASSERT_EQ(called.size(), 1u) << "one request at a time";
    EXPECT_TRUE(strip.isGenerating());
    EXPECT_TRUE(strip.notice().isEmpty());
    EXPECT_EQ(called[0].first, "generateMistakeAnnotationImages");
    const Json &request = called[0].second;
    EXPECT_EQ(request["snapshots"], Json::array({{{"storagePath", "progress-media/ath/raw-5top"}, {"position", "top"}},
                                                 {{"storagePath", "progress-media/ath/raw-5bottom"}, {"position", "bottom"}}}))
        << "the raw frames of the middle repetition";
    EXPECT_EQ(request["mistakes"], Json::array({{{"title", "Knees in"}, {"description", "The knees cave in"}}}));
    EXPECT_EQ(request["submissionContext"], "Heavy today");
    answer({{"images", Json::array({{{"publicUrl", "https://img/a0.png"}}, {{"publicUrl", "https://img/a1.png"}}})}});
    EXPECT_FALSE(strip.isGenerating());
    EXPECT_EQ(generated, (std::vector<std::vector<std::string>>{{"https://img/a0.png", "https://img/a1.png"}}));

    // The coach's own choice of frames goes instead; a failed call says so and hands nothing on.
    strip.toggleSelect("progress-media/ath/8bottom");
    strip.annotate();
    ASSERT_EQ(called.size(), 2u);
    EXPECT_EQ(called[1].second["snapshots"],
              Json::array({{{"storagePath", "progress-media/ath/raw-8bottom"}, {"position", "bottom"}}}));
    pendingCall->setException(std::make_exception_ptr(embedding::PlatformException("internal", "boom")));
    pendingCall->finish();
    drainEvents();
    EXPECT_FALSE(strip.isGenerating());
    EXPECT_EQ(strip.notice().toStdString(), "Failed to generate annotations");
    EXPECT_EQ(generated.size(), 1u);
}

TEST_F(VideoReviewStateTest, OnlyTheCoachSelectsSnapshotsAndFramesWithoutRawAddressesHaveNoToggle)
{
    const Json snapshots = Json::array({{{"repNumber", 1}, {"position", "top"}, {"storagePath", "progress-media/ath/1top"}},
                                        {{"repNumber", 1}, {"position", "bottom"}}});
    auto state = open({{"poseEstimation", {{"repCount", 1}, {"snapshots", snapshots}}}});
    SnapshotStripViewModel athletes(*state, {});
    EXPECT_FALSE(athletes.showsOverlayToggle()) << "no raw frame to switch to";
    athletes.toggleSelect("progress-media/ath/1top");
    EXPECT_FALSE(athletes.hasSelection()) << "the selection is the coach's";
    EXPECT_FALSE(athletes.canAnnotate());

    SnapshotStripViewModel coachs(*state, {.isCoach = true});
    drainEvents();
    coachs.toggleSelect("idx_1");
    EXPECT_TRUE(coachs.hasSelection()) << "a frame without address is known by its place";
    EXPECT_EQ(coachs.tiles()[1].toMap().value("selected"), true);
    EXPECT_EQ(coachs.tiles()[0].toMap().value("image"), "http://127.0.0.1:9/progress-media/ath/1top");
}

struct AiCardRow {
    const char *what;
    setnote::AiReviewCardInputs inputs;
    bool visible;
    const char *subtitle;
    bool red;
    const char *trailing;
    setnote::AiReviewCardTap tap;
};

AiAssistantTask aiCardTask(const char *status, std::optional<std::string> type = std::nullopt)
{
    AiAssistantTask task;
    task.status = status;
    task.type = std::move(type);
    return task;
}

TEST(AiReviewCardStates, FollowTheTaskTheCallAndTheError)
{
    test::EnglishRecordTexts texts;
    const setnote::AiReviewCardInputs base{.hasSetWithVideo = true, .hasExercise = true};
    const auto with = [&base](auto change) {
        setnote::AiReviewCardInputs inputs = base;
        change(inputs);
        return inputs;
    };
    using Tap = setnote::AiReviewCardTap;
    const AiCardRow rows[] = {
        {"no task yet", base, true, "Let AI write a review and select applicable mistakes", false, "Run", Tap::StartReview},
        {"request sent", with([](auto &i) { i.isAnalyzingVideo = true; }), true, "Analysing video...", false, "", Tap::None},
        {"task running", with([](auto &i) { i.task = aiCardTask("Looking at frames"); }), true, "Looking at frames", false, "",
         Tap::None},
        {"annotating", with([](auto &i) { i.task = aiCardTask("annotating"); i.isAnnotatingImages = true; }), true,
         "Annotating images...", false, "View", Tap::ShowResults},
        {"succeeded", with([](auto &i) { i.task = aiCardTask("success"); }), true, "Analysis successful", false, "View",
         Tap::ShowResults},
        {"failed", with([](auto &i) { i.task = aiCardTask("error"); }), true, "Analysis unsuccessful", false, "Run",
         Tap::StartReview},
        {"running with an earlier error", with([](auto &i) { i.task = aiCardTask("Working"); i.reviewError = "Failed"; }), true,
         "Failed", true, "", Tap::None},
        {"failed pose task", with([](auto &i) { i.task = aiCardTask("error", "poseEstimation"); }), true, "Analysis unsuccessful",
         false, "Run", Tap::StartReview},
        {"running pose task", with([](auto &i) { i.task = aiCardTask("Working", "poseEstimation"); }), false, "", false, "",
         Tap::None},
        {"a peek", with([](auto &i) { i.interactive = false; }), false, "", false, "", Tap::None},
        {"no video", with([](auto &i) { i.hasSetWithVideo = false; }), false, "", false, "", Tap::None},
    };
    for (const AiCardRow &row : rows) {
        const setnote::AiReviewCard card = setnote::aiVideoReviewCard(row.inputs);
        EXPECT_EQ(card.visible, row.visible) << row.what;
        if (!row.visible)
            continue;
        EXPECT_EQ(card.subtitle.toStdString(), row.subtitle) << row.what;
        EXPECT_EQ(card.subtitleIsError, row.red) << row.what;
        EXPECT_EQ(card.trailing.toStdString(), row.trailing) << row.what;
        EXPECT_EQ(card.tap, row.tap) << row.what;
    }
    EXPECT_FALSE(setnote::showsPoseAnalysisCard(true, false, false, false, std::nullopt)) << "no rep tracking";
    EXPECT_FALSE(setnote::showsPoseAnalysisCard(true, true, true, false, std::nullopt)) << "already estimated";
    EXPECT_TRUE(setnote::showsPoseAnalysisCard(true, true, false, false, aiCardTask("error", "poseEstimation")));
}

} // namespace
} // namespace movara
