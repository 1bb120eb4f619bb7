#include "components/pages/exercise-set-note.page/exercise-review.state.h"

#include "api/firestore/_base.h"
#include "api/media-endpoints.h"
#include "components/pages/exercise-set-note.page/set-video-download.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "support/dialog-answers.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/fixed-answer-peer.h"
#include "support/future-results.h"

#include <QNetworkAccessManager>
#include <QPromise>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace movara {
namespace {

using test_support::drainEvents;
using test_support::topDialog;

constexpr int64_t kNow = 1'760'000'000'000;

/// The entry "e1" of athlete "ath" with three sets; the middle one was submitted and its thread is "t1".
Json entryDocument()
{
    return {{"type", "BASE_EXERCISE"},
            {"id", "squat"},
            {"entryId", "e1"},
            {"name", "Squat"},
            {"createdBy", "ath"},
            {"sets",
             {{{"id", "s1"}, {"reps", 5}},
              {{"id", "s2"}, {"reps", 6}, {"isSubmitted", true}, {"submissionMessageThreadId", "t1"}, {"submissionMessageId", "m1"}},
              {{"id", "s3"}, {"reps", 7}}}}};
}

class ExerciseReviewStateTest : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), DialogRoutes{}};
    std::optional<std::string> signedIn = "ath";
    std::map<std::string, Json> documents{{"Users/ath/ExerciseEntries/e1", entryDocument()}};
    std::map<std::string, ExerciseReviewState::DocumentListener> listeners;
    std::vector<std::string> calls;
    std::shared_ptr<QPromise<std::optional<MessageThread>>> pendingThread;
    bool urlFails = false;
    std::optional<QByteArray> overlayBody = QByteArray("overlay");
    std::vector<std::pair<QString, QString>> saved;
    std::optional<EditedVideo> edited;
    bool editFails = false;

    ExerciseReviewState::Services services()
    {
        ExerciseReviewState::Services s;
        s.signedInUid = [this] { return signedIn; };
        s.fetchExerciseEntry = [this](const std::string &uid, const std::string &entryId) {
            calls.push_back("fetch " + uid + "/" + entryId);
            const auto found = documents.find("Users/" + uid + "/ExerciseEntries/" + entryId);
            return QtFuture::makeReadyFuture(found == documents.end()
                                                 ? std::optional<BaseExerciseWorkout>()
                                                 : std::optional<BaseExerciseWorkout>(BaseExerciseWorkout::fromJson(found->second)));
        };
        s.getMessageThread = [this](const std::string &id) {
            calls.push_back("thread " + id);
            pendingThread = std::make_shared<QPromise<std::optional<MessageThread>>>();
            pendingThread->start();
            return pendingThread->future();
        };
        s.getSingleMessage = [this](const std::string &id, const std::string &thread) {
            calls.push_back("message " + id + " in " + thread);
            Message message("ath");
            message.id = id;
            return QtFuture::makeReadyFuture(std::optional<Message>(message));
        };
        s.listenDocument = [this](const std::string &path, ExerciseReviewState::DocumentListener onData) {
            calls.push_back("listen " + path);
            listeners[path] = onData;
            return firestore::silentListener();
        };
        s.markSetFeedbackSeen = [this](const std::string &owner, const std::string &entry, const std::string &set, int64_t at) {
            calls.push_back("seen " + owner + "/" + entry + "/" + set + " at " + std::to_string(at));
            return QtFuture::makeReadyFuture();
        };
        s.storageDownloadUrl = [this](const std::string &path) {
            calls.push_back("url " + path);
            if (urlFails)
                return QtFuture::makeExceptionalFuture<std::string>(std::make_exception_ptr(std::runtime_error("gone")));
            return QtFuture::makeReadyFuture(std::string("http://127.0.0.1:9/") + path);
        };
        s.httpGet = [this](const std::string &url) {
            calls.push_back("get " + url);
            return QtFuture::makeReadyFuture(overlayBody);
        };
        s.downloadAttachment = [this](const FileAttachment &) {
            calls.push_back("download attachment");
            return QtFuture::makeReadyFuture(std::optional<media::InMemoryFile>(media::InMemoryFile{"rec", "video/quicktime"}));
        };
        s.saveFile = [this](const QString &extension, const QByteArray &, const QString &name) {
            saved.emplace_back(extension, name);
            return QtFuture::makeReadyFuture();
        };
        s.nowMs = [] { return kNow; };
        s.dialogs = &dialogs;
        s.editVideo = [this](const PickedVideo &video) {
            calls.push_back("edit " + video.mimeType.value_or("") + " " + video.bytes.value_or(QByteArray()).toStdString());
            if (editFails)
                return QtFuture::makeExceptionalFuture<std::optional<EditedVideo>>(
                    std::make_exception_ptr(std::runtime_error("render broke")));
            return QtFuture::makeReadyFuture(edited);
        };
        return s;
    }

    std::unique_ptr<ExerciseReviewState> open(ExerciseReviewState::Inputs inputs)
    {
        auto state = std::make_unique<ExerciseReviewState>(services(), std::move(inputs));
        drainEvents();
        return state;
    }

    /// The exercise and its set s2 in hand, as a page opened from a summary has them.
    ExerciseReviewState::Inputs inHand(Json setChanges = Json::object())
    {
        Json entry = entryDocument();
        entry["sets"][1].update(setChanges);
        const BaseExerciseWorkout exercise = BaseExerciseWorkout::fromJson(entry);
        return {.exercise = exercise, .exerciseSet = exercise.sets[1]};
    }

    void deliver(const std::string &path, const Json &data)
    {
        ASSERT_TRUE(listeners.count(path)) << path;
        listeners[path](data);
        drainEvents();
    }

    QString topMessage() const { return topDialog(stack, DialogStack::MessageRole).toString(); }
};

TEST_F(ExerciseReviewStateTest, OpenedByAddressReadsTheEntryOfTheOwnerOrTheSignedInUser)
{
    struct Case {
        std::optional<std::string> uid;
        std::optional<std::string> setId;
        const char *fetched;
        const char *setShown;
    };
    documents["Users/kim/ExerciseEntries/e1"] = entryDocument();
    for (const Case &c : {Case{"kim", "s3", "fetch kim/e1", "s3"}, Case{std::nullopt, "s3", "fetch ath/e1", "s3"},
                          Case{"kim", "missing", "fetch kim/e1", "s1"}}) {
        calls.clear();
        const auto state = open({.entryId = "e1", .setId = c.setId, .uid = c.uid});
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), c.fetched);
        ASSERT_TRUE(state->exerciseSet());
        EXPECT_EQ(state->exerciseSet()->id, c.setShown) << "a set id not in the entry selects its first set";
        EXPECT_FALSE(state->isLoading());
    }
}

TEST_F(ExerciseReviewStateTest, OpenedByAddressWithoutAnyOwnerOrEntryShowsNothingAndListensToNothing)
{
    signedIn.reset();
    const auto nobody = open({.entryId = "e1", .setId = "s1"});
    EXPECT_FALSE(nobody->exercise());
    signedIn = "ath";
    const auto missing = open({.entryId = "nope", .setId = "s1"});
    EXPECT_FALSE(missing->exercise());
    EXPECT_FALSE(missing->isLoading());
    EXPECT_TRUE(listeners.empty());
}

TEST_F(ExerciseReviewStateTest, ARecordInHandWithAThreadIdFetchesThreadAndMessageBeforeListening)
{
    auto state = std::make_unique<ExerciseReviewState>(services(), inHand());
    drainEvents();
    EXPECT_TRUE(state->isLoading());
    EXPECT_EQ(calls, (std::vector<std::string>{"thread t1", "message m1 in t1"})) << "both lookups start together";
    MessageThread thread;
    thread.id = "t1";
    pendingThread->addResult(thread);
    pendingThread->finish();
    drainEvents();
    EXPECT_FALSE(state->isLoading());
    ASSERT_TRUE(state->messageThread());
    ASSERT_TRUE(state->submissionMessage());
    EXPECT_EQ(state->submissionMessage()->id, "m1");
    EXPECT_EQ(calls.back(), "listen AiAssistantTasks/e1#s2");
    EXPECT_EQ(calls[calls.size() - 2], "listen Users/ath/ExerciseEntries/e1");

    calls.clear();
    ExerciseReviewState::Inputs known = inHand();
    known.messageThread = thread;
    const auto withThread = open(known);
    EXPECT_EQ(calls.front(), "listen Users/ath/ExerciseEntries/e1") << "a known thread is not fetched again";
}

TEST_F(ExerciseReviewStateTest, EntryDeliveriesTakeOverAiResultsOnlyDuringAReviewOrOnceATaskIsKnown)
{
    ExerciseReviewState::Inputs inputs = inHand({{"submissionMessageThreadId", nullptr}});
    const auto state = open(inputs);
    Json changed = entryDocument();
    changed["sets"][1].update({{"submissionClosed", true},
                               {"analysisResult", "Knees cave in"},
                               {"classifiedMistakes", {{{"id", "k1"}, {"title", "Knees"}}}},
                               {"annotatedSnapshots", Json::array()}});
    signedIn = "coach";
    deliver("Users/ath/ExerciseEntries/e1", changed);
    EXPECT_EQ(state->exerciseSet()->submissionClosed, true);
    EXPECT_FALSE(state->exerciseSet()->analysisResult) << "no review call and no task document";
    EXPECT_FALSE(state->exerciseSet()->classifiedMistakes);

    deliver("AiAssistantTasks/e1#s2", {{"status", "success"}, {"type", "review"}});
    deliver("Users/ath/ExerciseEntries/e1", changed);
    EXPECT_EQ(state->exerciseSet()->analysisResult, "Knees cave in");
    ASSERT_EQ(state->classifiedMistakes().size(), 1u);
    EXPECT_EQ(state->classifiedMistakes()[0].title, "Knees");

    Json withoutSet = entryDocument();
    withoutSet["sets"].erase(1);
    withoutSet["sets"][0]["submissionClosed"] = false;
    deliver("Users/ath/ExerciseEntries/e1", withoutSet);
    EXPECT_EQ(state->exerciseSet()->submissionClosed, true) << "a delivery without the set changes nothing";
}

TEST_F(ExerciseReviewStateTest, TheAthleteMarksAClosedReviewSeenOnceAndACoachNever)
{
    const Json closed = [] {
        Json entry = entryDocument();
        entry["sets"][1]["submissionClosed"] = true;
        return entry;
    }();
    ExerciseReviewState::Inputs inputs = inHand({{"submissionMessageThreadId", nullptr}});
    signedIn = "coach";
    const auto coach = open(inputs);
    deliver("Users/ath/ExerciseEntries/e1", closed);
    EXPECT_FALSE(coach->exerciseSet()->feedbackSeenAt);
    for (const std::string &call : calls)
        EXPECT_FALSE(call.starts_with("seen")) << call;

    signedIn = "ath";
    calls.clear();
    const auto athlete = open(inputs);
    deliver("Users/ath/ExerciseEntries/e1", closed);
    deliver("Users/ath/ExerciseEntries/e1", closed);
    EXPECT_EQ(athlete->exerciseSet()->feedbackSeenAt, kNow);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "seen ath/e1/s2 at " + std::to_string(kNow)), 1)
        << "one write of that set's mark, not the whole entry, and only once";
}

TEST_F(ExerciseReviewStateTest, ADeliveryKeepsManualSnapshotsThatAreNotSavedYet)
{
    const Json manual = {{"position", "manual"}, {"repNumber", nullptr}, {"localFilePath", "/tmp/frame.jpg"}};
    ExerciseReviewState::Inputs inputs =
        inHand({{"submissionMessageThreadId", nullptr}, {"poseEstimation", {{"repCount", 3}, {"snapshots", {manual}}}}});
    const auto state = open(inputs);
    Json stored = entryDocument();
    const Json top = {{"position", "top"}, {"repNumber", 1}, {"storagePath", "poses/top.jpg"}};
    stored["sets"][1]["poseEstimation"] = {{"repCount", 4}, {"snapshots", {top}}};
    deliver("Users/ath/ExerciseEntries/e1", stored);
    ASSERT_TRUE(state->poseEstimation());
    EXPECT_EQ((*state->poseEstimation())["repCount"], 4);
    EXPECT_EQ((*state->poseEstimation())["snapshots"], (Json{top, manual}));
}

TEST_F(ExerciseReviewStateTest, TheToggleNeedsAnAnnotatedVideoPathAndClearsTheCopyEachTime)
{
    struct Case {
        Json pose;
        bool hasAnnotated;
    };
    for (const Case &c : {Case{Json(nullptr), false}, Case{{{"annotatedVideoPath", ""}}, true}}) {
        Json changes = {{"submissionMessageThreadId", nullptr}};
        if (!c.pose.is_null())
            changes["poseEstimation"] = c.pose;
        const auto state = open(inHand(changes));
        EXPECT_EQ(state->hasAnnotatedVideo(), c.hasAnnotated);
        int notified = 0;
        QObject::connect(state.get(), &ExerciseReviewState::changed, [&notified] { ++notified; });
        state->toggleAnnotatedVideo();
        drainEvents();
        EXPECT_FALSE(state->showAnnotatedVideo());
        EXPECT_EQ(notified, 0) << "without a path the toggle changes nothing";
    }

    calls.clear();
    const auto real = open(inHand({{"submissionMessageThreadId", nullptr},
                                   {"attachment", {{"id", "a1"}, {"fileType", "video"}, {"fileUrl", "http://127.0.0.1:9/v.mp4"}}},
                                   {"poseEstimation", {{"annotatedVideoPath", "poses/a.mp4"}}}}));
    EXPECT_TRUE(real->showAnnotatedVideo()) << "a known overlay is shown by default";
    real->onDownloadVideo();
    drainEvents();
    ASSERT_TRUE(real->activeVideoFile());
    real->toggleAnnotatedVideo();
    EXPECT_FALSE(real->showAnnotatedVideo());
    EXPECT_FALSE(real->activeVideoFile());
    real->toggleAnnotatedVideo();
    drainEvents();
    EXPECT_TRUE(real->showAnnotatedVideo());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "url poses/a.mp4"), 1) << "the address is resolved once";
}

TEST_F(ExerciseReviewStateTest, SavingTheVideoOnScreen)
{
    // The recording, downloaded into memory, has no name of its own.
    const Json attachment = {{"id", "a1"}, {"fileType", "video"}, {"fileUrl", "http://127.0.0.1:9/v.mp4"}};
    const auto recording = open(inHand({{"submissionMessageThreadId", nullptr}, {"attachment", attachment}}));
    recording->onDownloadVideo();
    drainEvents();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], std::make_pair(QStringLiteral("quicktime"), QStringLiteral("exercise-submission-video.mp4")));

    // The pose overlay answering 404 ends in the error dialog.
    overlayBody.reset();
    const auto overlay = open(inHand({{"submissionMessageThreadId", nullptr},
                                      {"attachment", attachment},
                                      {"poseEstimation", {{"annotatedVideoPath", "poses/a.mp4"}}}}));
    overlay->onDownloadVideo();
    drainEvents();
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_TRUE(topMessage().startsWith(QStringLiteral("Error "))) << topMessage().toStdString();

    const auto none = open(inHand({{"submissionMessageThreadId", nullptr}}));
    none->onDownloadVideo();
    drainEvents();
    EXPECT_EQ(topMessage(), QStringLiteral("No video uploaded"));
}

TEST_F(ExerciseReviewStateTest, EditingTheVideoOnScreenHandsTheEditorsResultOn)
{
    const Json attachment = {{"id", "a1"}, {"fileType", "video"}, {"fileUrl", "http://127.0.0.1:9/v.mp4"}};
    const auto state = open(inHand({{"submissionMessageThreadId", nullptr}, {"attachment", attachment}}));
    std::vector<QString> received;
    const auto onEdited = [&received](const EditedVideo &video) { received.push_back(video.fileName); };

    calls.clear();
    state->onVideoEdited(onEdited);
    drainEvents();
    EXPECT_EQ(calls, (std::vector<std::string>{"download attachment", "edit video/quicktime rec"}));
    EXPECT_TRUE(received.empty()) << "the editor was left without a result";

    calls.clear();
    edited = EditedVideo{"cut", "submission_edit_5.mp4"};
    state->onVideoEdited(onEdited);
    drainEvents();
    EXPECT_EQ(calls, std::vector<std::string>{"edit video/quicktime rec"}) << "the copy in memory is used again";
    EXPECT_EQ(received, std::vector<QString>{"submission_edit_5.mp4"});

    editFails = true;
    state->onVideoEdited(onEdited);
    drainEvents();
    EXPECT_EQ(topMessage(), QStringLiteral("Error render broke"));
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(state->activeVideoFile()) << "the downloaded copy stays";

    // The pose overlay answering 404 gives no file to edit.
    editFails = false;
    overlayBody.reset();
    const auto overlay = open(inHand({{"submissionMessageThreadId", nullptr},
                                      {"attachment", attachment},
                                      {"poseEstimation", {{"annotatedVideoPath", "poses/a.mp4"}}}}));
    calls.clear();
    overlay->onVideoEdited(onEdited);
    drainEvents();
    EXPECT_EQ(topMessage(), QStringLiteral("Error No video file"));
    for (const std::string &call : calls)
        EXPECT_FALSE(call.starts_with("edit ")) << call;

    const auto none = open(inHand({{"submissionMessageThreadId", nullptr}}));
    calls.clear();
    none->onVideoEdited(onEdited);
    drainEvents();
    EXPECT_EQ(topMessage(), QStringLiteral("No video uploaded"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(ExerciseReviewStateTest, AnOverlayAddressOffTheBackEndIsNeverFetched)
{
    const Json attachment = {{"id", "a1"}, {"fileType", "video"}, {"fileUrl", "http://127.0.0.1:9/v.mp4"}};
    ExerciseReviewState::Services s = services();
    s.storageDownloadUrl = [](const std::string &) { return QtFuture::makeReadyFuture(std::string("https://elsewhere.example/a.mp4")); };
    ExerciseReviewState state(s, inHand({{"submissionMessageThreadId", nullptr},
                                          {"attachment", attachment},
                                          {"poseEstimation", {{"annotatedVideoPath", "poses/a.mp4"}}}}));
    drainEvents();
    ASSERT_TRUE(state.showAnnotatedVideo());
    state.onDownloadVideo();
    drainEvents();
    EXPECT_EQ(topMessage(), QStringLiteral("No video uploaded"));
    for (const std::string &call : calls)
        EXPECT_FALSE(call.starts_with("get ")) << call;
}

TEST_F(ExerciseReviewStateTest, ThePoseTaskLineShowsTheRunningTaskWithItsProgress)
{
    struct Case {
        Json task;
        const char *line;
    };
    for (const Case &c : {Case{{{"status", "annotating"}, {"type", "poseEstimation"}, {"progress", 0.42}}, "annotating (42%)"},
                          Case{{{"status", "queued"}, {"type", "poseEstimation"}}, "queued"},
                          Case{{{"status", "success"}, {"type", "poseEstimation"}, {"progress", 1.0}}, ""},
                          Case{{{"status", "annotating"}, {"type", "review"}}, ""}}) {
        const auto state = open(inHand({{"submissionMessageThreadId", nullptr}}));
        deliver("AiAssistantTasks/e1#s2", c.task);
        EXPECT_EQ(state->poseTaskStatusText().toStdString(), c.line);
    }
}

TEST(FetchableVideoAddress, OnlyTheBackEndsPeersOnLoopback)
{
    struct Case {
        const char *url;
        bool fetchable;
    };
    for (const Case &c : {Case{"http://127.0.0.1:8123/media/a.mp4", true}, Case{"http://localhost:8123/a.mp4", true},
                          Case{"http://[::1]:8123/a.mp4", true}, Case{"https://cdn.example.com/a.mp4", false},
                          Case{"http://10.0.0.2/a.mp4", false}, Case{"file:///etc/passwd", false},
                          Case{"http://user@127.0.0.1/a.mp4", false}, Case{"http://127.0.0.1.example.com/a.mp4", false},
                          Case{"", false}})
        EXPECT_EQ(isFetchableVideoAddress(c.url), c.fetchable) << c.url;
}

// The set's video uploaded in an earlier run names the port the media endpoints had then.
TEST(FetchVideoBody, FetchesASetVideoOfAnEarlierRunsPortFromThisRunsEndpoints)
{
    test_support::FixedAnswerPeer peer("clip bytes", "video/mp4");
    const std::string origin = peer.origin().toStdString();
    media::setMediaEndpoints(media::MediaEndpoints{origin + "/storage", origin + "/cdn", origin + "/video", "lib-1", origin + "/stream/lib-1"});
    const std::shared_ptr<void> forget(nullptr, [](void *) { media::setMediaEndpoints(std::nullopt); });
    QNetworkAccessManager network;
    const std::string stored = "http://127.0.0.1:" + std::to_string(test_support::earlierRunsPort()) + "/stream/lib-1/v-1/play_720p.mp4";
    const std::optional<QByteArray> body = test_support::settled(fetchVideoBody(network, stored));
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, "clip bytes");
    EXPECT_EQ(peer.asked(), QStringList{QStringLiteral("/stream/lib-1/v-1/play_720p.mp4")});
}

} // namespace
} // namespace movara
