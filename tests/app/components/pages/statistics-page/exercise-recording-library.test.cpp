#include "components/pages/statistics-page/exercise-recording-library-page.view-model.h"
#include "components/pages/statistics-page/exercise-recording-library.rules.h"

#include "support/future-results.h"
#include "support/statistics-fixture.h"

#include <QPromise>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace movara::statistics {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::statisticsEntry;
using movara::test_support::StatisticsStateFixture;

ExerciseSet recordedLibrarySet(const std::string &id, std::optional<FileAttachment> attachment)
{
    ExerciseSet set;
    set.id = id;
    set.reps = 8.7;
    set.attachment = std::move(attachment);
    return set;
}

FileAttachment uploadedLibraryVideo()
{
    return FileAttachment::fromUploadedFile("set.mp4", "video", "https://files.example/set.mp4", "uploaded");
}

std::shared_ptr<BaseExerciseWorkout> libraryEntry(const std::string &id, std::vector<ExerciseSet> sets,
                                                  std::string createdBy = "me")
{
    auto entry = std::make_shared<BaseExerciseWorkout>(statisticsEntry(id, "p-" + id, 0));
    entry->entryId = id;
    entry->createdBy = createdBy;
    entry->sets = std::move(sets);
    return entry;
}

QStringList libraryChipTexts(const QVariantList &chips)
{
    QStringList texts;
    for (const QVariant &chip : chips)
        texts << chip.toMap().value("text").toString();
    return texts;
}

TEST(RecordingLibrarySets, FollowEntriesAndSetsAndLeaveOutDeletedLocalFiles)
{
    const FileAttachment kept = FileAttachment::fromLocalFile("/recordings/kept.mp4", "video", true);
    const FileAttachment gone = FileAttachment::fromLocalFile("/recordings/gone.mp4", "video", true);
    const auto first = libraryEntry("a", {recordedLibrarySet("a1", uploadedLibraryVideo()), recordedLibrarySet("a2", std::nullopt),
                                          recordedLibrarySet("a3", uploadedLibraryVideo())});
    // Uploaded since: the upload removed the local copy that the attachment still names.
    FileAttachment uploadedSince = FileAttachment::fromLocalFile("/recordings/uploaded.mp4", "video", true);
    uploadedSince.fileUrl = "https://files.example/uploaded.mp4";
    const auto second = libraryEntry("b", {recordedLibrarySet("b1", gone), recordedLibrarySet("b2", kept),
                                           recordedLibrarySet("b3", uploadedSince)});
    const auto sets = recordedSets({first, second}, [](const FileAttachment::LocalFile &file) {
        return file == "/recordings/kept.mp4";
    });
    std::vector<std::string> ids;
    for (const RecordedSet &set : sets)
        ids.push_back(*set.set().id);
    EXPECT_EQ(ids, (std::vector<std::string>{"a1", "a3", "b2", "b3"}));
}

TEST(RecordingLibraryGrid, ColumnsFollowTheScreenAndThePreviewShowsTwoRows)
{
    struct RecordingColumnsCase {
        double width;
        int columns;
    };
    for (const RecordingColumnsCase &c : std::vector<RecordingColumnsCase>{
             {991, 6}, {992, 2}, {1920, 4}, {480, 3}, {159, 1}, {0, 1}})
        EXPECT_EQ(recordingGridColumns(c.width), c.columns) << c.width;
    EXPECT_EQ(shownRecordingCount(10, 3, true), 6);
    EXPECT_EQ(shownRecordingCount(4, 3, true), 4);
    EXPECT_EQ(shownRecordingCount(10, 3, false), 10);
}

TEST(RecordingLibraryChips, DependOnTheReviewTheViewerAndThePlatform)
{
    struct RecordingChipCase {
        const char *name;
        std::optional<bool> closed;
        std::optional<int64_t> seen;
        std::optional<int64_t> requested;
        int mistakes;
        std::string viewer;
        bool coaching;
        QStringList chips;
    };
    const std::vector<RecordingChipCase> cases{
        {"closed, unseen, to the athlete", true, std::nullopt, std::nullopt, 0, "me", true, {"New feedback", "Closed"}},
        {"closed, unseen, to a coach", true, std::nullopt, std::nullopt, 0, "coach", true, {"Closed"}},
        {"open on the coaching platform", std::nullopt, std::nullopt, std::nullopt, 0, "me", true, {"Open"}},
        {"two mistakes", false, std::nullopt, std::nullopt, 2, "me", true, {"2 Mistakes"}},
        {"in review off the platform", std::nullopt, std::nullopt, 5, 0, "me", false, {"In review"}},
        {"reviewed and seen off the platform", true, 7, 5, 0, "me", false, {"Reviewed"}},
        {"reviewed, seen, to a coach", true, 7, 5, 0, "coach", false, {}},
    };
    for (const RecordingChipCase &c : cases) {
        ExerciseSet set = recordedLibrarySet("s", uploadedLibraryVideo());
        set.submissionClosed = c.closed;
        set.feedbackSeenAt = c.seen;
        set.reviewRequestedAt = c.requested;
        if (c.mistakes > 0)
            set.classifiedMistakes = std::vector<CommonMistake>(size_t(c.mistakes));
        const auto entry = libraryEntry("e", {set});
        EXPECT_EQ(libraryChipTexts(recordingChips(set, *entry, c.viewer, c.coaching)), c.chips) << c.name;
    }
}

/// A statistics state whose pages of recorded entries the test hands out.
class RecordingLibraryTest : public ::testing::Test {
protected:
    std::unique_ptr<ExerciseRecordingLibraryPageViewModel> openLibrary()
    {
        auto services = fixture.services();
        services.fetchExerciseEntriesWithVideo = [this](const std::string &, const std::optional<DocumentSnapshot> &) {
            ++requests;
            auto promise = std::make_shared<QPromise<firestore::ExerciseEntriesQueryResult>>();
            promise->start();
            held.push_back(promise);
            return promise->future();
        };
        state = std::make_shared<ExerciseEntriesState>(services);
        ExerciseRecordingGridViewModel::Services grid;
        grid.signedInUid = [] { return std::optional<std::string>("me"); };
        grid.fileExists = [this](const FileAttachment::LocalFile &file) { return !goneFiles.contains(file.string()); };
        grid.openSet = [this](const BaseExerciseWorkout &entry, const ExerciseSet &set) {
            opened.push_back(*entry.entryId + "/" + *set.id);
            setPageClosed = std::make_shared<QPromise<void>>();
            setPageClosed->start();
            return setPageClosed->future();
        };
        return std::make_unique<ExerciseRecordingLibraryPageViewModel>(state, grid, [this] { return signedIn; });
    }

    /// Answers the oldest held request with a page of that many entries, one recorded set each.
    void answer(int entries)
    {
        firestore::ExerciseEntriesQueryResult page;
        for (int i = 0; i < entries; ++i) {
            const std::string id = "e" + std::to_string(next++);
            page.entries.push_back(*libraryEntry(id, {recordedLibrarySet(id + "-s", uploadedLibraryVideo())}));
        }
        if (entries > 0)
            page.lastDocument = DocumentSnapshot{};
        held.front()->addResult(page);
        held.front()->finish();
        held.pop_front();
        drainEvents();
    }

    void fail(const char *why)
    {
        held.front()->setException(std::make_exception_ptr(std::runtime_error(why)));
        held.front()->finish();
        held.pop_front();
        drainEvents();
    }

    StatisticsStateFixture fixture;
    std::shared_ptr<ExerciseEntriesState> state;
    std::deque<std::shared_ptr<QPromise<firestore::ExerciseEntriesQueryResult>>> held;
    int requests = 0;
    int next = 0;
    bool signedIn = true;
    std::vector<std::string> opened;
    std::shared_ptr<QPromise<void>> setPageClosed;
    std::set<std::string> goneFiles;
};

TEST_F(RecordingLibraryTest, PagesOnNearTheEndOnceAtATimeUntilAPageIsEmpty)
{
    auto library = openLibrary();
    library->onScrolled(1000, 800);
    EXPECT_EQ(requests, 0) << "200 pixels from the end";
    library->onScrolled(1000, 901);
    library->onScrolled(1000, 950);
    EXPECT_EQ(requests, 1) << "two scroll ends while loading ask once";
    EXPECT_TRUE(library->isLoading());
    EXPECT_TRUE(library->grid()->isLoading()) << "the grid shows its progress cell";
    answer(25);
    EXPECT_FALSE(library->isLoading());
    EXPECT_EQ(library->grid()->cards().size(), 25);
    library->onScrolled(2000, 1950);
    answer(3);
    EXPECT_FALSE(library->reachedEnd()) << "a short page does not end the paging";
    EXPECT_EQ(library->grid()->cards().size(), 28);
    library->onScrolled(2000, 2000);
    EXPECT_EQ(requests, 3);
    answer(0);
    EXPECT_TRUE(library->reachedEnd());
    library->onScrolled(2000, 2000);
    EXPECT_EQ(requests, 3) << "nothing more after the empty page";
}

TEST_F(RecordingLibraryTest, AFailedFetchEndsLoadingAndOffersARetry)
{
    auto library = openLibrary();
    library->onScrolled(0, 0);
    fail("offline");
    EXPECT_FALSE(library->isLoading());
    EXPECT_FALSE(library->grid()->isLoading());
    EXPECT_EQ(library->error(), "offline");
    library->onScrolled(0, 0);
    EXPECT_EQ(requests, 1) << "the error waits for the retry";
    library->retry();
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(library->error().isEmpty());
    answer(1);
    EXPECT_EQ(library->grid()->cards().size(), 1);
}

TEST_F(RecordingLibraryTest, NobodySignedInAsksForNothing)
{
    signedIn = false;
    auto library = openLibrary();
    library->onScrolled(0, 0);
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(library->isLoading());
}

TEST_F(RecordingLibraryTest, ACardOpensItsSetAndTheGridIsBuiltAgainWhenThePageCloses)
{
    auto library = openLibrary();
    library->onScrolled(0, 0);
    answer(2);
    ExerciseRecordingGridViewModel *grid = library->grid();
    EXPECT_EQ(grid->cards().at(1).toMap().value("reps").toString().left(2), "8 ") << "reps truncated";
    EXPECT_EQ(libraryChipTexts(grid->cards().at(1).toMap().value("chips").toList()), QStringList{});
    grid->open(1);
    EXPECT_EQ(opened, std::vector<std::string>{"e1/e1-s"});
    // The set note page closes the review meanwhile: the card shows it at once.
    state->videoEntries()[1]->sets[0].submissionClosed = true;
    setPageClosed->finish();
    drainEvents();
    EXPECT_EQ(libraryChipTexts(grid->cards().at(1).toMap().value("chips").toList()), QStringList{"New feedback"});
    grid->open(7);
    EXPECT_EQ(opened.size(), 1u) << "no card there";
}

// The upload of a recording removes the local copy that the entry was fetched with; the set keeps its card
// from the uploaded address once the upload names it.
TEST_F(RecordingLibraryTest, AnUploadedRecordingKeepsItsCardAfterItsLocalCopyIsRemoved)
{
    auto library = openLibrary();
    library->onScrolled(0, 0);
    firestore::ExerciseEntriesQueryResult page;
    page.entries.push_back(*libraryEntry("fresh", {recordedLibrarySet("s1", FileAttachment::fromLocalFile("/pending/s1.mp4", "video", true)),
                                                   recordedLibrarySet("s2", uploadedLibraryVideo())}));
    page.entries.push_back(*libraryEntry("other", {recordedLibrarySet("s3", FileAttachment::fromLocalFile("/pending/s3.mp4", "video", true))}));
    held.front()->addResult(page);
    held.front()->finish();
    held.pop_front();
    drainEvents();
    ExerciseRecordingGridViewModel *grid = library->grid();
    ASSERT_EQ(grid->cards().size(), 3);

    goneFiles = {"/pending/s1.mp4", "/pending/s3.mp4"};
    const Json uploaded = FileAttachment::fromUploadedFile("s1.mp4", "video", "https://files.example/s1.mp4", "uploaded").toJson();
    state->applyUploadedAttachment("fresh", "s1", uploaded, Json{{"snapshots", Json::array()}});
    ASSERT_EQ(grid->cards().size(), 2) << "the uploaded set and its neighbour; the other's copy went before its upload";
    const ExerciseSet &set = state->videoEntries()[0]->sets[0];
    ASSERT_TRUE(set.attachment && set.attachment->fileUrl);
    EXPECT_EQ(*set.attachment->fileUrl, "https://files.example/s1.mp4");
    EXPECT_FALSE(set.localVideoPath());
    EXPECT_TRUE(set.poseEstimation && set.poseEstimation->contains("snapshots"));

    state->applyUploadedAttachment("fresh", "unknown", uploaded, std::nullopt);
    state->applyUploadedAttachment("missing", "s1", uploaded, std::nullopt);
    EXPECT_EQ(grid->cards().size(), 2) << "a set or entry not held changes nothing";
}

} // namespace
} // namespace movara::statistics
