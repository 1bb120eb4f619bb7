#include "components/pages/progression-selection-page/progression-selection-page.view-model.h"

#include "support/english-record-texts.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::settled;

namespace {

class ProgressionSelectionPageTest : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
    BaseExerciseRoutine exercise = BaseExerciseRoutine::fromJson(Json::parse(R"({"id": "pushup", "name": "Push-up",
        "selectedProgressionId": "knee", "progressions": [{"id": "wall", "name": "Wall Push-up"},
        {"id": "knee", "name": "Knee Push-up"}, {"id": "full", "name": "Full Push-up"}]})"));
    std::vector<std::pair<QString, QString>> questions;
    std::optional<bool> answer;
    int closed = 0;

    std::unique_ptr<ProgressionSelectionPageViewModel> open(bool confirmMode)
    {
        ProgressionSelectionPageViewModel::Services services;
        services.ask = [this](const QString &title, const QString &message) {
            questions.emplace_back(title, message);
            return QtFuture::makeReadyFuture(answer);
        };
        services.close = [this] { ++closed; };
        return std::make_unique<ProgressionSelectionPageViewModel>(ProgressionSelectionPageViewModel::Exercise::of(exercise),
                                                               confirmMode, std::move(services));
    }
    void leave(ProgressionSelectionPageViewModel &page)
    {
        page.leave();
        settled(page.lastLeave());
        drainEvents();
    }
};

TEST_F(ProgressionSelectionPageTest, SaveShowsOnlyWhileTheChoiceDiffers)
{
    auto page = open(true);
    EXPECT_FALSE(page->canSave());
    EXPECT_EQ(page->selectedPresetName(), "Knee Push-up");
    page->select("full");
    EXPECT_TRUE(page->canSave());
    EXPECT_EQ(page->selectedPresetName(), "Full Push-up");
    EXPECT_EQ(exercise.selectedProgressionId, "knee"); // nothing written yet
    page->select("knee");
    EXPECT_FALSE(page->canSave());
    leave(*page);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(closed, 1);

    page->select("wall");
    page->save();
    EXPECT_EQ(exercise.selectedProgressionId, "wall");
    EXPECT_EQ(closed, 2);
}

TEST_F(ProgressionSelectionPageTest, LeavingAsksAndOnlyTheNewChoiceStores)
{
    auto page = open(true);
    page->select("full");
    answer = false; // "Cancel"
    leave(*page);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].first, "Select Progression \"Full Push-up\"?");
    EXPECT_EQ(questions[0].second, "Do you wan to select the progression Full Push-up instead of Knee Push-up");
    EXPECT_EQ(exercise.selectedProgressionId, "knee");
    EXPECT_EQ(closed, 1);

    answer = std::nullopt; // dismissed
    leave(*page);
    EXPECT_EQ(exercise.selectedProgressionId, "knee");
    EXPECT_EQ(closed, 2);

    answer = true; // "Select New Progression"
    leave(*page);
    EXPECT_EQ(exercise.selectedProgressionId, "full");
    EXPECT_EQ(closed, 3);
}

TEST_F(ProgressionSelectionPageTest, WithoutConfirmModeEveryTapStores)
{
    auto page = open(false);
    page->select("wall");
    EXPECT_EQ(exercise.selectedProgressionId, "wall");
    page->select("full");
    EXPECT_EQ(exercise.selectedProgressionId, "full");
    leave(*page);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(ProgressionSelectionPageTest, UnknownStoredChoiceShowsTheCurrentPreset)
{
    exercise.selectedProgressionId = "gone";
    auto page = open(true);
    EXPECT_EQ(page->selectedPresetName(), "Push-up");
    const QVariantList list = page->progressions();
    ASSERT_EQ(list.size(), 3);
    for (const auto &entry : list)
        EXPECT_FALSE(entry.toMap().value("selected").toBool());
}

} // namespace
