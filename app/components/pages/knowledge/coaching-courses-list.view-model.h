#pragma once

#include "components/pages/knowledge/course-services.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara::knowledge {

class EditCourseViewModel;

/// The workspace's courses: the organisation's courses by title with their lecture and client counts,
/// "Create Course", the editor in place of the list while it is open, and deletion after asking.
class CoachingCoursesListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the knowledge page.")
    Q_MOC_INCLUDE("components/pages/knowledge/edit-course.view-model.h")
    /// {courseId, title, countsText}.
    Q_PROPERTY(QVariantList courses READ courses NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    /// The open editor; null while the list shows.
    Q_PROPERTY(movara::knowledge::EditCourseViewModel *editor READ editor NOTIFY editorChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    /// Reads nothing until reload(): the tab reads the courses when it is first shown.
    explicit CoachingCoursesListViewModel(CourseServices services, QObject *parent = nullptr);

    QVariantList courses() const;
    bool loading() const { return m_loading; }
    bool showEmpty() const { return !m_loading && m_errorText.isEmpty() && m_courses.empty(); }
    QString errorText() const { return m_errorText; }
    EditCourseViewModel *editor() const { return m_editor; }
    QVariantMap texts() const;
    const std::vector<Course> &courseList() const { return m_courses; }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void createCourse();
    Q_INVOKABLE void editCourse(int index);
    /// Asks first; the course goes once the coach confirms.
    Q_INVOKABLE void deleteCourse(int index);

signals:
    void changed();
    void editorChanged();

private:
    void openEditor(std::optional<Course> course);
    void closeEditor(bool saved);

    CourseServices m_services;
    std::vector<Course> m_courses;
    bool m_loading = false;
    QString m_errorText;
    EditCourseViewModel *m_editor = nullptr;
    /// Answers of a load that a later one overtook change nothing.
    int m_loadTicket = 0;
};

/// "2 lectures · 1 client assigned".
QString courseCountsText(const Course &course);

} // namespace movara::knowledge
