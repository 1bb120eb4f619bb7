// The exercise library as a new user finds it: the content tab's "Exercises", the presets of the built-in
// catalogue page by page in a wide and a narrow window, a search that finds nothing, the filter sheet, and a
// muscle group that narrows the list and a search within it, then a row that opens its preset's page.

#include "road-steps.h"

#include <gtest/gtest.h>

using namespace movara::test_support;

TEST(Road, TheExerciseLibraryIsSearchedAndFiltered)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "library@example.com", failure)) << failure;

    ASSERT_TRUE(app.resize(1280, 900));
    ASSERT_TRUE(app.clickNamed("largeTab2"));
    ASSERT_TRUE(app.clickNamed("contentTab1")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("presetList")) << app.shownNames().toStdString();
    // The catalogue's presets by name, a page at a time.
    QQuickItem *row = app.waitFor("presetRow_catalogue-preset-barbell-back-squat");
    ASSERT_TRUE(row) << app.shownNames().toStdString();
    app.screenshot("library-01-1280");
    ASSERT_TRUE(app.resize(800, 900));
    ASSERT_TRUE(app.waitStill(row));
    app.screenshot("library-02-800");
    ASSERT_TRUE(app.resize(1280, 900));

    QQuickItem *field = app.waitFor("searchField");
    ASSERT_TRUE(field);
    ASSERT_TRUE(app.type(field, "zzqx"));
    ASSERT_TRUE(app.waitFor("noPresetsText", "No exercises found for \"zzqx\"")) << app.shownNames().toStdString();
    app.screenshot("library-03-no-result");
    ASSERT_TRUE(app.clickNamed("filterButton"));
    ASSERT_TRUE(app.waitFor("applyFilters", "Apply")) << app.shownNames().toStdString();
    app.screenshot("library-04-filter-sheet");
    ASSERT_TRUE(app.clickNamed("closeFilters"));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("applyFilters") == nullptr; }));

    // With the search emptied, ticking Chest narrows the list to the three presets that train it.
    app.type(field, ""); // selects what the field holds
    app.pressKey(Qt::Key_Backspace);
    ASSERT_TRUE(app.waitFor("presetRow_catalogue-preset-barbell-back-squat")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("filterButton"));
    ASSERT_TRUE(app.clickNamed("muscleSection"));
    ASSERT_TRUE(app.clickNamed("muscle_Chest")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("muscleCloseUp")) << "each muscle row shows its close-up";
    app.screenshot("library-04b-muscle-section");
    ASSERT_TRUE(app.clickNamed("applyFilters"));
    ASSERT_TRUE(app.waitUntil([&] {
        return app.find("applyFilters") == nullptr && app.find("presetRow_catalogue-preset-barbell-back-squat") == nullptr;
    })) << app.shownNames().toStdString();
    for (const char *row : {"presetRow_catalogue-preset-barbell-bench-press", "presetRow_catalogue-preset-push-up",
                            "presetRow_catalogue-preset-burpee"})
        EXPECT_TRUE(app.waitFor(row)) << row << ": " << app.shownNames().toStdString();
    app.screenshot("library-05-chest");

    // A search keeps the filter: "push" finds the chest's push-up, not the shoulders' pike push-up.
    ASSERT_TRUE(app.type(field, "push"));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("presetRow_catalogue-preset-burpee") == nullptr; }))
        << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("presetRow_catalogue-preset-push-up")) << app.shownNames().toStdString();
    EXPECT_EQ(app.find("presetRow_catalogue-preset-pike-push-up"), nullptr);
    app.screenshot("library-06-chest-push");

    // Tapping the row opens the preset's page, and going back finds the list as it was left.
    QQuickItem *pushUp = app.find("presetRow_catalogue-preset-push-up");
    ASSERT_TRUE(app.waitStill(pushUp));
    // The row's middle holds its tag chips, which take a tap of their own: the tap goes to the name's line.
    app.clickAt(pushUp, QPointF(pushUp->width() * 0.75, 16));
    ASSERT_TRUE(app.waitFor("presetTitle", "Push-Up")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("presetContent")) << app.shownNames().toStdString();
    app.screenshot("library-07-preset-page");
    ASSERT_TRUE(app.clickNamed("presetBack"));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("presetPage") == nullptr; })) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("presetRow_catalogue-preset-push-up")) << app.shownNames().toStdString();
    EXPECT_EQ(app.find("presetRow_catalogue-preset-burpee"), nullptr) << "the search and the filter stay";
}
