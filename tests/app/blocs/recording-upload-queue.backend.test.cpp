#include "blocs/recording-upload-queue.state.h"

#include "api/firestore/content.h"

#include "app/api/firestore/document-routines-fixture.h"
#include "app/blocs/recording-files.h"
#include "support/event-loop.h"
#include "support/fake-preferences.h"

#include <QDir>
#include <QFile>
#include <QPromise>

using namespace movara;
using namespace movara::test_support;

namespace {

/// The queue over the embedded back end's documents: the bytes' upload is held or settled by the test, every
/// write into the exercise entry is the real one.
class RecordingUploadBackendTest : public DocumentRoutinesTest {
protected:
    FakePreferences preferences;
    std::unique_ptr<RecordingUploadQueue> queue;
    std::vector<std::string> uploads;
    std::map<std::string, int> entryWrites;
    HeldUploads landing;

    void SetUp() override
    {
        DocumentRoutinesTest::SetUp();
        // Recordings are read only inside the App's own folder, here the test's.
        ModelServices installed = modelServices();
        installed.appDataFolder = std::filesystem::path(dir.path().toStdString());
        services.reset();
        services = std::make_unique<ModelServicesScope>(installed);
        serverSet("Users/alice/ExerciseEntries/entry-1",
                  {{"id", "entry-1"}, {"createdBy", "alice"},
                   {"sets", Json::array({{{"id", "s0"}}, {{"id", "s1"}}, {{"id", "s2"}}, {{"id", "s3"}}})}});
    }

    void TearDown() override
    {
        queue.reset();
        DocumentRoutinesTest::TearDown();
    }

    /// A new start of the program: a fresh queue over the same stored preferences.
    void start()
    {
        queue = std::make_unique<RecordingUploadQueue>(RecordingUploadQueue::Services{
            .preferences = &preferences,
            .documentsDirectory = [this] { return dir.path().toStdString(); },
            .signedInUid = [] { return std::optional<std::string>("alice"); },
            .remote =
                RecordingUploadQueue::Remote{
                    .uploadAttachment =
                        [this](std::shared_ptr<FileAttachment> attachment, std::function<void(double)>) {
                            uploads.push_back(*attachment->id);
                            return landing.land(*attachment);
                        },
                    .uploadFile = {},
                    .patchExerciseEntrySetAttachment =
                        [this](const std::string &uid, const std::string &entryId, const std::string &setId,
                               const Json &attachment, const std::optional<Json> &pose) {
                            ++entryWrites[setId];
                            return firestore::patchExerciseEntrySetAttachment(uid, entryId, setId, attachment, pose);
                        },
                    .patchWorkoutThreadSetAttachment = {},
                    .applyUploadedAttachment = {},
                    .sendCoachSubmission = {},
                },
            .singleShot = [](std::chrono::milliseconds, std::function<void()>) {},
        });
        settled(queue->init());
    }

    void record(const std::string &setId)
    {
        settled(queue->submitRecording(
            RecordingSubmission{cameraRecording(dir, "camera", setId), std::nullopt, "entry-1", std::nullopt, setId, "alice", ""}));
    }

    void settleUntil(const std::function<bool()> &condition) { ASSERT_TRUE(waitUntil(condition)); }
};

} // namespace

TEST_F(RecordingUploadBackendTest, AProgramKilledDuringAnUploadResumesAndStoresEveryRecordingOnce)
{
    landing.hold = true;
    start();
    record("s0");
    record("s1");
    record("s2");
    settleUntil([this] { return landing.held.size() == 1; });
    landing.held[0]->finish();
    settleUntil([this] { return landing.held.size() == 2; });
    EXPECT_EQ(queue->jobs().size(), 2u);

    // Killed while the second recording goes up: nothing runs past this point.
    queue.reset();
    landing.held.clear();
    landing.hold = false;
    start();
    settleUntil([this] { return queue->jobs().empty(); });

    const Json entry = stored("Users/alice/ExerciseEntries/entry-1");
    for (int i = 0; i < 3; ++i) {
        const std::string setId = "s" + std::to_string(i);
        EXPECT_EQ(entry["sets"][i]["attachment"]["fileUrl"], "https://cdn.example/rec-" + setId + ".mp4");
        EXPECT_EQ(entry["sets"][i]["attachment"]["uploadStatus"], "uploaded");
        EXPECT_EQ(entryWrites[setId], 1) << setId << " is written once";
    }
    EXPECT_EQ(entry["hasRecordings"], true);
    EXPECT_EQ(uploads, (std::vector<std::string>{"rec-s0", "rec-s1", "rec-s1", "rec-s2"}))
        << "the interrupted upload starts again; the others are not repeated";
}

TEST_F(RecordingUploadBackendTest, ARecordingWhoseFileIsGoneIsDroppedWithItsReason)
{
    start();
    landing.hold = true;
    record("s3");
    settleUntil([this] { return landing.held.size() == 1; });
    queue.reset();
    landing.held.clear();
    ASSERT_TRUE(QFile::remove(dir.filePath("pending-recordings/rec-s3.mp4")));
    start();
    settleUntil([this] { return queue->jobs().empty(); });

    EXPECT_EQ(stored("Users/alice/ExerciseEntries/entry-1")["sets"][3]["attachment"]["uploadStatus"], "failed");
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "[UploadQueue] local bytes missing for job"));
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "[UploadQueue] dropping job"));
    EXPECT_EQ(uploads.size(), 1u);
}
