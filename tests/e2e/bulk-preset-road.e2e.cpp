// The exercise library's AI bulk creation as a new coach walks it in the real App, against a fake
// chat-completions peer on loopback: two tasks written in the task dialog, run together, each becoming a preset
// of the coach's organisation that the library then lists.

#include "coaching-road-steps.h"
#include "periphery-steps.h"
#include "road-steps.h"
#include "support/fake-chat-completions-peer.h"

#include "host/services/backend/preset-ai-function.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

/// What the model describes for one task: a preset the function stores for the organisation.
movara::backend::Json describedPreset(const std::string &name, const std::string &muscle)
{
    return {{"name", name},
            {"description", "A controlled " + name + " for the whole range of motion."},
            {"formCues", "Brace first; move slowly."},
            {"muscleGroups", {muscle}},
            {"equipment", movara::backend::Json::array()},
            {"isWeighted", false},
            {"behavior", {{"repRangeMetric", "Reps"}, {"minRepRange", 8}, {"maxRepRange", 12}}}};
}

/// The names of the presets the finished tasks show.
QStringList createdPresets(RoadDriver &app)
{
    QStringList names;
    for (QQuickItem *preset : app.findAll("taskPreset"))
        for (QQuickItem *name : app.findAll("presetName", preset))
            names << name->property("text").toString();
    return names;
}

} // namespace

TEST(Road, ACoachCreatesTwoExercisesWithTheAiBulkCreation)
{
    FreshInstall install;
    FakeChatCompletionsPeer model;
    model.answerToolCall(movara::host::PresetAiFunction::kTool, describedPreset("Tempo Goblet Squat", "Glutes"));
    model.answerToolCall(movara::host::PresetAiFunction::kTool, describedPreset("Slow Dead Bug", "Abs"));
    ASSERT_TRUE(chooseAiPeer(install, model.baseUrl()));
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(foundRoadOrganisation(app, "bulk.coach@example.com", failure)) << failure;

    // The exercise library's "New Exercise" offers "AI Bulk Creation" beside it.
    ASSERT_TRUE(openWorkspaceItem(app, 5, failure)) << failure;
    QQuickItem *presets = app.waitFor("presetsTab");
    ASSERT_TRUE(presets) << app.shownNames().toStdString();
    QQuickItem *newPreset = app.waitFor("newPresetButton");
    ASSERT_TRUE(newPreset) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(app.findAll("responsiveDropDown", newPreset).value(0))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("responsiveMenuItem")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("bulkPresetAiCreationPage")) << app.shownNames().toStdString();
    app.screenshot("bulk-01-empty");

    // Two tasks from the dialog: a name and what the coach wants of it.
    const std::pair<const char *, const char *> tasks[] = {{"Tempo Goblet Squat", "Three seconds down, for beginners"},
                                                          {"Slow Dead Bug", "Core control without equipment"}};
    for (const auto &[name, instructions] : tasks) {
        QQuickItem *add = app.find("bulkPresetAddFirst");
        ASSERT_TRUE(app.click(add ? add : app.waitFor("bulkPresetAddTask"))) << app.shownNames().toStdString();
        // The dialog's fields stand in a flickable whose content item the driver does not count as shown: they
        // are found in the dialog that its header shows in, and clicked and typed into there as a user does.
        QQuickItem *header = app.waitFor("taskDialogHeader");
        QQuickItem *dialog = header ? header->parentItem() : nullptr;
        ASSERT_TRUE(dialog) << app.shownNames().toStdString();
        ASSERT_TRUE(app.type(dialog->findChild<QQuickItem *>("taskNameField"), name)) << app.shownNames().toStdString();
        ASSERT_TRUE(app.type(dialog->findChild<QQuickItem *>("taskInstructionsField"), instructions));
        ASSERT_TRUE(app.clickNamed("taskDialogSave"));
        ASSERT_TRUE(app.waitUntil([&app] { return app.find("taskDialogHeader") == nullptr; })) << app.shownNames().toStdString();
    }
    EXPECT_TRUE(app.waitFor("bulkPresetCount", "2 Tasks")) << app.shownNames().toStdString();
    app.screenshot("bulk-02-two-tasks");

    // Run together, each task asks the model once and shows the preset it made.
    ASSERT_TRUE(app.clickNamed("bulkPresetRun"));
    ASSERT_TRUE(app.waitUntil([&] { return createdPresets(app).size() == 2; }, 30000))
        << createdPresets(app).join(", ").toStdString() << "; the model was asked " << model.received().size() << " times; "
        << app.shownNames().toStdString();
    EXPECT_EQ(model.received().size(), 2u);
    EXPECT_TRUE(createdPresets(app).contains("Tempo Goblet Squat")) << createdPresets(app).join(", ").toStdString();
    EXPECT_TRUE(createdPresets(app).contains("Slow Dead Bug")) << createdPresets(app).join(", ").toStdString();
    EXPECT_TRUE(app.waitFor("bulkPresetCompleted", "2 completed")) << app.shownNames().toStdString();
    app.screenshot("bulk-03-created");

    // Back in the library, the organisation's presets include both.
    ASSERT_TRUE(app.clickNamed("bulkPresetBack"));
    presets = app.waitFor("presetsTab");
    ASSERT_TRUE(presets) << app.shownNames().toStdString();
    const QList<QQuickItem *> searches = app.findAll("listSearch", presets);
    ASSERT_FALSE(searches.isEmpty()) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(searches.first(), "Slow Dead"));
    EXPECT_TRUE(app.waitForText("Slow Dead Bug", 20000)) << "the created preset is the organisation's";
    app.screenshot("bulk-04-library", 1500);
}
