// Statistics, muscle maps and the profile as a new user walks them in the real App: two catalogue workouts, the
// routine's muscle map, the Progress tab (whose first history load fails and is retried), its heat map, sheet and
// one exercise's statistics, the full list, the timeline and calendar, the profile's editor and the settings.

#include "road-steps.h"
#include "statistics-road-steps.h"

#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

/// Turns the embedded back end's failure of every workout-history query on (or off again), on its worker as the
/// queries themselves run.
bool failWorkoutHistoryQueries(bool failing)
{
    auto &backend = movara::host::BackendHost::instance();
    bool done = false;
    backend.run<bool>(
        [&backend, failing] {
            backend.documents().setFailingQueries(failing ? "WorkoutThreads" : "");
            return true;
        },
        [&done](bool) { done = true; }, [](const movara::backend::BackendError &) {});
    return waitUntil([&done] { return done; });
}

/// Presses somewhere on the chart of the exercise statistics page until a press lands on a point, as a user
/// looking for one would; false when no press did.
bool tapChartPoint(RoadDriver &app)
{
    QQuickItem *chart = app.waitFor("baseExerciseChart");
    if (!chart || !app.waitStill(chart))
        return false;
    for (double y = 4; y < chart->height(); y += 4) {
        for (double x = 4; x < chart->width(); x += 4) {
            bool near = false;
            QMetaObject::invokeMethod(chart, "markAt", Q_RETURN_ARG(bool, near), Q_ARG(double, x), Q_ARG(double, y));
            if (near) {
                app.clickAt(chart, QPointF(x, y));
                return app.waitFor("selectedSetCard", {}, 5000) != nullptr;
            }
        }
    }
    return false;
}

/// Chooses the entry of the dropdown named `name` (under `within` when given) by its shown text.
bool chooseInDropdown(RoadDriver &app, const QString &name, const QString &entry)
{
    QQuickItem *field = app.waitFor(name);
    QQuickItem *box = field ? field->findChild<QQuickItem *>("dropdown") : nullptr;
    if (!app.click(box ? box : field))
        return false;
    return app.click(app.waitForText(entry, 5000));
}

/// Chooses the entry of the combo box named `name` by its shown text.
bool chooseInComboBox(RoadDriver &app, const QString &name, const QString &entry)
{
    QQuickItem *box = app.waitFor(name);
    if (!app.click(box) || !app.click(app.waitForText(entry, 5000)))
        return false;
    return app.waitUntil([&] { return box->property("currentText").toString() == entry; }, 5000);
}

/// The first exercise row of the open muscle-group sheet of the heat map, once it shows.
QQuickItem *sheetExerciseRow(RoadDriver &app)
{
    QQuickItem *row = nullptr;
    app.waitUntil([&] {
        QQuickItem *sheet = app.find("muscleGroupDetails");
        return (row = firstNamedLike(sheet, "presetStatisticsRow_")) != nullptr;
    });
    return row;
}

/// A press above a bottom sheet, as a user closes one.
void closeSheetWithAPressAbove(RoadDriver &app)
{
    QQuickItem *root = app.appRoot();
    app.clickAt(root, QPointF(root->width() / 2, root->height() * 0.2));
}

bool heatMapIsFemale(RoadDriver &app)
{
    QQuickItem *figure = app.find("heatMapBackFigure");
    QObject *model = figure ? figure->property("model").value<QObject *>() : nullptr;
    return model && model->property("isFemale").toBool();
}

} // namespace

TEST(Road, ANewUserWalksTheStatisticsMuscleMapsAndProfile)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "alex@example.com", failure)) << failure;

    // 1. Two catalogue workouts, logged and finished.
    ASSERT_TRUE(runTwoCatalogueWorkouts(app, failure)) << failure;
    ASSERT_EQ(workoutHistory().size(), 2u);

    // 2. The routine's muscle strip opens its full-screen map; a tinted region's sheet lists its exercises.
    ASSERT_TRUE(openSupersetsRoutine(app, failure)) << failure;
    // The routine page fills in its exercises after it is shown and may make the strip anew: it is found by
    // name each time it is scrolled to.
    ASSERT_TRUE(scrollIntoView(app, "muscleFigure")) << app.shownNames().toStdString();
    app.screenshot("01-routine-muscle-strip");
    ASSERT_TRUE(app.resize(800, 800));
    ASSERT_TRUE(scrollIntoView(app, "muscleFigure")) << app.shownNames().toStdString();
    app.screenshot("01b-routine-muscle-strip-800");
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.clickNamed("anatomyStripTap")) << app.shownNames().toStdString();
    QQuickItem *routineMap = app.waitFor("routineMuscleMap");
    ASSERT_TRUE(routineMap) << app.shownNames().toStdString();
    app.screenshot("02-routine-muscle-map");
    QQuickItem *routineBack = app.findAll("backFigure", routineMap).value(0);
    ASSERT_TRUE(routineBack);
    ASSERT_NE(tapTintedRegion(app, routineBack), 0) << "the routine's map tints no region";
    ASSERT_TRUE(app.waitFor("muscleGroupName")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("trainedExercise")) << "the sheet lists the routine's exercises";
    app.screenshot("03-routine-muscle-sheet");
    closeSheetWithAPressAbove(app);
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("muscleGroupName"); }));
    ASSERT_TRUE(app.clickNamed("fullscreenClose"));
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("routineMuscleMap"); }));
    ASSERT_TRUE(app.clickNamed("backAction"));

    // 2b. The anatomy selection page at its address: the female figures, and a group picked on the sheet.
    ASSERT_TRUE(openLocation(app, "/anatomy-selection"));
    ASSERT_TRUE(app.waitFor("anatomySelectionTitle")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("useFemaleAssets"));
    ASSERT_TRUE(app.waitUntil([&] {
        QQuickItem *figures = app.find("selectionAnatomyView");
        return figures && figures->property("female").toBool();
    }));
    ASSERT_TRUE(app.clickNamed("selectMuscleGroups"));
    QQuickItem *chest = app.waitFor("chip_Chest");
    ASSERT_TRUE(chest) << app.shownNames().toStdString();
    scrollIntoView(app, chest);
    ASSERT_TRUE(app.click(chest));
    ASSERT_TRUE(app.waitUntil([&] {
        QQuickItem *chip = app.find("chip_Chest");
        return chip && chip->property("highlighted").toBool();
    }));
    app.screenshot("03b-anatomy-selection-sheet");
    {
        // A press above the sheet closes it, as a user does.
        QQuickItem *root = app.appRoot();
        app.clickAt(root, QPointF(root->width() / 2, root->height() * 0.1));
    }
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("chip_Chest"); }));
    QQuickItem *cards = app.find("selectionDetailView");
    ASSERT_TRUE(cards);
    EXPECT_TRUE(app.waitUntil([&] { return cards->property("cardCount").toInt() == 1; }))
        << "the picked chest shows one close-up card";
    app.screenshot("03c-anatomy-selection-female");
    // The page stands alone at its address: the tabs come back at theirs.
    ASSERT_TRUE(openLocation(app, "/home"));
    ASSERT_TRUE(app.waitFor("largeTab1")) << app.shownNames().toStdString();

    // 3. The Progress tab's first history load fails: the error and a retry show, not a skeleton for good.
    ASSERT_TRUE(failWorkoutHistoryQueries(true));
    ASSERT_TRUE(app.clickNamed("largeTab1"));
    ASSERT_TRUE(app.waitFor("statisticsPage")) << app.shownNames().toStdString();
    QQuickItem *retry = app.waitFor("statisticsRetryButton", {}, 20000);
    ASSERT_TRUE(retry) << app.shownNames().toStdString();
    EXPECT_FALSE(shownText(app, "statisticsErrorText").isEmpty());
    EXPECT_TRUE(app.waitUntil([&] {
        QQuickItem *skeleton = app.find("statisticsSkeleton");
        return !skeleton || !skeleton->property("active").toBool();
    })) << "the skeleton stays over a failed load";
    app.screenshot("04-progress-load-failed");
    ASSERT_TRUE(failWorkoutHistoryQueries(false));
    ASSERT_TRUE(app.click(retry));
    ASSERT_TRUE(app.waitUntil([&] { return loadedHeatMapSummary(app).startsWith("2 workouts, "); }, 20000))
        << shownText(app, "heatMapSummary").toStdString();
    EXPECT_FALSE(app.find("statisticsRetryButton"));
    // What the two workouts count to, without the time frame's words.
    const QString counted = loadedHeatMapSummary(app).section(QStringLiteral(" in the last"), 0, 0);
    EXPECT_EQ(counted, "2 workouts, 4 exercises, 4 sets");
    app.screenshot("05-progress");

    ASSERT_TRUE(chooseInDropdown(app, "heatMapTimeFrame", "7 Days"));
    EXPECT_TRUE(app.waitUntil([&] { return loadedHeatMapSummary(app).startsWith("2 workouts, "); }))
        << shownText(app, "heatMapSummary").toStdString();
    ASSERT_TRUE(app.clickNamed("heatMapFilter_2"));
    app.screenshot("06-progress-7-days-stretched");
    ASSERT_TRUE(app.clickNamed("heatMapFilter_0"));

    QQuickItem *heatMapBack = app.waitFor("heatMapBackFigure");
    ASSERT_TRUE(heatMapBack);
    scrollIntoView(app, heatMapBack);
    ASSERT_NE(tapTintedRegion(app, heatMapBack), 0) << "the heat map tints no region";
    ASSERT_TRUE(app.waitFor("muscleGroupDetails")) << app.shownNames().toStdString();
    QQuickItem *sheetRow = sheetExerciseRow(app);
    ASSERT_TRUE(sheetRow) << "the sheet lists the exercises: " << app.shownNames().toStdString();
    app.screenshot("07-progress-muscle-sheet");
    ASSERT_TRUE(app.click(sheetRow));
    ASSERT_TRUE(app.waitFor("baseExerciseStatisticsPage")) << app.shownNames().toStdString();
    app.screenshot("08-exercise-statistics");
    ASSERT_TRUE(app.clickNamed("configureChartButton"));
    ASSERT_TRUE(app.waitFor("primaryAxisChoice"));
    ASSERT_TRUE(chooseInComboBox(app, "primaryAxisChoice", "1RM"));
    app.screenshot("09-configure-chart");
    ASSERT_TRUE(app.clickNamed("configureChartDone"));
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("primaryAxisChoice"); }));
    EXPECT_EQ(shownText(app, "primaryLegend"), "1RM");
    ASSERT_TRUE(tapChartPoint(app)) << "no point of the chart answers a press";
    EXPECT_FALSE(shownText(app, "selectedSetLine").isEmpty());
    app.screenshot("10-chart-point");
    ASSERT_TRUE(app.resize(800, 1000));
    app.screenshot("10b-exercise-statistics-800x1000");
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.clickNamed("exerciseStatisticsBack"));
    ASSERT_TRUE(app.waitFor("statisticsPage"));

    // 4. The full list of logged exercises, the timeline, the calendar and a workout's log.
    QQuickItem *viewAll = app.waitFor("viewAllExercisesButton");
    ASSERT_TRUE(viewAll) << app.shownNames().toStdString();
    EXPECT_TRUE(viewAll->property("text").toString().startsWith("View all (")) << viewAll->property("text").toString().toStdString();
    ASSERT_TRUE(app.click(viewAll));
    ASSERT_TRUE(app.waitFor("allLoggedExercisesPage")) << app.shownNames().toStdString();
    app.screenshot("11-all-logged-exercises");
    ASSERT_TRUE(app.clickNamed("allLoggedExercisesBack"));
    ASSERT_TRUE(app.waitFor("statisticsPage"));

    QQuickItem *timelineTitle = app.waitFor("timelineTitle");
    ASSERT_TRUE(timelineTitle);
    scrollIntoView(app, timelineTitle);
    ASSERT_TRUE(app.waitUntil([&] { return app.findAll("timelineRowTitle").size() >= 2; }, 20000))
        << app.shownNames().toStdString();
    QStringList titles;
    for (QQuickItem *title : app.findAll("timelineRowTitle"))
        titles << title->property("text").toString();
    EXPECT_TRUE(titles.filter("Upper Body Supersets").size() == 1 && titles.filter("Full Body Foundations").size() == 1)
        << titles.join(" | ").toStdString();
    app.screenshot("12-timeline");
    ASSERT_TRUE(app.clickNamed("timelineCalendarSegment"));
    const QDate today = QDate::currentDate();
    QQuickItem *todayCell = app.waitFor(QStringLiteral("calendarDay_%1-%2-%3").arg(today.year()).arg(today.month()).arg(today.day()));
    ASSERT_TRUE(todayCell) << app.shownNames().toStdString();
    scrollIntoView(app, todayCell);
    QQuickItem *circle = todayCell->childItems().value(0);
    EXPECT_TRUE(circle && circle->property("isToday").toBool()) << "the calendar circles today";
    EXPECT_TRUE(circle && circle->property("isFilled").toBool()) << "today holds the workouts";
    app.screenshot("13-calendar");
    ASSERT_TRUE(app.clickNamed("timelineListSegment"));
    ASSERT_TRUE(app.clickNamed("timelineRowTap"));
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 20000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("backFigure")) << "the log shows its muscle map";
    app.screenshot("14-workout-log-from-timeline");
    ASSERT_TRUE(app.clickNamed("workoutLogBack"));
    ASSERT_TRUE(app.waitFor("statisticsPage"));
    ASSERT_TRUE(app.resize(800, 1000));
    app.screenshot("14b-progress-800x1000");
    ASSERT_TRUE(app.resize(1280, 800));

    // 5. The profile: the header names the user; the editor refuses two letters, then stores the new profile.
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    EXPECT_TRUE(app.waitFor("profileName", "roadrunner")) << shownText(app, "profileName").toStdString();
    app.screenshot("15-profile");
    ASSERT_TRUE(editProfileAsAlexDoe(app, "16-", failure)) << failure;
    const movara::backend::Json stored = signedInUserDocument();
    EXPECT_EQ(stored.value("username", ""), "Alex Doe") << stored.dump();
    EXPECT_EQ(stored.value("gender", -1), 1) << stored.dump();
    EXPECT_EQ(stored.value("weight", 0), 176) << stored.dump();
    EXPECT_TRUE(app.waitFor("profileName", kProfileName)) << shownText(app, "profileName").toStdString();
    ASSERT_TRUE(app.resize(800, 1000));
    app.screenshot("17-profile-800x1000");
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.clickNamed("largeTab1"));
    ASSERT_TRUE(app.waitFor("heatMapBackFigure"));
    EXPECT_TRUE(app.waitUntil([&] { return heatMapIsFemale(app); })) << "the Progress tab draws the female figures";
    EXPECT_TRUE(app.waitUntil([&] { return shownText(app, "heatMapSummary").startsWith(counted); }))
        << "the saved profile keeps the counts: " << shownText(app, "heatMapSummary").toStdString();
    scrollIntoView(app, app.find("heatMapBackFigure"));
    app.screenshot("18-progress-female");

    // 6. The settings: dark theme, German and back, pounds.
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_settings"));
    ASSERT_TRUE(app.waitFor("appSettingsPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(chooseInRow(app, "themeRow", "Dark"));
    ASSERT_TRUE(chooseInRow(app, "languageRow", "German", "Deutsch"));
    app.screenshot("19-settings-dark-german");
    // The tab bar stands under the settings page: back on the tabs, their labels speak German.
    ASSERT_TRUE(app.clickNamed("settingsBack"));
    EXPECT_TRUE(app.waitFor("largeTab1", "Fortschritt")) << shownText(app, "largeTab1").toStdString();
    ASSERT_TRUE(app.clickNamed("largeTab1"));
    ASSERT_TRUE(app.waitFor("heatMapBackFigure"));
    app.screenshot("19b-progress-dark-german");
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_settings"));
    ASSERT_TRUE(chooseInRow(app, "languageRow", "Automatisch", "Auto"));
    ASSERT_TRUE(chooseInRow(app, "weightUnitRow", "lb"));
    ASSERT_TRUE(app.clickNamed("settingsBack"));
    EXPECT_TRUE(app.waitFor("largeTab1", "Progress")) << shownText(app, "largeTab1").toStdString();
    ASSERT_TRUE(app.clickNamed("largeTab1"));
    heatMapBack = app.waitFor("heatMapBackFigure");
    ASSERT_TRUE(heatMapBack);
    scrollIntoView(app, heatMapBack);
    app.screenshot("20-progress-dark");
    ASSERT_NE(tapTintedRegion(app, heatMapBack), 0) << "the dark heat map tints no region";
    ASSERT_TRUE(app.click(sheetExerciseRow(app)));
    ASSERT_TRUE(app.waitFor("baseExerciseStatisticsPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(tapChartPoint(app));
    EXPECT_TRUE(shownText(app, "selectedSetLine").contains("lb")) << shownText(app, "selectedSetLine").toStdString();
    app.screenshot("21-exercise-statistics-lb-dark");
    ASSERT_TRUE(app.clickNamed("exerciseStatisticsBack"));
}
