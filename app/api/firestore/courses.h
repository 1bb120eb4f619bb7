#pragma once

// The coaches' courses, kept in the organisation's "Courses" collection: the organisation's list for its
// coaches, the ones assigned to a client, and the save and the deletion.

#include "models/course.model.h"

#include <QFuture>

#include <optional>
#include <string>
#include <vector>

namespace movara::firestore {

/// The selected organisation's courses by title; empty without a selected organisation. Fails as the
/// database does (logged).
QFuture<std::vector<Course>> fetchOrganizationCourses();
/// The courses assigned to the user, by title. Fails as the database does (logged).
QFuture<std::vector<Course>> fetchAssignedCourses(const std::string &uid);
/// The course with this id; none when there is none. Fails as the database does (logged).
QFuture<std::optional<Course>> fetchCourse(const std::string &courseId);
/// Writes the whole course under its id. Fails as the database does (logged).
QFuture<void> pushCourse(const Course &course);
QFuture<void> deleteCourse(const std::string &courseId);

} // namespace movara::firestore
