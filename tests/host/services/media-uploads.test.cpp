// The App's upload, download and deletion routines against the storage service's endpoints on loopback.
#include "backend-services-fixture.h"

#include "api/attachment-url-resolver.h"
#include "api/backend-connection.h"
#include "api/bunny-storage-upload.h"
#include "api/bunnycdn-signed.h"
#include "api/firestore/_base.h"
#include "api/media-endpoints.h"
#include "api/media-http.h"
#include "api/storage.h"
#include "api/tus-upload.h"
#include "host/services/storage/storage.service.h"
#include "sdk/auth-client.h"
#include "sdk/document-database.h"
#include "utils/debug-print.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

using namespace movara;
using namespace movara::media;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;

namespace {

/// A loopback proxy that cuts a connection once a request has sent more than a limit without an answer
/// coming back (that is, in the middle of a large chunk), as often as the test allows.
class DroppingProxy : public QObject {
public:
    explicit DroppingProxy(quint16 target) : m_target(target)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *client = m_server.nextPendingConnection()) {
                auto *upstream = new QTcpSocket(client);
                auto unanswered = std::make_shared<qint64>(0);
                upstream->connectToHost(QHostAddress::LocalHost, m_target);
                connect(client, &QTcpSocket::readyRead, client, [this, client, upstream, unanswered]() {
                    const QByteArray bytes = client->readAll();
                    *unanswered += bytes.size();
                    if (drops > 0 && *unanswered > dropAfterBytes) {
                        --drops;
                        ++dropped;
                        upstream->abort();
                        client->abort();
                        return;
                    }
                    upstream->write(bytes);
                });
                connect(upstream, &QTcpSocket::readyRead, client, [client, upstream, unanswered]() {
                    *unanswered = 0;
                    client->write(upstream->readAll());
                });
                connect(upstream, &QTcpSocket::disconnected, client, [client]() { client->disconnectFromHost(); });
                connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }

    int drops = 0;
    int dropped = 0;
    qint64 dropAfterBytes = 2 * 1024 * 1024;

private:
    QTcpServer m_server;
    quint16 m_target;
};

/// An HTTP peer that answers every request with one status.
class FixedStatus : public QAbstractHttpServer {
public:
    explicit FixedStatus(QHttpServerResponder::StatusCode status) : m_status(status) {}
    int requests = 0;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        ++requests;
        makeResponder(request, socket).write(m_status);
        return true;
    }
    QHttpServerResponder::StatusCode m_status;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}
};

/// The signed-in user as the uploads see it, with the collection kept in memory.
class TestUploadUser : public UploadUser {
public:
    std::optional<std::string> uid() const override { return m_uid; }
    std::optional<std::string> bunnyCdnCollectionId() const override { return m_collection; }
    QFuture<void> saveBunnyCdnCollectionId(const std::string &id) override
    {
        m_collection = id;
        ++saves;
        return QtFuture::makeReadyFuture();
    }
    std::optional<std::string> m_uid;
    std::optional<std::string> m_collection;
    int saves = 0;
};

class MediaUploadsTest : public BackendServicesTest {
protected:
    std::shared_ptr<host::StorageService> storage = host::StorageService::create(hub.hostMessenger(), backend);
    BackendConnection connection{appMessenger};
    DocumentDatabase database{appMessenger};
    AuthClient authClient{appMessenger};
    TestUploadUser user;
    std::vector<std::string> printed;
    DebugPrinter previousPrinter;
    QTemporaryDir files;

    void SetUp() override
    {
        firestore::setDefaultDatabase(&database);
        setMediaEndpoints(std::nullopt);
        setUploadUser(&user);
        previousPrinter = setDebugPrinter([this](std::string_view line) { printed.emplace_back(line); });
    }
    void TearDown() override
    {
        setDebugPrinter(previousPrinter);
        setUploadUser(nullptr);
        setMediaEndpoints(std::nullopt);
        firestore::setDefaultDatabase(nullptr);
    }

    std::string signUp(const std::string &email)
    {
        user.m_uid = settled(authClient.signUp(email, "secret1")).uid;
        user.m_collection.reset();
        return *user.m_uid;
    }
    QString makeFile(const QString &name, qint64 size)
    {
        QByteArray bytes(size, '\0');
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char((i * 131 + i / 7) & 0xff);
        QFile file(files.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QByteArray contents(const QString &file)
    {
        QFile source(file);
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        return source.readAll();
    }
    std::shared_ptr<FileAttachment> attachmentOf(const QString &file, const std::string &fileType, bool recording = false)
    {
        auto attachment = std::make_shared<FileAttachment>();
        attachment->fileType = fileType;
        attachment->setLocalFile(file.toStdString());
        attachment->isVideoRecording = recording;
        return attachment;
    }
    MediaEndpoints endpoints() { return settled(mediaEndpoints()); }
    bool printedLine(const std::string &start) const
    {
        return std::any_of(printed.begin(), printed.end(), [&start](const std::string &line) { return line.rfind(start, 0) == 0; });
    }
    template <typename T> static std::string failureText(QFuture<T> future)
    {
        EXPECT_TRUE(movara::test_support::waitFor(future, 60000));
        try {
            future.waitForFinished();
        } catch (const std::exception &e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(MediaUploadsTest, AnImageGoesToTheOwnersFolderUnderAUniqueNameAndIsServedByThePullZone)
{
    const std::string uid = signUp("ann@example.com");
    const QString file = makeFile("photo 1.jpg", 1000);
    auto attachment = attachmentOf(file, "image");
    attachment->setLocalThumbnailBytes(FileAttachment::Bytes{1, 2, 3});
    std::vector<double> progress;
    settled(uploadAttachmentFileBunnyCDN(attachment, UploadOptions{std::nullopt, [&progress](double f) { progress.push_back(f); }}));

    ASSERT_TRUE(attachment->fileUrl);
    const std::string prefix = endpoints().pullZone + "/user-uploads/" + uid + "/";
    EXPECT_EQ(attachment->fileUrl->rfind(prefix, 0), 0u);
    EXPECT_EQ(attachment->fileUrl->substr(attachment->fileUrl->size() - 12), "-photo_1.jpg");
    EXPECT_TRUE(attachment->isUploaded);
    EXPECT_FALSE(attachment->hasLocalFile());
    EXPECT_FALSE(attachment->localThumbnailBytes());
    EXPECT_FALSE(progress.empty());
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    EXPECT_TRUE(QFile::exists(file)) << "only recordings are deleted";

    const auto image = settled(downloadAttachment(*attachment));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bytes, contents(file));
    EXPECT_EQ(image->mimeType, "video/mp4") << "labelled as a video whatever its kind";
}

// The endpoints take another port when the last one is busy at a start; what an earlier run uploaded is still
// fetched from them, while an address of another machine stays refused.
TEST_F(MediaUploadsTest, AnAttachmentOfAnEarlierRunsPortDownloadsFromThisRunsEndpoints)
{
    signUp("ann@example.com");
    const QString file = makeFile("photo.jpg", 600);
    auto attachment = attachmentOf(file, "image");
    settled(uploadAttachmentFileBunnyCDN(attachment, UploadOptions{}));
    ASSERT_TRUE(attachment->fileUrl);
    QTcpServer earlier;
    ASSERT_TRUE(earlier.listen(QHostAddress::LocalHost, 0));
    const quint16 earlierPort = earlier.serverPort();
    earlier.close();

    FileAttachment stored = *attachment;
    QUrl address(QString::fromStdString(*stored.fileUrl));
    address.setPort(earlierPort);
    stored.fileUrl = address.toString().toStdString();
    const auto image = settled(downloadAttachment(stored));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bytes, contents(file));

    address.setHost(QStringLiteral("192.168.1.4"));
    stored.fileUrl = address.toString().toStdString();
    EXPECT_EQ(failureText(downloadAttachment(stored)).rfind("Refusing to download from", 0), 0u);
}

TEST_F(MediaUploadsTest, ThePullZoneAnswersWhileTheInterfaceThreadWaitsAndServesTheBytesAskedFor)
{
    signUp("ann@example.com");
    const QString file = makeFile("clip.mp4", 1000);
    auto attachment = attachmentOf(file, "image");
    settled(uploadAttachmentFileBunnyCDN(attachment, UploadOptions{}));
    ASSERT_TRUE(attachment->fileUrl);

    // Qt's media player opens a video on the interface thread and waits there for the first bytes, as this
    // socket does: no event of this thread runs until the answer is in.
    const QUrl address(QString::fromStdString(*attachment->fileUrl));
    QTcpSocket socket;
    socket.connectToHost(address.host(), quint16(address.port()));
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write("GET " + address.path(QUrl::FullyEncoded).toUtf8() + " HTTP/1.1\r\nHost: " + address.authority().toUtf8() +
                 "\r\nRange: bytes=10-19\r\nConnection: close\r\n\r\n");
    ASSERT_TRUE(socket.waitForBytesWritten(5000));
    QByteArray answer;
    const auto complete = [&answer] {
        const qsizetype body = answer.indexOf("\r\n\r\n");
        return body >= 0 && answer.size() >= body + 4 + 10;
    };
    while (!complete() && socket.waitForReadyRead(5000))
        answer += socket.readAll();
    ASSERT_TRUE(answer.startsWith("HTTP/1.1 206")) << answer.left(200).toStdString();
    EXPECT_TRUE(answer.contains("Content-Range: bytes 10-19/1000")) << answer.left(400).toStdString();
    EXPECT_EQ(answer.mid(answer.indexOf("\r\n\r\n") + 4), contents(file).mid(10, 10));
}

TEST_F(MediaUploadsTest, StoragePutsWithoutTheSessionsKeyOrOutsideTheirFolderAreRefused)
{
    signUp("ann@example.com");
    const QString file = makeFile("a.txt", 10);
    const std::string base = endpoints().storageApi + "/ravelin/user-uploads/";
    EXPECT_EQ(settled(uploadBytesToUrl(file, {{"AccessKey", "forged"}}, base + *user.m_uid + "/a.txt")), 401);
    const Json key = settled(connection.functions().call("getMediaAccessKey"));
    const HttpHeaders headers{{"AccessKey", key["accessKey"].get<std::string>()}};
    EXPECT_EQ(settled(uploadBytesToUrl(file, headers, base + "someone-else/a.txt")), 403);
    // The client resolves the dots before sending, which leaves a path outside the user's folder.
    EXPECT_EQ(settled(uploadBytesToUrl(file, headers, base + *user.m_uid + "/../x/a.txt")), 403);
    EXPECT_EQ(settled(uploadBytesToUrl(file, headers, base + *user.m_uid + "/a.txt")), 201);

    // Signed out (a support request from the start page), a file goes to the shared uploads folder only.
    settled(authClient.signOut());
    const std::string former = *std::exchange(user.m_uid, std::nullopt);
    const Json signedOut = settled(connection.functions().call("getMediaAccessKey"));
    const HttpHeaders anonymous{{"AccessKey", signedOut["accessKey"].get<std::string>()}};
    EXPECT_EQ(settled(uploadBytesToUrl(file, anonymous, base + former + "/b.txt")), 403);
    const std::string address = settled(uploadXFileBunnyCDN(file, "crash-log.txt"));
    EXPECT_EQ(address.rfind(endpoints().pullZone + "/user-uploads/public/", 0), 0u) << address;
}

TEST_F(MediaUploadsTest, AnOrganisationsPictureGoesToItsFolderOnlyForItsCoach)
{
    signUp("ann@example.com");
    const QString file = makeFile("IMG_0001.jpg", 100);
    const std::string name = "/organization/uploads/banner/IMG_0001.jpg";
    serverSet("Users/" + *user.m_uid, {{"organizationId", "org1"}});
    EXPECT_EQ(failureText(uploadXFileToOrganizationFolder(file, "org1", name)), "Failed to upload file") << "a member who is no coach";

    serverSet("Users/" + *user.m_uid, {{"organizationId", "org1"}, {"isCoach", true}});
    EXPECT_EQ(failureText(uploadXFileToOrganizationFolder(file, "org2", name)), "Failed to upload file")
        << "another organisation's folder";
    const std::string address = settled(uploadXFileToOrganizationFolder(file, "org1", name));
    const std::string folder = endpoints().pullZone + "/organizations/org1/uploads/banner/";
    EXPECT_EQ(address.rfind(folder, 0), 0u) << address;
    EXPECT_EQ(address.substr(address.size() - 13), "-IMG_0001.jpg");
    EXPECT_NE(settled(uploadXFileToOrganizationFolder(file, "org1", name)), address) << "the same name twice is two files";
    FileAttachment uploaded;
    uploaded.fileUrl = address;
    const auto image = settled(downloadAttachment(uploaded));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bytes, contents(file));
}

TEST_F(MediaUploadsTest, ALegacyVideoUploadsInChunksDownloadsItsBestRenditionAndDeletesTwice)
{
    signUp("ann@example.com");
    const QString file = makeFile("clip.mp4", 2 * kTusChunkSize + 1);
    auto attachment = attachmentOf(file, "video", true);
    std::vector<double> progress;
    settled(uploadAttachmentFileBunnyCDN(attachment, UploadOptions{std::nullopt, [&progress](double f) { progress.push_back(f); }}));

    ASSERT_TRUE(attachment->metadata);
    const std::string videoId = (*attachment->metadata)["videoId"];
    EXPECT_EQ(attachment->fileUrl, endpoints().legacyPullZone + "/" + videoId + "/playlist.m3u8");
    EXPECT_EQ((*attachment->metadata)["downloadUrl"], endpoints().legacyPullZone + "/" + videoId + "/play_720p.mp4");
    EXPECT_EQ(progress.size(), 3u) << "three chunks, the last of one byte";
    EXPECT_FALSE(QFile::exists(file)) << "a recording is deleted once uploaded";
    EXPECT_EQ(user.saves, 1) << "the collection is made once and kept on the user";
    // The media views follow the video's processing document, which the upload wrote for its owner.
    const auto status = settled(database.doc("VideoProcessingStatus/" + videoId).get());
    EXPECT_TRUE(status.exists);
    EXPECT_EQ(status.data.value("status", Json()), "processing");
    EXPECT_EQ(status.data.value("videoId", Json()), videoId);
    EXPECT_FALSE(printedLine("Failed to write initial video processing status"));

    // The address names the 720-line rendition; the 1080-line one is tried first and is missing here.
    const auto video = settled(downloadAttachment(*attachment));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->bytes.size(), 2 * kTusChunkSize + 1);

    settled(deleteLegacyBunnyCDNVideo(videoId));
    settled(deleteLegacyBunnyCDNVideo(videoId));
    EXPECT_TRUE(printedLine("Legacy BunnyCDN video deleted (or already gone): " + videoId + " (status=404)"));
    EXPECT_EQ(failureText(downloadAttachment(*attachment)), "No downloadable MP4 resolution found for video");

    // A second video reuses the collection.
    settled(uploadAttachmentFileBunnyCDN(attachmentOf(makeFile("b.mp4", 10), "video")));
    EXPECT_EQ(user.saves, 1);
}

TEST_F(MediaUploadsTest, ASignedVideoIsServedOnlyThroughSignedAddressesToThoseWhoMaySeeIt)
{
    const std::string owner = signUp("ann@example.com");
    const QString file = makeFile("set.mp4", kTusChunkSize);
    auto attachment = attachmentOf(file, "video");
    settled(uploadAttachmentFileBunnyCDN(attachment, UploadOptions{"progress-media", {}, false, true}));
    ASSERT_TRUE(attachment->videoId);
    EXPECT_EQ(attachment->requiresAuth, true);
    EXPECT_EQ(attachment->libraryId, "2002");
    EXPECT_TRUE(printedLine("Signed BunnyCDN upload: notifyUploadComplete ok"));
    const auto status = settled(database.doc("VideoProcessingStatus/" + *attachment->videoId).get());
    EXPECT_EQ(status.data.value("status", Json()), "ready") << "the owner reads what the server stored";

    AttachmentUrlResolver resolver;
    const auto playback = settled(resolver.resolvePlaybackUrl(*attachment));
    ASSERT_TRUE(playback);
    EXPECT_NE(playback->find("token="), std::string::npos);
    EXPECT_EQ(settled(httpSend("GET", *playback, {})).status, 200);
    const std::string unsignedAddress = playback->substr(0, playback->find('?'));
    EXPECT_EQ(settled(httpSend("GET", unsignedAddress, {})).status, 403);
    const auto video = settled(downloadAttachment(*attachment));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->bytes, contents(file));

    // Another user who is not the owner's coach is told there is no such video.
    signUp("bob@example.com");
    AttachmentUrlResolver stranger;
    EXPECT_EQ(settled(stranger.resolvePlaybackUrl(*attachment)), std::nullopt);
    EXPECT_EQ(failureText(deleteSignedVideo(*attachment->videoId)).empty(), false);

    // A coach of the owner's organisation may watch it.
    serverSet("Users/" + owner, {{"organizationId", "org1"}});
    serverSet("Users/" + *user.m_uid, {{"organizationId", "org1"}, {"isCoach", true}});
    AttachmentUrlResolver coach;
    EXPECT_TRUE(settled(coach.resolvePlaybackUrl(*attachment)));

    settled(authClient.signIn("ann@example.com", "secret1"));
    settled(deleteSignedVideo(*attachment->videoId));
    EXPECT_TRUE(printedLine("Signed video deleted: videoId=" + *attachment->videoId));
    EXPECT_EQ(settled(AttachmentUrlResolver::instance().resolvePlaybackUrl(*attachment)), std::nullopt);
}

TEST_F(MediaUploadsTest, APrivateImageGoesToProtectedStorageAndIsShownThroughItsDocument)
{
    const std::string uid = signUp("ann@example.com");
    auto attachment = attachmentOf(makeFile("me.png", 300), "image");
    std::vector<double> progress;
    settled(uploadAttachmentFileBunnyCDN(attachment, UploadOptions{"progress-media", [&progress](double f) { progress.push_back(f); }, true, true}));
    ASSERT_TRUE(attachment->storagePath);
    EXPECT_EQ(attachment->storagePath->rfind("progress-media/" + uid + "/", 0), 0u);
    EXPECT_EQ(attachment->requiresAuth, true);
    EXPECT_FALSE(attachment->fileUrl);
    EXPECT_EQ(attachment->mimeType, "image/png");
    EXPECT_EQ(attachment->fileSize, 300);
    EXPECT_EQ(progress, (std::vector<double>{0.05, 0.3, 0.95, 1.0}));

    settled(database.doc("ProgressMedia/p1").set({{"uid", uid}, {"attachment", attachment->toJson()}}));
    attachment->docPath = "ProgressMedia/p1";
    AttachmentUrlResolver resolver;
    const auto url = settled(resolver.resolveImageUrl(*attachment));
    ASSERT_TRUE(url);
    EXPECT_EQ(settled(httpSend("GET", *url, {})).body.size(), 300);

    auto unknownType = attachmentOf(makeFile("notes.bin", 3), "image");
    EXPECT_EQ(failureText(uploadAttachmentFileBunnyCDN(unknownType, UploadOptions{{}, [](double) {}, true, {}})),
              "Unknown mimeType for notes.bin");
    EXPECT_TRUE(unknownType->hasLocalFile()) << "a failed upload leaves the attachment as it was";
}

TEST_F(MediaUploadsTest, TheResumableUploadResumesAfterADroppedChunkAndGivesUpAfterTheFourthFailure)
{
    signUp("ann@example.com");
    const QString file = makeFile("long.mp4", 2 * kTusChunkSize + 100);
    const quint16 target = quint16(QUrl(QString::fromStdString(endpoints().videoApi)).port());
    DroppingProxy proxy(target);
    const std::string proxied = "http://127.0.0.1:" + std::to_string(proxy.port()) + "/video";

    const auto upload = [&](int drops) {
        const Json created = settled(connection.functions().call("createVideoUpload", Json{{"fileName", "long.mp4"}}));
        TusOptions options;
        options.precomputedSignature = created["signature"].get<std::string>();
        options.precomputedExpire = created["expires"].get<int64_t>();
        options.endpointBase = proxied;
        proxy.drops = drops;
        proxy.dropped = 0;
        return std::make_pair(created["videoId"].get<std::string>(),
                              uploadVideoTus(file, created["libraryId"], {}, created["videoId"], options));
    };

    // The connection may be retried by the network stack itself before the upload sees a failure; three cuts
    // in a row make sure that it does.
    auto [videoId, resumed] = upload(3);
    EXPECT_EQ(failureText(resumed), "");
    EXPECT_EQ(proxy.dropped, 3);
    EXPECT_TRUE(printedLine("TUS chunk failed (retry 1/3): "));
    EXPECT_TRUE(printedLine("TUS resume from server offset: 0"));
    EXPECT_TRUE(backend.media().video(videoId)->complete);
    FileAttachment uploaded;
    uploaded.videoId = videoId;
    uploaded.requiresAuth = true;
    const auto video = settled(downloadAttachment(uploaded));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->bytes, contents(file));

    auto [failedId, failed] = upload(1000);
    const std::string failure = failureText(failed);
    EXPECT_EQ(failure.rfind("TUS upload failed after 3 retries at offset 0: ", 0), 0u) << failure;
    EXPECT_TRUE(printedLine("TUS chunk failed (retry 3/3): "));
    EXPECT_FALSE(printedLine("TUS chunk failed (retry 4/3)"));
    EXPECT_FALSE(backend.media().video(failedId)->complete);
}

TEST_F(MediaUploadsTest, AttachmentPutsAcceptOnly201WhileCaptureClipsAcceptAny2xxAndRetryTwice)
{
    signUp("ann@example.com");
    const QString file = makeFile("a.jpg", 10);
    const auto pointStorageAt = [this](QAbstractHttpServer &server) {
        MediaEndpoints ours = endpoints();
        ours.storageApi = "http://127.0.0.1:" + std::to_string(server.listen(QHostAddress::LocalHost, 0));
        setMediaEndpoints(ours);
        return ours;
    };
    FixedStatus lenient(QHttpServerResponder::StatusCode::Ok);
    const MediaEndpoints ours = pointStorageAt(lenient);
    EXPECT_EQ(failureText(uploadAttachmentFileBunnyCDN(attachmentOf(file, "image"))), "Failed to upload file");
    EXPECT_EQ(failureText(uploadXFileBunnyCDN(file, "a.jpg")), "Failed to upload file");
    EXPECT_EQ(failureText(uploadFileBunnyCDN(file, "a.jpg")), "Failed to upload video");
    EXPECT_EQ(settled(BunnyStorageUpload::upload(file, {}, "s1/d1/clip.mp4")), ours.pullZone + "/ml-captures/s1/d1/clip.mp4");
    EXPECT_EQ(lenient.requests, 4);

    FixedStatus broken(QHttpServerResponder::StatusCode::InternalServerError);
    pointStorageAt(broken);
    QElapsedTimer timer;
    timer.start();
    const std::string failure = failureText(BunnyStorageUpload::upload(file, {}, "s1/d1/clip.mp4"));
    EXPECT_EQ(failure.rfind("Bunny upload failed after 3 attempts: HTTP 500", 0), 0u) << failure;
    EXPECT_EQ(broken.requests, 3);
    EXPECT_GE(timer.elapsed(), 1500) << "0.5 s and 1 s between the attempts";
}

TEST_F(MediaUploadsTest, ObjectStorageAndCaptureClipsReachTheirFolders)
{
    const std::string uid = signUp("ann@example.com");
    const QString file = makeFile("snap.jpg", 20);
    const std::string zoneAddress = settled(uploadFileBunnyCDN(file, "snap.jpg"));
    EXPECT_EQ(zoneAddress.rfind(endpoints().pullZone + "/user-uploads/" + uid + "/", 0), 0u);
    EXPECT_EQ(settled(httpSend("GET", zoneAddress, {})).body, contents(file));
    const std::string address = settled(uploadFile(file, "snap.jpg"));
    EXPECT_EQ(address.rfind(endpoints().pullZone + "/users/" + uid + "/", 0), 0u);
    EXPECT_EQ(settled(httpSend("GET", address, {})).body, contents(file));
    const std::string clip = settled(BunnyStorageUpload::upload(file, {}, "session-1/device-1/clip.mp4"));
    EXPECT_EQ(clip, settled(BunnyStorageUpload::pullUrl("session-1/device-1/clip.mp4")));
    EXPECT_EQ(settled(httpSend("GET", clip, {})).body, contents(file));
}

TEST_F(MediaUploadsTest, TheResumableClientUploadsToTheReferenceServer)
{
    const QString node = QStandardPaths::findExecutable("node");
    const QString script = QStringLiteral(MOVARA_SOURCE_DIR "/tools/tus-reference/tus-reference-server.mjs");
    if (node.isEmpty())
        GTEST_SKIP() << "node is not installed: the reference resumable-upload server cannot run";
    if (!QDir(QStringLiteral(MOVARA_SOURCE_DIR "/tools/tus-reference/node_modules/@tus/server")).exists())
        GTEST_SKIP() << "the reference server's packages are not installed (scripts/install-deps installs them)";
    QTemporaryDir store;
    QProcess server;
    server.start(node, {script, store.path()});
    ASSERT_TRUE(server.waitForStarted());
    if (!movara::test_support::waitUntil([&server]() { return server.canReadLine(); }, 15'000))
        GTEST_SKIP() << "the reference server did not start: " << server.readAllStandardError().toStdString();
    const std::string port = server.readLine().trimmed().toStdString();

    const QString file = makeFile("ref.mp4", 2 * kTusChunkSize + 7);
    TusOptions options;
    options.apiKey = "library-key";
    options.endpointBase = "http://127.0.0.1:" + port + "/video";
    std::vector<double> progress;
    const auto done = uploadVideoTus(file, "1001", [&progress](double f) { progress.push_back(f); }, "video-1", options);
    EXPECT_EQ(failureText(done), "");
    EXPECT_EQ(progress.size(), 3u);
    QStringList stored = QDir(store.path()).entryList(QDir::Files);
    stored = stored.filter(QRegularExpression("^[^.]+$"));
    ASSERT_EQ(stored.size(), 1) << stored.join(",").toStdString();
    EXPECT_EQ(contents(store.filePath(stored.front())), contents(file));
    server.closeWriteChannel();
    server.waitForFinished(5000);
}

} // namespace
