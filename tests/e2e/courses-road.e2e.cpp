// A coach's course on its way to a client, in the real App: the coach writes two private lectures, assigned to
// nobody, makes a course of both on the knowledge page's Courses tab, puts them in reading order and assigns the
// course to the invited client, in a wide and in a narrow window; the client, signed in from the invitation's
// link, finds the course above their lectures, opens it to the two lectures in the coach's order and reads the
// first.

#include "coaching-road-steps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

constexpr const char *kFirstLecture = "Warm-up Basics";
constexpr const char *kSecondLecture = "Cool-down Basics";
constexpr const char *kCourse = "First Week";

/// From the knowledge page's lecture table: writes a private lecture of this title and saves it; ends on the table.
bool writeCourseLecture(RoadDriver &app, const QString &title, const QString &body, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    QQuickItem *create = app.waitFor("newLectureButton", {}, 3000);
    if (!app.click(create ? create : app.waitFor("createFirstLectureButton")) || !app.waitFor("editLecturePage"))
        return failed("the knowledge page opened no lecture editor");
    if (!app.type(app.find("lectureTitleField"), title) || !app.type(app.find("lectureBodyInput"), body))
        return failed("the lecture's fields did not take the typing");
    if (!app.clickNamed("editLectureSave") || !app.waitUntil([&app] { return !app.find("editLecturePage"); }, 20000))
        return failed("the lecture editor did not close on save");
    if (!app.waitFor("cellText", title))
        return failed("the saved lecture is not listed");
    return true;
}

/// Clicks the knowledge page's tab of this text: the tab row paints its tabs and says where each stands.
bool clickKnowledgeTab(RoadDriver &app, const QString &text)
{
    QQuickItem *tabs = app.waitFor("knowledgeTabBar");
    if (!tabs)
        return false;
    for (const QVariant &placed : tabs->property("placedTabs").toList()) {
        const QVariantMap tab = placed.toMap();
        if (tab.value("text").toString() != text)
            continue;
        const QRectF box = tab.value("box").toRectF();
        app.clickAt(tabs, box.center());
        return true;
    }
    return false;
}

/// The chosen lecture rows of the open course editor, top to bottom, by their titles.
QStringList chosenTitles(RoadDriver &app)
{
    QStringList titles;
    for (QQuickItem *row : app.findAll("chosenLecture"))
        if (QQuickItem *title = app.findAll("chosenLectureTitle", row).value(0))
            titles.append(title->property("text").toString());
    return titles;
}

/// The choice of the course editor whose text is the lecture's title.
QQuickItem *lectureChoice(RoadDriver &app, const QString &title)
{
    for (QQuickItem *choice : app.findAll("lectureChoice"))
        if (choice->property("text").toString() == title)
            return choice;
    return nullptr;
}

} // namespace

TEST(Coaching, ACoachsCourseReachesTheClientWithItsLecturesInOrder)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(app.resize(1280, 800));

    // 1. The coach: an invited client and two lectures kept private, assigned to nobody.
    ASSERT_TRUE(foundRoadOrganisation(app, "ada@example.com", failure, RoadDemoContent::without)) << failure;
    QString link;
    ASSERT_TRUE(inviteRoadClientAndClose(app, link, failure)) << failure;
    ASSERT_TRUE(openWorkspaceItem(app, 6, failure)) << failure;
    ASSERT_TRUE(writeCourseLecture(app, kFirstLecture, "Start with five easy minutes.", failure)) << failure;
    ASSERT_TRUE(writeCourseLecture(app, kSecondLecture, "End with slow breathing.", failure)) << failure;

    // 2. The Courses tab: empty, with its invitation to create one.
    ASSERT_TRUE(clickKnowledgeTab(app, "Courses")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("coursesEmpty")) << app.shownNames().toStdString();
    EXPECT_FALSE(app.findText("Coming Very Soon"));
    app.screenshot("courses-01-empty", 1000);
    ASSERT_TRUE(app.clickNamed("createCourseButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editCoursePage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.find("courseTitleField"), kCourse));

    // 3. Both lectures, picked second one first, then put in reading order; the client assigned.
    ASSERT_TRUE(app.waitUntil([&app] { return lectureChoice(app, kSecondLecture) && lectureChoice(app, kFirstLecture); }))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.find("courseLectureSearch"), "Cool"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.findAll("lectureChoice").size() == 1; })) << "the search narrows by title";
    ASSERT_TRUE(app.click(lectureChoice(app, kSecondLecture)));
    // The search is emptied as a user does: all of it selected, then deleted.
    app.type(app.find("courseLectureSearch"), "");
    app.pressKey(Qt::Key_Backspace);
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("courseLectureSearch")->property("text").toString().isEmpty(); }));
    ASSERT_TRUE(app.waitUntil([&app] { return lectureChoice(app, kFirstLecture) != nullptr; }));
    ASSERT_TRUE(app.click(lectureChoice(app, kFirstLecture)));
    ASSERT_TRUE(app.waitUntil([&app] { return chosenTitles(app) == QStringList{kSecondLecture, kFirstLecture}; }))
        << chosenTitles(app).join(", ").toStdString();
    QQuickItem *firstRow = app.findAll("chosenLecture").value(0);
    ASSERT_TRUE(firstRow);
    ASSERT_TRUE(app.click(app.findAll("chosenLectureDown", firstRow).value(0)));
    ASSERT_TRUE(app.waitUntil([&app] { return chosenTitles(app) == QStringList{kFirstLecture, kSecondLecture}; }))
        << chosenTitles(app).join(", ").toStdString();
    ASSERT_TRUE(app.clickNamed("courseChooseClients") && app.waitFor("coachUsersPage") && app.clickNamed("rowCheckbox")
                && app.clickNamed("confirmSelectionButton") && app.waitFor("editCoursePage"))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("courseAssignedCount", "1 client assigned")) << app.shownNames().toStdString();
    app.screenshot("courses-02-editor", 1000);
    ASSERT_TRUE(app.resize(560, 900));
    app.screenshot("courses-03-editor-560", 1000);
    ASSERT_TRUE(app.clickNamed("editCourseSave")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("editCoursePage"); }, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("courseTitle", kCourse)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("courseCounts", "2 lectures · 1 client assigned")) << app.shownNames().toStdString();
    app.screenshot("courses-04-list-560", 1000);
    ASSERT_TRUE(app.resize(1280, 800));
    app.screenshot("courses-05-list", 1000);
    ASSERT_TRUE(openWorkspaceItem(app, 0, failure)) << failure;
    ASSERT_TRUE(signOut(app, failure, false)) << failure;

    // 4. The client, from the invitation's link: the course stands above the lectures and opens to both, in order.
    ASSERT_TRUE(signInFromRoadLink(app, link, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("largeTab2")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("contentTab2")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("lectureListPage")) << app.shownNames().toStdString();
    EXPECT_FALSE(app.findText(kFirstLecture)) << "the lectures are not the client's on their own";
    ASSERT_TRUE(app.clickNamed("assignedCourseTitle", kCourse, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return app.findAll("courseLecture").size() == 2; }, 20000)) << app.shownNames().toStdString();
    const QList<QQuickItem *> lectures = app.findAll("courseLecture");
    EXPECT_EQ(lectures[0]->property("text").toString(), QStringLiteral("1. ") + kFirstLecture);
    EXPECT_EQ(lectures[1]->property("text").toString(), QStringLiteral("2. ") + kSecondLecture);
    app.screenshot("courses-06-client-course", 1000);
    ASSERT_TRUE(app.click(lectures[0]));
    ASSERT_TRUE(app.waitFor("lecturePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] {
        for (QQuickItem *segment : app.findAll("markdownBody"))
            if (segment->property("text").toString().contains("five easy minutes"))
                return true;
        return false;
    })) << "the first lecture's text is shown; " << app.shownNames().toStdString();
    app.screenshot("courses-07-client-lecture", 1000);
    ASSERT_TRUE(app.clickNamed("lectureBack")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("lectureListPage")) << app.shownNames().toStdString();
}
