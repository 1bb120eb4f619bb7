// Capture sessions: clip uploads to the back end's storage, who may see and join a session, and the
// streams' failures.
#include "ml-capture-fixture.h"

#include "api/media-http.h"
#include "support/log-capture.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

using namespace movara;
using namespace movara::test_support;

namespace {

/// A storage peer that answers every request with 500.
class BrokenStorage : public QAbstractHttpServer {
protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::InternalServerError);
        return true;
    }
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}
};

class MlCaptureUploads : public MlCaptureTest {
protected:
    Device phone;
    MlCaptureSession session;

    void SetUp() override
    {
        MlCaptureTest::SetUp();
        signUp("ann@example.com");
        start(phone);
        session = settled(phone->createAndJoinSession({.device = {.deviceLabel = "front"}, .exerciseId = "squat"}));
        ASSERT_TRUE(waitUntil([&] { return phone->isMain(); }));
    }

    std::string clipPath() const
    {
        return "MlCaptureSessions/" + session.id + "/clips/";
    }
};

} // namespace

TEST_F(MlCaptureUploads, AClipIsUploadedWithItsProgressAndItsRecordingDeleted)
{
    std::vector<double> progress;
    auto listener = phone->clipsSubject().listen(phone.state.get(), [&](const std::vector<MlCaptureClip> &clips) {
        for (const auto &clip : clips)
            if (clip.status == "uploading")
                progress.push_back(clip.uploadProgress);
    });
    const QByteArray bytes(300'000, 'x');
    const QString file = recording("take.mp4", bytes);
    settled(phone->uploadOwnClip(file));
    ASSERT_TRUE(clipsAre(*phone.state, {"uploaded"}));
    const MlCaptureClip clip = *phone->ownClip();
    EXPECT_EQ(clip.uploadProgress, 1.0);
    ASSERT_TRUE(clip.bunnyUrl);
    EXPECT_NE(clip.bunnyUrl->find("/ml-captures/" + session.id + "/squat_unset_"), std::string::npos) << *clip.bunnyUrl;
    EXPECT_EQ(settled(media::httpSend("GET", *clip.bunnyUrl, {})).body, bytes);
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0);
    QObject::disconnect(listener);

    // A file the page did not record in the App's own folder is uploaded and left where it is.
    const QString picked = recording("mine.mp4", "user's own video", false);
    settled(phone->uploadOwnClip(picked));
    EXPECT_TRUE(QFile::exists(picked));
}

TEST_F(MlCaptureUploads, AFailedUploadMarksTheClipFailedAndKeepsTheFile)
{
    BrokenStorage broken;
    media::MediaEndpoints endpoints = settled(media::mediaEndpoints());
    endpoints.storageApi = "http://127.0.0.1:" + std::to_string(broken.listen(QHostAddress::LocalHost, 0));
    media::setMediaEndpoints(endpoints);
    const QString file = recording("take.mp4");
    const std::string failure = failureText(phone->uploadOwnClip(file));
    EXPECT_EQ(failure.rfind("Bunny upload failed after 3 attempts: HTTP 500", 0), 0u) << failure;
    ASSERT_TRUE(clipsAre(*phone.state, {"failed"}));
    EXPECT_EQ(phone->ownClip()->errorMessage, failure);
    EXPECT_FALSE(phone->ownClip()->bunnyUrl);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(MlCaptureUploads, ASessionIdThatIsNoPlainNameNeverBecomesAStoragePath)
{
    int uploads = 0;
    Device follower;
    start(follower, [&uploads](const QString &, std::function<void(double)>, const std::string &) {
        ++uploads;
        return QtFuture::makeReadyFuture(std::string("https://cdn.example/x.mp4"));
    });
    const std::string odd = "take..1";
    serverSet("MlCaptureSessions/" + odd,
              {{"id", odd}, {"exerciseId", "squat"}, {"status", "idle"}, {"createdByUid", *uid}, {"negative", false}});
    settled(follower->joinSession(odd, {.deviceLabel = "side"}));
    ASSERT_TRUE(waitUntil([&] { return follower->ownClip().has_value(); }));
    const QString file = recording("side.mp4");
    const std::string failure = failureText(follower->uploadOwnClip(file));
    EXPECT_EQ(failure, "Refused to upload: a capture id may hold only 1 to 64 letters, digits, \"_\" and \"-\"");
    ASSERT_TRUE(clipsAre(*follower.state, {"failed"}));
    EXPECT_EQ(follower->ownClip()->errorMessage, failure);
    EXPECT_EQ(uploads, 0);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(MlCaptureTest, OnlyTheCreatorAndTheCoachesOfItsOrganisationSeeAndJoinASession)
{
    serverSet("Organizations/org1", {{"name", "One"}});
    const std::string coach = signUp("coach@example.com", {{"organizationId", "org1"}, {"isCoach", true}});
    const std::string stranger = signUp("stranger@example.com", {{"organizationId", "org2"}, {"isCoach", true}});
    const std::string member = signUp("member@example.com", {{"organizationId", "org1"}});
    const std::string ann = signUp("ann@example.com", {{"organizationId", "org1"}});
    organizationId = "org1";
    Device main;
    start(main);
    const MlCaptureSession session = settled(main->createAndJoinSession({.device = {.deviceLabel = "front"}, .exerciseId = "squat"}));
    ASSERT_TRUE(waitUntil([&] { return main->isMain(); }));
    EXPECT_EQ(serverGet("MlCaptureSessions/" + session.id)["organizationId"], "org1");

    struct Case {
        const char *name;
        std::string account;
        bool reaches;
    };
    const Case cases[] = {
        {"another organisation's coach", stranger, false},
        {"a member of the same organisation", member, false},
        {"the organisation's coach", coach, true},
        {"the creator on another device", ann, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        signInAs(c.account);
        Device other;
        start(other);
        other->startWatchingLiveSessions();
        const QFuture<void> join = other->joinSession(session.id, {.deviceLabel = "side"});
        if (c.reaches) {
            settled(join);
            EXPECT_TRUE(waitUntil([&] { return other->liveSessionsSubject().value()->size() == 1; }));
            EXPECT_EQ(other->liveSessionsSubject().value()->front().id, session.id);
            EXPECT_TRUE(waitUntil([&] { return other->ownClip().has_value(); }));
        } else {
            const std::string failure = failureText(join);
            EXPECT_NE(failure.find("permission"), std::string::npos) << failure;
            drainEvents();
            EXPECT_TRUE(other->liveSessionsSubject().value()->empty());
            EXPECT_FALSE(other->activeSession());
        }
        other->stopWatchingLiveSessions();
    }

    signInAs("");
    Device signedOut;
    start(signedOut);
    LogCapture logs;
    signedOut->startWatchingLiveSessions();
    EXPECT_TRUE(signedOut->liveSessionsSubject().value()->empty());
    EXPECT_TRUE(logs.has("[MlCaptureState] live sessions need a signed-in user"));
}

TEST_F(MlCaptureTest, TheLiveListHoldsOnlySessionsStillGoingAndAStreamErrorIsOnlyLogged)
{
    signUp("ann@example.com");
    Device main;
    start(main);
    main->startWatchingLiveSessions();
    std::vector<std::string> ids;
    for (const char *status : {"idle", "armed", "recording", "stopping", "aborting", "complete"}) {
        const std::string id = std::string("s-") + status;
        serverSet("MlCaptureSessions/" + id, {{"id", id}, {"exerciseId", "squat"}, {"status", status}, {"createdByUid", *uid}});
    }
    ASSERT_TRUE(waitUntil([&] { return main->liveSessionsSubject().value()->size() == 4; }));
    for (const auto &live : *main->liveSessionsSubject().value())
        ids.push_back(live.id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"s-armed", "s-idle", "s-recording", "s-stopping"}));

    // Another device writes a clip that does not read as one: the error is logged, the stream goes on.
    settled(main->joinSession("s-idle", {.deviceLabel = "front"}));
    ASSERT_TRUE(waitUntil([&] { return main->ownClip().has_value(); }));
    LogCapture logs;
    serverSet("MlCaptureSessions/s-idle/clips/broken", {{"status", 7}, {"joinedAt", 5}});
    ASSERT_TRUE(waitUntil([&] { return logs.has("[MlCaptureState] clips watch error: "); }));
    EXPECT_EQ(main->activeClips().size(), 1u) << "the last good list stays";
    serverSet("MlCaptureSessions/s-idle/clips/broken",
              {{"deviceId", "d2"}, {"sessionId", "s-idle"}, {"deviceLabel", "b"}, {"deviceName", ""}, {"isMain", false},
               {"status", "joined"}, {"joinedAt", 1}});
    EXPECT_TRUE(waitUntil([&] { return main->activeClips().size() == 2; }));
    main->stopWatchingLiveSessions();
}
