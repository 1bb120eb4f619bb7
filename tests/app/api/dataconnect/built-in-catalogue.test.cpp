#include "api/dataconnect/presets-db-dataconnect.h"
#include "api/dataconnect/routines-db-dataconnect.h"
#include "api/firestore/_base.h"
#include "api/firestore/content.h"
#include "api/media-http.h"
#include "components/pages/routine-page/follow-along/follow-along-content.h"
#include "host/services/routine-access-fixture.h"
#include "host/services/storage/storage.service.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "support/future-results.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QtEndian>

#include <memory>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::settled;

namespace {

/// The App signed in on an embedded back end that holds the catalogue built into the program.
class BuiltInCatalogue : public movara::test_support::RoutineAccessEndToEnd {
protected:
    void SetUp() override
    {
        backend.setInstallsBuiltInCatalogue(true);
        // The clips the build made beside the programs, as the program's own back end finds them.
        backend.setCatalogueMediaFolder(QDir(QCoreApplication::applicationDirPath()).filePath("catalogue-media"));
        RoutineAccessEndToEnd::SetUp();
    }
    /// Listens on loopback from its creation, as in the program.
    std::shared_ptr<host::StorageService> storage = host::StorageService::create(hub.hostMessenger(), backend);
};

/// The length in seconds that an MP4's movie header gives (duration over time scale), or -1 without one.
double mp4Seconds(const QByteArray &file)
{
    const qsizetype at = file.indexOf("mvhd");
    if (at < 0 || at + 24 > file.size() || file[at + 4] != 0)
        return -1;
    const auto word = [&](qsizetype offset) { return qFromBigEndian<quint32>(file.constData() + at + offset); };
    const quint32 timeScale = word(16);
    return timeScale ? double(word(20)) / timeScale : -1;
}

TEST_F(BuiltInCatalogue, EveryRoutineOfTheLibraryOpensAndStartsAsAWorkout)
{
    const auto page = settled(dataconnect::fetchRoutinesPaginatedDataConnect(50, 0, true, std::string("name")));
    std::vector<std::string> catalogueIds;
    std::vector<std::string> followAlongIds;
    for (const Routine &listed : page.items)
        if (listed.creatorUid == std::optional<std::string>("movara-catalogue"))
            (listed.workoutType == WorkoutType::FOLLOW_ALONG ? followAlongIds : catalogueIds).push_back(listed.id);
    ASSERT_EQ(catalogueIds.size(), 6u);
    // The ride is followed along with, not started set by set: it opens as a follow-along routine.
    ASSERT_EQ(followAlongIds, std::vector<std::string>{"catalogue-routine-easy-spin-ride"});
    const auto ride = settled(dataconnect::fetchRoutineWithExercisesDataConnect(followAlongIds.front()));
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->workoutType, WorkoutType::FOLLOW_ALONG);
    EXPECT_EQ(ride->name, "Easy Spin Ride");

    for (const std::string &id : catalogueIds) {
        SCOPED_TRACE(id);
        auto routine = settled(dataconnect::fetchRoutineWithExercisesDataConnect(id));
        ASSERT_TRUE(routine && routine->storedExercises && !routine->storedExercises->empty());
        Workout workout = Workout::fromRoutine(*routine);
        EXPECT_EQ(workout.exercises().size(), routine->storedExercises->size());
        ASSERT_FALSE(workout.getCurrentBaseExercises().empty());
        for (const auto *exercise : workout.getCurrentBaseExercises()) {
            SCOPED_TRACE(exercise->id);
            EXPECT_TRUE(exercise->muscleGroups && !exercise->muscleGroups->empty());
            ASSERT_TRUE(exercise->presetId);
            const auto preset = settled(dataconnect::fetchPresetDataConnect(*exercise->presetId));
            ASSERT_TRUE(preset.has_value());
            EXPECT_EQ(preset->name, exercise->name);
        }
    }
}

TEST_F(BuiltInCatalogue, TheRideFollowsItsClipOnTheMediaEndpointsThroughThreeChaptersAndACountdown)
{
    const auto ride = settled(dataconnect::fetchRoutineWithExercisesDataConnect("catalogue-routine-easy-spin-ride"));
    ASSERT_TRUE(ride && ride->workoutVideo && ride->chapters && ride->overlays);
    ASSERT_EQ(ride->chapters->size(), 3u);
    ASSERT_EQ(ride->overlays->size(), 1u);
    const WorkoutOverlay &countdown = ride->overlays->front();
    EXPECT_EQ(countdown.type, WorkoutOverlayType::countdown);
    EXPECT_EQ(countdown.startTimeInSec, 40);
    EXPECT_EQ(countdown.durationInSec, 30);
    EXPECT_EQ(ride->workoutVideo->durationInSec, 90);

    // The routine page's follow-along body lists the chapters with their start times.
    const FollowAlongContent content = FollowAlongContent::of(*ride);
    QStringList chapters;
    for (const QVariant &chapter : content.chapters)
        chapters << chapter.toMap()["time"].toString() + " " + chapter.toMap()["name"].toString();
    EXPECT_EQ(chapters, (QStringList{"00:00 Spin up", "00:20 Hold a steady cadence", "01:10 Ease off"}));
    int64_t chapterSeconds = 0;
    for (const WorkoutChapter &chapter : *ride->chapters) {
        EXPECT_EQ(chapter.startTimeInSec, chapterSeconds) << "the chapters follow on from each other";
        chapterSeconds += chapter.durationInSec.value_or(0);
    }
    EXPECT_EQ(chapterSeconds, 90) << "and cover the whole video";

    // Its address names the media endpoints of this run, which serve the clip the build made.
    const std::string base = backend.media().baseAddress();
    ASSERT_FALSE(base.empty());
    const std::string url = ride->workoutVideo->videoUrl.value_or("");
    EXPECT_EQ(url, base + "/stream/1001/catalogue-video-easy-spin-ride/play_720p.mp4");
    const media::HttpResponse clip = settled(media::httpSend("GET", url, {}));
    ASSERT_EQ(clip.status, 200);
    EXPECT_EQ(clip.header("Content-Type"), std::optional<std::string>("video/mp4"));
    EXPECT_EQ(clip.body.mid(4, 4), "ftyp");
    EXPECT_NEAR(mp4Seconds(clip.body), 90.0, 0.1);
}

/// The picture the media endpoints serve at the address: the size the build draws them at, or a failure.
testing::AssertionResult servesPicture(const std::string &base, const std::optional<std::string> &address)
{
    if (!address || address->rfind(base + "/cdn/catalogue/", 0) != 0)
        return testing::AssertionFailure() << "not a picture of this run's media endpoints: " << address.value_or("none");
    const media::HttpResponse answer = settled(media::httpSend("GET", *address, {}));
    if (answer.status != 200)
        return testing::AssertionFailure() << *address << " answers " << answer.status;
    const QImage picture = QImage::fromData(answer.body);
    if (picture.size() != QSize(640, 360))
        return testing::AssertionFailure() << *address << " is no picture of 640 by 360: " << picture.width() << "x" << picture.height();
    return testing::AssertionSuccess();
}

// What a new user's first screens show of the catalogue: every exercise, routine and program with a picture of
// its own that this machine's back end serves, and a clip for the exercises the catalogue gives a video.
TEST_F(BuiltInCatalogue, EveryExerciseRoutineAndProgramShowsMediaTheMediaEndpointsServe)
{
    const std::string base = backend.media().baseAddress();
    ASSERT_FALSE(base.empty());

    const auto presets = settled(dataconnect::fetchPresetsPaginatedDataConnect(100, 0, PresetFilters{}, true, std::string("name")));
    int catalogueExercises = 0, clips = 0;
    for (const ExercisePreset &preset : presets.items) {
        if (preset.createdBy != std::optional<std::string>("movara-catalogue"))
            continue;
        SCOPED_TRACE(preset.name);
        ++catalogueExercises;
        // The App reads the preview as the exercise's attachment: its poster, and the clip or picture itself.
        ASSERT_TRUE(preset.attachment);
        EXPECT_TRUE(servesPicture(base, preset.attachment->thumbnailUrl));
        if (preset.attachment->fileType != std::optional<std::string>("video")) {
            EXPECT_TRUE(servesPicture(base, preset.attachment->fileUrl));
            continue;
        }
        ++clips;
        const std::string url = preset.attachment->fileUrl.value_or("");
        EXPECT_EQ(url.rfind(base + "/stream/1001/catalogue-clip-", 0), 0u) << url;
        const media::HttpResponse clip = settled(media::httpSend("GET", url, {}));
        ASSERT_EQ(clip.status, 200) << url;
        EXPECT_EQ(clip.header("Content-Type"), std::optional<std::string>("video/mp4"));
        EXPECT_GT(mp4Seconds(clip.body), 3.0) << "the muscles are lit in turn for a few seconds";
    }
    EXPECT_EQ(catalogueExercises, 39);
    EXPECT_EQ(clips, 10);

    const auto page = settled(dataconnect::fetchRoutinesPaginatedDataConnect(50, 0, true, std::string("name")));
    int catalogueRoutines = 0;
    for (Routine listed : page.items) {
        if (listed.creatorUid != std::optional<std::string>("movara-catalogue"))
            continue;
        SCOPED_TRACE(listed.name);
        ++catalogueRoutines;
        EXPECT_TRUE(servesPicture(base, listed.thumbnail()));
    }
    EXPECT_EQ(catalogueRoutines, 7);

    DocumentDatabase documents{appMessenger};
    firestore::setDefaultDatabase(&documents);
    const std::shared_ptr<void> uninstall(nullptr, [](void *) { firestore::setDefaultDatabase(nullptr); });
    for (const char *id : {"catalogue-program-strength-foundations", "catalogue-program-challenge-weeks"}) {
        SCOPED_TRACE(id);
        const std::optional<Program> program = settled(firestore::fetchProgram(id));
        ASSERT_TRUE(program);
        EXPECT_TRUE(servesPicture(base, program->thumbnailUrl));
    }
}

} // namespace
