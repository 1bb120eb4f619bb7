// Capture sessions: ids, the device id, and the refusals that write nothing.
#include "ml-capture-fixture.h"

#include "blocs/ml-capture.ids.h"

#include <QRegularExpression>

using namespace movara;
using namespace movara::test_support;

TEST(MlCaptureIds, SlugsAndIdsOfAnExercise)
{
    struct Case {
        const char *text;
        const char *slug;
    };
    const Case cases[] = {
        {"Pull-Up (Weighted)!", "pull-up-weighted"}, {"  Back__Squat  ", "back__squat"}, {"--a---b--", "a-b"},
        {"Übung 1", "bung-1"},                        {"!!!", ""},                          {"abc", "abc"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mlcapture::slug(c.text), c.slug) << c.text;

    const QRegularExpression session("^pull-up-weighted_[0-9a-f]{8}$");
    const QRegularExpression unsetClip("^pull-up-weighted_unset_[0-9a-f]{8}$");
    const QRegularExpression sideClip("^pull-up-weighted_side_[0-9a-f]{8}$");
    const std::string first = mlcapture::newSessionId("Pull-Up (Weighted)!");
    EXPECT_TRUE(session.match(QString::fromStdString(first)).hasMatch()) << first;
    EXPECT_NE(first, mlcapture::newSessionId("Pull-Up (Weighted)!"));
    const std::string clip = mlcapture::newClipId("Pull-Up (Weighted)!", std::nullopt);
    EXPECT_TRUE(unsetClip.match(QString::fromStdString(clip)).hasMatch()) << clip;
    const std::string side = mlcapture::newClipId("Pull-Up (Weighted)!", MlCaptureClipAngle::side);
    EXPECT_TRUE(sideClip.match(QString::fromStdString(side)).hasMatch()) << side;
}

TEST(MlCaptureIds, OnlyPlainNamesMayBecomeStoragePaths)
{
    struct Case {
        std::string id;
        bool safe;
    };
    const Case cases[] = {
        {"pull-up_1a2b3c4d", true}, {"A-Z_0-9", true},       {std::string(64, 'a'), true}, {std::string(65, 'a'), false},
        {"", false},                {"..", false},           {"a/b", false},               {"a.mp4", false},
        {"a b", false},             {"a\nb", false},         {"ok\n", false},              {"%2e%2e", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mlcapture::isStorageSafeId(c.id), c.safe) << c.id;
}

TEST_F(MlCaptureTest, TheDeviceIdIsStoredOnFirstUseAndKeptAfterARestart)
{
    Device phone;
    start(phone);
    EXPECT_EQ(phone.preferences.values.count(MlCaptureState::kDeviceIdKey), 0u);
    // Two callers at once on a fresh installation share one id.
    QFuture<std::string> first = phone->ensureDeviceId();
    QFuture<std::string> second = phone->ensureDeviceId();
    const std::string id = settled(first);
    EXPECT_EQ(settled(second), id);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                    .match(QString::fromStdString(id))
                    .hasMatch())
        << id;
    EXPECT_EQ(std::get<std::string>(phone.preferences.values.at(MlCaptureState::kDeviceIdKey)), id);

    start(phone);
    EXPECT_EQ(settled(phone->ensureDeviceId()), id);
    Device tablet;
    start(tablet);
    EXPECT_NE(settled(tablet->ensureDeviceId()), id);
}

TEST_F(MlCaptureTest, TheOwnClipIsUnknownUntilTheDeviceIdIs)
{
    signUp("ann@example.com");
    Device phone;
    start(phone);
    const MlCaptureSession session = settled(phone->createAndJoinSession({.device = {.deviceLabel = "front phone"}, .exerciseId = "squat"}));
    ASSERT_TRUE(waitUntil([&] { return phone->isMain(); }));

    EXPECT_EQ(phone->ownClip()->sessionId, session.id);

    // The same device after a restart, with the session's clips listed before it has read its id.
    Device fresh;
    fresh.preferences.values = phone.preferences.values;
    start(fresh);
    fresh.state->clipsSubject().add(phone->activeClips());
    EXPECT_FALSE(fresh->ownClip()) << "its clip is listed, but the device does not know yet which is its own";
    EXPECT_FALSE(fresh->isMain());
    settled(fresh->ensureDeviceId());
    EXPECT_TRUE(fresh->ownClip());
}

TEST_F(MlCaptureTest, RefusedCommandsTellWhyAndWriteNothing)
{
    signUp("ann@example.com");
    Device main;
    Device follower;
    start(main);
    start(follower);

    EXPECT_EQ(failureText(main->mainStartRecording()), "No active session");
    EXPECT_EQ(failureText(follower->joinSession("squat_00000000", {})), "Session not found");

    const MlCaptureSession session = settled(main->createAndJoinSession({.device = {.deviceLabel = "main"}, .exerciseId = "squat"}));
    settled(follower->joinSession(session.id, {.angle = MlCaptureClipAngle::side, .deviceLabel = "side"}));
    ASSERT_TRUE(clipsAre(*main.state, {"joined", "joined"}));
    ASSERT_TRUE(clipsAre(*follower.state, {"joined", "joined"}));
    const std::string path = "MlCaptureSessions/" + session.id;

    struct Case {
        const char *name;
        std::function<QFuture<void>()> command;
        const char *failure;
    };
    const Case followerCases[] = {
        {"start", [&] { return follower->mainStartRecording(); }, "Only main may start"},
        {"stop", [&] { return follower->mainStopRecording(); }, "Only main may stop"},
        {"force-complete", [&] { return follower->mainForceComplete(); }, "Only main may force-complete"},
        {"retake", [&] { return follower->mainRetake(); }, "Only main may retake"},
        {"metadata", [&] { return follower->updateSessionMetadata(true, "lunge", std::nullopt, true); },
         "Only main may edit session metadata"},
        {"new take", [&] { return QFuture<void>(follower->startNewTakeAsMain().then([](MlCaptureSession) {})); },
         "Only main may start a new take"},
        {"retake while idle", [&] { return main->mainRetake(); }, "Retake only valid while recording (status=idle)"},
    };
    const Json before = serverGet(path);
    for (const Case &c : followerCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureText(c.command()), c.failure);
    }
    drainEvents();
    EXPECT_EQ(serverGet(path), before);

    settled(main->mainStartRecording());
    ASSERT_TRUE(allSee("recording", main, follower));
    Device late;
    start(late);
    EXPECT_EQ(failureText(late->joinSession(session.id, {})), "Session is no longer joinable (status=recording)");
    settled(main->mainStopRecording());
    ASSERT_TRUE(allSee("stopping", main, follower));
    const Json stopping = serverGet(path);
    EXPECT_EQ(failureText(main->mainRetake()), "Retake only valid while recording (status=stopping)");
    drainEvents();
    EXPECT_EQ(serverGet(path), stopping);

    signInAs("");
    EXPECT_EQ(failureText(QFuture<void>(late->createAndJoinSession({.exerciseId = "squat"}).then([](MlCaptureSession) {}))),
              "Not signed in");
    EXPECT_EQ(failureText(late->joinSession(session.id, {})), "Not signed in");
    EXPECT_FALSE(late->activeSession());
}
