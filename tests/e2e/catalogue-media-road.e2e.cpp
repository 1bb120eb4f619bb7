// The shipped catalogue as a new athlete and a new coach first meet it: every card and row shows the picture this
// machine's back end serves for it, an exercise's clip plays on the workout page in the software renderer, and
// nothing is asked of another host. The screenshots are those of docs/catalogue-media.

#include "audit/network-watch.h"
#include "coaching-road-steps.h"
#include "printed-lines.h"
#include "road-steps.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QUrl>

using namespace movara::test_support;

namespace {

/// Image.Ready, Image.Error, as a picture's status says them.
constexpr int kReady = 1;
constexpr int kError = 3;

struct PictureCount {
    int shown = 0;
    int failed = 0;
};

/// The pictures (Images and the types made of them) under the item, by how they stand.
PictureCount picturesUnder(QQuickItem *within)
{
    PictureCount count;
    QList<QQuickItem *> items;
    if (within)
        items << within;
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeLast();
        if (!item->isVisible())
            continue;
        items << item->childItems();
        if (!item->inherits("QQuickImageBase"))
            continue;
        const QUrl source = item->property("source").toUrl();
        const int status = item->property("status").toInt();
        if (status == kError)
            ++count.failed;
        if (status != kReady || source.isEmpty())
            continue;
        ++count.shown;
    }
    return count;
}

/// Whether none of the item's pictures failed, and at least `least` are shown.
testing::AssertionResult picturesStandUnder(QQuickItem *item, int least)
{
    const PictureCount count = picturesUnder(item);
    if (count.shown < least || count.failed > 0)
        return testing::AssertionFailure() << item->objectName().toStdString() << " shows " << count.shown << " pictures, "
                                           << count.failed << " failed";
    return testing::AssertionSuccess();
}

/// Waits until the item shows at least one picture, none of them failed.
testing::AssertionResult showsItsPictures(RoadDriver &app, QQuickItem *item)
{
    if (!item)
        return testing::AssertionFailure() << "not shown: " << app.shownNames().toStdString();
    app.waitUntil([item] { return picturesUnder(item).shown > 0; });
    return picturesStandUnder(item, 1);
}

/// Whether the item, which may have no picture of its own, shows none failed.
testing::AssertionResult showsNoBrokenPicture(RoadDriver &app, QQuickItem *item)
{
    if (!item)
        return testing::AssertionFailure() << "not shown: " << app.shownNames().toStdString();
    return picturesStandUnder(item, 0);
}

/// Neither was a host other than this machine asked for anything, nor did a line tell of a picture not shown.
testing::AssertionResult nothingFetchedFromOutside(const PrintedLines &printed)
{
    if (const QStringList hosts = NetworkWatch::takeOutsideHosts(); !hosts.isEmpty())
        return testing::AssertionFailure() << "hosts other than this machine were asked: " << hosts.join(", ").toStdString();
    const std::vector<std::string> trouble = pictureTrouble(printed.lines());
    if (trouble.empty())
        return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << trouble.size() << " lines tell of a picture not shown:";
    for (const std::string &line : trouble)
        failure << "\n  " << line;
    return failure;
}

} // namespace

TEST(Road, ANewAthleteSeesTheCataloguesPicturesAndAnExercisesClipPlays)
{
    NetworkWatch::start();
    FreshInstall install;
    const PrintedLines printed;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "pictures@example.com", failure)) << failure;
    ASSERT_TRUE(app.resize(1280, 800));
    // The first screen after sign-up draws icons only.
    EXPECT_TRUE(showsNoBrokenPicture(app, app.find("homePage")));
    app.screenshot("athlete-00-home");

    // The content tab's workouts, each card with its own picture.
    ASSERT_TRUE(app.clickNamed("largeTab2"));
    EXPECT_TRUE(showsItsPictures(app, app.waitFor("pagedRoutine_catalogue-routine-upper-body-supersets")));
    EXPECT_TRUE(showsItsPictures(app, app.find("pagedRoutine_catalogue-routine-full-body-foundations")));
    app.screenshot("athlete-01-workouts");

    // A catalogue routine: its card and its exercises' pictures, then its first exercise's clip on the workout page.
    ASSERT_TRUE(app.clickNamed("pagedRoutine_catalogue-routine-upper-body-supersets"));
    QQuickItem *page = app.waitFor("routinePage");
    ASSERT_TRUE(page) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("startWorkout"));
    EXPECT_TRUE(showsItsPictures(app, page));
    app.screenshot("athlete-02-routine");
    ASSERT_TRUE(app.clickNamed("startWorkout"));
    ASSERT_TRUE(app.waitFor("workoutPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] {
        QQuickItem *clip = app.find("softwareVideoOutput");
        return clip && clip->property("showsFrame").toBool();
    })) << "the exercise's clip shows no frame: " << app.shownNames().toStdString();
    app.screenshot("athlete-03-workout-clip");

    // The exercises' rows and the programs' cards.
    ASSERT_TRUE(app.clickNamed("overviewBack"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("workoutPage") == nullptr; })) << app.shownNames().toStdString();
    ASSERT_TRUE(openLocation(app, "/content/programs"));
    EXPECT_TRUE(showsItsPictures(app, app.waitFor("contentProgram_catalogue-program-strength-foundations")));
    app.screenshot("athlete-04-programs");
    ASSERT_TRUE(app.clickNamed("largeTab2"));
    ASSERT_TRUE(app.clickNamed("contentTab1")) << app.shownNames().toStdString();
    EXPECT_TRUE(showsItsPictures(app, app.waitFor("presetRow_catalogue-preset-barbell-back-squat")));
    EXPECT_TRUE(showsItsPictures(app, app.find("presetRow_catalogue-preset-barbell-bench-press")));
    app.screenshot("athlete-05-exercises");
    // Over the whole walk, from sign-up on, no host but this machine was asked for a picture.
    EXPECT_TRUE(nothingFetchedFromOutside(printed));
}

TEST(Road, ANewCoachSeesTheCataloguesPicturesInTheLibraries)
{
    NetworkWatch::start();
    FreshInstall install;
    const PrintedLines printed;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(foundRoadOrganisation(app, "pictures.coach@example.com", failure)) << failure;
    ASSERT_TRUE(app.resize(1280, 800));
    // The founding's message goes before the screens are pictured.
    app.waitUntil([&app] { return app.findText("Organization created successfully!") == nullptr; }, 10000);
    // The first screen of the new organisation: the coach's and the organisation's pictures beside the dashboard.
    EXPECT_TRUE(showsItsPictures(app, app.find("workspaceNavigationColumn")));
    EXPECT_TRUE(showsNoBrokenPicture(app, app.find("coachHomePage")));
    app.screenshot("coach-00-dashboard");

    // The example content's routines and presets are the organisation's copies of the catalogue's, pictures and all.
    ASSERT_TRUE(openWorkspaceItem(app, 4, failure)) << failure;
    ASSERT_TRUE(app.waitForText("Upper Body Supersets")) << app.shownNames().toStdString();
    EXPECT_TRUE(showsItsPictures(app, app.find("routinesList")));
    app.screenshot("coach-01-workouts");
    ASSERT_TRUE(openWorkspaceItem(app, 5, failure)) << failure;
    QQuickItem *presets = app.waitFor("presetsTab");
    ASSERT_TRUE(app.waitForText("Barbell Back Squat")) << app.shownNames().toStdString();
    EXPECT_TRUE(showsItsPictures(app, presets));
    app.screenshot("coach-02-exercises");
    EXPECT_TRUE(nothingFetchedFromOutside(printed));
}
