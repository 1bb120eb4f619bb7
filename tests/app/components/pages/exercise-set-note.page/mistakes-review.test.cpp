// The mistakes view of a set's review: placeholders while the preset is read, the read's failure, and the coach's
// new mistake from the dialog, which joins the selection and, when asked, is saved to the exercise's preset; a
// failed save loses no selection.
#include "components/pages/exercise-set-note.page/mistakes-review.view-model.h"

#include "api/firestore/_base.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

namespace movara {
namespace {

using test_support::drainEvents;

/// How the preset's read and write go when the dialog's mistake is saved to it.
enum class PresetSave { notAsked, written, writeFails, readFails };

struct AddMistakeRow {
    const char *name;
    PresetSave save;
    /// The snack bar's text and whether it is an error; empty for none.
    const char *snack;
    bool snackIsError;
};

class MistakesReviewTest : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
    PresetSave save = PresetSave::notAsked;
    /// When set, the mistakes view's own read of the preset waits for this promise.
    std::shared_ptr<QPromise<std::shared_ptr<ExercisePreset>>> heldRead;
    int presetReads = 0;
    std::vector<ExercisePreset> written;
    std::vector<std::pair<QString, bool>> snacks;

    ExerciseReviewState::Services services()
    {
        ExerciseReviewState::Services s;
        s.signedInUid = [] { return std::optional<std::string>("kim"); };
        s.listenDocument = [](const std::string &, ExerciseReviewState::DocumentListener) { return firestore::silentListener(); };
        s.storageDownloadUrl = [](const std::string &path) { return QtFuture::makeReadyFuture("http://127.0.0.1:9/" + path); };
        s.nowMs = [] { return int64_t(1'760'000'000'000); };
        s.isCoach = [] { return true; };
        s.getPreset = [this](const std::string &id) {
            // The first read is the mistakes view's own; a later one is the save's.
            if (++presetReads == 1 && heldRead)
                return heldRead->future();
            if (presetReads > 1 && save == PresetSave::readFails)
                return QtFuture::makeExceptionalFuture<std::shared_ptr<ExercisePreset>>(
                    std::make_exception_ptr(std::runtime_error("offline")));
            return QtFuture::makeReadyFuture(std::make_shared<ExercisePreset>(ExercisePreset::fromJson(
                {{"id", id}, {"name", "Squat"}, {"commonMistakes", Json::array({{{"id", "p1"}, {"title", "Knees in"}},
                                                                                  {{"id", "p2"}, {"title", "Heels up"}}})}})));
        };
        s.addOrUpdatePreset = [this](const ExercisePreset &preset) {
            written.push_back(preset);
            if (save == PresetSave::writeFails)
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("permission denied")));
            return QtFuture::makeReadyFuture();
        };
        s.showSnackbar = [this](const QString &text, bool error) { snacks.emplace_back(text, error); };
        return s;
    }

    std::unique_ptr<ExerciseReviewState> open()
    {
        const BaseExerciseWorkout exercise = BaseExerciseWorkout::fromJson(
            {{"type", "BASE_EXERCISE"}, {"id", "squat"}, {"entryId", "e1"}, {"name", "Squat"}, {"createdBy", "ath"},
             {"presetId", "squat-preset"},
             {"sets", Json::array({{{"id", "s2"}, {"reps", 6}, {"isSubmitted", true},
                                    {"classifiedMistakes", Json::array({{{"id", "p1"}, {"title", "Knees in"}}})}}})}});
        auto state = std::make_unique<ExerciseReviewState>(
            services(), ExerciseReviewState::Inputs{.exercise = exercise, .exerciseSet = exercise.sets[0]});
        drainEvents();
        return state;
    }
};

TEST_F(MistakesReviewTest, PlaceholdersShowUntilThePresetIsReadAndAFailedReadShowsItsError)
{
    heldRead = std::make_shared<QPromise<std::shared_ptr<ExercisePreset>>>();
    heldRead->start();
    auto state = open();
    MistakesReviewViewModel mistakes(*state);
    EXPECT_TRUE(state->isLoadingMistakes());
    EXPECT_EQ(mistakes.body(), MistakesReviewViewModel::Loading);
    EXPECT_FALSE(mistakes.showsAddButton());

    heldRead->setException(std::make_exception_ptr(std::runtime_error("The preset could not be read")));
    heldRead->finish();
    drainEvents();
    EXPECT_FALSE(state->isLoadingMistakes()) << "no placeholders for ever";
    EXPECT_EQ(mistakes.body(), MistakesReviewViewModel::Message);
    EXPECT_EQ(mistakes.message().toStdString(), "The preset could not be read");
}

class MistakesReviewAddTest : public MistakesReviewTest, public ::testing::WithParamInterface<AddMistakeRow> {};

TEST_P(MistakesReviewAddTest, TheAddedMistakeIsSelectedAndSavedToThePresetWhenAsked)
{
    const AddMistakeRow &row = GetParam();
    save = row.save;
    auto state = open();
    MistakesReviewViewModel mistakes(*state);
    ASSERT_EQ(mistakes.body(), MistakesReviewViewModel::Cards);
    ASSERT_EQ(state->selectedMistakes().size(), 1u);

    mistakes.openAddDialog();
    CommonMistakeEditDialogViewModel *dialog = mistakes.dialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->showSaveOption()) << "the dialog offers the exercise's preset";
    dialog->setTitle("Sagging hips");
    dialog->setSolution("Brace the core");
    dialog->setSaveToPreset(row.save != PresetSave::notAsked);
    dialog->save();
    drainEvents();
    EXPECT_FALSE(mistakes.dialog()) << "the dialog closes on save";

    // Saved or not, the new mistake joins the coach's selection, which keeps the earlier choice.
    std::vector<std::string> selected;
    for (const CommonMistake &mistake : state->selectedMistakes())
        selected.push_back(mistake.title.value_or(""));
    EXPECT_EQ(selected, (std::vector<std::string>{"Knees in", "Sagging hips"}));
    ASSERT_EQ(state->availableMistakes().size(), 3u);
    EXPECT_EQ(mistakes.cards().size(), 3);

    if (row.save == PresetSave::notAsked || row.save == PresetSave::readFails) {
        EXPECT_TRUE(written.empty()) << "nothing is written to the preset";
    } else {
        ASSERT_EQ(written.size(), 1u);
        ASSERT_TRUE(written[0].commonMistakes);
        std::vector<std::string> titles;
        for (const CommonMistake &mistake : *written[0].commonMistakes) {
            titles.push_back(mistake.title.value_or(""));
            EXPECT_FALSE(mistake.isSelected.has_value()) << "the preset keeps no review's selection";
        }
        EXPECT_EQ(titles, (std::vector<std::string>{"Knees in", "Heels up", "Sagging hips"})) << "the preset gains it";
        EXPECT_EQ(written[0].commonMistakes->back().solution.value_or(""), "Brace the core");
    }
    if (*row.snack) {
        ASSERT_EQ(snacks.size(), 1u);
        EXPECT_EQ(snacks[0].first.toStdString(), row.snack);
        EXPECT_EQ(snacks[0].second, row.snackIsError);
    } else {
        EXPECT_TRUE(snacks.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    AddedMistakes, MistakesReviewAddTest,
    ::testing::Values(AddMistakeRow{"notSavedToThePreset", PresetSave::notAsked, "", false},
                      AddMistakeRow{"savedToThePreset", PresetSave::written, "Mistake added to preset", false},
                      AddMistakeRow{"thePresetsWriteFails", PresetSave::writeFails, "Failed to add mistake to preset", true},
                      AddMistakeRow{"thePresetsReadFails", PresetSave::readFails, "Failed to add mistake to preset", true}),
    [](const ::testing::TestParamInfo<AddMistakeRow> &info) { return std::string(info.param.name); });

} // namespace
} // namespace movara
