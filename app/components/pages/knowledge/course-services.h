#pragma once

#include "models/course.model.h"
#include "models/tutor.model.h"

#include <QFuture>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara::knowledge {

/// What the course pages work with: the organisation's courses and lectures, the courses of the signed-in
/// client, the client picker and the dialogs they ask through.
struct CourseServices {
    std::function<QFuture<std::vector<Course>>()> organizationCourses;
    /// The courses assigned to the signed-in user.
    std::function<QFuture<std::vector<Course>>()> assignedCourses;
    std::function<QFuture<void>(const Course &course)> saveCourse;
    std::function<QFuture<void>(const Course &course)> deleteCourse;
    /// One course of the organisation; none when there is no such course.
    std::function<QFuture<std::optional<Course>>(const std::string &id)> getCourse;
    /// Pushes the course editor on the course, or on a new one without; settles when it closes.
    std::function<QFuture<void>(std::optional<Course> course)> openEditor;
    /// Pops the editor page.
    std::function<void()> closeEditor;
    /// Every lecture of the organisation, for the editor's choice.
    std::function<QFuture<std::vector<Tutor>>()> organizationLectures;
    /// One lecture as the signed-in user may read it; none when it is gone or not theirs to read.
    std::function<QFuture<std::optional<Tutor>>(const std::string &id)> getLecture;
    /// The client picker over the initial selection; none when left without "Done".
    std::function<QFuture<std::optional<std::vector<std::string>>>(const std::vector<std::string> &initial)> pickClients;
    /// Pushes the lecture reader.
    std::function<void(const std::string &id)> openLecture;
    std::function<QFuture<bool>(const QString &title, const QString &text)> confirm;
    /// "Save" (true), "Discard" (false) or neither (none).
    std::function<QFuture<std::optional<bool>>()> askUnsavedChanges;
    std::function<void(const QString &message)> showSuccess;
    std::function<std::optional<std::string>()> uid;
    std::function<std::optional<std::string>()> organizationId;
    std::function<int64_t()> nowMs;
    std::function<std::string()> newId;
};

} // namespace movara::knowledge
