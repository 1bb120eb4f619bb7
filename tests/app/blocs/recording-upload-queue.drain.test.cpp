#include "blocs/recording-upload-queue.state.h"

#include "models/services/model-services.h"
#include "sdk/connectivity.client.h"

#include "app/blocs/recording-files.h"
#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "support/future-results.h"

#include <QDir>
#include <QFile>
#include <QPromise>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

using namespace movara;
using namespace movara::test_support;

namespace {

class UploadTestConnectivity : public IConnectivity {
public:
    QFuture<ConnectivityResults> checkConnectivity() override
    {
        ++checks;
        if (goOfflineAfterChecks && checks > *goOfflineAfterChecks)
            online = false;
        return QtFuture::makeReadyFuture(online ? ConnectivityResults{ConnectivityResult::wifi}
                                                : ConnectivityResults{ConnectivityResult::none});
    }
    void onConnectivityChanged(const QObject *, std::function<void(const ConnectivityResults &)> listener) override
    {
        changed = std::move(listener);
    }

    bool online = true;
    int checks = 0;
    std::optional<int> goOfflineAfterChecks;
    std::function<void(const ConnectivityResults &)> changed;
};

/// The hosted services as a drain sees them: uploads settle at once unless the test holds them, and every
/// write is recorded.
struct FakeUploadRemote {
    std::vector<std::string> uploaded;
    /// Held uploads wait here until the test settles them.
    HeldUploads landing;
    int failUploads = 0;
    int failEntryPatches = 0;
    std::vector<std::pair<std::string, Json>> entryPatches;
    std::vector<std::optional<Json>> entryPoses;
    std::vector<std::string> threadPatches;
    std::vector<std::string> coachPosts;
    std::vector<std::string> snapshotNames;

    RecordingUploadQueue::Remote remote()
    {
        return RecordingUploadQueue::Remote{
            .uploadAttachment =
                [this](std::shared_ptr<FileAttachment> attachment, std::function<void(double)> onProgress) {
                    uploaded.push_back(*attachment->id);
                    if (failUploads > 0) {
                        --failUploads;
                        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("network")));
                    }
                    onProgress(0.5);
                    return landing.land(*attachment);
                },
            .uploadFile =
                [this](const std::string &, const std::string &name) {
                    snapshotNames.push_back(name);
                    return QtFuture::makeReadyFuture(std::string("https://storage.example/") + name);
                },
            .patchExerciseEntrySetAttachment =
                [this](const std::string &, const std::string &, const std::string &setId, const Json &attachment,
                       const std::optional<Json> &pose) {
                    entryPoses.push_back(pose);
                    if (failEntryPatches > 0) {
                        --failEntryPatches;
                        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("write")));
                    }
                    entryPatches.push_back({setId, attachment});
                    return QtFuture::makeReadyFuture();
                },
            .patchWorkoutThreadSetAttachment =
                [this](const std::string &, const std::string &setId, const Json &, const std::optional<Json> &) {
                    threadPatches.push_back(setId);
                    return QtFuture::makeReadyFuture();
                },
            .applyUploadedAttachment = [](const std::string &, const std::string &, const Json &,
                                          const std::optional<Json> &) {},
            .sendCoachSubmission =
                [this](const CoachSubmissionContext &coach, const std::string &, const std::string &setId, const Json &) {
                    coachPosts.push_back(coach.messageThreadId + "/" + setId);
                    return QtFuture::makeReadyFuture();
                },
        };
    }
};

class RecordingUploadDrainTest : public RecordingQueueTest {
protected:
    UploadTestConnectivity connectivity;
    FakeUploadRemote remote;
    std::optional<std::string> signedIn = "athlete";
    std::vector<std::chrono::milliseconds> retryDelays;
    std::function<void()> pendingRetry;

    void makeQueue() override
    {
        queue = std::make_unique<RecordingUploadQueue>(RecordingUploadQueue::Services{
            .preferences = &preferences,
            .documentsDirectory = [this] { return dir.path().toStdString(); },
            .signedInUid = [this] { return signedIn; },
            .connectivity = &connectivity,
            .remote = remote.remote(),
            .singleShot =
                [this](std::chrono::milliseconds delay, std::function<void()> callback) {
                    retryDelays.push_back(delay);
                    pendingRetry = std::move(callback);
                },
        });
    }

    void runRetry()
    {
        ASSERT_TRUE(pendingRetry);
        auto retry = std::exchange(pendingRetry, nullptr);
        retry();
        drainEventChains();
    }

    /// A camera recording of the set, queued for the athlete in workout w1.
    void submit(const std::string &setId, const std::string &uid = "athlete")
    {
        settled(queue->submitRecording(
            RecordingSubmission{cameraRecording(dir, "tmp", setId), std::nullopt, "entry-1", std::nullopt, setId, uid, "w1"}));
        drainEventChains();
    }

    std::vector<std::string> statuses() const
    {
        std::vector<std::string> out;
        for (const auto &job : queue->jobs())
            out.push_back(job.status);
        return out;
    }
};

} // namespace

TEST_F(RecordingUploadDrainTest, JobsUploadOneAtATimeAndLeaveTheQueueOnceWrittenEverywhere)
{
    remote.landing.hold = true;
    submit("s0");
    submit("s1");
    submit("s2");
    ASSERT_EQ(remote.landing.held.size(), 1u) << "one upload at a time";
    EXPECT_EQ(queue->jobs()[0].progress, 0.5);
    EXPECT_EQ(statuses(), (std::vector<std::string>{"uploading", "pending", "pending"}));

    remote.landing.held[0]->finish();
    drainEventChains();
    ASSERT_EQ(remote.landing.held.size(), 2u);
    EXPECT_EQ(queue->completedCountForScope(std::string("w1")), 1);
    remote.landing.held[1]->finish();
    drainEventChains();
    EXPECT_EQ(queue->completedCountForScope(std::nullopt), 2);
    remote.landing.held[2]->finish();
    drainEventChains();

    EXPECT_TRUE(queue->jobs().empty());
    EXPECT_EQ(queue->completedCountForScope(std::string("w1")), 0) << "the counts start again once all is done";
    ASSERT_EQ(remote.entryPatches.size(), 3u);
    EXPECT_EQ(remote.entryPatches[1].first, "s1");
    EXPECT_EQ(remote.entryPatches[1].second["fileUrl"], "https://cdn.example/rec-s1.mp4");
    EXPECT_EQ(remote.entryPatches[1].second["uploadStatus"], "uploaded");
    EXPECT_EQ(remote.threadPatches, (std::vector<std::string>{"s0", "s1", "s2"}));
    EXPECT_FALSE(QFile::exists(dir.filePath("pending-recordings/rec-s0.mp4"))) << "the managed copy goes once uploaded";
}

TEST_F(RecordingUploadDrainTest, AFailingUploadIsRetriedWithAGrowingDelayThenGivenUp)
{
    remote.failUploads = 100;
    submit("s0");
    EXPECT_EQ(remote.uploaded.size(), 1u) << "attempted once per drain";
    for (int attempt = 2; attempt <= 5; ++attempt) {
        runRetry();
        EXPECT_EQ(remote.uploaded.size(), static_cast<size_t>(attempt));
    }
    using std::chrono::seconds;
    EXPECT_EQ(retryDelays, (std::vector<std::chrono::milliseconds>{seconds(10), seconds(20), seconds(40), seconds(80)}));
    EXPECT_FALSE(pendingRetry) << "no retry after the fifth attempt";
    EXPECT_EQ(statuses(), (std::vector<std::string>{"failed"}));
    ASSERT_EQ(remote.entryPatches.size(), 1u);
    EXPECT_EQ(remote.entryPatches[0].second["uploadStatus"], "failed") << "the entry shows the failure";
    EXPECT_EQ(Json::parse(std::get<std::string>(preferences.values[RecordingUploadQueue::kQueueKey]))[0]["status"], "failed");

    remote.failUploads = 0;
    queue->retry("nobody");
    drainEventChains();
    EXPECT_EQ(remote.uploaded.size(), 5u) << "an unknown job changes nothing";
    settled(queue->retry(queue->jobs()[0].id));
    drainEventChains();
    EXPECT_TRUE(queue->jobs().empty()) << "a retried job runs again from the start";
}

struct RetryDelayCase {
    int64_t retries;
    int64_t seconds;
};
class RecordingRetryDelay : public ::testing::TestWithParam<RetryDelayCase> {};
TEST_P(RecordingRetryDelay, DoublesFromFiveSecondsUpToFiveMinutes)
{
    EXPECT_EQ(RecordingUploadQueue::retryDelay(GetParam().retries).count(), GetParam().seconds);
}
INSTANTIATE_TEST_SUITE_P(, RecordingRetryDelay,
                         ::testing::Values(RetryDelayCase{0, 5}, RetryDelayCase{1, 10}, RetryDelayCase{5, 160}, RetryDelayCase{6, 300},
                                           RetryDelayCase{40, 300}));

TEST_F(RecordingUploadDrainTest, ARecordingWhoseFileIsGoneIsDroppedAndItsEntryMarkedFailed)
{
    signedIn.reset();
    submit("s0");
    ASSERT_TRUE(QFile::remove(dir.filePath("pending-recordings/rec-s0.mp4")));
    signedIn = "athlete";
    settled(queue->drain());
    drainEventChains();
    EXPECT_TRUE(remote.uploaded.empty());
    EXPECT_TRUE(queue->jobs().empty()) << "not retried for ever";
    ASSERT_EQ(remote.entryPatches.size(), 1u);
    EXPECT_EQ(remote.entryPatches[0].second["uploadStatus"], "failed");
    EXPECT_FALSE(pendingRetry);
}

TEST_F(RecordingUploadDrainTest, AFailedWriteAfterTheUploadIsRetriedWithoutUploadingAgain)
{
    remote.failEntryPatches = 1;
    submit("s0");
    EXPECT_EQ(statuses(), (std::vector<std::string>{"uploaded"}));
    runRetry();
    EXPECT_EQ(remote.uploaded.size(), 1u) << "the bytes are up already";
    EXPECT_TRUE(queue->jobs().empty());

    // Given up in its writes and retried by hand: still only the writes, as its local copy is gone.
    remote.failEntryPatches = 5;
    submit("s1");
    for (int i = 0; i < 4; ++i)
        runRetry();
    EXPECT_EQ(statuses(), (std::vector<std::string>{"failed"}));
    settled(queue->retry(queue->jobs()[0].id));
    drainEventChains();
    EXPECT_EQ(remote.uploaded.size(), 2u);
    EXPECT_TRUE(queue->jobs().empty());
}

TEST_F(RecordingUploadDrainTest, NothingIsSentOfflineSignedOutOrForAnotherAccount)
{
    connectivity.online = false;
    submit("s0");
    EXPECT_TRUE(remote.uploaded.empty());
    EXPECT_FALSE(pendingRetry) << "offline schedules no retry";
    ASSERT_TRUE(connectivity.changed);
    connectivity.online = true;
    connectivity.changed({ConnectivityResult::ethernet});
    drainEventChains();
    EXPECT_EQ(remote.uploaded, (std::vector<std::string>{"rec-s0"})) << "the connection coming back drains";

    signedIn.reset();
    submit("s1");
    EXPECT_EQ(remote.uploaded.size(), 1u);

    // A recording left by another account waits for it: its paths are that account's.
    signedIn = "athlete";
    submit("s2", "someone-else");
    EXPECT_EQ(remote.uploaded, (std::vector<std::string>{"rec-s0", "rec-s1"}));
    EXPECT_EQ(statuses(), (std::vector<std::string>{"pending"}));
}

TEST_F(RecordingUploadDrainTest, GoingOfflineMidBatchCountsNoFailureForTheJobsLeft)
{
    signedIn.reset();
    submit("s0");
    submit("s1");
    signedIn = "athlete";
    connectivity.checks = 0;
    // Online for the drain, the batch and the first job; offline before the second.
    connectivity.goOfflineAfterChecks = 3;
    settled(queue->drain());
    drainEventChains();
    EXPECT_EQ(remote.uploaded, (std::vector<std::string>{"rec-s0"}));
    ASSERT_EQ(queue->jobs().size(), 1u);
    EXPECT_EQ(queue->jobs()[0].retries, 0);
    EXPECT_FALSE(pendingRetry);
}

TEST_F(RecordingUploadDrainTest, SnapshotsGoUpUnderTheSetsNameAndOnlyTheCamerasOwnFilesAreRead)
{
    QDir(dir.path()).mkpath("rep-snapshots");
    const QString snapshot = dir.filePath("rep-snapshots/rep1.jpg");
    QFile out(snapshot);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("jpeg");
    out.close();
    QFile outside(dir.filePath("tmp-outside.jpg"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();

    signedIn.reset();
    submit("s0");
    RecordingUploadQueue::Job job = queue->jobs()[0];
    job.id = "with-pose";
    job.poseEstimationJson = Json{{"repCount", 3},
                                  {"snapshots", Json::array({
                                                    {{"repNumber", 1}, {"isMinimum", true}, {"localFilePath", snapshot.toStdString()}},
                                                    {{"repNumber", 2}, {"localFilePath", dir.filePath("rep-snapshots/gone.jpg").toStdString()}},
                                                    {{"repNumber", 3}, {"position", "top"}, {"localFilePath", dir.filePath("tmp-outside.jpg").toStdString()}},
                                                    {{"repNumber", 4}, {"storagePath", "https://storage.example/old"}},
                                                })}};
    settled(queue->enqueue(job));
    signedIn = "athlete";
    settled(queue->drain());
    drainEventChains();

    EXPECT_EQ(remote.snapshotNames, (std::vector<std::string>{"pose-analysis/athlete/entry-1/s0/snapshots/rep1_bottom.jpg"}));
    EXPECT_FALSE(QFile::exists(snapshot)) << "an uploaded snapshot is deleted";
    EXPECT_TRUE(QFile::exists(dir.filePath("tmp-outside.jpg"))) << "a file outside the snapshots is never touched";
    ASSERT_EQ(remote.entryPoses.size(), 1u);
    const Json snapshots = (*remote.entryPoses[0])["snapshots"];
    EXPECT_EQ(snapshots[0]["storagePath"], "https://storage.example/pose-analysis/athlete/entry-1/s0/snapshots/rep1_bottom.jpg");
    EXPECT_FALSE(snapshots[0].contains("localFilePath"));
    EXPECT_FALSE(snapshots[1].contains("localFilePath")) << "a missing snapshot is not tried again";
    EXPECT_FALSE(snapshots[1].contains("storagePath"));
    EXPECT_FALSE(snapshots[2].contains("storagePath"));
    EXPECT_EQ(snapshots[3]["storagePath"], "https://storage.example/old");
}
