#include "root/services/standalone-submission.ui.h"

#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"
#include "components/pages/progression-selection-page/progression-selection-page.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/set-input-dialog.view-model.h"
#include "i18n/translations.generated.h"
#include "sdk/file-picker.client.h"
#include "support/english-record-texts.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::settled;

/// A file picker that hands out one prepared answer.
class SubmissionUiFilePicker : public IFilePicker {
public:
    std::optional<std::vector<PickedFile>> answer;
    std::vector<PickType> asked;

    QFuture<std::optional<std::vector<PickedFile>>> pickFiles(PickType type, bool, const std::vector<std::string> &) override
    {
        asked.push_back(type);
        return QtFuture::makeReadyFuture(answer);
    }
    QFuture<std::optional<std::vector<PickedFile>>> pickFromCamera() override
    {
        return QtFuture::makeReadyFuture(std::optional<std::vector<PickedFile>>());
    }
};

/// The App's submission steps over a real dialog stack.
class AppStandaloneSubmissionUiTest : public ::testing::Test {
protected:
    AppStandaloneSubmissionUiTest()
        : dialogs(stack, Texts::instance(), DialogRoutes{}), picker(stack, [this] { return library(); }),
          ui(AppStandaloneSubmissionUi::Services{.dialogs = &dialogs,
                                                 .presets = &picker,
                                                 .files = &files,
                                                 .openSetPage = {},
                                                 .isShown = [this] { return shown; }})
    {
    }

    /// A library of two presets on one page.
    ExercisePresetListServices library()
    {
        ExercisePresetListServices s;
        s.fetchPage = [](int64_t, int64_t, const PresetFilters &, bool, const std::optional<std::string> &) {
            dataconnect::PaginatedResult<ExercisePreset> page;
            for (const char *id : {"pushup", "squat"})
                page.items.push_back(ExercisePreset::fromJson({{"id", id}, {"name", id}}));
            page.totalCount = 2;
            return QtFuture::makeReadyFuture(page);
        };
        s.searchPage = [](const std::string &, int64_t, int64_t, const PresetFilters &, bool,
                          const std::optional<std::string> &) {
            return QtFuture::makeReadyFuture(dataconnect::PaginatedResult<ExercisePreset>{});
        };
        s.followPresets = [](QObject *, std::function<void()>) {};
        s.singleShot = [](std::chrono::milliseconds, std::function<void()> callback) { callback(); };
        s.canCreatePreset = [] { return false; };
        s.openNewPreset = [] {};
        s.userId = [] { return std::string("u1"); };
        return s;
    }

    QVariant top(DialogStack::Role role) const { return stack.data(stack.index(stack.count() - 1), role); }
    int topId() const { return top(DialogStack::DialogIdRole).toInt(); }
    template <typename T> T *topModel() const { return qobject_cast<T *>(top(DialogStack::BodyModelRole).value<QObject *>()); }

    test::EnglishRecordTexts texts;
    DialogStack stack;
    CommonDialogs dialogs;
    LibraryPresetPicker picker;
    SubmissionUiFilePicker files;
    bool shown = true;
    AppStandaloneSubmissionUi ui;
};

TEST_F(AppStandaloneSubmissionUiTest, SetDialogStaysOpenOnAWrongEntryAndGivesTheNumbersOnConfirm)
{
    auto set = std::make_shared<ExerciseSet>();
    QFuture<bool> answer = ui.showSetInputDialog(set, true);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(top(DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::Custom);
    EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Log Set");
    EXPECT_EQ(top(DialogStack::BodyRole).toUrl(), QUrl("qrc:/qt/qml/Movara/Shared/dialogs/SetInputDialog.qml"));
    auto *model = topModel<SetInputDialogModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->weighted());

    model->setRepsText("abc");
    model->setWeightText("12,5");
    model->confirm();
    drainEvents();
    EXPECT_EQ(stack.count(), 1);
    EXPECT_FALSE(answer.isFinished());
    EXPECT_EQ(model->repsError(), "Enter a number");

    model->setRepsText("12");
    model->confirm();
    EXPECT_TRUE(settled(answer));
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(set->reps, 12);
    EXPECT_EQ(set->weight, 12.5);
}

TEST_F(AppStandaloneSubmissionUiTest, SetDialogCancelledOrDismissedGivesFalse)
{
    QFuture<bool> cancelled = ui.showSetInputDialog(std::make_shared<ExerciseSet>(), false);
    topModel<SetInputDialogModel>()->cancel();
    EXPECT_FALSE(settled(cancelled));

    QFuture<bool> dismissed = ui.showSetInputDialog(std::make_shared<ExerciseSet>(), false);
    stack.dismiss(topId());
    EXPECT_FALSE(settled(dismissed));
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(AppStandaloneSubmissionUiTest, PresetPickerTakesTheTappedRowOfTheLibraryOrNothingWhenClosed)
{
    QFuture<std::optional<ExercisePreset>> picked = ui.pickPreset();
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(top(DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::Peek);
    EXPECT_EQ(top(DialogStack::BodyRole).toUrl(),
              QUrl("qrc:/qt/qml/Movara/PresetListPage/ExercisePresetListPage.qml"));
    auto *library = topModel<ExercisePresetListPageViewModel>();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->appBarTitle(), "Select Exercise");
    drainEvents();
    ASSERT_EQ(library->rowCount(), 2);
    library->selectPreset(1);
    const std::optional<ExercisePreset> preset = settled(picked);
    ASSERT_TRUE(preset.has_value());
    EXPECT_EQ(preset->id, "squat");
    EXPECT_EQ(stack.count(), 0);

    QFuture<std::optional<ExercisePreset>> leftWithout = ui.pickPreset();
    ASSERT_EQ(stack.count(), 1);
    stack.dismiss(topId());
    EXPECT_EQ(settled(leftWithout), std::nullopt);
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(AppStandaloneSubmissionUiTest, ProgressionPageTakesTheTapAndSettlesWhenClosed)
{
    auto exercise = std::make_shared<BaseExerciseWorkout>(BaseExerciseWorkout::fromJson(Json::parse(R"({"id": "pushup",
        "name": "Push-up", "sets": [], "progressions": [{"id": "wall", "name": "Wall Push-up"}, {"id": "knee", "name": "Knee Push-up"}]})")));
    QFuture<void> done = ui.selectProgression(exercise);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(top(DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::FullScreen);
    auto *page = topModel<ProgressionSelectionPageViewModel>();
    ASSERT_NE(page, nullptr);
    page->select("knee");
    drainEvents();
    EXPECT_EQ(stack.count(), 1);
    EXPECT_FALSE(done.isFinished());
    page->leave();
    settled(done);
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(exercise->selectedProgressionId, std::optional<std::string>("knee"));
}

TEST_F(AppStandaloneSubmissionUiTest, RetryIsTrueOnlyForTryAgain)
{
    const auto answerWith = [this](const std::optional<bool> &button) {
        QFuture<bool> answer = ui.offerRetry("The message was not sent");
        EXPECT_EQ(top(DialogStack::MessageRole).toString(), "The message was not sent");
        if (button)
            stack.close(topId(), *button);
        else
            stack.dismiss(topId());
        return settled(answer);
    };
    EXPECT_TRUE(answerWith(true));
    EXPECT_FALSE(answerWith(false));
    EXPECT_FALSE(answerWith(std::nullopt));
}

TEST_F(AppStandaloneSubmissionUiTest, VideoIsThePickedFileAndNoneWithoutOne)
{
    files.answer = std::vector<PickedFile>{{"/tmp/set.mp4", "set.mp4", 10}};
    EXPECT_EQ(settled(ui.pickVideo()), std::optional<std::string>("/tmp/set.mp4"));
    EXPECT_EQ(files.asked.back(), PickType::video);
    files.answer.reset();
    EXPECT_EQ(settled(ui.pickVideo()), std::nullopt);
    EXPECT_TRUE(ui.isShown());
    shown = false;
    EXPECT_FALSE(ui.isShown());
}

} // namespace
} // namespace movara
