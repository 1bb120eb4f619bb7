// Two capture pages, each with its own camera and capture sessions holder, taking turns on one back end.
#include "app/blocs/ml-capture-fixture.h"
#include "components/pages/ml-capture-page/ml-capture-page.view-model.h"
#include "support/ml-capture-page-fakes.h"

#include <QDir>

using namespace movara;
using namespace movara::test_support;

namespace {

class MlCaptureTwoDevices : public MlCaptureTest {
protected:
    Device mainDevice;
    Device sideDevice;
    FakeCaptureCameras mainCameras;
    FakeCaptureCameras sideCameras;
    std::unique_ptr<MlCapturePageViewModel> mainPage;
    std::unique_ptr<MlCapturePageViewModel> sidePage;
    QStringList snacks;

    std::unique_ptr<MlCapturePageViewModel> pageOn(Device &device, FakeCaptureCameras &cameras, const char *name)
    {
        MlCapturePageViewModel::Services services;
        services.sessions = device.state.get();
        services.camera = {.cameras = &cameras,
                           .documentsDirectory = [this] { return documentsFolder.path().toStdString(); },
                           .nowMs = {},
                           .rename = {}};
        services.deviceName = name;
        auto page = std::make_unique<MlCapturePageViewModel>(std::move(services));
        QObject::connect(page.get(), &MlCapturePageViewModel::snack, [this](const QString &text) { snacks << text; });
        EXPECT_TRUE(waitFor(page->started()));
        return page;
    }

    void SetUp() override
    {
        MlCaptureTest::SetUp();
        signUp("ann@example.com");
        start(mainDevice);
        start(sideDevice);
        mainPage = pageOn(mainDevice, mainCameras, "Desk");
        sidePage = pageOn(sideDevice, sideCameras, "Laptop");
    }

    void TearDown() override
    {
        mainPage.reset();
        sidePage.reset();
        drainEvents();
        MlCaptureTest::TearDown();
    }

    /// Both devices see the session in that status with every clip in one of the clip statuses.
    bool bothSee(const std::string &status, const std::vector<std::string> &clips)
    {
        return allSee(status, mainDevice, sideDevice) && clipsAre(*mainDevice.state, clips) && clipsAre(*sideDevice.state, clips);
    }

    /// The side device joins the only live session as secondary.
    void joinFromTheLobby()
    {
        ASSERT_TRUE(waitUntil([this] { return sidePage->liveSessions().size() == 1; }));
        sidePage->openJoinSheet(0);
        sidePage->submitJoin("side", 2);
        ASSERT_TRUE(waitUntil([this] { return sidePage->hasSession(); }));
    }

    QStringList recordingsLeft() const
    {
        return QDir(documentsFolder.filePath("ml_captures")).entryList(QDir::Files);
    }
};

} // namespace

TEST_F(MlCaptureTwoDevices, RecordUploadCompleteAndMoveToTheNextTake)
{
    mainPage->openCreateSheet();
    mainPage->submitCreate("pull-up", "Take 1", "front", 1, false);
    ASSERT_TRUE(waitUntil([this] { return mainPage->isMain(); }));
    joinFromTheLobby();
    ASSERT_TRUE(bothSee("idle", {"joined", "joined"}));
    EXPECT_FALSE(sidePage->isMain());
    EXPECT_EQ(sidePage->statusLabel(), "Waiting for main to start");

    mainPage->act("start");
    ASSERT_TRUE(bothSee("recording", {"recording", "recording"}));
    EXPECT_TRUE(mainCameras.last->recording);
    EXPECT_TRUE(sideCameras.last->recording);

    mainPage->act("stop");
    ASSERT_TRUE(bothSee("complete", {"uploaded", "uploaded"}));
    for (const auto &clip : mainDevice->activeClips()) {
        ASSERT_TRUE(clip.bunnyUrl) << clip.deviceLabel;
        EXPECT_NE(clip.bunnyUrl->find("ml-captures/" + clip.sessionId + "/"), std::string::npos);
        EXPECT_TRUE(clip.durationMs);
    }
    EXPECT_TRUE(waitUntil([this] { return recordingsLeft().isEmpty(); })) << "uploaded recordings are deleted";
    EXPECT_EQ(mainPage->controls().value(0).toMap().value("text").toString(), "New take");

    const std::string firstSession = mainDevice->activeSession()->id;
    mainPage->act("newTake");
    ASSERT_TRUE(waitUntil([&] {
        const auto session = sideDevice->activeSession();
        return session && session->id != firstSession && sideDevice->activeClips().size() == 2;
    }));
    EXPECT_EQ(mainDevice->activeSession()->id, sideDevice->activeSession()->id);
    EXPECT_FALSE(sideDevice->ownClip()->isMain);
    EXPECT_EQ(sideDevice->ownClip()->deviceLabel, "side");
    ASSERT_TRUE(bothSee("idle", {"joined", "joined"}));
    EXPECT_TRUE(snacks.isEmpty()) << snacks.join("; ").toStdString();
}

TEST_F(MlCaptureTwoDevices, ARetakeDiscardsEveryRecordingAndALateOneIsRefused)
{
    mainPage->openCreateSheet();
    mainPage->submitCreate("squat", "", "", 0, false);
    ASSERT_TRUE(waitUntil([this] { return mainPage->isMain(); }));
    joinFromTheLobby();
    mainPage->act("start");
    ASSERT_TRUE(bothSee("recording", {"recording", "recording"}));

    mainPage->act("retake");
    mainPage->answerRetake(true);
    ASSERT_TRUE(bothSee("idle", {"joined", "joined"}));
    EXPECT_FALSE(mainPage->camera().isRecording());
    EXPECT_FALSE(sidePage->camera().isRecording());
    EXPECT_TRUE(recordingsLeft().isEmpty());

    mainPage->act("retake");
    mainPage->answerRetake(true);
    ASSERT_TRUE(waitUntil([this] { return !snacks.isEmpty(); }));
    EXPECT_EQ(snacks.value(0), "Retake failed: Bad state: Retake only valid while recording (status=idle)");

    // The take can start again.
    mainPage->act("start");
    EXPECT_TRUE(bothSee("recording", {"recording", "recording"}));
}
