// A generated personal program's settings as its user changes them: the program page's "Program Settings", the
// training philosophy changed, left with "Save" at the unsaved-changes question, and the program made again from
// the changed answers.

#include "road-steps.h"

#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <optional>

using namespace movara::test_support;
using movara::backend::Json;

namespace {

/// The signed-in user's personal program as the back end stores it; null when there is none.
Json storedPersonalProgram()
{
    auto &backend = movara::host::BackendHost::instance();
    std::optional<Json> program;
    backend.run<Json>(
        [&backend] {
            const Json found = backend.executeRelational("GetScheduleWithPhases",
                                                         {{"id", "ACADEMY_SCHEDULE_BUILDER_ID"}, {"organizationId", "road-gym"}});
            const Json &rows = found.contains("schedules") ? found["schedules"] : Json();
            return rows.is_array() && !rows.empty() ? rows.front() : rows.is_object() ? rows : Json();
        },
        [&program](Json done) { program = std::move(done); }, [&program](const movara::backend::BackendError &) { program = Json(); });
    waitUntil([&program] { return program.has_value(); });
    return program.value_or(Json());
}

std::string basicsOnlyOf(const Json &program)
{
    const Json questionnaire = program.value("questionnaire", Json::object());
    const Json philosophy = questionnaire.is_object() ? questionnaire.value("philosophy", Json::object()) : Json();
    const Json basics = philosophy.is_object() ? philosophy.value("basicsOnly", Json()) : Json();
    return basics.is_string() ? basics.get<std::string>() : std::string();
}

} // namespace

TEST(Road, ThePersonalProgramsSettingsChangeItsPhilosophyAndRegenerateIt)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "philosophy@example.com", failure)) << failure;
    const Json answers = {
        {"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 2}, {"specifyDuration", 0}}},
        {"priorities", {{"goals", {"Build Muscle"}}}},
        {"equipment", {{"equipment", {"Dumbbells", "Pull Up Bar", "Flat Bench"}}}},
        {"startingWeekday", 0}};
    ASSERT_TRUE(storeGeneratedPersonalProgram(answers));
    const Json before = storedPersonalProgram();
    ASSERT_TRUE(before.is_object()) << before.dump();
    ASSERT_NE(basicsOnlyOf(before), "expanded");

    ASSERT_TRUE(openLocation(app, "/schedule/ACADEMY_SCHEDULE_BUILDER_ID"));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    QQuickItem *settingsButton = app.waitFor("programSettingsButton");
    ASSERT_TRUE(settingsButton);
    // The entry waits for the program's answers to load.
    ASSERT_TRUE(app.waitUntil([&] { return settingsButton->isEnabled(); }));
    ASSERT_TRUE(app.click(settingsButton)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("questionnaireUpdatePageNew")) << app.shownNames().toStdString();
    app.screenshot("40-program-settings");
    ASSERT_TRUE(app.clickNamed("tile_trainingPhilosophy")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("trainingPhilosophyPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("basics_expanded"));
    app.screenshot("41-training-philosophy");
    ASSERT_TRUE(app.clickNamed("appBarBack"));
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("trainingPhilosophyPage"); })) << app.shownNames().toStdString();

    // Leaving with a change asks what to do with it; "Save" regenerates the program and closes the settings.
    ASSERT_TRUE(app.clickNamed("appBarBack")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("dialogButton_Save")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("questionnaireUpdatePageNew"); }, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("personalProgramPage"));
    // The regenerated program stands on the page, unsaved until its save action stores it.
    QQuickItem *save = app.waitFor("saveProgramAction", {}, 20000);
    ASSERT_TRUE(save) << app.shownNames().toStdString();
    app.screenshot("42-program-regenerated");
    ASSERT_TRUE(app.waitUntil([&] { return save->isEnabled(); }));
    ASSERT_TRUE(app.click(save));
    // Saving over the running program is confirmed first.
    ASSERT_TRUE(app.clickNamed("dialogButton_Confirm")) << app.shownNames().toStdString();
    ASSERT_TRUE(waitUntil([&] { return basicsOnlyOf(storedPersonalProgram()) == "expanded"; }, 20000))
        << storedPersonalProgram().value("questionnaire", Json()).dump();
    const Json after = storedPersonalProgram();
    EXPECT_NE(after.value("phases", Json()), Json()) << "the regenerated program has its phases";
    app.screenshot("43-program-saved");
}
