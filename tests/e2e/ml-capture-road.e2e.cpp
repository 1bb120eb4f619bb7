// The capture page in the running App on the replay camera: an administrator creates a session, records a
// take, and sees its clip uploaded and the session complete.
#include "machine-steps.h"
#include "road-driver.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

/// The text of the first item of that name, empty without one.
QString captureText(const RoadDriver &app, const QString &name)
{
    QQuickItem *item = app.find(name);
    return item ? item->property("text").toString() : QString();
}

/// Whether one of the clip chips reads so.
bool captureChipReads(const RoadDriver &app, const QString &text)
{
    QQuickItem *chips = app.find("clipChips");
    if (!chips)
        return false;
    for (QQuickItem *chip : chips->childItems())
        if (chip->property("text").toString().contains(text))
            return true;
    return false;
}

} // namespace

TEST(Road, AnAdministratorRecordsACaptureTakeOnTheReplayCamera)
{
    FreshInstall install;
    ASSERT_TRUE(chooseSimulatedMachineAndReplayCamera(install));
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "capture@example.com", failure)) << failure;
    ASSERT_TRUE(updateSignedInUser({{"isAdmin", true}}));
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_settings"));
    ASSERT_TRUE(app.clickNamed("mlCaptureRow")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("mlCaptureLobby")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return captureText(app, "createSessionButton") == "Create new session (as main)"; }))
        << "the replay camera opens: " << captureText(app, "cameraErrorText").toStdString();
    app.screenshot("12-capture-lobby");

    ASSERT_TRUE(app.clickNamed("createSessionButton"));
    QQuickItem *exercise = app.waitFor("createExerciseInput");
    ASSERT_TRUE(exercise);
    ASSERT_TRUE(app.type(exercise, "barbell-back-squat"));
    ASSERT_TRUE(app.clickNamed("createSubmit"));
    ASSERT_TRUE(app.waitFor("control_start")) << app.shownNames().toStdString();
    EXPECT_EQ(captureText(app, "stripTitle"), QString::fromUtf8("(unnamed) · idle"));
    app.screenshot("capture-02-idle");

    ASSERT_TRUE(app.clickNamed("control_start"));
    ASSERT_TRUE(app.waitUntil([&app] { return captureChipReads(app, "recording (this device)"); }, 30000))
        << captureText(app, "stripTitle").toStdString();
    app.waitUntil([] { return false; }, 2000); // two seconds of squats
    app.screenshot("capture-03-recording");
    ASSERT_TRUE(app.clickNamed("control_stop"));
    EXPECT_TRUE(app.waitUntil([&app] { return captureChipReads(app, "uploaded (this device)"); }, 60000))
        << "the clip, a real video of the replayed frames, reaches the storage";
    EXPECT_TRUE(app.waitFor("control_newTake", {}, 20000)) << captureText(app, "stripTitle").toStdString();
    EXPECT_EQ(captureText(app, "stripTitle"), QString::fromUtf8("(unnamed) · complete"));
    app.screenshot("capture-04-complete");
}
