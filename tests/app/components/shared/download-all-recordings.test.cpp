#include "components/shared/uploads/download-all-recordings.view-model.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "support/fake-model-services.h"
#include "support/future-results.h"

#include <QDir>
#include <QFile>
#include <QPromise>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace movara {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::settled;

// A superset with a local recording on its first member and an alternatives group whose chosen exercise has
// one, around a plain exercise whose recording was uploaded and cleaned up.
const char *const kRecordedWorkout = R"({"id": "w", "name": "Push day", "exercises": [
  {"type": "BASE_EXERCISE", "id": "plain", "name": "Bench", "sets": [{"id": "p1", "attachment": {"id": "up", "fileUrl": "https://cdn/v.mp4"}}]},
  {"type": "SUPERSET_EXERCISE", "id": "ss", "name": "Arms", "currentPlayerIndex": 0, "exercises": [
    {"type": "BASE_EXERCISE", "id": "curl", "name": "Curl", "sets": [{"id": "c1"}, {"id": "c2"}]}]},
  {"type": "ALTERNATIVES_EXERCISE", "id": "alt", "name": "Finisher", "selectedExercise": 1, "exercises": [
    {"type": "BASE_EXERCISE", "id": "a0", "name": "Row", "sets": [{"id": "r1"}]},
    {"type": "BASE_EXERCISE", "id": "a1", "name": "Dip", "sets": [{"id": "d1"}]}]}]})";

/// A gallery that keeps each save open until the test settles it.
class PendingGallery : public IRecordingGallery {
public:
    QFuture<void> saveVideo(const QString &path) override
    {
        saved.push_back(path);
        auto save = std::make_shared<QPromise<void>>();
        save->start();
        pending.push_back(save);
        return save->future();
    }
    void settle(bool ok = true)
    {
        auto save = pending.front();
        pending.erase(pending.begin());
        if (!ok)
            save->setException(std::make_exception_ptr(std::runtime_error("Access to the gallery was denied.")));
        save->finish();
        drainEvents();
    }
    std::vector<QString> saved;
    std::vector<std::shared_ptr<QPromise<void>>> pending;
};

class DownloadAllRecordingsTest : public ::testing::Test {
protected:
    DownloadAllRecordingsTest()
    {
        workout = std::make_shared<Workout>(Workout::fromJson(Json::parse(kRecordedWorkout)));
        auto &exercises = workout->exercises();
        auto &curl = dynamic_cast<BaseExerciseWorkout &>(*dynamic_cast<SupersetExerciseWorkout &>(*exercises[1]).exercises[0]);
        curl.sets[0].attachment = recording("curl-1.mp4");
        curl.sets[1].attachment = recording("curl-2.mp4");
        workout->getCurrentBaseExercises().back()->sets[0].attachment = recording("dip.mp4");
    }
    FileAttachment recording(const QString &name)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("video");
        return FileAttachment::fromLocalFile(dir.filePath(name).toStdString(), "video", true);
    }
    QString topTitle() const { return stack.data(stack.index(stack.count() - 1), DialogStack::TitleRole).toString(); }
    DialogStack::Kind topKind() const { return stack.data(stack.index(stack.count() - 1), DialogStack::KindRole).value<DialogStack::Kind>(); }

    test::FakeModelServices services;
    QTemporaryDir dir;
    std::shared_ptr<Workout> workout;
    PendingGallery gallery;
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), DialogRoutes{}};
};

TEST_F(DownloadAllRecordingsTest, ShownForRecordingsInSupersetsButNotOnlyInsideAlternatives)
{
    EXPECT_TRUE(workoutHasRecordings(*workout));
    const auto onlyAlternatives = std::make_shared<Workout>(Workout::fromJson(Json::parse(R"({"id": "w", "name": "W", "exercises": [
      {"type": "ALTERNATIVES_EXERCISE", "id": "alt", "name": "F", "exercises": [
        {"type": "BASE_EXERCISE", "id": "a0", "name": "Row", "sets": [{"id": "r1", "attachment": {"fileUrl": "https://cdn/v.mp4"}}]}]}]})")));
    EXPECT_FALSE(workoutHasRecordings(*onlyAlternatives));
    EXPECT_FALSE(DownloadAllRecordingsViewModel(onlyAlternatives, gallery, dialogs).isShown());
}

TEST_F(DownloadAllRecordingsTest, SavesEachLocalRecordingInTurnThenConfirms)
{
    DownloadAllRecordingsViewModel button(workout, gallery, dialogs);
    ASSERT_TRUE(button.isShown());
    button.downloadAllRecordingsToGallery();
    EXPECT_EQ(topKind(), DialogStack::Kind::Spinner);
    ASSERT_EQ(gallery.saved.size(), 1u) << "one save at a time";
    gallery.settle();
    gallery.settle();
    gallery.settle();
    const std::vector<QString> expected{dir.filePath("curl-1.mp4"), dir.filePath("curl-2.mp4"), dir.filePath("dip.mp4")};
    EXPECT_EQ(gallery.saved, expected) << "the uploaded recording has no local file and is skipped";
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(topTitle(), "Recordings saved to Gallery");
    EXPECT_FALSE(button.isBusy());
}

TEST_F(DownloadAllRecordingsTest, NothingLocalStillConfirms)
{
    const auto uploaded = std::make_shared<Workout>(Workout::fromJson(Json::parse(kRecordedWorkout)));
    DownloadAllRecordingsViewModel button(uploaded, gallery, dialogs);
    ASSERT_TRUE(button.isShown());
    button.downloadAllRecordingsToGallery();
    drainEvents();
    EXPECT_TRUE(gallery.saved.empty());
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(topTitle(), "Recordings saved to Gallery");
}

TEST_F(DownloadAllRecordingsTest, AFailedSaveClosesTheSpinnerAndSaysWhy)
{
    DownloadAllRecordingsViewModel button(workout, gallery, dialogs);
    button.downloadAllRecordingsToGallery();
    gallery.settle(false);
    EXPECT_EQ(gallery.saved.size(), 1u) << "the saves stop at the failure";
    ASSERT_EQ(stack.count(), 1);
    EXPECT_NE(topKind(), DialogStack::Kind::Spinner);
    EXPECT_EQ(stack.data(stack.index(0), DialogStack::MessageRole).toString(), "Access to the gallery was denied.");
    EXPECT_FALSE(button.isBusy());
}

TEST(VideosFolderGallery, CopiesUnderAFreshNameAndFailsForAMissingFile)
{
    QTemporaryDir from;
    QTemporaryDir to;
    const QString source = from.filePath("set.mp4");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("frames");
    file.close();
    VideosFolderGallery gallery(to.filePath("Movara"));
    settled(gallery.saveVideo(source));
    settled(gallery.saveVideo(source));
    const QStringList copies = QDir(to.filePath("Movara")).entryList({"set-*.mp4"}, QDir::Files);
    EXPECT_EQ(copies.size(), 2);
    EXPECT_THROW(settled(gallery.saveVideo(from.filePath("gone.mp4"))), std::runtime_error);
}

} // namespace
} // namespace movara
