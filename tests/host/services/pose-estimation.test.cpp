// The back end's pose estimation: the landmark model on a real photograph, the repetitions counted from a
// joint's angle, and the function called as the App calls it over a video of the photograph.
#include "backend-services-fixture.h"

#include "host/services/backend/pose-analysis.h"
#include "host/services/backend/pose-estimation-function.h"
#include "host/services/pose-landmarks/pose-landmarker.h"
#include "sdk/functions-client.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <numbers>

using namespace movara;
using namespace movara::host;
using movara::test_support::BackendServicesTest;
using movara::test_support::waitUntil;

namespace {

/// A full-body photograph of a football player that Debian's OpenCV examples ship.
const QString kPlayerPhoto = QStringLiteral("/usr/share/doc/opencv-doc/examples/data/messi5.jpg");

enum Point { nose = 0, lShoulder = 11, rShoulder = 12, lHip = 23, rHip = 24, lKnee = 25, rKnee = 26, lAnkle = 27, rAnkle = 28 };

double middleY(const DetectedPoseLandmarks &pose, Point left, Point right)
{
    return (pose.landmarks[size_t(left)].y + pose.landmarks[size_t(right)].y) / 2;
}

TEST(PoseLandmarkModel, FindsTheBodyOfAPlayerInARealPhotograph)
{
    const auto model = poseLandmarkModelPath("lite");
    if (!model || !QFile::exists(kPlayerPhoto))
        GTEST_SKIP() << "needs the pose landmark package (npm) and opencv-doc, both in scripts/install-deps";
    const QImage photo(kPlayerPhoto);
    ASSERT_FALSE(photo.isNull());
    const std::unique_ptr<IPoseLandmarker> landmarker = createPoseLandmarker(*model);
    const std::optional<DetectedPoseLandmarks> found = landmarker->detect(photo);
    ASSERT_TRUE(found) << "the model finds the player";
    EXPECT_GT(found->presence, 0.9);
    const DetectedPoseLandmarks &pose = *found;
    // Top to bottom, as a standing body's points lie (y grows downwards).
    const double noseY = pose.landmarks[nose].y;
    const double shoulders = middleY(pose, lShoulder, rShoulder);
    const double hips = middleY(pose, lHip, rHip);
    const double knees = middleY(pose, lKnee, rKnee);
    const double ankles = middleY(pose, lAnkle, rAnkle);
    EXPECT_LT(noseY, shoulders);
    EXPECT_LT(shoulders, hips);
    EXPECT_LT(hips, knees);
    EXPECT_LT(knees, ankles);
    // Inside the picture, and the sides apart by more than a tenth of the body's height.
    const double height = ankles - noseY;
    EXPECT_GT(height, photo.height() / 3.0);
    for (const PoseLandmark &point : pose.landmarks) {
        EXPECT_GT(point.x, -0.05 * photo.width());
        EXPECT_LT(point.x, 1.05 * photo.width());
    }
    EXPECT_GT(std::abs(pose.landmarks[lShoulder].x - pose.landmarks[rShoulder].x), height / 10);
    EXPECT_GT(std::abs(pose.landmarks[lHip].x - pose.landmarks[rHip].x), height / 20);
    EXPECT_GT(pose.landmarks[nose].visibility, 0.9);
    // For a look: the photograph with the skeleton the snapshots carry.
    if (const QString folder = qEnvironmentVariable("MOVARA_POSE_SHOTS"); !folder.isEmpty())
        pose::withSkeleton(photo, pose).save(folder + "/player-skeleton.png");

    // A picture without anybody: nobody.
    QImage empty(256, 192, QImage::Format_RGB32);
    empty.fill(QColor(40, 120, 40));
    EXPECT_FALSE(landmarker->detect(empty));
}

/// A side view at the knee: hip above the knee, the ankle below it at the angle given.
DetectedPoseLandmarks kneeAt(double degrees, double visibility = 0.99)
{
    DetectedPoseLandmarks pose;
    pose.presence = 1;
    for (PoseLandmark &point : pose.landmarks)
        point.visibility = visibility;
    const auto place = [&pose](int point, double x, double y) {
        pose.landmarks[size_t(point)].x = x;
        pose.landmarks[size_t(point)].y = y;
    };
    const double rad = degrees * std::numbers::pi / 180;
    for (int side = 0; side < 2; ++side) {
        place(lHip + side, 100, 100);
        place(lKnee + side, 100, 200);
        // The shin turns away from the thigh by the angle at the knee.
        place(lAnkle + side, 100 + 100 * std::sin(rad), 200 - 100 * std::cos(rad));
        place(lShoulder + side, 100, 0);
        place(13 + side, 130, 50);
        place(15 + side, 160, 60);
    }
    return pose;
}

std::vector<pose::AnalysedFrame> framesOf(const std::vector<double> &kneeAngles)
{
    std::vector<pose::AnalysedFrame> frames;
    for (size_t i = 0; i < kneeAngles.size(); ++i)
        frames.push_back({int64_t(i) * 333, kneeAngles[i] < 0 ? std::nullopt : std::optional(kneeAt(kneeAngles[i]))});
    return frames;
}

TEST(PoseRepetitions, AreCountedFromRestThroughTheTurnAndBack)
{
    EXPECT_NEAR(pose::jointAngle(kneeAt(90), "knee", "left").value(), 90, 1e-6);
    // Three squats from standing, one frame unseen, and the last one stopped halfway.
    const std::vector<double> angles = {175, 172, 140, 95, 80, 92, 150, 174, 176, 130, 85, -1, 88, 160, 175,
                                        120, 78, 81, 150, 172, 174, 130, 100};
    const pose::RepAnalysis analysis = pose::countReps(framesOf(angles), {});
    EXPECT_EQ(analysis.joint, "knee") << "the joint that moves the most";
    ASSERT_EQ(analysis.reps.size(), 3u);
    EXPECT_EQ(analysis.reps[0].bottom.frame, 4u);
    EXPECT_NEAR(analysis.reps[0].bottom.angle, 92, 0.5) << "smoothed over the neighbours";
    EXPECT_LT(analysis.reps[0].top.frame, 3u);
    EXPECT_GT(analysis.reps[1].top.frame, 6u);
    EXPECT_FALSE(analysis.angles[11]) << "an unseen frame has no angle";

    // The exercise's own thresholds: only the deep ones count.
    pose::RepRule deep = pose::RepRule::fromConfig({{"trackingJoint", "knee"}, {"flexedThreshold", 82}, {"extendedThreshold", 165}});
    EXPECT_EQ(pose::countReps(framesOf(angles), deep).reps.size(), 1u);
    // A joint barely moving counts nothing; nobody in the frames counts nothing.
    EXPECT_TRUE(pose::countReps(framesOf({170, 160, 150, 160, 170, 155, 168}), {}).reps.empty());
    EXPECT_TRUE(pose::countReps(framesOf({-1, -1, -1}), {}).reps.empty());
}

TEST(PoseRepetitions, ASetThatStartsFlexedCountsFromThere)
{
    // A rule that starts flexed counts flexed, extended and flexed again as one.
    pose::RepRule flexedFirst = pose::RepRule::fromConfig(
        {{"trackingJoint", "knee"}, {"flexedThreshold", 100}, {"extendedThreshold", 160}, {"startsFlexed", true}});
    const std::vector<double> angles = {90, 92, 130, 170, 172, 120, 95, 90, 140, 175, 176, 100, 91, 90};
    const pose::RepAnalysis analysis = pose::countReps(framesOf(angles), flexedFirst);
    ASSERT_EQ(analysis.reps.size(), 2u);
    EXPECT_GT(analysis.reps[0].bottom.angle, 165) << "the turn of a set that starts flexed is its extension";
}

TEST(PoseSampling, SpreadsTheFramesOverTheVideo)
{
    EXPECT_EQ(pose::sampleTimes(1000, 90, 333), (std::vector<int64_t>{166, 499, 832}));
    const std::vector<int64_t> long_ = pose::sampleTimes(120000, 90, 333);
    EXPECT_EQ(long_.size(), 90u);
    EXPECT_LT(long_.back(), 120000);
    EXPECT_TRUE(pose::sampleTimes(0, 90, 333).empty());
}

/// "lea" trains in "org1" and recorded set "s1" of entry "e1" on a video of the photograph; "max" is elsewhere.
class PoseEstimationFunctionTest : public BackendServicesTest {
protected:
    void SetUp() override
    {
        serverSet("Users/lea", {{"organizationId", "org1"}, {"isCoach", false}});
        serverSet("Users/max", {{"organizationId", "org2"}, {"isCoach", true}});
        serverSet("Users/lea/ExerciseEntries/e1",
                  {{"name", "Goblet Squat"},
                   {"createdBy", "lea"},
                   {"sets", Json::array({{{"id", "s1"}, {"reps", 10},
                                          {"attachment", {{"fileType", "video"}, {"metadata", {{"videoId", "vid-lea"}}}}}}})}});
        backend.setCurrentUid("lea");
    }

    /// Two seconds of the photograph as an MP4; false when ffmpeg could not make it.
    bool storePhotoVideo()
    {
        const QString file = dir.filePath("player.mp4");
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-loop", "1", "-i", kPlayerPhoto, "-t", "2", "-r", "10", "-vf",
                                "scale=548:342", "-pix_fmt", "yuv420p", "-c:v", "mpeg4", "-y", file});
        QFile video(file);
        if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0 || !video.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = video.readAll();
        bool stored = false;
        backend.run<bool>([&] { backend.media().putServerVideo("vid-lea", "lea", std::string_view(bytes.constData(), bytes.size())); return true; },
                          [&](bool) { stored = true; }, [&](const backend::BackendError &error) { ADD_FAILURE() << error.what(); stored = true; });
        return waitUntil([&] { return stored; });
    }

    static Json request()
    {
        return {{"videoUrl", "http://127.0.0.1/stream/1/vid-lea/play_720p.mp4"}, {"userId", "lea"},
                {"exerciseSubmissionId", "e1"}, {"exerciseSetId", "s1"}};
    }

    FunctionsClient client{appMessenger};
};

TEST_F(PoseEstimationFunctionTest, AnswersTheLandmarksOfTheUploadedVideoAndWritesThemIntoTheSet)
{
    if (!poseLandmarkModelPath(PoseEstimationFunction::kModel) || !QFile::exists(kPlayerPhoto)
        || QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "needs the pose landmark package (npm), opencv-doc and ffmpeg, all in scripts/install-deps";
    ASSERT_TRUE(storePhotoVideo());
    QFuture<Json> call = client.call("runPoseEstimation", request(), std::chrono::minutes(9));
    // The reference back end takes seconds a frame.
    ASSERT_TRUE(movara::test_support::waitFor(call, 300000));
    const Json answer = call.result();
    EXPECT_EQ(answer["repCount"], 0) << "a still picture makes no repetition";
    EXPECT_EQ(answer["model"], "pose_landmark_lite");
    EXPECT_GT(answer["framesAnalysed"].get<int64_t>(), 2);
    EXPECT_EQ(answer["framesWithPose"], answer["framesAnalysed"]) << "the player is in every frame";
    EXPECT_FALSE(answer["joint"].get<std::string>().empty());
    EXPECT_TRUE(answer["snapshots"].empty());
    ASSERT_FALSE(answer["angles"].empty());
    const Json stored = serverData("Users/lea/ExerciseEntries/e1");
    EXPECT_EQ(stored["sets"][0]["poseEstimation"]["framesWithPose"], answer["framesWithPose"]);
    EXPECT_EQ(stored["sets"][0]["reps"], 10) << "the rest of the set stays";
}

TEST_F(PoseEstimationFunctionTest, RefusesSetsTheCallerMayNotSeeOrThatHaveNoVideo)
{
    if (!poseLandmarkModelPath(PoseEstimationFunction::kModel))
        GTEST_SKIP() << "without a model the function answers \"unavailable\" first";
    struct Refusal { const char *what; const char *caller; Json change; const char *code; };
    const Refusal refusals[] = {
        {"another organisation's coach", "max", Json::object(), "permission-denied"},
        {"a path for an entry id", "lea", {{"exerciseSubmissionId", "../e1"}}, "invalid-argument"},
        {"no such set", "lea", {{"exerciseSetId", "s9"}}, "not-found"},
        {"nobody signed in", "", Json::object(), "unauthenticated"},
    };
    for (const Refusal &r : refusals) {
        backend.setCurrentUid(r.caller);
        Json call = request();
        call.update(r.change);
        EXPECT_EQ(failureCode(client.call("runPoseEstimation", call)), r.code) << r.what;
    }
    backend.setCurrentUid("lea");
    serverSet("Users/lea/ExerciseEntries/e1", {{"createdBy", "lea"}, {"sets", Json::array({{{"id", "s1"}}})}});
    EXPECT_EQ(failureCode(client.call("runPoseEstimation", request())), "invalid-argument") << "a set without a video";
}

} // namespace
