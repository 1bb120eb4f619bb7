// The workout generator as an athlete reaches it by its location: the questionnaire's first page explains the
// generator, the answers are walked to the last page, and its continue has the embedded back end generate the
// workout, which is saved to the library and opened on its routine page.

#include "road-steps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

/// The pager of the workout questionnaire the generator page shows; null while it shows none.
QObject *workoutPager(RoadDriver &app)
{
    QQuickItem *page = app.find("workoutGeneratorPage");
    QObject *model = page ? page->property("model").value<QObject *>() : nullptr;
    QObject *flow = model ? model->property("flow").value<QObject *>() : nullptr;
    return flow ? flow->property("pager").value<QObject *>() : nullptr;
}

} // namespace

TEST(Road, TheWorkoutGeneratorMakesAWorkoutAndOpensIt)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    app.window().resize(1280, 800);
    ASSERT_TRUE(signUpAndJoin(app, "generator@example.com", failure)) << failure;
    ASSERT_TRUE(openLocation(app, "/workout-generator"));
    ASSERT_TRUE(app.waitFor("workoutGeneratorExplanationPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("questionnaireTitle", "Create your workout"));
    app.screenshot("workout-generator-01-explanation");

    ASSERT_TRUE(app.clickNamed("explanationTapArea"));
    QObject *pager = workoutPager(app);
    ASSERT_TRUE(pager);
    ASSERT_TRUE(app.waitUntil([pager] { return pager->property("currentIndex").toInt() == 1; }));
    // The question pages are tested on their own; here the answers the page started from are taken as they are.
    while (pager->property("currentIndex").toInt() < pager->property("pageCount").toInt() - 1)
        QMetaObject::invokeMethod(pager, "nextPage");
    ASSERT_TRUE(app.waitFor("workoutOptionsPage")) << app.shownNames().toStdString();
    app.screenshot("workout-generator-02-options");

    ASSERT_TRUE(app.clickNamed("continueButton"));
    ASSERT_TRUE(app.waitFor("routinePage", {}, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Full Body Workout", 20000)) << app.shownNames().toStdString();
    app.screenshot("workout-generator-03-routine");
    for (const int width : {700, 1024, 1440}) {
        app.window().resize(width, 800);
        ASSERT_TRUE(app.waitFor("routinePage"));
        app.screenshot(QStringLiteral("workout-generator-04-routine-%1").arg(width));
    }
}
