#pragma once

#include "components/pages/knowledge/course-services.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <vector>

namespace movara::knowledge {

/// The courses assigned to the signed-in client, over their lecture list: a course opens to its lectures in
/// the coach's order, each of which opens the lecture reader.
class AssignedCoursesViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lecture list route.")
    /// {courseId, title, description, lectureCountText, expanded, loading, lectures: [{label, title,
    /// available}]}: the label is the lecture's place and title.
    Q_PROPERTY(QVariantList courses READ courses NOTIFY changed)
    Q_PROPERTY(bool hasCourses READ hasCourses NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    explicit AssignedCoursesViewModel(CourseServices services, QObject *parent = nullptr);

    QVariantList courses() const;
    bool hasCourses() const { return !m_courses.empty(); }
    QVariantMap texts() const;

    Q_INVOKABLE void reload();
    /// Opens or closes the course; its lectures are read the first time it opens.
    Q_INVOKABLE void toggleCourse(int index);
    /// Opens the reader on the course's lecture at that place, when the client may read it.
    Q_INVOKABLE void openLecture(int courseIndex, int lectureIndex);

signals:
    void changed();

private:
    struct OpenedCourse {
        bool expanded = false;
        bool loading = false;
        /// In the course's order; none where the lecture is gone or not readable.
        std::vector<std::optional<Tutor>> lectures;
    };
    void readLectures(const Course &course);

    CourseServices m_services;
    std::vector<Course> m_courses;
    std::map<std::string, OpenedCourse> m_opened;
};

} // namespace movara::knowledge
