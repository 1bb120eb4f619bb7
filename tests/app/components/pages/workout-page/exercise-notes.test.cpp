#include "components/pages/workout-page/exercise-actions/exercise-note-history-page.view-model.h"
#include "components/pages/workout-page/exercise-actions/exercise-note-input.view-model.h"

#include "app/players/player-fixture.h"
#include "support/english-record-texts.h"

#include <QDateTime>
#include <QPromise>
#include <QSignalSpy>

using namespace movara;
using namespace movara::test_support;

namespace {

int64_t localMs(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(18, 0)).toMSecsSinceEpoch();
}

BaseExerciseWorkout entryWithNote(const std::string &entryId, const std::optional<std::string> &note,
                                  std::optional<int64_t> finishedAt)
{
    BaseExerciseWorkout entry = exerciseWithSets("Row", 1);
    entry.entryId = entryId;
    entry.exerciseNote = note;
    entry.workoutFinishedAt = finishedAt;
    entry.workoutThreadId = "thread-" + entryId;
    return entry;
}

/// The user "me", an exercise status pointing at `lastEntry`, and the entries of the store.
class ExerciseNotesTest : public PlayerTest {
protected:
    ExerciseNotesTest()
    {
        services.signedInUid = [this] { return uid; };
        services.getExerciseStatus = [this](const BaseExerciseWorkout &, const std::string &) {
            if (statusFails)
                return QtFuture::makeExceptionalFuture<std::optional<ExerciseStatus>>(
                    std::make_exception_ptr(std::runtime_error("offline")));
            std::optional<ExerciseStatus> status;
            if (lastEntry)
                status.emplace("status", std::nullopt, std::nullopt, lastEntry);
            return QtFuture::makeReadyFuture(status);
        };
        services.fetchExerciseEntry = [this](const std::string &, const std::string &id) {
            for (const auto &entry : entries)
                if (entry.entryId == id)
                    return QtFuture::makeReadyFuture(std::optional<BaseExerciseWorkout>(entry));
            return QtFuture::makeReadyFuture(std::optional<BaseExerciseWorkout>());
        };
        services.fetchExerciseEntriesForPresetId = [this](const std::string &, const std::string &presetId) {
            askedPreset = presetId;
            if (historyFails)
                return QtFuture::makeExceptionalFuture<std::vector<BaseExerciseWorkout>>(
                    std::make_exception_ptr(std::runtime_error("offline")));
            return history ? history->future() : QtFuture::makeReadyFuture(entries);
        };
        services.openWorkoutLog = [this](const std::string &id) { openedLogs.push_back(id); };
        services.nowMs = [] { return localMs(2025, 6, 1); };
    }

    BaseExercisePlayer &running(std::optional<std::string> note = std::nullopt)
    {
        BaseExerciseWorkout exercise = exerciseWithSets("Row", 2);
        exercise.presetId = "row";
        exercise.exerciseNote = std::move(note);
        makePlayer(workoutOf({exercise}));
        return base(0);
    }

    std::unique_ptr<ExerciseNoteInputViewModel> input(BaseExercisePlayer &player)
    {
        auto made = std::make_unique<ExerciseNoteInputViewModel>(player, services);
        drainEvents();
        return made;
    }

    test::EnglishRecordTexts texts;
    ExerciseNoteServices services;
    std::optional<std::string> uid = "me";
    std::optional<std::string> lastEntry;
    bool statusFails = false;
    bool historyFails = false;
    std::vector<BaseExerciseWorkout> entries;
    std::shared_ptr<QPromise<std::vector<BaseExerciseWorkout>>> history;
    std::string askedPreset;
    std::vector<std::string> openedLogs;
};

TEST_F(ExerciseNotesTest, NeverNotedShowsTheFieldAndTheHintFollowsTheText)
{
    auto note = input(running());
    EXPECT_TRUE(note->isLoaded());
    EXPECT_TRUE(note->isEditing());
    EXPECT_EQ(note->toggleText(), "");
    EXPECT_FALSE(note->showsSavedOnFinish());
    note->setText("Seat at 4");
    EXPECT_TRUE(note->showsSavedOnFinish());
    EXPECT_EQ(exercise(0).exerciseNote, "Seat at 4");
    note->setText("");
    EXPECT_FALSE(note->showsSavedOnFinish());
    EXPECT_EQ(exercise(0).exerciseNote, "");
}

TEST_F(ExerciseNotesTest, AnEarlierNoteIsShownAndNewNoteCarriesItOver)
{
    lastEntry = "e1";
    entries = {entryWithNote("e1", "Grip wide", localMs(2025, 2, 3))};
    auto note = input(running());
    EXPECT_FALSE(note->isEditing());
    EXPECT_EQ(note->lastNote(), "Grip wide");
    EXPECT_EQ(note->lastNoteDate(), "Note from 03.02.2025");
    EXPECT_EQ(note->toggleText(), "New Note");

    note->toggle();
    EXPECT_TRUE(note->isEditing());
    EXPECT_EQ(note->text(), "Grip wide");
    EXPECT_EQ(exercise(0).exerciseNote, "Grip wide");
    // The text differs from the empty note the exercise started with.
    EXPECT_TRUE(note->showsSavedOnFinish());
    EXPECT_EQ(note->toggleText(), "Discard Note");

    note->toggle();
    EXPECT_FALSE(note->isEditing());
    EXPECT_EQ(exercise(0).exerciseNote, std::nullopt);
    EXPECT_EQ(note->lastNote(), "Grip wide");
}

TEST_F(ExerciseNotesTest, ARestoredNoteIsKeptWhenANewNoteIsStarted)
{
    lastEntry = "e1";
    entries = {entryWithNote("e1", "Grip wide", localMs(2025, 2, 3))};
    auto note = input(running("Restored"));
    EXPECT_FALSE(note->isEditing());
    note->newNote();
    EXPECT_EQ(note->text(), "Restored");
    EXPECT_FALSE(note->showsSavedOnFinish());
}

TEST_F(ExerciseNotesTest, WithoutAnEarlierNoteTheFieldShows)
{
    struct Case {
        const char *name;
        std::optional<std::string> uid;
        std::optional<std::string> lastEntry;
        bool statusFails;
    };
    const std::vector<Case> cases = {{"signed out", std::nullopt, "e1", false},
                                     {"entry missing", "me", "gone", false},
                                     {"failed lookup", "me", "e1", true}};
    entries = {entryWithNote("e1", "Grip wide", localMs(2025, 2, 3))};
    for (const auto &c : cases) {
        uid = c.uid;
        lastEntry = c.lastEntry;
        statusFails = c.statusFails;
        auto note = input(running());
        EXPECT_TRUE(note->isLoaded()) << c.name;
        EXPECT_TRUE(note->isEditing()) << c.name;
        EXPECT_EQ(note->lastNote(), "") << c.name;
        EXPECT_EQ(note->toggleText(), "") << c.name;
    }
}

TEST_F(ExerciseNotesTest, TheHistoryListsTheRunningNoteFirstThenTheStoredNotes)
{
    entries = {entryWithNote("e1", "  Grip wide \n", localMs(2025, 2, 3)), entryWithNote("e2", "", localMs(2025, 3, 1)),
               entryWithNote("e3", std::nullopt, std::nullopt), entryWithNote("e4", "Slow down", std::nullopt)};
    BaseExercisePlayer &player = running("Today's");
    ExerciseNoteHistoryPageViewModel page(player, services);
    page.load();
    drainEvents();
    EXPECT_EQ(askedPreset, "row");
    EXPECT_EQ(page.content(), "list");
    const int64_t now = localMs(2025, 6, 1);
    EXPECT_EQ(page.notes()->items(), (std::vector<ExerciseNoteHistoryItem>{{"Today's", now, ""},
                                                                           {"Grip wide", localMs(2025, 2, 3), "thread-e1"},
                                                                           {"Slow down", now, "thread-e4"}}));
    QStringList dates;
    for (int row = 0; row < page.notes()->rowCount(); ++row)
        dates << page.notes()->data(page.notes()->index(row), ExerciseNoteHistoryListModel::DateTextRole).toString();
    EXPECT_EQ(dates, (QStringList{"Note from 01.06.2025", "Note from 03.02.2025", "Note from 01.06.2025"}));
    page.openWorkoutLog(1);
    EXPECT_EQ(openedLogs, std::vector<std::string>{"thread-e1"});
}

// The placeholders' rows take the first notes: their views are kept, and only the rows beyond them come or go.
TEST_F(ExerciseNotesTest, TheLoadedNotesTakeThePlaceholdersRows)
{
    struct Case {
        int notes;
        std::vector<std::pair<int, int>> changed, removed, inserted;
    };
    const int shown = ExerciseNoteHistoryPageViewModel::kPlaceholders;
    const std::vector<Case> cases = {{3, {{0, 2}}, {{3, shown - 1}}, {}},
                                     {shown, {{0, shown - 1}}, {}, {}},
                                     {1000, {{0, shown - 1}}, {}, {{shown, 999}}},
                                     {0, {}, {{0, shown - 1}}, {}}};
    for (const Case &c : cases) {
        entries.clear();
        for (int i = 0; i < c.notes; ++i)
            entries.push_back(entryWithNote("e" + std::to_string(i), "Note " + std::to_string(i), localMs(2025, 2, 3)));
        ExerciseNoteHistoryPageViewModel page(running(), services);
        ExerciseNoteHistoryListModel &rows = *page.notes();
        // The first and last row of each signal: dataChanged gives them as indexes, the row signals as numbers.
        const auto changedRows = [](const QSignalSpy &spy) {
            std::vector<std::pair<int, int>> seen;
            for (const QList<QVariant> &signal : spy)
                seen.emplace_back(signal[0].value<QModelIndex>().row(), signal[1].value<QModelIndex>().row());
            return seen;
        };
        const auto movedRows = [](const QSignalSpy &spy) {
            std::vector<std::pair<int, int>> seen;
            for (const QList<QVariant> &signal : spy)
                seen.emplace_back(signal[1].toInt(), signal[2].toInt());
            return seen;
        };
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        page.load();
        drainEvents();
        EXPECT_EQ(rows.rowCount(), c.notes);
        EXPECT_EQ(changedRows(changed), c.changed) << c.notes << " notes";
        EXPECT_EQ(movedRows(removed), c.removed) << c.notes << " notes";
        EXPECT_EQ(movedRows(inserted), c.inserted) << c.notes << " notes";
        if (c.notes > 0)
            EXPECT_EQ(rows.data(rows.index(0), ExerciseNoteHistoryListModel::NoteRole), "Note 0");
    }
}

TEST_F(ExerciseNotesTest, TheHistoryShowsPlaceholdersWhileLoadingThenItsOutcome)
{
    struct Case {
        const char *name;
        std::optional<std::string> uid;
        bool fails;
        std::optional<std::string> runningNote;
        std::string content;
        int rows;
    };
    const std::vector<Case> cases = {{"all empty", "me", false, std::nullopt, "empty", 0},
                                     {"only the running note", "me", false, "Now", "list", 1},
                                     {"failed load", "me", true, std::nullopt, "error", 0},
                                     {"signed out", std::nullopt, false, std::nullopt, "error", 0}};
    for (const auto &c : cases) {
        uid = c.uid;
        historyFails = c.fails;
        entries = {entryWithNote("e1", "", localMs(2025, 2, 3))};
        history = std::make_shared<QPromise<std::vector<BaseExerciseWorkout>>>();
        history->start();
        ExerciseNoteHistoryPageViewModel page(running(c.runningNote), services);
        EXPECT_EQ(page.content(), "loading") << c.name;
        EXPECT_EQ(page.notes()->rowCount(), ExerciseNoteHistoryPageViewModel::kPlaceholders) << c.name;
        EXPECT_EQ(page.notes()->items()[0].note, "Skeleton Exercise Note") << c.name;
        page.load();
        history->addResult(entries);
        history->finish();
        drainEvents();
        EXPECT_EQ(page.content().toStdString(), c.content) << c.name;
        EXPECT_EQ(page.notes()->rowCount(), c.rows) << c.name;
        EXPECT_FALSE(page.isLoading()) << c.name;
    }
}

} // namespace
