#include "api/firestore/courses.h"

#include "api/firestore/_base.h"

#include <algorithm>

namespace movara::firestore {

namespace {

Course courseOf(const Json &data, const std::string &id)
{
    Course course = Course::fromJson(data);
    course.id = id;
    return course;
}

/// Title order is kept here rather than asked of the query: a query ordered on a field leaves out the
/// documents that lack it.
std::vector<Course> byTitle(std::vector<Course> courses)
{
    std::stable_sort(courses.begin(), courses.end(),
                     [](const Course &a, const Course &b) { return a.title.value_or("") < b.title.value_or(""); });
    return courses;
}

QFuture<std::vector<Course>> readCourses(const std::optional<Query> &query, const std::string &message)
{
    return readQuery<Course>(query, courseOf, OnFailure::logAndRethrow, message, std::string("Error reading course"))
        .then(byTitle);
}

} // namespace

QFuture<std::vector<Course>> fetchOrganizationCourses()
{
    return readCourses(organizationScoped(database().collection("Courses")), "Error fetching courses");
}

QFuture<std::vector<Course>> fetchAssignedCourses(const std::string &uid)
{
    return readCourses(database().collection("Courses").where("assignedUserIds", "array-contains", uid),
                       "Error fetching assigned courses");
}

QFuture<std::optional<Course>> fetchCourse(const std::string &courseId)
{
    return failedOnThrow([&] {
        return readDocument<Course>(database().collection("Courses").doc(pathSegment(courseId)), courseOf,
                                    OnFailure::logAndRethrow, "Error fetching course " + courseId);
    });
}

QFuture<void> pushCourse(const Course &course)
{
    return guardedWrite([course] { return database().collection("Courses").doc(pathSegment(course.id)).set(course.toJson()); },
                        OnFailure::logAndRethrow, "Error pushing course");
}

QFuture<void> deleteCourse(const std::string &courseId)
{
    return guardedWrite([courseId] { return database().collection("Courses").doc(pathSegment(courseId)).remove(); },
                        OnFailure::logAndRethrow, "Error deleting course");
}

} // namespace movara::firestore
