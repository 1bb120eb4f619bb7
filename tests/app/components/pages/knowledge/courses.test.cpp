// The courses over fakes kept in memory: the workspace's list with its editor, the editor's choice, order and
// changed-check, and the client's courses opening their lectures in order.
#include "components/pages/knowledge/assigned-courses.view-model.h"
#include "components/pages/knowledge/coaching-courses-list.view-model.h"
#include "auto_router/coach-routes.h"
#include "auto_router/routed-page.h"
#include "components/pages/knowledge/edit-course.view-model.h"
#include "app/auto_router/router-fixture.h"

#include "support/event-loop.h"

#include <QPointer>
#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace movara::knowledge {
namespace {

using movara::test_support::drainEvents;

Tutor lecture(const std::string &id, const std::string &title)
{
    Tutor t;
    t.id = id;
    t.title = title;
    return t;
}

Course course(const std::string &id, const std::string &title, std::vector<std::string> lectures,
              std::vector<std::string> assigned = {})
{
    Course c;
    c.id = id;
    c.title = title;
    c.lectureIds = std::move(lectures);
    c.assignedUserIds = std::move(assigned);
    c.organizationId = "org1";
    return c;
}

/// The organisation's lectures and courses in memory, and what the dialogs are answered.
struct CourseBackEnd {
    std::vector<Tutor> lectures{lecture("l1", "Breathing"), lecture("l2", "Hip hinge"), lecture("l3", "Sleep well"),
                                lecture("l4", "Squat depth")};
    std::vector<Course> courses;
    std::vector<Course> saved;
    std::vector<std::string> deleted;
    std::vector<std::string> opened;
    QStringList confirmations;
    bool confirmAnswer = true;
    int unsavedAsked = 0;
    std::optional<bool> unsavedAnswer;
    bool failSave = false;
    std::vector<std::string> pickedClients{"ann", "ben"};
    /// The editor pages pushed, each on its course (none: a new one), and how often one was closed.
    std::vector<std::optional<Course>> openedEditors;
    std::shared_ptr<QPromise<void>> editorPage;
    int editorsClosed = 0;

    CourseServices services()
    {
        CourseServices s;
        s.organizationCourses = [this] { return QtFuture::makeReadyFuture(courses); };
        s.assignedCourses = [this] { return QtFuture::makeReadyFuture(courses); };
        s.saveCourse = [this](const Course &c) -> QFuture<void> {
            if (failSave)
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("unavailable")));
            saved.push_back(c);
            const auto found = std::find_if(courses.begin(), courses.end(), [&](const Course &o) { return o.id == c.id; });
            if (found == courses.end())
                courses.push_back(c);
            else
                *found = c;
            return QtFuture::makeReadyFuture();
        };
        s.deleteCourse = [this](const Course &c) {
            deleted.push_back(c.id);
            std::erase_if(courses, [&](const Course &o) { return o.id == c.id; });
            return QtFuture::makeReadyFuture();
        };
        s.getCourse = [this](const std::string &id) {
            for (const Course &c : courses)
                if (c.id == id)
                    return QtFuture::makeReadyFuture(std::optional<Course>(c));
            return QtFuture::makeReadyFuture(std::optional<Course>());
        };
        s.openEditor = [this](std::optional<Course> c) {
            openedEditors.push_back(std::move(c));
            editorPage = std::make_shared<QPromise<void>>();
            editorPage->start();
            return editorPage->future();
        };
        s.closeEditor = [this] {
            ++editorsClosed;
            if (editorPage)
                editorPage->finish();
        };
        s.organizationLectures = [this] { return QtFuture::makeReadyFuture(lectures); };
        s.getLecture = [this](const std::string &id) {
            for (const Tutor &t : lectures)
                if (t.id == id)
                    return QtFuture::makeReadyFuture(std::optional<Tutor>(t));
            return QtFuture::makeReadyFuture(std::optional<Tutor>());
        };
        s.pickClients = [this](const std::vector<std::string> &) {
            return QtFuture::makeReadyFuture(std::optional<std::vector<std::string>>(pickedClients));
        };
        s.openLecture = [this](const std::string &id) { opened.push_back(id); };
        s.confirm = [this](const QString &title, const QString &text) {
            confirmations.append(title + " | " + text);
            return QtFuture::makeReadyFuture(confirmAnswer);
        };
        s.askUnsavedChanges = [this] {
            ++unsavedAsked;
            return QtFuture::makeReadyFuture(unsavedAnswer);
        };
        s.showSuccess = [](const QString &) {};
        s.uid = [] { return std::optional<std::string>("coach"); };
        s.organizationId = [] { return std::optional<std::string>("org1"); };
        s.nowMs = [] { return int64_t(1767000000000); };
        s.newId = [] { return std::string("course-new"); };
        return s;
    }
};

QStringList texts(const QVariantList &rows, const char *key)
{
    QStringList out;
    for (const QVariant &row : rows)
        out.append(row.toMap().value(key).toString());
    return out;
}

TEST(CoursesList, ListsTheCoursesWithTheirCountsAndSavesANewOneFromTheEditor)
{
    CourseBackEnd backEnd;
    backEnd.courses = {course("c1", "Move well", {"l1", "l2"}, {"ann"})};
    CoachingCoursesListViewModel list(backEnd.services());
    EXPECT_TRUE(list.courses().isEmpty()) << "nothing is read before the tab shows";
    list.reload();
    drainEvents();
    EXPECT_EQ(texts(list.courses(), "title"), QStringList{"Move well"});
    EXPECT_EQ(texts(list.courses(), "countsText"), QStringList{"2 lectures · 1 client assigned"});
    EXPECT_FALSE(list.showEmpty());

    list.createCourse();
    list.createCourse();
    ASSERT_EQ(backEnd.openedEditors.size(), 1u) << "a second click while the editor opens opens no second one";
    EXPECT_FALSE(backEnd.openedEditors[0]) << "a new course";
    EditCourseViewModel editor(backEnd.openedEditors[0], backEnd.services());
    drainEvents();
    editor.setTitle("  Sleep better ");
    editor.setDescription("Rest is training too.");
    editor.toggleLecture("l3");
    editor.toggleLecture("l1");
    editor.editAssignedUsers();
    drainEvents();
    editor.save();
    drainEvents();
    EXPECT_EQ(backEnd.editorsClosed, 1) << "a saved editor closes its page";
    ASSERT_EQ(backEnd.saved.size(), 1u);
    const Course &made = backEnd.saved.front();
    EXPECT_EQ(made.id, "course-new");
    EXPECT_EQ(made.title, "Sleep better");
    EXPECT_EQ(made.description, "Rest is training too.");
    EXPECT_EQ(made.lectureIds, (std::vector<std::string>{"l3", "l1"}));
    EXPECT_EQ(made.assignedUserIds, (std::vector<std::string>{"ann", "ben"}));
    EXPECT_EQ(made.organizationId, "org1");
    EXPECT_EQ(made.createdBy, "coach");
    EXPECT_EQ(made.createdAt, 1767000000000);
    EXPECT_EQ(texts(list.courses(), "title"), (QStringList{"Move well", "Sleep better"})) << "the list is read again";
    EXPECT_EQ(texts(list.courses(), "countsText")[1], "2 lectures · 2 clients assigned");
}

TEST(CoursesList, EditsACourseKeepingItsIdentityAndOpensOneByItsAddress)
{
    CourseBackEnd backEnd;
    Course stored = course("c1", "Move well", {"l1", "l2"});
    stored.createdBy = "colleague";
    stored.createdAt = 5;
    backEnd.courses = {stored};
    CoachingCoursesListViewModel list(backEnd.services());
    list.reload();
    drainEvents();
    list.editCourse(0);
    ASSERT_EQ(backEnd.openedEditors.size(), 1u);
    ASSERT_TRUE(backEnd.openedEditors[0]);
    EditCourseViewModel editor(backEnd.openedEditors[0], backEnd.services());
    drainEvents();
    EXPECT_EQ(editor.title(), "Move well");
    EXPECT_EQ(editor.pageTitle(), "Edit Course");
    editor.moveLecture(1, 0);
    editor.save();
    drainEvents();
    ASSERT_EQ(backEnd.saved.size(), 1u);
    EXPECT_EQ(backEnd.saved[0].id, "c1");
    EXPECT_EQ(backEnd.saved[0].createdBy, "colleague") << "an edit keeps who made it and when";
    EXPECT_EQ(backEnd.saved[0].createdAt, 5);
    EXPECT_EQ(backEnd.saved[0].lectureIds, (std::vector<std::string>{"l2", "l1"}));
    EXPECT_EQ(backEnd.courses.size(), 1u);

    // Opened by its address alone, the editor reads the course first.
    EditCourseViewModel byAddress(std::nullopt, backEnd.services(), nullptr, "c1");
    drainEvents();
    EXPECT_EQ(byAddress.pageTitle(), "Edit Course");
    EXPECT_EQ(byAddress.course().lectureIds, (std::vector<std::string>{"l2", "l1"}));
    EXPECT_FALSE(byAddress.hasChanges());
    EditCourseViewModel gone(std::nullopt, backEnd.services(), nullptr, "c9");
    drainEvents();
    EXPECT_EQ(gone.errorText(), "This course no longer exists");
    EditCourseViewModel fresh(std::nullopt, backEnd.services(), nullptr, "new");
    drainEvents();
    EXPECT_EQ(fresh.pageTitle(), "New Course");
    EXPECT_TRUE(fresh.errorText().isEmpty());
}

TEST(CoursesList, DeletesACourseOnlyOnceTheCoachConfirms)
{
    CourseBackEnd backEnd;
    backEnd.courses = {course("c1", "Move well", {}), course("c2", "", {})};
    CoachingCoursesListViewModel list(backEnd.services());
    list.reload();
    drainEvents();
    backEnd.confirmAnswer = false;
    list.deleteCourse(0);
    drainEvents();
    EXPECT_EQ(backEnd.confirmations,
              QStringList{"Delete Course? | \"Move well\" will be removed for you and its clients. Its lectures stay."});
    EXPECT_TRUE(backEnd.deleted.empty()) << "a declined question deletes nothing";
    EXPECT_EQ(list.courses().size(), 2);

    backEnd.confirmAnswer = true;
    list.deleteCourse(1);
    drainEvents();
    EXPECT_TRUE(backEnd.confirmations.last().startsWith("Delete Course? | \"Untitled Course\""));
    EXPECT_EQ(backEnd.deleted, std::vector<std::string>{"c2"});
    EXPECT_EQ(texts(list.courses(), "title"), QStringList{"Move well"});
    list.deleteCourse(5);
    drainEvents();
    EXPECT_EQ(backEnd.confirmations.size(), 2) << "a row that is not there asks nothing";
}

TEST(CoursesList, WithoutCoursesOffersTheEmptyStateAndAFailedReadSaysSo)
{
    CourseBackEnd backEnd;
    CoachingCoursesListViewModel list(backEnd.services());
    list.reload();
    drainEvents();
    EXPECT_TRUE(list.showEmpty());
    EXPECT_EQ(list.texts().value("createCourse").toString(), "Create Course");

    CourseServices failing = backEnd.services();
    failing.organizationCourses = [] {
        return QtFuture::makeExceptionalFuture<std::vector<Course>>(std::make_exception_ptr(std::runtime_error("down")));
    };
    CoachingCoursesListViewModel broken(failing);
    broken.reload();
    drainEvents();
    EXPECT_FALSE(broken.showEmpty()) << "a failed read is not an empty organisation";
    EXPECT_EQ(broken.errorText(), "The courses could not be loaded");
}

struct MoveCase {
    const char *name;
    int from;
    int to;
    std::vector<std::string> order;
};

class CourseEditorMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(CourseEditorMoves, ReordersTheChosenLectures)
{
    CourseBackEnd backEnd;
    EditCourseViewModel editor(course("c1", "Move well", {"l1", "l2", "l3"}), backEnd.services());
    drainEvents();
    editor.moveLecture(GetParam().from, GetParam().to);
    EXPECT_EQ(editor.course().lectureIds, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(, CourseEditorMoves,
                         testing::Values(MoveCase{"firstDown", 0, 1, {"l2", "l1", "l3"}},
                                         MoveCase{"lastToFirst", 2, 0, {"l3", "l1", "l2"}},
                                         MoveCase{"upFromTheTop", 0, -1, {"l1", "l2", "l3"}},
                                         MoveCase{"downFromTheBottom", 2, 3, {"l1", "l2", "l3"}},
                                         MoveCase{"onItself", 1, 1, {"l1", "l2", "l3"}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CourseEditor, ShowsTheChosenLecturesInOrderAndSearchesTheOthersByTitle)
{
    CourseBackEnd backEnd;
    EditCourseViewModel editor(course("c1", "Move well", {"l2", "gone"}), backEnd.services());
    drainEvents();
    EXPECT_EQ(texts(editor.chosenLectures(), "title"), (QStringList{"Hip hinge", "This lecture is no longer available"}));
    EXPECT_EQ(texts(editor.chosenLectures(), "number"), (QStringList{"1", "2"}));
    const QVariantList chosen = editor.chosenLectures();
    EXPECT_FALSE(chosen[0].toMap().value("canMoveUp").toBool());
    EXPECT_TRUE(chosen[0].toMap().value("canMoveDown").toBool());
    EXPECT_FALSE(chosen[1].toMap().value("canMoveDown").toBool());
    EXPECT_EQ(texts(editor.lectureChoices(), "chosen"), (QStringList{"false", "true", "false", "false"}));

    editor.setSearch(" SQ ");
    EXPECT_EQ(texts(editor.lectureChoices(), "title"), QStringList{"Squat depth"}) << "by title, whatever the case";
    editor.setSearch("nothing like it");
    EXPECT_TRUE(editor.lectureChoices().isEmpty());
    editor.setSearch("");
    editor.toggleLecture("l2");
    editor.removeLecture(0);
    EXPECT_TRUE(editor.course().lectureIds.empty()) << "a chosen lecture is taken out by its box or its row";
    EXPECT_EQ(editor.lectureCountText(), "0 lectures");
}

TEST(CourseEditor, AsksToSaveChangesOnlyWhenSomethingChanged)
{
    struct Case {
        const char *name;
        std::function<void(EditCourseViewModel &)> edit;
        bool asks;
    };
    const Case cases[] = {
        {"nothing touched", [](EditCourseViewModel &) {}, false},
        {"a title typed and taken back", [](EditCourseViewModel &e) { e.setTitle("Move"); e.setTitle("Move well"); }, false},
        {"a lecture added and taken out", [](EditCourseViewModel &e) { e.toggleLecture("l3"); e.toggleLecture("l3"); }, false},
        {"the description cleared where there was none", [](EditCourseViewModel &e) { e.setDescription(""); }, false},
        {"the title", [](EditCourseViewModel &e) { e.setTitle("Move better"); }, true},
        {"the description", [](EditCourseViewModel &e) { e.setDescription("More"); }, true},
        {"the order", [](EditCourseViewModel &e) { e.moveLecture(0, 1); }, true},
        {"the clients", [](EditCourseViewModel &e) { e.editAssignedUsers(); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CourseBackEnd backEnd;
        EditCourseViewModel editor(course("c1", "Move well", {"l1", "l2"}), backEnd.services());
        QSignalSpy closed(&editor, &EditCourseViewModel::closed);
        drainEvents();
        c.edit(editor);
        drainEvents();
        EXPECT_EQ(editor.hasChanges(), c.asks);
        editor.cancel();
        drainEvents();
        EXPECT_EQ(backEnd.unsavedAsked, c.asks ? 1 : 0);
        // Unanswered, the question keeps the editor open.
        EXPECT_EQ(closed.size(), c.asks ? 0 : 1);
        EXPECT_TRUE(backEnd.saved.empty());
    }
}

/// The App's router with the real course editor on its route, closed by popping as the App closes it.
struct EditorOnTheRouter : test_support::AppTableFixture {
    CourseBackEnd backEnd;
    PageCatalog catalog = test_support::standInCatalog();
    std::unique_ptr<AppRouter> router;
    QPointer<EditCourseViewModel> editor;

    EditorOnTheRouter()
    {
        catalog.add({EditCourseRoute::kName, [this](const RouteData &) {
                         CourseServices s = backEnd.services();
                         s.closeEditor = [this] { router->navigator()->pop(); };
                         editor = new EditCourseViewModel(course("c1", "Move well", {"l1", "l2"}), std::move(s));
                         return PageSpec{QUrl("qrc:/stand-in.qml"), {{"model", QVariant::fromValue<QObject *>(editor)}}};
                     }});
        session.signInAsCoach();
        router = std::make_unique<AppRouter>(globals, edition, session, catalog);
        router->navigate(std::string("/home"));
        router->navigator()->push(EditCourseRoute(nullptr, "c1"));
        drainEvents();
    }
    bool editorShown() const { return router->navigator()->currentRouteName() == QLatin1String(EditCourseRoute::kName); }
};

TEST(CourseEditor, GoingBackByTheRouterAsksAsCancelDoes)
{
    struct Case {
        const char *name;
        bool edited;
        std::optional<bool> answer;
        bool stays;
    };
    const Case cases[] = {
        {"nothing changed leaves at once", false, std::nullopt, false},
        {"changes and the question dismissed", true, std::nullopt, true},
        {"changes discarded", true, false, false},
    };
    // The keys and the mouse's back button go back by popTopmost(), a page's back arrow by back().
    for (const bool byKeys : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (byKeys ? " (back keys)" : " (back arrow)"));
            EditorOnTheRouter f;
            ASSERT_TRUE(f.editorShown());
            ASSERT_TRUE(f.editor);
            f.backEnd.unsavedAnswer = c.answer;
            if (c.edited)
                f.editor->setTitle("Move better");
            EXPECT_TRUE(byKeys ? f.router->navigator()->popTopmost() : f.router->navigator()->back());
            drainEvents();
            EXPECT_EQ(f.backEnd.unsavedAsked, c.edited ? 1 : 0);
            EXPECT_EQ(f.editorShown(), c.stays);
            EXPECT_TRUE(f.backEnd.saved.empty());
        }
    }
    // Saved from the question, the course is written and the save closes the editor.
    EditorOnTheRouter f;
    f.backEnd.unsavedAnswer = true;
    f.editor->setTitle("Move better");
    f.router->navigator()->popTopmost();
    drainEvents();
    ASSERT_EQ(f.backEnd.saved.size(), 1u);
    EXPECT_EQ(f.backEnd.saved.front().title, "Move better");
    EXPECT_FALSE(f.editorShown());
}

TEST(CourseEditor, SaveChangesAnsweredSavesOrDiscards)
{
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "Save" : "Discard");
        CourseBackEnd backEnd;
        backEnd.unsavedAnswer = save;
        EditCourseViewModel editor(course("c1", "Move well", {"l1"}), backEnd.services());
        QSignalSpy closed(&editor, &EditCourseViewModel::closed);
        drainEvents();
        editor.toggleLecture("l4");
        editor.cancel();
        drainEvents();
        ASSERT_EQ(closed.size(), 1);
        EXPECT_EQ(closed.at(0).at(0).toBool(), save);
        EXPECT_EQ(backEnd.saved.size(), save ? 1u : 0u);
    }
}

TEST(CourseEditor, RefusesAnEmptyTitleAndStaysOpenWhenTheSaveFails)
{
    CourseBackEnd backEnd;
    EditCourseViewModel editor(std::nullopt, backEnd.services());
    QSignalSpy closed(&editor, &EditCourseViewModel::closed);
    drainEvents();
    EXPECT_EQ(editor.pageTitle(), "New Course");
    editor.setTitle("   ");
    editor.save();
    drainEvents();
    EXPECT_EQ(editor.titleError(), "Please enter a title");
    EXPECT_TRUE(backEnd.saved.empty());
    editor.setTitle("Mobility");
    EXPECT_TRUE(editor.titleError().isEmpty());

    backEnd.failSave = true;
    editor.save();
    drainEvents();
    EXPECT_EQ(editor.errorText(), "The course could not be saved");
    EXPECT_FALSE(editor.busy());
    EXPECT_EQ(closed.size(), 0) << "the coach's work stays in the editor";
    EXPECT_TRUE(editor.hasChanges());
    backEnd.failSave = false;
    editor.save();
    drainEvents();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_TRUE(editor.errorText().isEmpty());
}

TEST(AssignedCourses, OpensACourseToItsLecturesInTheCoachsOrderWhateverOrderTheyArrive)
{
    CourseBackEnd backEnd;
    backEnd.courses = {course("c1", "Move well", {"l3", "gone", "l1"})};
    CourseServices s = backEnd.services();
    // The reads answer last-asked first.
    auto promises = std::make_shared<std::vector<std::pair<std::string, std::shared_ptr<QPromise<std::optional<Tutor>>>>>>();
    s.getLecture = [promises](const std::string &id) {
        auto promise = std::make_shared<QPromise<std::optional<Tutor>>>();
        promise->start();
        promises->emplace_back(id, promise);
        return promise->future();
    };
    AssignedCoursesViewModel courses(s);
    drainEvents();
    ASSERT_TRUE(courses.hasCourses());
    EXPECT_EQ(texts(courses.courses(), "lectureCountText"), QStringList{"3 lectures"});
    courses.toggleCourse(0);
    EXPECT_TRUE(courses.courses()[0].toMap().value("loading").toBool());
    ASSERT_EQ(promises->size(), 3u);
    for (auto it = promises->rbegin(); it != promises->rend(); ++it) {
        std::optional<Tutor> found;
        for (const Tutor &t : backEnd.lectures)
            if (t.id == it->first)
                found = t;
        it->second->addResult(found);
        it->second->finish();
        drainEvents();
    }
    const QVariantMap opened = courses.courses()[0].toMap();
    EXPECT_TRUE(opened.value("expanded").toBool());
    EXPECT_FALSE(opened.value("loading").toBool());
    EXPECT_EQ(texts(opened.value("lectures").toList(), "label"),
              (QStringList{"1. Sleep well", "2. This lecture is no longer available", "3. Breathing"}));

    courses.openLecture(0, 0);
    courses.openLecture(0, 1);
    courses.openLecture(0, 2);
    courses.openLecture(0, 3);
    EXPECT_EQ(backEnd.opened, (std::vector<std::string>{"l3", "l1"})) << "a lecture that is not there opens nothing";

    courses.toggleCourse(0);
    courses.toggleCourse(0);
    EXPECT_EQ(promises->size(), 3u) << "a course opened again is not read again";
}

} // namespace
} // namespace movara::knowledge
