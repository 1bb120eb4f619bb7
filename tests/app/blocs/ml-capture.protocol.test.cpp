// Capture sessions walked by two or three devices on one back end, each reacting to the session's status
// as its capture page does.
#include "ml-capture-fixture.h"

#include "support/log-capture.h"

#include <QPromise>

using namespace movara;
using namespace movara::test_support;

namespace {

/// An upload that the test answers: the clip stays "uploading" until then.
struct HeldUpload {
    std::shared_ptr<QPromise<std::string>> promise;
    MlCaptureState::Upload upload()
    {
        return [this](const QString &, std::function<void(double)> onProgress, const std::string &) {
            promise = std::make_shared<QPromise<std::string>>();
            promise->start();
            onProgress(0.0);
            return promise->future();
        };
    }
    void fail(const char *why)
    {
        promise->setException(std::make_exception_ptr(std::runtime_error(why)));
        promise->finish();
    }
};

class MlCaptureProtocol : public MlCaptureTest {
protected:
    Device main;
    Device follower;
    HeldUpload held;
    MlCaptureSession session;

    void SetUp() override
    {
        MlCaptureTest::SetUp();
        signUp("ann@example.com");
        start(main);
        start(follower, held.upload());
        session = settled(main->createAndJoinSession(
            {.device = {.angle = MlCaptureClipAngle::front, .deviceLabel = "front", .deviceName = "Ann's phone"},
             .exerciseId = "Pull-Up (Weighted)!",
             .name = "Take 1",
             .negative = true}));
        settled(follower->joinSession(session.id, {.angle = MlCaptureClipAngle::side, .deviceLabel = "side", .deviceName = "Tablet"}));
        ASSERT_TRUE(clipsAre(*main.state, {"joined", "joined"}));
        ASSERT_TRUE(clipsAre(*follower.state, {"joined", "joined"}));
    }

    /// What every capture page does when the session starts recording.
    static void startRecordingOn(Device &device, int64_t startedAt) { settled(device->markOwnClipRecording(startedAt)); }
};

} // namespace

TEST_F(MlCaptureProtocol, ATakeIsRecordedByEveryDeviceAndCompletesOnceEveryClipIsDone)
{
    EXPECT_TRUE(main->isMain());
    EXPECT_FALSE(follower->isMain());
    EXPECT_EQ(follower->ownClip()->deviceLabel, "side");
    EXPECT_EQ(follower->ownClip()->angle, "side");
    EXPECT_EQ(follower->activeSession()->name, "Take 1");

    settled(main->mainStartRecording());
    ASSERT_TRUE(allSee("recording", main, follower));
    EXPECT_TRUE(main->activeSession()->recordStartedAt);
    startRecordingOn(main, 1'700'000'000'000);
    startRecordingOn(follower, 1'700'000'000'040);
    ASSERT_TRUE(clipsAre(*main.state, {"recording", "recording"}));
    EXPECT_EQ(follower->ownClip()->videoStartUtc, 1'700'000'000'040);

    settled(main->mainStopRecording());
    ASSERT_TRUE(allSee("stopping", main, follower));
    EXPECT_TRUE(main->activeSession()->recordStoppedAt);
    settled(main->markOwnClipStopped(4200));
    settled(follower->markOwnClipStopped(4150));
    ASSERT_TRUE(clipsAre(*main.state, {"stopped", "stopped"}));

    QFuture<void> followerUpload = follower->uploadOwnClip(recording("side.mp4"));
    settled(main->uploadOwnClip(recording("front.mp4")));
    ASSERT_TRUE(clipsAre(*main.state, {"uploaded", "uploading"}));
    drainEvents();
    EXPECT_EQ(statusOf(*main.state), "stopping") << "one clip still uploading";

    held.fail("connection lost");
    EXPECT_EQ(failureText(followerUpload), "connection lost");
    ASSERT_TRUE(allSee("complete", main, follower)) << "a failed clip is done too";
    EXPECT_EQ(follower->ownClip()->errorMessage, "connection lost");
    EXPECT_EQ(main->ownClip()->durationMs, 4200);
}

TEST_F(MlCaptureProtocol, ARetakeResetsEveryClipAndMakesTheSessionStartableAgain)
{
    settled(main->mainStartRecording());
    ASSERT_TRUE(allSee("recording", main, follower));
    startRecordingOn(main, 1);
    startRecordingOn(follower, 2);
    ASSERT_TRUE(clipsAre(*main.state, {"recording", "recording"}));

    settled(main->mainRetake());
    ASSERT_TRUE(allSee("aborting", main, follower));
    settled(main->resetOwnClipForRetake());
    ASSERT_TRUE(clipsAre(*main.state, {"joined", "recording"}));
    drainEvents();
    EXPECT_EQ(statusOf(*main.state), "aborting") << "the follower is still resetting";

    settled(follower->resetOwnClipForRetake());
    ASSERT_TRUE(allSee("idle", main, follower));
    EXPECT_FALSE(follower->ownClip()->videoStartUtc);
    settled(main->mainStartRecording());
    EXPECT_TRUE(allSee("recording", main, follower));
}

TEST_F(MlCaptureProtocol, ANewTakeTakesTheFollowersAlong)
{
    Device third;
    start(third);
    settled(third->joinSession(session.id, {.angle = MlCaptureClipAngle::back, .deviceLabel = "back", .deviceName = "Old phone"}));
    ASSERT_TRUE(clipsAre(*main.state, {"joined", "joined", "joined"}));
    // The third device has not found its own clip among the listed ones when the next take is announced.
    const std::string thirdId = settled(third->ensureDeviceId());
    for (const auto &document : settled(MlCaptureDb::clipsRef(session.id).get()).docs)
        if (document.data.value("deviceId", "") == thirdId)
            serverSet("MlCaptureSessions/" + session.id + "/clips/" + document.id, {{"deviceId", "not-yet-listed"}});
    ASSERT_TRUE(waitUntil([&] { return !third->ownClip(); }));

    LogCapture logs;
    const MlCaptureSession next = settled(main->startNewTakeAsMain());
    EXPECT_NE(next.id, session.id);
    EXPECT_EQ(next.exerciseId, "Pull-Up (Weighted)!");
    EXPECT_EQ(next.name, "Take 1");
    EXPECT_TRUE(next.negative);
    ASSERT_TRUE(waitUntil([&] {
        return follower->activeSession() && follower->activeSession()->id == next.id && follower->ownClip() &&
               third->activeSession() && third->activeSession()->id == next.id;
    }));
    EXPECT_TRUE(logs.has("[MlCaptureState] auto-following " + session.id + " \u2192 " + next.id));
    EXPECT_TRUE(main->isMain());
    EXPECT_FALSE(follower->isMain());
    const MlCaptureClip moved = *follower->ownClip();
    EXPECT_EQ(moved.deviceLabel, "side");
    EXPECT_EQ(moved.deviceName, "Tablet");
    EXPECT_EQ(moved.angle, "side");
    EXPECT_EQ(moved.sessionId, next.id);
    ASSERT_TRUE(waitUntil([&] { return third->ownClip().has_value(); }));
    EXPECT_EQ(third->ownClip()->deviceLabel, "secondary");
    EXPECT_EQ(third->ownClip()->deviceName, "");
    EXPECT_FALSE(third->ownClip()->angle);
    ASSERT_TRUE(clipsAre(*main.state, {"joined", "joined", "joined"}));
    EXPECT_EQ(serverGet("MlCaptureSessions/" + session.id)["nextSessionId"], next.id);
}

TEST_F(MlCaptureProtocol, ANextTakeThatIsNoOtherSessionIsNotFollowed)
{
    LogCapture logs;
    for (const std::string &next : {session.id, std::string()}) {
        settled(MlCaptureDb::setNextSessionId(next, session.id));
        ASSERT_TRUE(waitUntil([&] { return follower->activeSession()->nextSessionId == next; }));
        drainEvents();
        EXPECT_EQ(follower->activeSession()->id, session.id);
        EXPECT_TRUE(follower->ownClip());
    }
    EXPECT_FALSE(logs.has("[MlCaptureState] auto-following"));
}

TEST_F(MlCaptureProtocol, AFailedFollowLeavesTheDeviceWithoutASessionAndIsTriedAgainOnRejoining)
{
    LogCapture logs;
    const std::string ghost = "pull-up-weighted_0badc0de";
    settled(MlCaptureDb::setNextSessionId(ghost, session.id));
    ASSERT_TRUE(waitUntil([&] { return logs.has("[MlCaptureState] auto-follow failed: "); }));
    ASSERT_TRUE(waitUntil([&] { return !follower->activeSession(); })) << "no session is shown as joined";
    EXPECT_TRUE(follower->activeClips().empty());

    // The take it was told of exists by now; rejoining the old session brings the same announcement again.
    MlCaptureSession next = session;
    next.id = ghost;
    next.nextSessionId.reset();
    settled(MlCaptureDb::createSession(next));
    settled(follower->joinSession(session.id, {.deviceLabel = "side"}));
    EXPECT_TRUE(waitUntil([&] { return follower->activeSession() && follower->activeSession()->id == ghost && follower->ownClip(); }));
}
