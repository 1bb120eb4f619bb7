#pragma once

#include "components/pages/knowledge/course-services.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara::knowledge {

/// The workspace's courses: the organisation's courses by title with their lecture and client counts,
/// "Create Course" and editing (the editor's page reads the list again when it closes), and deletion after
/// asking.
class CoachingCoursesListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the knowledge page.")
    /// {courseId, title, countsText}.
    Q_PROPERTY(QVariantList courses READ courses NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    /// Reads nothing until reload(): the tab reads the courses when it is first shown.
    explicit CoachingCoursesListViewModel(CourseServices services, QObject *parent = nullptr);

    QVariantList courses() const;
    bool loading() const { return m_loading; }
    bool showEmpty() const { return !m_loading && m_errorText.isEmpty() && m_courses.empty(); }
    QString errorText() const { return m_errorText; }
    QVariantMap texts() const;
    const std::vector<Course> &courseList() const { return m_courses; }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void createCourse();
    Q_INVOKABLE void editCourse(int index);
    /// Asks first; the course goes once the coach confirms.
    Q_INVOKABLE void deleteCourse(int index);

signals:
    void changed();

private:
    void openEditor(std::optional<Course> course);

    CourseServices m_services;
    std::vector<Course> m_courses;
    bool m_loading = false;
    QString m_errorText;
    bool m_editorOpen = false;
    /// Answers of a load that a later one overtook change nothing.
    int m_loadTicket = 0;
};

/// "2 lectures · 1 client assigned".
QString courseCountsText(const Course &course);

} // namespace movara::knowledge
