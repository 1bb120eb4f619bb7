#include "blocs/recording-upload-queue.state.h"

#include "models/services/model-services.h"

#include "app/blocs/recording-files.h"
#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "support/future-results.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace movara;
using namespace movara::test_support;

namespace {

class RecordingUploadQueueTest : public RecordingQueueTest {
protected:
    void makeQueue() override
    {
        queue = std::make_unique<RecordingUploadQueue>(RecordingUploadQueue::Services{
            .preferences = &preferences, .documentsDirectory = [this] { return dir.path().toStdString(); }});
    }

    std::string durable(const std::string &name) const
    {
        return dir.filePath(QString("pending-recordings/%1").arg(QString::fromStdString(name))).toStdString();
    }

    /// A recording in the camera's temporary folder (or a file the user picked), registered as its local file.
    FileAttachment recording(const std::string &id, bool camera, const std::string &file = "clip.mp4")
    {
        QDir(dir.path()).mkpath("tmp");
        const QString path = dir.filePath("tmp/" + QString::fromStdString(file));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("frames");
        out.close();
        FileAttachment attachment;
        attachment.id = id;
        attachment.fileType = "video";
        attachment.isVideoRecording = camera;
        attachment.setLocalFile(path.toStdString());
        return attachment;
    }

    Json storedJobs()
    {
        const auto stored = preferences.values.find(RecordingUploadQueue::kQueueKey);
        return stored == preferences.values.end() ? Json() : Json::parse(std::get<std::string>(stored->second));
    }

    static RecordingSubmission submissionOf(FileAttachment attachment, const std::string &setId)
    {
        return RecordingSubmission{std::move(attachment), std::nullopt, "entry-1", std::nullopt, setId, "athlete", "w1"};
    }
};

} // namespace

TEST_F(RecordingUploadQueueTest, ACameraRecordingMovesAndAPickedFileIsCopiedIntoTheQueuesFolder)
{
    const FileAttachment camera = recording("rec-1", true);
    const std::string source = camera.localFile()->string();
    EXPECT_EQ(settled(queue->persistRecordingDurably(camera)), durable("rec-1.mp4"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(durable("rec-1.mp4"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(source))) << "the camera's temporary file is moved";
    EXPECT_EQ(camera.localFile()->string(), durable("rec-1.mp4")) << "every copy of the attachment finds the durable file";

    const FileAttachment picked = recording("pick-1", false, "holiday.mp4");
    const std::string pickedSource = picked.localFile()->string();
    EXPECT_EQ(settled(queue->persistRecordingDurably(picked)), durable("pick-1.mp4"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pickedSource))) << "the user's own file stays where it is";

    FileAttachment placed = camera;
    placed.localPath = durable("rec-1.mp4");
    EXPECT_EQ(settled(queue->persistRecordingDurably(placed)), durable("rec-1.mp4")) << "already durable";

    FileAttachment missing;
    missing.id = "gone";
    EXPECT_THROW(settled(queue->persistRecordingDurably(missing)), std::runtime_error);
}

TEST_F(RecordingUploadQueueTest, AnIdThatIsNotAPlainNameNeverNamesTheFile)
{
    // Ids come from stored and assistant-supplied workouts.
    const FileAttachment attachment = recording("../../escape", true);
    const std::string path = settled(queue->persistRecordingDurably(attachment));
    const std::filesystem::path placed(path);
    EXPECT_EQ(placed.parent_path(), std::filesystem::path(durable("")).parent_path());
    EXPECT_NE(placed.filename().string(), "escape.mp4");
    EXPECT_EQ(placed.extension(), ".mp4");
    EXPECT_TRUE(std::filesystem::exists(placed));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path().toStdString()) / ".." / "escape.mp4"));
}

TEST_F(RecordingUploadQueueTest, SubmittedRecordingsAreStoredAsJobsAndANewRecordingOfASetReplacesItsJob)
{
    FileAttachment uploaded = recording("up-1", true);
    uploaded.fileUrl = "https://cdn.example/up-1.mp4";
    settled(queue->submitRecording(submissionOf(uploaded, "s0")));
    FileAttachment nothing;
    nothing.id = "none";
    settled(queue->submitRecording(submissionOf(nothing, "s0")));
    EXPECT_TRUE(queue->jobs().empty()) << "an uploaded recording and one without bytes are skipped";

    RecordingSubmission first = submissionOf(recording("rec-1", true), "s1");
    first.coach = CoachSubmissionContext{"coach", "athlete", "mt-1", "msg-1", "w1", "p-1", "p-0", "Look at my knees", 42};
    settled(queue->submitRecording(first));
    settled(queue->submitRecording(submissionOf(recording("rec-2", true, "b.mp4"), "s2")));
    settled(queue->submitRecording(submissionOf(recording("rec-3", true, "c.mp4"), "s1")));

    const Json jobs = storedJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0]["setId"], "s2");
    EXPECT_EQ(jobs[1]["setId"], "s1");
    EXPECT_EQ(jobs[1]["attachmentJson"]["id"], "rec-3") << "the newer recording of the set";
    EXPECT_EQ(jobs[1]["attachmentJson"]["localPath"], durable("rec-3.mp4"));
    EXPECT_EQ(jobs[1]["attachmentJson"]["uploadStatus"], "pending");
    EXPECT_EQ(jobs[1]["status"], "pending");
    EXPECT_EQ(jobs[1]["isVideoRecording"], true);
    EXPECT_EQ(jobs[1]["uid"], "athlete");
    EXPECT_EQ(jobs[1]["workoutThreadId"], "w1");
    EXPECT_FALSE(jobs[1].contains("coach"));

    // Sent again with its coach: the coach's part keeps its stored key order.
    settled(queue->submitRecording(first));
    EXPECT_EQ(storedJobs()[1]["coach"].dump(),
              R"({"coachUid":"coach","senderUid":"athlete","threadId":"mt-1","submissionMessageId":"msg-1",)"
              R"("referenceWorkoutId":"w1","referencingPresetId":"p-1","referencingParentPresetId":"p-0",)"
              R"("body":"Look at my knees","sendAt":42})");
}

TEST_F(RecordingUploadQueueTest, ARestartKeepsTheJobsAndAnInterruptedUploadIsPendingAgain)
{
    Json stored = Json::array();
    Json uploading = {{"id", "j1"},          {"uid", "athlete"}, {"entryId", "e1"},          {"setId", "s1"},
                      {"attachmentJson", {{"id", "a1"}}},       {"status", "uploading"}, {"retries", 2.0}};
    stored.push_back(uploading);
    stored.push_back({{"id", "j2"}, {"uid", "athlete"}, {"entryId", "e2"}, {"setId", "s2"}, {"attachmentJson", {{"id", "a2"}}}});
    stored.push_back({{"id", "j3"}, {"uid", "athlete"}}); // no entry: the read stops here
    stored.push_back({{"id", "j4"}, {"uid", "athlete"}, {"entryId", "e4"}, {"setId", "s4"}, {"attachmentJson", {{"id", "a4"}}}});
    preferences.values[RecordingUploadQueue::kQueueKey] = stored.dump();
    makeQueue();
    settled(queue->init());
    ASSERT_EQ(queue->jobs().size(), 2u) << "the jobs read before the fault stay";
    EXPECT_EQ(queue->jobs()[0].status, "pending");
    EXPECT_EQ(queue->jobs()[0].retries, 2);
    EXPECT_EQ(queue->jobs()[1].status, "pending");
    EXPECT_FALSE(queue->jobs()[1].isVideoRecording);

    settled(queue->submitRecording(submissionOf(recording("rec-5", true), "s5")));
    const Json jobs = storedJobs();
    ASSERT_EQ(jobs.size(), 3u) << "a new job joins the stored ones";
    EXPECT_EQ(jobs[0]["id"], "j1");
    EXPECT_EQ(jobs[0]["status"], "pending");
    EXPECT_EQ(jobs[2]["setId"], "s5");
}
