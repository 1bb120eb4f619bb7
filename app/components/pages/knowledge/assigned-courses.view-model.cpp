#include "components/pages/knowledge/assigned-courses.view-model.h"

#include "components/shared/lectures/lecture-media.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"


#include <memory>

namespace movara::knowledge {

AssignedCoursesViewModel::AssignedCoursesViewModel(CourseServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    reload();
}

QVariantList AssignedCoursesViewModel::courses() const
{
    auto *t = Texts::instance().knowledge()->courses();
    QVariantList rows;
    for (const Course &course : m_courses) {
        const auto opened = m_opened.find(course.id);
        QVariantList lectures;
        if (opened != m_opened.end()) {
            int number = 0;
            for (const std::optional<Tutor> &lecture : opened->second.lectures) {
                ++number;
                const QString title = lecture ? lectureTitle(*lecture) : t->lectureUnavailable();
                lectures.append(QVariantMap{{QStringLiteral("label"), t->numberedLecture(number, title)},
                                            {QStringLiteral("title"), title},
                                            {QStringLiteral("available"), lecture.has_value()}});
            }
        }
        const QString title = QString::fromStdString(course.title.value_or(""));
        rows.append(QVariantMap{{QStringLiteral("courseId"), QString::fromStdString(course.id)},
                                {QStringLiteral("title"), title.isEmpty() ? t->untitledCourse() : title},
                                {QStringLiteral("description"), QString::fromStdString(course.description.value_or(""))},
                                {QStringLiteral("lectureCountText"), t->lectureCount(int(course.lectureIds.size()))},
                                {QStringLiteral("expanded"), opened != m_opened.end() && opened->second.expanded},
                                {QStringLiteral("loading"), opened != m_opened.end() && opened->second.loading},
                                {QStringLiteral("lectures"), lectures}});
    }
    return rows;
}

QVariantMap AssignedCoursesViewModel::texts() const
{
    auto *t = Texts::instance().knowledge()->courses();
    return {{QStringLiteral("yourCourses"), t->yourCourses()}, {QStringLiteral("loadingLectures"), t->loadingLectures()}};
}

void AssignedCoursesViewModel::reload()
{
    if (!m_services.assignedCourses)
        return;
    // A course that fails to load leaves the lecture list as it is: the courses are an addition to it.
    whenDone(
        this, m_services.assignedCourses(),
        [this](const std::vector<Course> &courses) {
            m_courses = courses;
            m_opened.clear();
            emit changed();
        },
        [](const std::exception &) {});
}

void AssignedCoursesViewModel::toggleCourse(int index)
{
    if (index < 0 || index >= int(m_courses.size()))
        return;
    const Course &course = m_courses[size_t(index)];
    OpenedCourse &opened = m_opened[course.id];
    opened.expanded = !opened.expanded;
    const bool firstOpening = opened.expanded && !opened.loading && opened.lectures.empty() && !course.lectureIds.empty();
    emit changed();
    if (firstOpening)
        readLectures(course);
}

void AssignedCoursesViewModel::readLectures(const Course &course)
{
    if (!m_services.getLecture)
        return;
    OpenedCourse &opened = m_opened[course.id];
    opened.loading = true;
    // Each lecture is read on its own; the list shows once all have answered, in the course's order.
    auto results = std::make_shared<std::vector<std::optional<Tutor>>>(course.lectureIds.size());
    auto pending = std::make_shared<size_t>(course.lectureIds.size());
    const std::string courseId = course.id;
    for (size_t i = 0; i < course.lectureIds.size(); ++i) {
        const auto settle = [this, results, pending, courseId, i](std::optional<Tutor> lecture) {
            (*results)[i] = std::move(lecture);
            if (--*pending > 0)
                return;
            const auto found = m_opened.find(courseId);
            if (found == m_opened.end())
                return;
            found->second.lectures = *results;
            found->second.loading = false;
            emit changed();
        };
        whenDone(this, m_services.getLecture(course.lectureIds[i]), settle,
                 [settle](const std::exception &) { settle(std::nullopt); });
    }
}

void AssignedCoursesViewModel::openLecture(int courseIndex, int lectureIndex)
{
    if (courseIndex < 0 || courseIndex >= int(m_courses.size()) || !m_services.openLecture)
        return;
    const auto opened = m_opened.find(m_courses[size_t(courseIndex)].id);
    if (opened == m_opened.end() || lectureIndex < 0 || lectureIndex >= int(opened->second.lectures.size()))
        return;
    const std::optional<Tutor> &lecture = opened->second.lectures[size_t(lectureIndex)];
    if (lecture && lecture->id)
        m_services.openLecture(*lecture->id);
}

} // namespace movara::knowledge
