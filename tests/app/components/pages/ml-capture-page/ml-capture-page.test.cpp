#include "blocs/ml-capture.ids.h"
#include "components/pages/ml-capture-page/ml-capture-page.view-model.h"
#include "components/pages/ml-capture-page/ml-capture-recording-view.model.h"
#include "support/event-loop.h"
#include "support/future-results.h"
#include "support/log-capture.h"
#include "support/ml-capture-page-fakes.h"
#include "support/virtual-single-shots.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace movara;
using namespace movara::test_support;

namespace {

constexpr int64_t kCapturePageEpoch = 1'700'000'000'000;

/// The capture page of one device over fake sessions and a fake camera, on virtual time.
class MlCapturePageTest : public testing::Test {
protected:
    FakeCaptureSessions sessions;
    FakeCaptureCameras cameras;
    QTemporaryDir documents;
    VirtualSingleShots shots;
    std::unique_ptr<MlCapturePageViewModel> page;
    QStringList snacks;
    /// Moves are refused by this switch, as across file systems.
    bool renameFails = false;

    int64_t now() const { return kCapturePageEpoch + shots.nowMs(); }

    MlCaptureCameraController::Services cameraServices()
    {
        return {.cameras = &cameras,
                .documentsDirectory = [this] { return documents.path().toStdString(); },
                .nowMs = [this] { return now(); },
                .rename = [this](const QString &from, const QString &to) { return !renameFails && QFile::rename(from, to); }};
    }

    void open()
    {
        MlCapturePageViewModel::Services services;
        services.sessions = &sessions;
        services.camera = cameraServices();
        services.deviceName = "Test desktop";
        services.nowMs = [this] { return now(); };
        services.singleShot = shots.singleShot();
        page = std::make_unique<MlCapturePageViewModel>(std::move(services));
        QObject::connect(page.get(), &MlCapturePageViewModel::snack, [this](const QString &text) { snacks << text; });
        ASSERT_TRUE(waitFor(page->started()));
        drainEvents();
    }

    /// This device in a session with that status, as main or not.
    void joinedAs(bool isMain, const std::string &status)
    {
        sessions.publishOwnClip(isMain);
        sessions.publishSession(status);
        drainEvents();
    }

    QString recordingsFolder() const { return documents.filePath("ml_captures"); }

    QStringList controlTexts() const
    {
        QStringList texts;
        for (const QVariant &control : page->controls())
            texts << control.toMap().value("text").toString();
        return texts;
    }
};

TEST_F(MlCapturePageTest, EachStatusIsHandledOncePerTakeAndAgainInTheNext)
{
    open();
    joinedAs(false, "recording");
    sessions.publishSession("recording");
    drainEvents();
    EXPECT_EQ(cameras.last->recordings, 1);
    EXPECT_EQ(sessions.count("markOwnClipRecording"), 1);

    sessions.publishSession("stopping");
    sessions.publishSession("stopping");
    drainEvents();
    EXPECT_EQ(sessions.count("markOwnClipStopped"), 1);
    ASSERT_EQ(sessions.uploads.size(), 1u);
    EXPECT_TRUE(sessions.uploads[0].startsWith(recordingsFolder() + "/"));
    EXPECT_TRUE(QFile::exists(sessions.uploads[0]));

    // complete clears the flags: the next take records and uploads again.
    sessions.publishSession("complete");
    sessions.publishSession("recording");
    sessions.publishSession("stopping");
    drainEvents();
    EXPECT_EQ(cameras.last->recordings, 2);
    EXPECT_EQ(sessions.count("markOwnClipRecording"), 2);
    EXPECT_EQ(sessions.uploads.size(), 2u);
}

TEST_F(MlCapturePageTest, OpeningWhileTheSessionRecordsStartsRecordingAtOnce)
{
    sessions.publishOwnClip(false);
    sessions.publishSession("recording");
    open();
    ASSERT_NE(cameras.last, nullptr);
    EXPECT_TRUE(cameras.last->recording);
    EXPECT_EQ(sessions.count("markOwnClipRecording"), 1);
}

TEST_F(MlCapturePageTest, AStopThatFailsIsLoggedAndStartsNoUpload)
{
    open();
    joinedAs(false, "recording");
    sessions.failures["markOwnClipStopped"] = "offline";
    LogCapture logs;
    sessions.publishSession("stopping");
    drainEvents();
    EXPECT_TRUE(logs.has("[MlCapturePage] stop failed: offline"));
    EXPECT_TRUE(sessions.uploads.empty());

    // A stop without a running recording: the clip keeps its status.
    sessions.failures.clear();
    sessions.publishSession("complete");
    sessions.publishSession("stopping");
    drainEvents();
    EXPECT_TRUE(logs.has("[MlCapturePage] stop failed: Bad state: Not recording"));
    EXPECT_EQ(sessions.count("markOwnClipStopped"), 1);
    EXPECT_TRUE(sessions.uploads.empty());
}

TEST_F(MlCapturePageTest, AnAbortDeletesTheRecordingAndResetsTheClip)
{
    open();
    joinedAs(false, "recording");
    sessions.publishSession("aborting");
    sessions.publishSession("aborting");
    drainEvents();
    EXPECT_FALSE(page->camera().isRecording());
    EXPECT_EQ(sessions.count("resetOwnClipForRetake"), 1);
    EXPECT_TRUE(QDir(recordingsFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(sessions.uploads.empty());
}

TEST_F(MlCapturePageTest, AnAbortWhoseStopFailsLeavesTheClipAsItIs)
{
    open();
    joinedAs(false, "recording");
    cameras.last->failStop = true;
    LogCapture logs;
    sessions.publishSession("aborting");
    drainEvents();
    EXPECT_TRUE(logs.has("[MlCapturePage] abort failed: stopFailed"));
    EXPECT_EQ(sessions.count("resetOwnClipForRetake"), 0);
}

TEST_F(MlCapturePageTest, WithoutACameraServiceTheLobbySaysSoAndNothingOpens)
{
    cameras.failListing = true;
    open();
    EXPECT_EQ(page->cameraError(), "Camera init failed: CameraAccessDenied: No camera service on this device");
    EXPECT_FALSE(page->cameraReady());
    EXPECT_EQ(page->createButtonText(), QString::fromUtf8("Initializing camera…"));
    page->openCreateSheet();
    EXPECT_EQ(page->sheet(), MlCapturePageViewModel::Sheet::None);
    sessions.publishSession("idle");
    sessions.live.add({*sessions.active.value().value()});
    sessions.active.add(std::nullopt);
    page->openJoinSheet(0);
    EXPECT_EQ(page->sheet(), MlCapturePageViewModel::Sheet::None);

    // A device without a camera logs the start and keeps its clip joined.
    LogCapture logs;
    joinedAs(false, "recording");
    EXPECT_TRUE(logs.has("[MlCapturePage] start failed: Bad state: Camera not initialized"));
    EXPECT_EQ(sessions.count("markOwnClipRecording"), 0);
}

TEST_F(MlCapturePageTest, ABlankExerciseIdKeepsTheCreateSheetOpenWithoutAMessage)
{
    open();
    page->openCreateSheet();
    page->submitCreate("   ", "name", "main", 2, false);
    drainEvents();
    EXPECT_EQ(page->sheet(), MlCapturePageViewModel::Sheet::Create);
    EXPECT_TRUE(snacks.isEmpty());
    EXPECT_FALSE(sessions.created);
}

TEST_F(MlCapturePageTest, CreatingTrimsTheFieldsAndClosesTheSheet)
{
    open();
    page->openCreateSheet();
    EXPECT_EQ(page->sheetForm().value("angleIndex").toInt(), 2); // side
    page->submitCreate(" pull-up ", "  ", "  ", 0, true);
    drainEvents();
    ASSERT_TRUE(sessions.created);
    EXPECT_EQ(sessions.created->exerciseId, "pull-up");
    EXPECT_EQ(sessions.created->name, std::nullopt);
    EXPECT_EQ(sessions.created->device.deviceLabel, "main");
    EXPECT_EQ(sessions.created->device.deviceName, "Test desktop");
    // "— select —": no angle, and the clip id says so.
    EXPECT_EQ(sessions.created->device.angle, std::nullopt);
    EXPECT_NE(mlcapture::newClipId("pull-up", sessions.created->device.angle).find("_unset_"), std::string::npos);
    EXPECT_TRUE(sessions.created->negative);
    EXPECT_EQ(page->sheet(), MlCapturePageViewModel::Sheet::None);
    EXPECT_TRUE(page->hasSession());
}

TEST_F(MlCapturePageTest, AFailedCreateOrJoinKeepsItsSheetOpenAndSaysWhy)
{
    open();
    sessions.refusals["createAndJoinSession"] = "Not signed in";
    page->openCreateSheet();
    page->submitCreate("pull-up", "", "main", 2, false);
    drainEvents();
    EXPECT_EQ(page->sheet(), MlCapturePageViewModel::Sheet::Create);
    EXPECT_EQ(snacks.value(0), "Create failed: Bad state: Not signed in");

    page->closeSheet();
    MlCaptureSession open;
    open.id = "squat_1";
    open.exerciseId = "squat";
    open.status = "idle";
    open.negative = true;
    sessions.live.add({open});
    sessions.failures["joinSession"] = "permission-denied";
    page->openJoinSheet(0);
    EXPECT_EQ(page->sheetForm().value("title").toString(), "Join \"(unnamed)\"");
    EXPECT_EQ(page->sheetForm().value("subtitle").toString(), QString::fromUtf8("exercise: squat  ·  negative"));
    EXPECT_EQ(page->sheetForm().value("angleIndex").toInt(), 4); // angled
    page->submitJoin("   ", 1);
    drainEvents();
    ASSERT_TRUE(sessions.joined);
    EXPECT_EQ(sessions.joined->deviceLabel, "secondary");
    EXPECT_EQ(sessions.joined->angle, MlCaptureClipAngle::front);
    EXPECT_EQ(page->sheet(), MlCapturePageViewModel::Sheet::Join);
    EXPECT_EQ(snacks.value(1), "Join failed: permission-denied");
}

TEST_F(MlCapturePageTest, TheEditSheetRemovesTheAngleWhenNoneIsChosen)
{
    open();
    joinedAs(false, "idle");
    page->act("edit");
    ASSERT_EQ(page->sheet(), MlCapturePageViewModel::Sheet::Edit);
    EXPECT_FALSE(page->sheetForm().value("isMain").toBool());
    EXPECT_EQ(page->sheetForm().value("readOnlyLines").toStringList(),
              (QStringList{"exercise: pull-up", "name: Take one", "negative: no"}));
    page->submitEdit("", "", " cam-2 ", 0, false);
    drainEvents();
    // A secondary device writes only its own clip.
    EXPECT_EQ(sessions.count("updateSessionMetadata"), 0);
    ASSERT_TRUE(sessions.clipMetadata);
    EXPECT_EQ(sessions.clipMetadata->angle, std::nullopt);
    EXPECT_TRUE(sessions.clipMetadata->clearAngle);
    EXPECT_EQ(sessions.clipMetadata->deviceLabel, "cam-2");
    EXPECT_EQ(page->sheet(), MlCapturePageViewModel::Sheet::None);
}

TEST_F(MlCapturePageTest, TheMainDeviceSavesTheSessionBeforeItsClip)
{
    open();
    joinedAs(true, "idle");
    page->act("edit");
    EXPECT_TRUE(page->sheetForm().value("isMain").toBool());
    page->submitEdit("pull-up", "Take two", "main", 3, false);
    drainEvents();
    const std::vector<std::string> saves(sessions.calls.end() - 2, sessions.calls.end());
    EXPECT_EQ(saves, (std::vector<std::string>{"updateSessionMetadata", "updateOwnClipMetadata"}));
    EXPECT_EQ(sessions.clipMetadata->angle, MlCaptureClipAngle::back);
    EXPECT_FALSE(sessions.clipMetadata->clearAngle);
}

TEST_F(MlCapturePageTest, ADismissedRetakeDoesNothingAndALateOneIsRefused)
{
    open();
    joinedAs(true, "recording");
    page->act("retake");
    EXPECT_TRUE(page->retakeAsked());
    page->answerRetake(false);
    drainEvents();
    EXPECT_FALSE(page->retakeAsked());
    EXPECT_EQ(sessions.count("mainRetake"), 0);

    sessions.refusals["mainRetake"] = "Retake only valid while recording (status=stopping)";
    page->act("retake");
    page->answerRetake(true);
    drainEvents();
    EXPECT_EQ(snacks.value(0), "Retake failed: Bad state: Retake only valid while recording (status=stopping)");
}

struct CapturePageActionCase {
    const char *action;
    const char *call;
    const char *prefix;
};

class MlCapturePageActions : public MlCapturePageTest, public testing::WithParamInterface<CapturePageActionCase> {};

TEST_P(MlCapturePageActions, AFailedActionOnlyShowsItsSnack)
{
    open();
    joinedAs(true, "idle");
    sessions.failures[GetParam().call] = "unavailable";
    page->act(GetParam().action);
    drainEvents();
    EXPECT_EQ(sessions.count(GetParam().call), 1);
    EXPECT_EQ(snacks, QStringList{QString(GetParam().prefix) + "unavailable"});
    EXPECT_TRUE(page->hasSession());
}

INSTANTIATE_TEST_SUITE_P(, MlCapturePageActions,
                         testing::Values(CapturePageActionCase{"start", "mainStartRecording", "Start failed: "},
                                         CapturePageActionCase{"stop", "mainStopRecording", "Stop failed: "},
                                         CapturePageActionCase{"forceComplete", "mainForceComplete", "Force-complete failed: "},
                                         CapturePageActionCase{"newTake", "startNewTakeAsMain", "New take failed: "}));

TEST_F(MlCapturePageTest, LeavingReturnsToTheLobbyAndStopsNoRecording)
{
    open();
    joinedAs(false, "recording");
    page->act("leave");
    drainEvents();
    EXPECT_FALSE(page->hasSession());
    EXPECT_EQ(page->title(), "ML Capture (dev)");
    EXPECT_TRUE(page->camera().isRecording());
}

TEST_F(MlCapturePageTest, ClosingThePageKeepsTheSessionAndStopsWatchingTheLobby)
{
    open();
    joinedAs(true, "idle");
    page.reset();
    drainEvents();
    EXPECT_EQ(sessions.count("stopWatchingLiveSessions"), 1);
    EXPECT_EQ(sessions.count("leaveSession"), 0);
}

// The camera of the page.

class MlCaptureCameraTest : public MlCapturePageTest {
protected:
    std::unique_ptr<MlCaptureCameraController> camera = std::make_unique<MlCaptureCameraController>(cameraServices());

    static std::string refusal(QFuture<void> future) { return failureOf<MlCaptureError>(future).what(); }
    template <typename T> static std::string refusal(QFuture<T> future)
    {
        return failureOf<MlCaptureError>(future.then([](const T &) {})).what();
    }
};

TEST_F(MlCaptureCameraTest, RefusesWhatItCannotDo)
{
    EXPECT_EQ(refusal(camera->startRecording()), "Camera not initialized");
    EXPECT_EQ(refusal(camera->stopRecording()), "Camera not initialized");
    settled(camera->initialize());
    EXPECT_EQ(refusal(camera->stopRecording()), "Not recording");
    const int64_t started = settled(camera->startRecording());
    EXPECT_EQ(started, now());
    shots.advance(std::chrono::milliseconds(500));
    // A second start answers the running recording's start.
    EXPECT_EQ(settled(camera->startRecording()), started);
    EXPECT_EQ(cameras.last->recordings, 1);
    EXPECT_EQ(refusal(camera->switchCamera()), "Cannot switch camera while recording");
}

TEST_F(MlCaptureCameraTest, KeepsTheRecordingInItsFolderUnderItsStartTime)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "rename refused: copied" : "renamed");
        renameFails = fails;
        settled(camera->initialize());
        const int64_t started = settled(camera->startRecording());
        shots.advance(std::chrono::milliseconds(1234));
        const MlCaptureRecording kept = settled(camera->stopRecording());
        EXPECT_EQ(kept.durationMs, 1234);
        EXPECT_EQ(kept.file, QDir(recordingsFolder()).filePath(QString::number(started) + ".mp4"));
        QFile file(kept.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "frames of a take");
        EXPECT_TRUE(QDir(cameras.recorded.path()).entryList(QDir::Files).isEmpty());
        EXPECT_FALSE(camera->isRecording());
        EXPECT_EQ(camera->recordingStart(), std::nullopt);
    }
}

TEST_F(MlCaptureCameraTest, PublishesTheLensActuallyChosen)
{
    settled(camera->initialize());
    EXPECT_EQ(cameras.opened.back(), "back-0");
    settled(camera->switchCamera());
    EXPECT_EQ(camera->direction(), CameraLensDirection::front);
    EXPECT_EQ(cameras.opened.back(), "front-1");

    // Only back cameras: asking for the front one opens the first, and the direction stays back.
    cameras.cameras = {{"back-0", CameraLensDirection::back}, {"back-2", CameraLensDirection::back}};
    settled(camera->switchCamera());
    settled(camera->switchCamera());
    EXPECT_EQ(cameras.opened.back(), "back-0");
    EXPECT_EQ(camera->direction(), CameraLensDirection::back);
}

TEST_F(MlCaptureCameraTest, WithNoCameraListedInitialisingSucceedsAndNothingOpens)
{
    cameras.cameras.clear();
    LogCapture logs;
    settled(camera->initialize());
    EXPECT_EQ(camera->controller(), nullptr);
    EXPECT_TRUE(logs.has("[MlCaptureCameraController] no cameras available"));
}

// The session screen.

struct CaptureBarCase {
    const char *status;
    QStringList mainControls;
    const char *secondaryLabel;
    bool editable;
    bool switchable;
};

class MlCaptureBar : public MlCapturePageTest, public testing::WithParamInterface<CaptureBarCase> {};

TEST_P(MlCaptureBar, ShowsTheControlsOfTheStatusByRole)
{
    open();
    for (const bool isMain : {true, false}) {
        SCOPED_TRACE(isMain ? "main" : "secondary");
        joinedAs(isMain, GetParam().status);
        EXPECT_EQ(page->isMain(), isMain);
        EXPECT_EQ(controlTexts(), isMain ? GetParam().mainControls : QStringList{});
        EXPECT_EQ(page->statusLabel(), QString::fromUtf8(GetParam().secondaryLabel));
        EXPECT_EQ(page->editEnabled(), GetParam().editable);
        EXPECT_EQ(page->switchCameraEnabled(), GetParam().switchable);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , MlCaptureBar,
    testing::Values(CaptureBarCase{"idle", {"Start"}, "Waiting for main to start", true, true},
                    CaptureBarCase{"armed", {"Start"}, "Armed", true, true},
                    CaptureBarCase{"recording", {"Retake", "Stop"}, "Recording", false, false},
                    CaptureBarCase{"stopping", {QString::fromUtf8("Stopping…")}, "Stopping", false, false},
                    CaptureBarCase{"aborting", {QString::fromUtf8("Discarding…")}, "Discarding take", false, true},
                    CaptureBarCase{"complete", {"New take"}, "Complete", true, true},
                    // An unknown status reads as idle.
                    CaptureBarCase{"paused", {"Start"}, "Waiting for main to start", true, true}));

TEST_F(MlCapturePageTest, ForceCompleteIsOfferedTenSecondsAfterStoppingBeganWithoutAnotherUpdate)
{
    open();
    joinedAs(true, "recording");
    sessions.publishSession("stopping");
    drainEvents();
    int changes = 0;
    QObject counting; // ends the connection with the test's counter
    QObject::connect(page.get(), &MlCapturePageViewModel::changed, &counting, [&changes] { ++changes; });
    shots.advance(std::chrono::milliseconds(9999));
    EXPECT_EQ(controlTexts(), QStringList{QString::fromUtf8("Stopping…")});
    shots.advance(std::chrono::milliseconds(1));
    EXPECT_GT(changes, 0);
    EXPECT_EQ(controlTexts(), QStringList{"Force complete"});
    EXPECT_EQ(page->controls().value(0).toMap().value("enabled").toBool(), true);
    page->act("forceComplete");
    EXPECT_EQ(sessions.count("mainForceComplete"), 1);

    // A new take waits its own 10 s; the old take's timer changes nothing.
    sessions.publishSession("complete");
    sessions.publishSession("recording");
    shots.advance(std::chrono::milliseconds(5000));
    sessions.publishSession("stopping");
    drainEvents();
    shots.advance(std::chrono::milliseconds(9000));
    EXPECT_EQ(controlTexts(), QStringList{QString::fromUtf8("Stopping…")});
}

TEST_F(MlCapturePageTest, RightAfterCreatingTheBarWaitsForTheCreatorsClip)
{
    sessions.publishClipOnCreate = false;
    open();
    page->openCreateSheet();
    page->submitCreate("pull-up", "", "main", 2, false);
    drainEvents();
    ASSERT_TRUE(page->hasSession());
    EXPECT_FALSE(page->isMain());
    EXPECT_EQ(page->statusLabel(), "Waiting for main to start");
    sessions.publishOwnClip(true);
    drainEvents();
    EXPECT_EQ(controlTexts(), QStringList{"Start"});
}

TEST_F(MlCapturePageTest, TheStripNamesTheSessionAndEveryClip)
{
    open();
    MlCaptureClip main = sessions.clip(FakeCaptureSessions::kDeviceId, true, "uploading");
    main.angle = "side";
    main.uploadProgress = 0.424;
    MlCaptureClip other = sessions.clip("device-2", false, "mystery");
    sessions.clips.add({main, other});
    sessions.publishSession("stopping", "");
    drainEvents();
    EXPECT_EQ(page->title(), "ML Capture");
    EXPECT_EQ(page->stripTitle(), QString::fromUtf8("(unnamed) · stopping"));
    const QVariantList chips = page->chips();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0].toMap().value("text").toString(), QString::fromUtf8("★ main [side]: uploading 42% (this device)"));
    EXPECT_EQ(chips[1].toMap().value("text").toString(), "side cam: mystery");
    EXPECT_EQ(chips[1].toMap().value("color").value<QColor>(), mlcapture::clipStatusColor(MlCaptureClipStatus::joined));
}

TEST(MlCaptureClipColors, EachStatusHasItsColour)
{
    const std::vector<std::pair<MlCaptureClipStatus, QColor>> colours = {
        {MlCaptureClipStatus::joined, QColor(0x9E9E9E)},    {MlCaptureClipStatus::recording, QColor(0xF44336)},
        {MlCaptureClipStatus::stopping, QColor(0xFF9800)},  {MlCaptureClipStatus::stopped, QColor(0xFFC107)},
        {MlCaptureClipStatus::uploading, QColor(0x2196F3)}, {MlCaptureClipStatus::uploaded, QColor(0x4CAF50)},
        {MlCaptureClipStatus::failed, QColor(0xFF5252)}};
    for (const auto &[status, colour] : colours)
        EXPECT_EQ(mlcapture::clipStatusColor(status), colour) << toString(status);
}

TEST_F(MlCapturePageTest, TheLiveSessionsOfferJoiningOnlyWhileIdle)
{
    open();
    EXPECT_TRUE(page->liveSessions().isEmpty());
    sessions.live.add(FakeCaptureSessions::lobbySessions("pull-up", "Take"));
    drainEvents();
    const QVariantList list = page->liveSessions();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].toMap().value("title").toString(), "(unnamed)");
    EXPECT_EQ(list[0].toMap().value("subtitle").toString(), QString::fromUtf8("exercise: pull-up  ·  status: idle"));
    EXPECT_EQ(list[0].toMap().value("joinable").toBool(), true);
    EXPECT_EQ(list[1].toMap().value("joinable").toBool(), false);
    EXPECT_EQ(list[2].toMap().value("statusText").toString(), "stopping");
}

} // namespace
