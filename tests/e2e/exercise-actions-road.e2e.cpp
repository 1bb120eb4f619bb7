// A road through the views under a running exercise: the note and the action row at every width, the form
// cues and the neighbouring progressions on a wide window, the note history and the library's swap page.

#include "road-steps.h"

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

constexpr const char *kFirstPage = "BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a1";

/// The item of that name on the first exercise's page.
QQuickItem *onFirstPage(RoadDriver &app, const QString &name)
{
    QQuickItem *page = app.waitFor(kFirstPage);
    if (!page)
        return nullptr;
    QQuickItem *found = nullptr;
    app.waitUntil([&] {
        const QList<QQuickItem *> items = app.findAll(name, page);
        found = items.isEmpty() ? nullptr : items.first();
        return found != nullptr;
    });
    return found;
}

} // namespace

TEST(Road, TheExercisePageShowsItsNoteActionsAndCuesAtEveryWidth)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "actions@example.com", failure)) << failure;
    ASSERT_TRUE(startSupersetsWorkout(app, failure)) << failure;

    // Wide: the sets column carries the form cues and the progressions; the note and the actions are under
    // the exercise.
    ASSERT_TRUE(app.resize(1600, 1000));
    ASSERT_TRUE(app.waitFor("workoutLandscapeLayout")) << app.shownNames().toStdString();
    ASSERT_TRUE(onFirstPage(app, "exerciseNoteInput")) << app.shownNames().toStdString();
    ASSERT_TRUE(onFirstPage(app, "action_swap")) << app.shownNames().toStdString();
    ASSERT_TRUE(onFirstPage(app, "action_statistics"));
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("actions-1600");

    // Narrower, the note and the actions sit under the sets: the page scrolls down to them.
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.waitStill(onFirstPage(app, "action_swap")));
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("actions-1280");

    // The note's history lists nothing yet for a new user, and leads back.
    ASSERT_TRUE(app.click(onFirstPage(app, "noteViewAll")));
    ASSERT_TRUE(app.waitFor("exerciseNoteHistoryPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("historyMessage", "No exercise notes found"));
    app.screenshot("note-history");
    ASSERT_TRUE(app.clickNamed("back"));
    ASSERT_TRUE(app.waitFor("workoutPage"));

    // The swap of an exercise outside any program opens the library's swap page; back leaves it.
    ASSERT_TRUE(app.click(onFirstPage(app, "action_swap")));
    ASSERT_TRUE(app.waitFor("swapExerciseRoutinePage")) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("swap-exercise");
    ASSERT_TRUE(app.clickNamed("swapPageBack"));
    ASSERT_TRUE(app.waitFor("workoutPage"));
    ASSERT_FALSE(app.find("swapExerciseRoutinePage"));

    // A best alternative, once confirmed, takes the running exercise's place and the page closes.
    ASSERT_TRUE(app.click(onFirstPage(app, "action_swap")));
    ASSERT_TRUE(app.waitFor("swapExerciseRoutinePage"));
    // The name shows twice once the library's rows are in, among the best alternatives and in the library
    // below: the walk picks the alternative.
    QQuickItem *alternative = nullptr;
    app.waitUntil([&] {
        QQuickItem *best = app.find("bestAlternatives");
        if (!best)
            return false;
        for (QQuickItem *name : app.findAll("presetName", best)) {
            if (name->property("text").toString() == QLatin1String("Barbell Bench Press"))
                alternative = name;
        }
        return alternative != nullptr;
    });
    ASSERT_TRUE(app.click(alternative)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(app.waitForText("Confirm"))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("exerciseName", "Barbell Bench Press")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("swapExerciseRoutinePage"); }));

    // Narrow and tall: the exercise opens in the pager, still with its note and actions.
    ASSERT_TRUE(app.resize(800, 1000));
    ASSERT_TRUE(app.waitFor("workoutPortraitLayout")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("play"));
    ASSERT_TRUE(app.waitFor("workoutExercisePlayerPageView")) << app.shownNames().toStdString();
    // The swapped exercise's page is the first now, under a name of its own.
    ASSERT_TRUE(app.waitFor("action_swap"));
    QQuickItem *note = app.waitFor("exerciseNoteInput");
    ASSERT_TRUE(note);
    scrollIntoView(app, note);
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("actions-800");
}
