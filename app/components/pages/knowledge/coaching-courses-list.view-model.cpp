#include "components/pages/knowledge/coaching-courses-list.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::knowledge {

QString courseCountsText(const Course &course)
{
    auto *t = Texts::instance().knowledge()->courses();
    return t->lectureCount(int(course.lectureIds.size())) + QStringLiteral(" · ")
           + t->assignedCount(int(course.assignedUserIds.size()));
}

CoachingCoursesListViewModel::CoachingCoursesListViewModel(CourseServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
}

QVariantList CoachingCoursesListViewModel::courses() const
{
    auto *t = Texts::instance().knowledge()->courses();
    QVariantList rows;
    for (const Course &course : m_courses) {
        const QString title = QString::fromStdString(course.title.value_or(""));
        rows.append(QVariantMap{{QStringLiteral("courseId"), QString::fromStdString(course.id)},
                                {QStringLiteral("title"), title.isEmpty() ? t->untitledCourse() : title},
                                {QStringLiteral("countsText"), courseCountsText(course)}});
    }
    return rows;
}

QVariantMap CoachingCoursesListViewModel::texts() const
{
    auto *knowledge = Texts::instance().knowledge();
    auto *t = knowledge->courses();
    return {{QStringLiteral("coursesTitle"), knowledge->coursesTitle()},
            {QStringLiteral("coursesText"), knowledge->coursesText()},
            {QStringLiteral("createCourse"), t->createCourse()},
            {QStringLiteral("newCourse"), t->newCourse()},
            {QStringLiteral("edit"), t->edit()},
            {QStringLiteral("delete"), t->delete_()},
            {QStringLiteral("retry"), t->retry()}};
}

void CoachingCoursesListViewModel::reload()
{
    if (!m_services.organizationCourses)
        return;
    const int ticket = ++m_loadTicket;
    m_loading = true;
    m_errorText.clear();
    emit changed();
    whenDone(
        this, m_services.organizationCourses(),
        [this, ticket](const std::vector<Course> &courses) {
            if (ticket != m_loadTicket)
                return;
            m_courses = courses;
            m_loading = false;
            emit changed();
        },
        [this, ticket](const std::exception &) {
            if (ticket != m_loadTicket)
                return;
            m_loading = false;
            m_errorText = Texts::instance().knowledge()->courses()->loadFailed();
            emit changed();
        });
}

void CoachingCoursesListViewModel::createCourse()
{
    openEditor(std::nullopt);
}

void CoachingCoursesListViewModel::editCourse(int index)
{
    if (index < 0 || index >= int(m_courses.size()))
        return;
    openEditor(m_courses[size_t(index)]);
}

void CoachingCoursesListViewModel::openEditor(std::optional<Course> course)
{
    // One editor at a time: a second click while the page is on its way opens no second one.
    if (m_editorOpen || !m_services.openEditor)
        return;
    m_editorOpen = true;
    const auto closed = [this] {
        m_editorOpen = false;
        reload();
    };
    whenDone(this, m_services.openEditor(std::move(course)), closed, [closed](const std::exception &) { closed(); });
}

void CoachingCoursesListViewModel::deleteCourse(int index)
{
    if (index < 0 || index >= int(m_courses.size()) || !m_services.confirm || !m_services.deleteCourse)
        return;
    const Course course = m_courses[size_t(index)];
    auto *t = Texts::instance().knowledge()->courses();
    const QString title = QString::fromStdString(course.title.value_or(""));
    whenDone(
        this, m_services.confirm(t->deleteTitle(), t->deleteText(title.isEmpty() ? t->untitledCourse() : title)),
        [this, course](bool confirmed) {
            if (!confirmed)
                return;
            whenDone(
                this, m_services.deleteCourse(course),
                [this] {
                    if (m_services.showSuccess)
                        m_services.showSuccess(Texts::instance().knowledge()->courses()->deleted());
                    reload();
                },
                [this](const std::exception &) {
                    m_errorText = Texts::instance().knowledge()->courses()->deleteFailed();
                    emit changed();
                });
        },
        [](const std::exception &) {});
}

} // namespace movara::knowledge
