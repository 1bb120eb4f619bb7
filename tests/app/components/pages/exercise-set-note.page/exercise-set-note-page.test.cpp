#include "components/pages/exercise-set-note.page/exercise-set-note-page.view-model.h"

#include "api/firestore/_base.h"
#include "blocs/chat-thread.state.h"
#include "blocs/message-thread.state.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/social/message-form.view-model.h"
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/media-processing/media-processing.service.h"
#include "i18n/translations.generated.h"
#include "support/dialog-answers.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/future-results.h"
#include "support/message-thread-fakes.h"
#include "support/standing-edit-player.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPromise>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace movara {
namespace {

using test_support::drainEvents;
using test_support::topDialog;
using test_support::waitUntil;

/// Athlete "ath"'s entry "e1" of a finished workout with three sets.
Json entryJson()
{
    return {{"type", "BASE_EXERCISE"},
            {"id", "squat"},
            {"entryId", "e1"},
            {"presetId", "p-squat"},
            {"name", "Squat"},
            {"createdBy", "ath"},
            {"sets", {{{"id", "s1"}, {"reps", 5}}, {{"id", "s2"}, {"reps", 6}}, {{"id", "s3"}, {"reps", 7}}}}};
}

User userOf(const std::string &uid, bool coach = false, bool admin = false)
{
    User user;
    user.uid = uid;
    user.isCoach = coach;
    user.isAdmin = admin;
    return user;
}

QStringList menuValues(const ExerciseSetNotePageViewModel &page)
{
    QStringList values;
    for (const QVariant &entry : page.menuEntries())
        values.append(entry.toMap().value("value").toString());
    return values;
}

class ExerciseSetNotePageTest : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), DialogRoutes{}};
    std::optional<User> signedIn = userOf("ath");
    bool coachingPlatform = true;
    std::vector<std::string> calls;
    std::vector<Json> pushed;
    /// The ids of the messages sent into threads, in order.
    std::vector<std::string> sentIds;
    bool pushFails = false;
    bool sendFails = false;
    /// How often a signed video's playback address was asked for.
    int playbackResolutions = 0;
    std::vector<FileAttachment> picked;
    std::set<std::string> existingFiles;
    std::unique_ptr<MessageThreadState> threads;
    QTemporaryDir cache;
    std::optional<EditedVideo> trimmed;
    std::vector<PickedVideo> trimSources;
    qint64 nowMs = 1700000000000;
    /// The sets the page gave back to the one who opened it (a running workout).
    std::vector<ExerciseSet> givenBack;

    void SetUp() override
    {
        MessageThreadState::Store store = test_support::silentMessageThreadsStore();
        store.pushMessage = [this](const Message &message, const std::string &thread) {
            calls.push_back("send " + message.body.value_or("") + " into " + thread);
            sentIds.push_back(message.id);
            return sendFails ? QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("offline")))
                             : QtFuture::makeReadyFuture();
        };
        store.pushMessageThread = [](const MessageThread &) { return QtFuture::makeReadyFuture(); };
        threads = std::make_unique<MessageThreadState>(store, test_support::messageThreadsAccountOf("coach", true));
    }

    ExerciseSetNotePageViewModel::Services services()
    {
        ExerciseSetNotePageViewModel::Services s;
        s.review.signedInUid = [this] { return signedIn ? std::optional<std::string>(signedIn->uid) : std::nullopt; };
        s.review.listenDocument = [](const std::string &, ExerciseReviewState::DocumentListener) {
            return firestore::silentListener();
        };
        s.review.nowMs = [] { return int64_t(0); };
        s.review.storageDownloadUrl = [](const std::string &path) {
            if (path.find("gone") != std::string::npos)
                return QtFuture::makeExceptionalFuture<std::string>(std::make_exception_ptr(std::runtime_error("object-not-found")));
            return QtFuture::makeReadyFuture("http://127.0.0.1:9/" + path);
        };
        s.review.dialogs = &dialogs;
        s.signedInUser = [this] { return signedIn; };
        s.isCoachingPlatform = coachingPlatform;
        s.pushExerciseEntry = [this](const std::string &owner, const BaseExerciseWorkout &exercise) {
            calls.push_back("push " + owner);
            if (pushFails)
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("denied")));
            pushed.push_back(exercise.toJson());
            return QtFuture::makeReadyFuture();
        };
        s.pickVideo = [this] { return QtFuture::makeReadyFuture(picked); };
        s.removeLocalFile = [this](const FileAttachment::LocalFile &file) { calls.push_back("remove " + file.string()); };
        s.fileExists = [this](const FileAttachment::LocalFile &file) { return existingFiles.count(file.string()) > 0; };
        s.deleteSignedVideo = [this](const std::string &id) {
            calls.push_back("delete signed " + id);
            return QtFuture::makeReadyFuture();
        };
        s.deleteLegacyVideo = [this](const std::string &id) {
            calls.push_back("delete legacy " + id);
            return QtFuture::makeReadyFuture();
        };
        s.resolvePlaybackUrl = [this](const FileAttachment &attachment) {
            ++playbackResolutions;
            return QtFuture::makeReadyFuture(std::optional<std::string>("https://signed/" + attachment.videoId.value_or("")));
        };
        s.storeVideoRecordings = [] { return true; };
        s.logEvent = [this](const std::string &name, const Json &properties) {
            calls.push_back("event " + name + " " + properties.dump());
        };
        s.openWorkoutLog = [this](const std::string &id) { calls.push_back("workout log " + id); };
        s.closePage = [this] { calls.push_back("close"); };
        s.makeChatThreadState = [this](const MessageThread &thread, const std::optional<Message> &, QObject *parent) {
            ChatThreadState::Services chat;
            chat.signedInUid = [] { return std::optional<std::string>("coach"); };
            chat.signedInIsCoach = [] { return true; };
            chat.signedInIsAdmin = [] { return false; };
            chat.listenMessages = [](const std::string &, const firestore::MessageWindow &, ChatThreadState::MessagesListener) { return firestore::silentListener(); };
            chat.getUser = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<User>()); };
            chat.messageThreads = [this] { return threads.get(); };
            return new ChatThreadState(thread, {}, chat, parent);
        };
        s.dialogs = &dialogs;
        s.review.editVideo = [this](const PickedVideo &video) {
            trimSources.push_back(video);
            return QtFuture::makeReadyFuture(trimmed);
        };
        s.review.downloadAttachment = [](const FileAttachment &attachment) {
            return QtFuture::makeReadyFuture(std::optional<media::InMemoryFile>(
                media::InMemoryFile{QByteArray::fromStdString("downloaded " + *attachment.fileUrl), "video/mp4"}));
        };
        s.setRecordingsFolder = cache.filePath("set-recordings");
        s.editedVideosFolder = cache.filePath("edited-videos");
        s.nowMs = [this] { return nowMs; };
        return s;
    }

    /// The page of set s2 with these changes to it and to the exercise, and with a thread and submission when given.
    std::unique_ptr<ExerciseSetNotePageViewModel> open(Json setChanges = Json::object(), Json exerciseChanges = Json::object(),
                                                       bool withThread = false, bool withSubmission = false,
                                                       bool isPeek = false, bool setOutsideList = false)
    {
        Json entry = entryJson();
        entry.update(exerciseChanges);
        entry["sets"][1].update(setChanges);
        BaseExerciseWorkout exercise = BaseExerciseWorkout::fromJson(entry);
        ExerciseSetNotePageViewModel::Inputs inputs;
        inputs.review.exerciseSet = exercise.sets[1];
        if (setOutsideList)
            exercise.sets.erase(exercise.sets.begin() + 1);
        inputs.review.exercise = exercise;
        if (withThread) {
            MessageThread thread;
            thread.id = "t1";
            inputs.review.messageThread = thread;
        }
        if (withSubmission) {
            Message submission("ath");
            submission.id = "m1";
            inputs.review.submissionMessage = submission;
        }
        inputs.isPeek = isPeek;
        inputs.onSetChanged = [this](const ExerciseSet &set) { givenBack.push_back(set); };
        auto page = std::make_unique<ExerciseSetNotePageViewModel>(services(), std::move(inputs));
        drainEvents();
        return page;
    }

    QString topText(DialogStack::Role role) const { return topDialog(stack, role).toString(); }
};

TEST_F(ExerciseSetNotePageTest, FormsByRoleAndSubmission)
{
    struct Case {
        const char *tag;
        Json set;
        std::optional<User> user;
        bool isPeek;
        ExerciseSetNotePageViewModel::Status status;
        bool coachView;
        bool reviewTools;
        bool pending;
        bool reviewColumnWhenWide;
    };
    using S = ExerciseSetNotePageViewModel;
    for (const Case &c : {
             Case{"not submitted", {{"isSubmitted", false}}, userOf("ath"), false, S::BeforeSubmission, false, false, false, false},
             Case{"flag absent", Json::object(), userOf("ath"), false, S::BeforeSubmission, false, false, false, false},
             Case{"athlete waits", {{"isSubmitted", true}}, userOf("ath"), false, S::Submitted, false, false, true, false},
             Case{"coach reviews", {{"isSubmitted", true}}, userOf("coach", true), false, S::Submitted, true, true, false, true},
             Case{"admin reviews", {{"isSubmitted", true}}, userOf("boss", false, true), false, S::Submitted, true, true, false, true},
             Case{"coach's quick look", {{"isSubmitted", true}}, userOf("coach", true), true, S::Submitted, true, false, true, true},
             Case{"closed", {{"isSubmitted", true}, {"submissionClosed", true}}, userOf("ath"), false, S::Submitted, false, false, false, false},
         }) {
        signedIn = c.user;
        const auto page = open(c.set, Json::object(), false, false, c.isPeek);
        EXPECT_EQ(page->status(), c.status) << c.tag;
        EXPECT_EQ(page->isCoachView(), c.coachView) << c.tag;
        EXPECT_EQ(page->showsReviewTools(), c.reviewTools) << c.tag;
        EXPECT_EQ(page->showsPendingMessage(), c.pending) << c.tag;
        page->setPageWidth(1280);
        EXPECT_EQ(page->showsReviewColumn(), c.reviewColumnWhenWide) << c.tag;
        EXPECT_FALSE(page->showsReplyFooter()) << c.tag << ": a wide page has the reply form in its content";
        page->setPageWidth(991);
        EXPECT_FALSE(page->showsReviewColumn()) << c.tag << ": a narrow page keeps everything in one column";
        EXPECT_EQ(page->showsReplyFooter(), c.reviewTools) << c.tag;
    }

    coachingPlatform = false;
    const auto requested = open({{"reviewRequestedAt", 5}}, {{"workoutFinishedAt", 6}});
    EXPECT_EQ(requested->status(), S::Submitted) << "off the coaching platform a requested review of a finished workout counts";
}

TEST_F(ExerciseSetNotePageTest, ANarrowPageShowsTheCoachsSelectionAsATileWithItsCount)
{
    signedIn = userOf("coach", true);
    const auto page = open({{"isSubmitted", true},
                            {"classifiedMistakes", {{{"id", "k1"}, {"title", "Knees in"}, {"isSelected", true}},
                                                    {{"id", "k2"}, {"title", ""}, {"isSelected", true}}}}});
    page->setPageWidth(800);
    EXPECT_TRUE(page->showsMistakesPreview());
    MistakesReviewViewModel &mistakes = *page->mistakes();
    const struct Step {
        const char *toggle; // nullptr: as opened
        const char *line;
        QStringList titles;
    } steps[] = {
        {nullptr, "2 mistakes selected", {"Knees in", "Untitled"}},
        {"k2", "1 mistake selected", {"Knees in"}},
        {"k1", "Select observed mistakes", {}},
    };
    for (const Step &step : steps) {
        if (step.toggle)
            mistakes.toggle(QString::fromLatin1(step.toggle));
        EXPECT_EQ(mistakes.previewLine().toStdString(), step.line);
        EXPECT_EQ(mistakes.selectedTitles(), step.titles) << step.line;
    }
    EXPECT_EQ(mistakes.previewTitle(), "Common Mistakes");
    EXPECT_EQ(mistakes.dialogTitle(), "Select Mistakes");

    page->setPageWidth(1280);
    EXPECT_FALSE(page->showsMistakesPreview()) << "the wide page has the selection in its review column";
    signedIn = userOf("coach", true);
    const auto peek = open({{"isSubmitted", true}}, Json::object(), false, false, true);
    peek->setPageWidth(800);
    EXPECT_FALSE(peek->showsMistakesPreview()) << "a quick look offers no selection";
}

TEST_F(ExerciseSetNotePageTest, TitleAndAppBarFollowTheSetAndTheScreen)
{
    const auto open2 = open();
    EXPECT_EQ(open2->title(), "2. Set");
    EXPECT_EQ(open2->setNumber(), 2);
    const auto submitted = open({{"isSubmitted", true}});
    EXPECT_EQ(submitted->title(), "Squat Submission");
    const auto stray = open(Json::object(), Json::object(), false, false, false, true);
    EXPECT_EQ(stray->title(), "0. Set") << "a set not in the exercise's list is number 0";

    const Json video = {{"attachment", {{"id", "a1"}, {"fileType", "video"}, {"fileUrl", "https://cdn/v.mp4"}}}};
    const auto withVideo = open(video);
    withVideo->setScreenWidth(800);
    EXPECT_FALSE(withVideo->showAppBar()) << "a small screen with a video closes through the button over it";
    withVideo->setScreenWidth(1280);
    EXPECT_TRUE(withVideo->showAppBar());
    open2->setScreenWidth(800);
    EXPECT_TRUE(open2->showAppBar());
    withVideo->setPageWidth(900);
    EXPECT_TRUE(withVideo->isNarrow());
    withVideo->setPageWidth(992);
    EXPECT_FALSE(withVideo->isNarrow());
}

TEST_F(ExerciseSetNotePageTest, MenuEntriesAndTheirConditions)
{
    const Json video = {{"id", "a1"}, {"fileType", "video"}, {"fileUrl", "https://cdn/v.mp4"}};
    struct Case {
        const char *tag;
        Json set;
        Json exercise;
        std::optional<User> user;
        QStringList values;
    };
    for (const Case &c : {
             Case{"owner with video", {{"attachment", video}, {"isSubmitted", false}}, Json::object(), userOf("ath"),
                  {"trim_video", "save_to_gallery", "delete_video", "attach_video"}},
             Case{"coach with video", {{"attachment", video}, {"isSubmitted", true}}, Json::object(), userOf("coach", true),
                  {"save_to_gallery"}},
             Case{"flag absent", Json::object(), Json::object(), userOf("ath"), {}},
             Case{"finished workout", {{"isSubmitted", false}}, {{"workoutFinishedAt", 9}, {"workoutThreadId", "w1"}}, userOf("ath"),
                  {"view_workout"}},
         }) {
        signedIn = c.user;
        EXPECT_EQ(menuValues(*open(c.set, c.exercise)), c.values) << c.tag;
    }
}

TEST_F(ExerciseSetNotePageTest, AttachDeleteAndViewWorkout)
{
    const auto page = open({{"isSubmitted", false}}, {{"workoutFinishedAt", 9}, {"workoutThreadId", "w1"}});
    page->activateMenuEntry("view_workout");
    EXPECT_EQ(calls.back(), "workout log w1");

    const auto attaching = open({{"isSubmitted", false}});
    attaching->activateMenuEntry("attach_video");
    drainEvents();
    EXPECT_FALSE(attaching->hasVideo()) << "nothing picked changes nothing";
    picked = {FileAttachment::fromUploadedFile("v.mp4", "video", "https://cdn/picked.mp4", "a9")};
    attaching->activateMenuEntry("attach_video");
    drainEvents();
    EXPECT_TRUE(attaching->hasVideo());
    EXPECT_EQ(attaching->videoLocation(), "https://cdn/picked.mp4");

    // A recording that was never uploaded: its local file goes, and the entry is written without a remote call.
    calls.clear();
    FileAttachment local = FileAttachment::fromLocalFile("/recordings/set.mp4", "video", true);
    Json set = {{"attachment", local.toJson()}};
    const auto deleting = open(set);
    ASSERT_TRUE(deleting->hasVideo());
    deleting->activateMenuEntry("delete_video");
    drainEvents();
    test_support::clickDialogButton(stack, QStringLiteral("Confirm"));
    drainEvents();
    EXPECT_EQ(calls, (std::vector<std::string>{"remove /recordings/set.mp4", "push ath"}));
    EXPECT_FALSE(deleting->hasVideo());
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_FALSE(pushed[0]["sets"][1].contains("attachment"));
    EXPECT_EQ(pushed[0]["hasRecordings"], false);
}

TEST_F(ExerciseSetNotePageTest, EachChangeOfTheVideoGivesTheSetBack)
{
    const auto page = open({{"isSubmitted", false}});
    page->activateMenuEntry("attach_video");
    drainEvents();
    EXPECT_TRUE(givenBack.empty()) << "nothing picked, nothing to give back";

    picked = {FileAttachment::fromLocalFile("/picked/clip.mp4", "video")};
    page->activateMenuEntry("attach_video");
    drainEvents();
    ASSERT_EQ(givenBack.size(), 1u);
    EXPECT_EQ(givenBack[0].id, "s2");
    EXPECT_EQ(givenBack[0].localVideoPath(), FileAttachment::LocalFile("/picked/clip.mp4"));

    existingFiles = {"/picked/clip.mp4"};
    trimmed = EditedVideo{"shorter", "submission_edit_1.mp4"};
    page->activateMenuEntry("trim_video");
    drainEvents();
    ASSERT_EQ(givenBack.size(), 2u);
    EXPECT_EQ(givenBack[1].localVideoPath(),
              FileAttachment::LocalFile(cache.filePath("set-recordings/trimmed_1700000000000.mp4").toStdString()));

    page->activateMenuEntry("delete_video");
    drainEvents();
    test_support::clickDialogButton(stack, QStringLiteral("Confirm"));
    drainEvents();
    ASSERT_EQ(givenBack.size(), 3u);
    EXPECT_EQ(givenBack[2].id, "s2");
    EXPECT_FALSE(givenBack[2].attachment) << "the deleted video leaves the running set too";
}

TEST_F(ExerciseSetNotePageTest, TrimmingKeepsTheNewestTrimAsTheSetsRecording)
{
    FileAttachment local = FileAttachment::fromLocalFile("/recordings/set.mp4", "video", true);
    local.mimeType = "video/quicktime";
    existingFiles = {"/recordings/set.mp4"};
    const auto page = open({{"attachment", local.toJson()}});
    page->activateMenuEntry("trim_video");
    drainEvents();
    ASSERT_EQ(trimSources.size(), 1u);
    EXPECT_EQ(trimSources[0].path, "/recordings/set.mp4");
    EXPECT_EQ(trimSources[0].mimeType, "video/quicktime");
    EXPECT_EQ(page->videoLocation(), "/recordings/set.mp4") << "left without a result: nothing changes";

    trimmed = EditedVideo{"shorter", "submission_edit_1.mp4"};
    page->activateMenuEntry("trim_video");
    drainEvents();
    const QString first = cache.filePath("set-recordings/trimmed_1700000000000.mp4");
    QFile saved(first);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "shorter");
    const std::optional<ExerciseSet> &set = page->state()->exerciseSet();
    ASSERT_TRUE(set && set->attachment);
    EXPECT_EQ(set->localVideoPath(), FileAttachment::LocalFile(first.toStdString()));
    EXPECT_TRUE(set->attachment->isVideoRecording);
    EXPECT_EQ(set->attachment->fileType, "video");
    EXPECT_TRUE(calls.empty()) << "the entry is not written, and the original recording stays";

    nowMs += 5;
    page->activateMenuEntry("trim_video");
    drainEvents();
    EXPECT_EQ(calls, std::vector<std::string>{"remove " + first.toStdString()}) << "the earlier trim goes";
    EXPECT_EQ(trimSources.back().path, first.toStdString());
}

TEST_F(ExerciseSetNotePageTest, TheCoachsEditedVideoJoinsTheReplyAsAVideo)
{
    signedIn = userOf("coach", true);
    const auto page = open({{"isSubmitted", true}, {"attachment", {{"id", "a1"}, {"fileType", "video"}, {"fileUrl", "https://cdn/v.mp4"}}}});
    ASSERT_TRUE(page->showsReviewTools());
    page->editReplyVideo();
    drainEvents();
    ASSERT_EQ(trimSources.size(), 1u);
    EXPECT_EQ(trimSources[0].bytes, QByteArray("downloaded https://cdn/v.mp4"));
    EXPECT_TRUE(page->form()->message().attachments.value_or(std::vector<FileAttachment>{}).empty())
        << "left without a result: the reply gets nothing";

    // A name that tries to leave the folder keeps only its last part.
    for (const QString &name : {QStringLiteral("submission_edit_1.mp4"), QStringLiteral("../../outside.mp4")}) {
        trimmed = EditedVideo{"edited", name};
        page->editReplyVideo();
        drainEvents();
    }
    EXPECT_EQ(trimSources.size(), 3u);
    const std::optional<std::vector<FileAttachment>> &attached = page->form()->message().attachments;
    ASSERT_TRUE(attached);
    ASSERT_EQ(attached->size(), 2u);
    const QString expected[] = {cache.filePath("edited-videos/submission_edit_1.mp4"), cache.filePath("edited-videos/outside.mp4")};
    for (size_t i = 0; i < 2; ++i) {
        const FileAttachment &video = (*attached)[i];
        EXPECT_EQ(video.fileType, "video");
        EXPECT_EQ(video.localFile(), FileAttachment::LocalFile(expected[i].toStdString()));
        QFile file(expected[i]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << expected[i].toStdString();
        EXPECT_EQ(file.readAll(), "edited");
    }
    EXPECT_FALSE(QFile::exists(cache.filePath("outside.mp4")));
    EXPECT_FALSE(page->state()->exerciseSet()->localVideoPath()) << "the set's own video is not replaced";
}

TEST_F(ExerciseSetNotePageTest, TrimVideoOnARecordedFixtureGivesAShorterTrimmedRecordingAsEdited)
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "ffmpeg is needed to make the recording (scripts/install-deps installs it)";
    const QString recording = cache.filePath("recordings/set.mp4");
    QDir().mkpath(cache.filePath("recordings"));
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=duration=4:size=160x120:rate=25", "-pix_fmt",
                            "yuv420p", "-c:v", "mpeg4", "-y", recording});
    ASSERT_TRUE(ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0);

    // The trimming page over the host's media service, as the App joins them; the user keeps 1 s to 3 s, crops
    // a square and chooses the grey filter.
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    const auto media = host::MediaProcessingService::create(hub.hostMessenger(), cache.filePath("frames"));
    MediaProcessingClient client{appMessenger, cache.filePath("media")};
    std::unique_ptr<VideoEditPageModel> trimPage;
    ExerciseSetNotePageViewModel::Services s = services();
    s.review.editVideo = [&](const PickedVideo &video) {
        auto result = std::make_shared<QPromise<std::optional<EditedVideo>>>();
        result->start();
        VideoEditPageModel::Services page;
        page.editing = &client;
        page.makePlayer = [] { return std::unique_ptr<IVideoEditPlayer>(std::make_unique<test_support::StandingEditPlayer>()); };
        page.temporaryRoot = cache.filePath("trim");
        trimPage = std::make_unique<VideoEditPageModel>(video, page);
        QObject::connect(trimPage.get(), &VideoEditPageModel::finishedWith, [result](const std::optional<EditedVideo> &edited) {
            result->addResult(edited);
            result->finish();
        });
        return result->future();
    };
    existingFiles = {recording.toStdString()};
    FileAttachment local = FileAttachment::fromLocalFile(recording.toStdString(), "video", true);
    local.mimeType = "video/mp4";
    Json entry = entryJson();
    entry["sets"][1]["attachment"] = local.toJson();
    const BaseExerciseWorkout exercise = BaseExerciseWorkout::fromJson(entry);
    ExerciseSetNotePageViewModel page(s, {.review = {.exercise = exercise, .exerciseSet = exercise.sets[1]}});
    drainEvents();

    page.activateMenuEntry("trim_video");
    ASSERT_TRUE(waitUntil([&trimPage] { return trimPage && trimPage->phase() == VideoEditPageModel::Editing; }, 20000));
    EXPECT_EQ(trimPage->durationMs(), 4000);
    trimPage->setSpan(1000, 3000);
    drainEvents();
    trimPage->setCropAspect(1);
    trimPage->setFilter(1);
    ASSERT_EQ(QString::fromLatin1(videoColourFilters()[1].name), "Mono");
    trimPage->finish({});
    const auto trimmedPath = [&page]() -> std::string {
        const auto path = page.state()->exerciseSet()->localVideoPath();
        return path ? path->string() : std::string();
    };
    ASSERT_TRUE(waitUntil([&] { return trimmedPath().find("/set-recordings/trimmed_") != std::string::npos; }, 60000));

    const VideoMetadata trimmed = test_support::settled(client.videoMetadata({trimmedPath(), std::nullopt, std::nullopt}));
    EXPECT_NEAR(double(trimmed.durationMs), 2000, 40) << "two seconds, within a frame";
    EXPECT_EQ(QSize(trimmed.width, trimmed.height), QSize(120, 120)) << "the square the user framed";
    const std::optional<std::string> frame =
        test_support::settled(client.extractImageFromVideo(500, {trimmedPath(), std::nullopt, std::nullopt}, std::nullopt));
    ASSERT_TRUE(frame);
    const QImage picture(QString::fromStdString(*frame));
    ASSERT_FALSE(picture.isNull());
    // The test pattern's colour bars come out grey, as the filter's preview showed them.
    for (const QPoint at : {QPoint(10, 20), QPoint(60, 20), QPoint(110, 20)}) {
        const QRgb pixel = picture.pixel(at);
        EXPECT_LE(std::abs(qRed(pixel) - qGreen(pixel)), 6) << at.x();
        EXPECT_LE(std::abs(qGreen(pixel) - qBlue(pixel)), 6) << at.x();
    }
    EXPECT_LT(QFileInfo(QString::fromStdString(trimmedPath())).size(), QFileInfo(recording).size());
    EXPECT_TRUE(QFileInfo::exists(recording)) << "the original recording stays";
}

TEST_F(ExerciseSetNotePageTest, TrimmingAnUploadedVideoDownloadsItFirstAndASignedOneDoesNothing)
{
    const auto uploaded = open({{"attachment", {{"id", "a1"}, {"fileType", "video"}, {"fileUrl", "https://cdn/v.mp4"}}}});
    trimmed = EditedVideo{"shorter", "submission_edit_1.mp4"};
    uploaded->activateMenuEntry("trim_video");
    drainEvents();
    ASSERT_EQ(trimSources.size(), 1u);
    EXPECT_FALSE(trimSources[0].path);
    EXPECT_EQ(trimSources[0].bytes, QByteArray("downloaded https://cdn/v.mp4"));
    const auto local = uploaded->state()->exerciseSet()->localVideoPath();
    ASSERT_TRUE(local);
    EXPECT_EQ(local->filename().string(), "trimmed_1700000000000.mp4");

    const auto signedOnly = open({{"attachment", {{"id", "a2"}, {"fileType", "video"}, {"requiresAuth", true}, {"videoId", "v7"}}}});
    signedOnly->activateMenuEntry("trim_video");
    drainEvents();
    EXPECT_EQ(trimSources.size(), 1u) << "neither a local file nor a file address: nothing to trim";
}

TEST_F(ExerciseSetNotePageTest, TheVideoSourceTakesTheFirstThatCanPlay)
{
    struct Case {
        const char *tag;
        Json attachment;
        std::set<std::string> files;
        Json pose;
        const char *location;
        bool isFile;
    };
    FileAttachment recorded = FileAttachment::fromLocalFile("/recordings/r.mp4", "video", true);
    const Json uploaded = {{"id", "a2"}, {"fileType", "video"}, {"fileUrl", "https://cdn/v.mp4"}};
    const Json overlay = {{"annotatedVideoPath", "poses/a.mp4"}};
    for (const Case &c : {
             Case{"pose overlay over the upload", uploaded, {}, overlay, "http://127.0.0.1:9/poses/a.mp4", false},
             Case{"pose overlay over a local file", recorded.toJson(), {"/recordings/r.mp4"}, overlay,
                  "http://127.0.0.1:9/poses/a.mp4", false},
             Case{"overlay path empty", uploaded, {}, {{"annotatedVideoPath", ""}}, "https://cdn/v.mp4", false},
             Case{"overlay address not found", uploaded, {}, {{"annotatedVideoPath", "poses/gone.mp4"}}, "https://cdn/v.mp4", false},
             Case{"signed", {{"id", "a1"}, {"fileType", "video"}, {"requiresAuth", true}, {"videoId", "v7"}}, {}, nullptr,
                  "https://signed/v7", false},
             Case{"uploaded", uploaded, {}, nullptr, "https://cdn/v.mp4", false},
             Case{"local file", recorded.toJson(), {"/recordings/r.mp4"}, nullptr, "/recordings/r.mp4", true},
             Case{"deleted local file", recorded.toJson(), {}, nullptr, "", false},
         }) {
        existingFiles = c.files;
        Json set = {{"attachment", c.attachment}};
        if (!c.pose.is_null())
            set["poseEstimation"] = c.pose;
        const auto page = open(set);
        EXPECT_EQ(page->videoLocation().toStdString(), c.location) << c.tag;
        EXPECT_EQ(page->videoIsFile(), c.isFile) << c.tag;
    }
}

TEST_F(ExerciseSetNotePageTest, TheVideoSourceIsResolvedOncePerSourceHoweverOftenThePageRebuilds)
{
    const auto page = open({{"attachment", {{"id", "a1"}, {"fileType", "video"}, {"requiresAuth", true}, {"videoId", "v7"}}}});
    ASSERT_EQ(playbackResolutions, 1);
    for (int rebuild = 0; rebuild < 10; ++rebuild)
        page->state()->toggleExpanded("m" + std::to_string(rebuild));
    drainEvents();
    EXPECT_EQ(playbackResolutions, 1) << "ten rebuilds with one source ask once";
    EXPECT_EQ(page->videoLocation().toStdString(), "https://signed/v7");
}

TEST_F(ExerciseSetNotePageTest, HandleSubmitClosesTheReviewAndSendsTheReplyIntoTheThread)
{
    signedIn = userOf("coach", true);
    const auto page = open({{"isSubmitted", true}}, Json::object(), true, true);
    ASSERT_TRUE(page->chatState());
    Message reply("coach");
    reply.id = "r1";
    reply.body = "Keep your chest up";
    QFuture<void> done = page->handleSubmit(reply);
    drainEvents();
    EXPECT_TRUE(done.isFinished());
    EXPECT_EQ(calls[0], "push ath") << "the submission's sender owns the entry";
    EXPECT_EQ(calls[1], "send Keep your chest up into t1");
    EXPECT_TRUE(calls[2].starts_with("event video_review_feedback_sent")) << calls[2];
    const ExerciseSet &set = *page->state()->exerciseSet();
    EXPECT_EQ(set.submissionClosed, true);
    EXPECT_EQ(set.submissionMessageId, "m1");
    EXPECT_EQ(set.submissionMessageThreadId, "t1");
    EXPECT_EQ(set.answerMessageId, "r1");
    EXPECT_EQ(pushed[0]["sets"][1]["submissionClosed"], true);
}

TEST_F(ExerciseSetNotePageTest, HandleSubmitWithoutThreadOrSubmissionWritesOnlyTheEntry)
{
    signedIn = userOf("coach", true);
    const auto page = open({{"isSubmitted", true}});
    Message reply("coach");
    reply.body = "Fine set";
    page->handleSubmit(reply);
    drainEvents();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "push ath");
    EXPECT_EQ(page->state()->exerciseSet()->analysisResult, "Fine set") << "the reply becomes the set's review";
    EXPECT_FALSE(page->state()->exerciseSet()->answerMessageId);

    calls.clear();
    signedIn.reset();
    const auto ownerless = open({{"isSubmitted", true}}, {{"createdBy", nullptr}});
    ownerless->handleSubmit(reply);
    drainEvents();
    EXPECT_TRUE(calls.empty()) << "without any owner nothing is written";
}

TEST_F(ExerciseSetNotePageTest, AFailedWriteOrSendPutsTheSetBackAndLetsTheCoachSendAgain)
{
    signedIn = userOf("coach", true);
    for (const bool failSend : {false, true}) {
        pushFails = !failSend;
        sendFails = failSend;
        const auto page = open({{"isSubmitted", true}}, Json::object(), true, true);
        Message reply("coach");
        reply.id = "r1";
        reply.body = "Keep your chest up";
        QFuture<void> done = page->handleSubmit(reply);
        drainEvents();
        EXPECT_TRUE(done.isFinished());
        EXPECT_THROW(done.waitForFinished(), std::exception) << "the form keeps the typed reply on a failure";
        const ExerciseSet &set = *page->state()->exerciseSet();
        EXPECT_FALSE(set.submissionClosed) << "failSend " << failSend;
        EXPECT_FALSE(set.answerMessageId);
        EXPECT_EQ(page->showsClosedMessage(), false);
        EXPECT_EQ(topText(DialogStack::KindRole).isEmpty(), false);

        pushFails = sendFails = false;
        QFuture<void> again = page->handleSubmit(reply);
        drainEvents();
        EXPECT_NO_THROW(again.waitForFinished());
        EXPECT_EQ(page->state()->exerciseSet()->submissionClosed, true);
    }
}

TEST_F(ExerciseSetNotePageTest, TheReplyFormKeepsTheTypedReplyUntilTheReviewIsStored)
{
    signedIn = userOf("coach", true);
    for (const bool failSend : {false, true}) {
        pushFails = !failSend;
        sendFails = failSend;
        calls.clear();
        const auto page = open({{"isSubmitted", true}}, Json::object(), true, true);
        page->form()->setMessageText("Keep your chest up");
        QFuture<void> sent = page->form()->submitMessage();
        drainEvents();
        EXPECT_TRUE(sent.isFinished());
        EXPECT_EQ(page->form()->text(), "Keep your chest up") << "failSend " << failSend;
        EXPECT_FALSE(page->state()->exerciseSet()->submissionClosed);
        EXPECT_FALSE(page->form()->busy()) << "the coach can send again";

        pushFails = sendFails = false;
        (void)page->form()->submitMessage();
        drainEvents();
        EXPECT_EQ(page->form()->text(), "") << "a stored review empties the form";
        EXPECT_EQ(page->state()->exerciseSet()->submissionClosed, true);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "send Keep your chest up into t1"), 2)
            << "the kept reply is what goes out again";
        ASSERT_GE(sentIds.size(), 2u);
        EXPECT_EQ(sentIds[sentIds.size() - 1], sentIds[sentIds.size() - 2])
            << "the same message again, so a reply that reached the thread the first time is not doubled";
    }
}

TEST_F(ExerciseSetNotePageTest, TheStoredEntryNamesNoPathOnThisDevice)
{
    const Json recorded = {{"id", "a1"}, {"fileType", "video"}, {"fileUrl", "https://cdn/v.mp4"}, {"localPath", "/home/ath/rec/s2.mp4"}};
    const Json pose = {{"repCount", 2},
                       {"snapshots", {{{"position", "top"}, {"storagePath", "poses/t.jpg"}, {"localFilePath", "/home/ath/t.jpg"}},
                                      {{"position", "manual"}, {"localFilePath", "/home/coach/f.jpg"}}}}};
    // The first set holds a recording of this device that was never uploaded.
    Json sets = entryJson()["sets"];
    sets[0]["attachment"] = {{"id", "a0"}, {"fileType", "video"}, {"localPath", "/home/ath/rec/s1.mp4"}};
    const Json withLocalFirstSet = {{"sets", sets}};
    const auto hasLocalPath = [](const Json &entry) {
        bool found = false;
        for (const Json &set : entry["sets"]) {
            found = found || (set.contains("attachment") && set["attachment"].contains("localPath"));
            if (set.contains("poseEstimation"))
                for (const Json &snapshot : set["poseEstimation"]["snapshots"])
                    found = found || snapshot.contains("localFilePath");
        }
        return found;
    };
    signedIn = userOf("coach", true);
    const auto reviewed = open({{"isSubmitted", true}, {"attachment", recorded}, {"poseEstimation", pose}}, withLocalFirstSet);
    Message reply("coach");
    reply.body = "Good depth";
    reviewed->handleSubmit(reply);
    drainEvents();

    signedIn = userOf("ath");
    const auto deleting = open({{"attachment", recorded}, {"poseEstimation", pose}}, withLocalFirstSet);
    deleting->activateMenuEntry("delete_video");
    drainEvents();
    test_support::clickDialogButton(stack, QStringLiteral("Confirm"));
    drainEvents();

    ASSERT_EQ(pushed.size(), 2u) << "the review and the deletion";
    for (const Json &entry : pushed) {
        EXPECT_FALSE(hasLocalPath(entry)) << entry.dump();
        EXPECT_EQ(entry["sets"][1]["poseEstimation"]["snapshots"][0]["storagePath"], "poses/t.jpg") << "the rest is kept";
    }
    EXPECT_EQ(reviewed->state()->exerciseSet()->attachment->localPath, "/home/ath/rec/s2.mp4")
        << "the open page keeps what it read";
}

TEST_F(ExerciseSetNotePageTest, ASubmissionNotSentByTheExercisesOwnerIsRefused)
{
    signedIn = userOf("coach", true);
    auto page = open({{"isSubmitted", true}}, {{"createdBy", "someone-else"}}, true, true);
    Message reply("coach");
    reply.body = "x";
    QFuture<void> done = page->handleSubmit(reply);
    drainEvents();
    EXPECT_THROW(done.waitForFinished(), std::exception);
    EXPECT_TRUE(pushed.empty());
    EXPECT_FALSE(page->state()->exerciseSet()->submissionClosed);
}

} // namespace
} // namespace movara
