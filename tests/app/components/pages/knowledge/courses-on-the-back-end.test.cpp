// A coach makes a course of two private lectures over the embedded back end and assigns it to one client:
// the client finds it and reads its lectures in the course's order, although neither lecture is assigned to
// them on its own; another client of the organisation finds no course and reads neither lecture.
#include "app/blocs/relational-signed-in-fixture.h"

#include "api/dataconnect/lectures-db-dataconnect.h"
#include "api/firestore/courses.h"
#include "components/pages/knowledge/assigned-courses.view-model.h"
#include "components/pages/knowledge/coaching-courses-list.view-model.h"
#include "components/pages/knowledge/edit-course.view-model.h"

#include <QPromise>

namespace movara::knowledge {
namespace {

using movara::test_support::settled;
using movara::test_support::waitUntil;

class CoursesOnTheBackEnd : public movara::test_support::RelationalSignedInTest {
protected:
    std::vector<std::string> pickedClients;
    std::vector<std::string> opened;
    std::vector<std::optional<Course>> openedEditors;
    std::shared_ptr<QPromise<void>> editorPage;

    CourseServices courseServices()
    {
        CourseServices s;
        s.organizationCourses = &firestore::fetchOrganizationCourses;
        s.assignedCourses = [this] { return firestore::fetchAssignedCourses(authState().uid().value_or("")); };
        s.saveCourse = &firestore::pushCourse;
        s.deleteCourse = [](const Course &course) { return firestore::deleteCourse(course.id); };
        s.organizationLectures = [] {
            return dataconnect::searchLecturesDataConnect("").then(
                [](const std::optional<std::vector<Tutor>> &lectures) { return lectures.value_or(std::vector<Tutor>{}); });
        };
        s.getLecture = &dataconnect::fetchLectureDataConnect;
        s.pickClients = [this](const std::vector<std::string> &) {
            return QtFuture::makeReadyFuture(std::optional<std::vector<std::string>>(pickedClients));
        };
        s.openLecture = [this](const std::string &id) { opened.push_back(id); };
        s.getCourse = &firestore::fetchCourse;
        s.openEditor = [this](std::optional<Course> course) {
            openedEditors.push_back(std::move(course));
            editorPage = std::make_shared<QPromise<void>>();
            editorPage->start();
            return editorPage->future();
        };
        s.closeEditor = [this] { editorPage->finish(); };
        s.uid = [this] { return authState().uid(); };
        s.organizationId = [] { return OrganizationState::instance().organizationId(); };
        s.nowMs = [] { return int64_t(1767000000000); };
        s.newId = [] { return std::string("course-e2e"); };
        return s;
    }

    void writeLecture(const std::string &id, const std::string &title, const std::string &coach)
    {
        Tutor lecture;
        lecture.id = id;
        lecture.title = title;
        lecture.body = "Read me.";
        lecture.availability = "private";
        lecture.createdBy = coach;
        settled(dataconnect::pushLectureDataConnect(lecture));
    }

    void switchTo(const std::string &email)
    {
        settled(connection.auth().signOut());
        ASSERT_TRUE(waitUntil([&] { return !authState().isSignedIn(); }));
        const AuthUser account = settled(connection.auth().signIn(email, "secret-password-1"));
        ASSERT_TRUE(waitUntil([&] {
            return authState().uid() == account.uid && authState().hasUser() && OrganizationState::instance().organizationId();
        }));
    }
};

TEST_F(CoursesOnTheBackEnd, TheAssignedClientReadsTheCoursesLecturesInOrderAndNobodyElseDoes)
{
    const std::string ann = signInMember("ann@example.com");
    settled(connection.auth().signOut());
    signInMember("cara@example.com");
    settled(connection.auth().signOut());
    const std::string coach = signInCoach("coach@example.com", "org1");
    writeLecture("lecture-a", "Breathing first", coach);
    writeLecture("lecture-b", "Bracing second", coach);
    writeLecture("lecture-c", "Not in the course", coach);

    CoachingCoursesListViewModel list(courseServices());
    list.reload();
    ASSERT_TRUE(waitUntil([&] { return list.showEmpty(); }));
    list.createCourse();
    ASSERT_EQ(openedEditors.size(), 1u);
    EditCourseViewModel editor(openedEditors[0], courseServices());
    ASSERT_TRUE(waitUntil([&] { return editor.lectureChoices().size() == 3; }));
    editor.setTitle("Core basics");
    editor.toggleLecture("lecture-b");
    editor.toggleLecture("lecture-a");
    editor.moveLecture(1, 0);
    pickedClients = {ann};
    editor.editAssignedUsers();
    ASSERT_TRUE(waitUntil([&] { return editor.assignedUserIds() == QStringList{QString::fromStdString(ann)}; }));
    editor.save();
    ASSERT_TRUE(waitUntil([&] { return list.courses().size() == 1; })) << "the list is read again once the editor closed";
    EXPECT_EQ(list.courses()[0].toMap().value("countsText").toString(), "2 lectures · 1 client assigned");
    const std::vector<Course> stored = settled(firestore::fetchOrganizationCourses());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().organizationId, "org1");
    EXPECT_EQ(stored.front().createdBy, coach);
    EXPECT_EQ(stored.front().lectureIds, (std::vector<std::string>{"lecture-a", "lecture-b"}));

    switchTo("ann@example.com");
    {
        AssignedCoursesViewModel courses(courseServices());
        ASSERT_TRUE(waitUntil([&] { return courses.hasCourses(); }));
        courses.toggleCourse(0);
        ASSERT_TRUE(waitUntil([&] { return courses.courses()[0].toMap().value("lectures").toList().size() == 2; }));
        QStringList labels;
        for (const QVariant &lecture : courses.courses()[0].toMap().value("lectures").toList())
            labels.append(lecture.toMap().value("label").toString());
        EXPECT_EQ(labels, (QStringList{"1. Breathing first", "2. Bracing second"}));
        courses.openLecture(0, 0);
        courses.openLecture(0, 1);
        EXPECT_EQ(opened, (std::vector<std::string>{"lecture-a", "lecture-b"}));
    }
    EXPECT_EQ(settled(dataconnect::fetchLectureDataConnect("lecture-c")), std::nullopt)
        << "a lecture outside the course stays the coach's";

    switchTo("cara@example.com");
    EXPECT_TRUE(settled(firestore::fetchAssignedCourses(authState().uid().value_or(""))).empty());
    EXPECT_EQ(settled(dataconnect::fetchLectureDataConnect("lecture-a")), std::nullopt)
        << "a client the course is not assigned to reads none of its lectures";
}

} // namespace
} // namespace movara::knowledge
