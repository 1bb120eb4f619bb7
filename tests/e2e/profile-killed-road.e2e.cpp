// A program killed right after the profile was saved keeps everything: started again, the user is still signed in,
// the profile reads as saved and the Progress tab counts the same two workouts.

#include "road-steps.h"
#include "statistics-road-steps.h"

#include "support/event-loop.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>


using namespace movara::test_support;

namespace {

/// Where the program that is killed writes what its Progress tab counted, once the profile's snackbar showed.
constexpr const char *kProfileSavedMarker = "MOVARA_ROAD_PROFILE_SAVED_MARKER";

/// The Progress tab's heat-map summary once the statistics have loaded and count two workouts; when they never
/// did, the last summary read (empty while still loading).
QString progressSummary(RoadDriver &app)
{
    if (!app.clickNamed("largeTab1") || !app.waitFor("statisticsPage"))
        return {};
    QString summary;
    app.waitUntil([&] { return (summary = loadedHeatMapSummary(app)).startsWith("2 workouts, "); }, 20000);
    return summary;
}

/// The selected segment's index of the toggle named `name`; -1 when it is not shown.
int selectedSegment(RoadDriver &app, const QString &name)
{
    QQuickItem *toggle = app.find(name);
    return toggle ? toggle->property("selectedIndex").toInt() : -1;
}

} // namespace

// The first half of the killed walk, run as a program of its own by the walk below (skipped otherwise).
TEST(RoadKilled, SavesTheProfileAndWaitsToBeKilled)
{
    const QString marker = qEnvironmentVariable(kProfileSavedMarker);
    if (marker.isEmpty())
        GTEST_SKIP() << "run by Road.AProfileKilledAfterItsSnackbarIsKeptOnRestart";
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "kept@example.com", failure)) << failure;
    ASSERT_TRUE(runTwoCatalogueWorkouts(app, failure)) << failure;
    const QString summary = progressSummary(app);
    // The walk's four logged sets counted, so that the restart compares real counts.
    ASSERT_EQ(summary.section(QStringLiteral(" in the last"), 0, 0), "2 workouts, 4 exercises, 4 sets")
        << summary.toStdString();
    ASSERT_TRUE(editProfileAsAlexDoe(app, {}, failure)) << failure;
    ASSERT_TRUE(writeMarkerWhole(marker, summary.toUtf8()));
    app.waitUntil([] { return false; }, 120000);
    FAIL() << "was not killed";
}

TEST(Road, AProfileKilledAfterItsSnackbarIsKeptOnRestart)
{
    FreshInstall install;
    ASSERT_TRUE(runUntilMarkedThenKill(install, kProfileSavedMarker, "RoadKilled.SavesTheProfileAndWaitsToBeKilled"));
    const QString marker = install.filePath(QString::fromLatin1(kProfileSavedMarker));
    QFile summaryFile(marker);
    ASSERT_TRUE(summaryFile.open(QIODevice::ReadOnly));
    const QString summaryBefore = QString::fromUtf8(summaryFile.readAll());

    // Started again on the same folders: still signed in, the profile as saved, the same two workouts counted.
    RoadDriver app;
    ASSERT_TRUE(app.waitFor("homePage", {}, 60000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    EXPECT_TRUE(app.waitFor("profileName", kProfileName)) << shownText(app, "profileName").toStdString();
    app.screenshot("30-restarted-profile");
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_edit-profile"));
    ASSERT_TRUE(app.waitFor("editProfilePage"));
    EXPECT_EQ(selectedSegment(app, "genderChoice"), 1) << "female";
    EXPECT_EQ(selectedSegment(app, "weightUnitChoice"), 1) << "lb";
    QQuickItem *weight = app.find("weightField");
    EXPECT_TRUE(weight && weight->property("text").toString() == "176")
        << (weight ? weight->property("text").toString().toStdString() : "no weight field");
    app.screenshot("31-restarted-edit-profile");
    ASSERT_TRUE(app.clickNamed("editProfileBack"));
    EXPECT_EQ(progressSummary(app), summaryBefore);
    app.screenshot("32-restarted-progress");
}
