#include "components/pages/coach-dashboard/bulk-preset-ai-creation-page.view-model.h"

#include "blocs/bulk-preset-creation.state.h"
#include "components/shared/media/single-file-input.view-model.h"
#include "embedding/standard-method-codec.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/file-attachment.model.h"
#include "support/text-switch.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace movara;
using namespace movara::coaching;
using movara::test_support::drainEvents;

namespace {

/// The page over a holder whose server calls wait for the test; confirmations answer as the test says.
class BulkPresetPageTest : public ::testing::Test {
protected:
    BulkPresetCreationState state{BulkPresetCreationState::Services{
        .createPresetWithAI =
            [this](const Json &request) {
                auto promise = std::make_shared<QPromise<Json>>();
                promise->start();
                calls[request["task"]["name"].get<std::string>()] = promise;
                return promise->future();
            },
        .fetchPreset =
            [](const std::string &id) {
                auto preset = std::make_shared<ExercisePreset>();
                preset->id = id;
                preset->name = "Made";
                return QtFuture::makeReadyFuture(std::shared_ptr<const ExercisePreset>(preset));
            },
        .uploadAttachment = [](std::shared_ptr<FileAttachment>) { return QtFuture::makeReadyFuture(); },
        .organizationId = [] { return std::optional<std::string>("org1"); },
        .addPresetLocally = [](const ExercisePreset &) {},
    }};

    BulkPresetPageServices services()
    {
        BulkPresetPageServices s;
        s.confirm = [this](const QString &, const QString &title, const QString &, const QString &, bool) {
            asked.push_back(title.toStdString());
            return QtFuture::makeReadyFuture(std::optional<bool>(answer));
        };
        s.deletePreset = [this](const std::string &id) {
            deletedPresets.push_back(id);
            return deleteFails ? QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("offline")))
                               : QtFuture::makeReadyFuture();
        };
        s.showMessage = [this](const QString &message) { messages.push_back(message.toStdString()); };
        s.reportError = [this](const QString &message) { errors.push_back(message.toStdString()); };
        return s;
    }

    /// Adds a task through the dialog, as the coach does.
    void add(BulkPresetAiCreationPageViewModel &page, const QString &name)
    {
        std::unique_ptr<TaskDialogViewModel> dialog(page.newTaskDialog());
        dialog->setName(name);
        ASSERT_TRUE(dialog->save());
    }
    void succeed(const std::string &name)
    {
        calls.at(name)->addResult(Json{{"success", true}, {"presetId", "p-" + name}});
        calls.at(name)->finish();
        drainEvents();
    }
    QString role(const BulkPresetAiCreationPageViewModel &page, int row, int role) const
    {
        return page.data(page.index(row), role).toString();
    }

    std::map<std::string, std::shared_ptr<QPromise<Json>>> calls;
    std::vector<std::string> asked, deletedPresets, messages, errors;
    bool answer = true;
    bool deleteFails = false;
};

} // namespace

TEST_F(BulkPresetPageTest, TheHeaderTheProgressAndTheRunButtonFollowTheTasks)
{
    BulkPresetAiCreationPageViewModel page(state, services());
    EXPECT_FALSE(page.hasTasks());
    add(page, "Squat");
    EXPECT_EQ(page.countText(), "1 Task");
    EXPECT_EQ(page.completedText(), "");
    EXPECT_EQ(page.runText(), "Run All Tasks");
    add(page, "Plank");
    EXPECT_EQ(page.countText(), "2 Tasks");

    page.runAll();
    drainEvents();
    EXPECT_EQ(page.runText(), "Processing...");
    EXPECT_EQ(role(page, 0, BulkPresetAiCreationPageViewModel::StatusTextRole), "In Progress");
    EXPECT_TRUE(page.data(page.index(0), BulkPresetAiCreationPageViewModel::ShowsSpinnerRole).toBool());
    succeed("Squat");
    EXPECT_EQ(page.completedText(), "1 completed");
    {
        test_support::TextsIn german(AppLocale::de);
        EXPECT_EQ(page.countText(), "2 Aufgaben");
        EXPECT_EQ(page.completedText(), "1 abgeschlossen");
        EXPECT_EQ(page.runText(), "Wird verarbeitet...");
    }
    EXPECT_TRUE(page.showsProgress());
    EXPECT_DOUBLE_EQ(page.progress(), 0.5);
    EXPECT_EQ(role(page, 0, BulkPresetAiCreationPageViewModel::StatusTextRole), "Completed");
    succeed("Plank");
    EXPECT_FALSE(page.showsProgress()) << "all done: the bar goes";
    EXPECT_EQ(page.runText(), "Run All Tasks");
}

TEST_F(BulkPresetPageTest, TheDialogRefusesABlankNameAndKeepsOnlyFilledProgressionRows)
{
    BulkPresetAiCreationPageViewModel page(state, services());
    std::unique_ptr<TaskDialogViewModel> dialog(page.newTaskDialog());
    EXPECT_EQ(dialog->progressions().size(), 1) << "a new task starts with one empty row";
    EXPECT_FALSE(dialog->canRemoveProgression());
    dialog->removeProgression(0);
    EXPECT_EQ(dialog->progressions().size(), 1) << "the last row stays";

    dialog->setName("   ");
    EXPECT_FALSE(dialog->save());
    EXPECT_EQ(messages, (std::vector<std::string>{"Task name is required"}));
    EXPECT_EQ(dialog->notice(), "Task name is required");
    EXPECT_TRUE(state.tasks().empty());

    dialog->addProgression();
    dialog->addProgression();
    EXPECT_TRUE(dialog->canRemoveProgression());
    dialog->setProgression(0, " Knee push-up ");
    dialog->setProgression(2, "Wall push-up");
    dialog->setName(" Push-up ");
    dialog->setInstructions("   ");
    ASSERT_TRUE(dialog->save());
    const BulkPresetCreation &task = state.tasks().at(0);
    EXPECT_EQ(task.name, "Push-up");
    EXPECT_EQ(task.description, "");
    EXPECT_EQ(task.progressions, (std::vector<std::string>{"Knee push-up", "Wall push-up"}));
    EXPECT_FALSE(task.isScheduled);
}

TEST_F(BulkPresetPageTest, EditingACompletedTaskKeepsItsStatusAndDropsItsPreset)
{
    BulkPresetAiCreationPageViewModel page(state, services());
    add(page, "Row");
    page.runAll();
    drainEvents();
    EXPECT_EQ(page.editTaskDialog(0), nullptr) << "no editing while the task runs";
    EXPECT_FALSE(page.data(page.index(0), BulkPresetAiCreationPageViewModel::CanChangeRole).toBool());
    succeed("Row");
    ASSERT_TRUE(page.data(page.index(0), BulkPresetAiCreationPageViewModel::HasPresetRole).toBool());

    std::unique_ptr<TaskDialogViewModel> dialog(page.editTaskDialog(0));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Edit Task");
    EXPECT_EQ(dialog->name(), "Row");
    dialog->setName("Bent-over row");
    ASSERT_TRUE(dialog->save());
    EXPECT_EQ(role(page, 0, BulkPresetAiCreationPageViewModel::StatusTextRole), "Completed");
    EXPECT_FALSE(page.data(page.index(0), BulkPresetAiCreationPageViewModel::HasPresetRole).toBool());
    EXPECT_EQ(state.tasks().size(), 1u);
}

TEST_F(BulkPresetPageTest, DeleteRemovesThePresetThenTheTaskWhileClearAndDeleteTaskKeepThePreset)
{
    BulkPresetAiCreationPageViewModel page(state, services());
    for (const char *name : {"A", "B", "C"})
        add(page, name);
    page.runAll();
    drainEvents();
    page.deleteTask(0);
    EXPECT_TRUE(asked.empty()) << "a running task is not offered for deletion";
    for (const char *name : {"A", "B", "C"})
        succeed(name);

    answer = false;
    page.deletePreset(0);
    drainEvents();
    EXPECT_TRUE(deletedPresets.empty());
    EXPECT_EQ(state.tasks().size(), 3u) << "answered no";

    answer = true;
    deleteFails = true;
    page.deletePreset(0);
    drainEvents();
    EXPECT_EQ(state.tasks().size(), 3u) << "the task stays when the preset could not be deleted";
    EXPECT_EQ(errors.size(), 1u);

    deleteFails = false;
    deletedPresets.clear();
    page.deletePreset(0);
    drainEvents();
    EXPECT_EQ(deletedPresets, (std::vector<std::string>{"p-A"}));
    EXPECT_EQ(state.tasks().size(), 2u);

    page.clearTask(0);
    page.deleteTask(0);
    drainEvents();
    EXPECT_TRUE(state.tasks().empty());
    EXPECT_EQ(deletedPresets.size(), 1u) << "Clear and Delete Task leave the presets in the library";
    EXPECT_EQ(asked, (std::vector<std::string>{"Delete Exercise", "Delete Exercise", "Delete Exercise", "Delete Task"}));
}

TEST_F(BulkPresetPageTest, ARunRefusedForWantOfAModelSaysTheAiIsOff)
{
    BulkPresetCreationState refusing(BulkPresetCreationState::Services{
        .createPresetWithAI =
            [](const Json &) {
                return QtFuture::makeExceptionalFuture<Json>(std::make_exception_ptr(
                    embedding::PlatformException("failed-precondition", "No language model is configured.")));
            },
        .fetchPreset = {},
        .uploadAttachment = {},
        .organizationId = {},
        .addPresetLocally = {},
    });
    BulkPresetAiCreationPageViewModel page(refusing, services());
    add(page, "Squat");
    EXPECT_TRUE(page.aiOffText().isEmpty());
    page.runAll();
    drainEvents();
    EXPECT_EQ(role(page, 0, BulkPresetAiCreationPageViewModel::StatusTextRole), "Failed");
    EXPECT_FALSE(page.aiOffText().isEmpty());
}

TEST_F(BulkPresetPageTest, TheSwitchSaysTheAiIsOffBeforeAnyRunAndTheNoticeGoesOnceAModelIsConfigured)
{
    bool configured = false;
    std::function<void()> announce;
    BulkPresetPageServices s = services();
    s.aiConfigured = [&configured] { return configured; };
    s.aiConfiguredChanges = [&announce](QObject *, std::function<void()> changed) { announce = std::move(changed); };
    BulkPresetAiCreationPageViewModel page(state, s);
    EXPECT_FALSE(page.aiOffText().isEmpty()) << "the page says so as it opens, with no task run";
    ASSERT_TRUE(announce);
    configured = true;
    announce();
    EXPECT_TRUE(page.aiOffText().isEmpty()) << "a server configured while the App runs";
}
