#include "components/pages/knowledge/edit-course.view-model.h"

#include "components/shared/lectures/lecture-media.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara::knowledge {

namespace {

/// Absent and empty texts count as the same, so that typing into a field and clearing it again is no change.
Course normalised(Course course)
{
    course.title = course.title.value_or("");
    course.description = course.description.value_or("");
    return course;
}

auto *courseTexts()
{
    return Texts::instance().knowledge()->courses();
}

} // namespace

EditCourseViewModel::EditCourseViewModel(std::optional<Course> course, CourseServices services, QObject *parent,
                                         std::optional<std::string> courseId)
    : QObject(parent), m_services(std::move(services)), m_isNew(!course),
      m_original(normalised(course.value_or(Course{}))), m_course(m_original)
{
    if (!course && courseId && *courseId != "new" && !courseId->empty())
        readCourse(*courseId);
    if (!m_services.organizationLectures) {
        m_lecturesLoading = false;
        return;
    }
    whenDone(
        this, m_services.organizationLectures(),
        [this](const std::vector<Tutor> &lectures) {
            m_lectures = lectures;
            m_lecturesLoading = false;
            emit changed();
        },
        [this](const std::exception &) {
            m_lecturesLoading = false;
            emit changed();
        });
}

void EditCourseViewModel::readCourse(const std::string &id)
{
    if (!m_services.getCourse)
        return;
    setBusy(true);
    whenDone(
        this, m_services.getCourse(id),
        [this](const std::optional<Course> &found) {
            if (found) {
                m_isNew = false;
                m_original = normalised(*found);
                m_course = m_original;
            } else {
                m_errorText = courseTexts()->courseNotFound();
            }
            setBusy(false);
            emit changed();
        },
        [this](const std::exception &) {
            m_errorText = courseTexts()->courseNotFound();
            setBusy(false);
        });
}

void EditCourseViewModel::close(bool saved)
{
    emit closed(saved);
    if (m_services.closeEditor)
        m_services.closeEditor();
}

QString EditCourseViewModel::pageTitle() const
{
    return m_isNew ? courseTexts()->newCourse() : courseTexts()->editTitle();
}

QString EditCourseViewModel::title() const
{
    return QString::fromStdString(m_course.title.value_or(""));
}

QString EditCourseViewModel::description() const
{
    return QString::fromStdString(m_course.description.value_or(""));
}

QString EditCourseViewModel::lectureTitleOf(const std::string &id) const
{
    const auto found = std::find_if(m_lectures.begin(), m_lectures.end(), [&](const Tutor &t) { return t.id == id; });
    if (found != m_lectures.end())
        return lectureTitle(*found);
    // A lecture deleted since it was chosen can still be taken out of the course.
    return m_lecturesLoading ? QString() : courseTexts()->lectureUnavailable();
}

QVariantList EditCourseViewModel::chosenLectures() const
{
    QVariantList rows;
    const int count = int(m_course.lectureIds.size());
    for (int i = 0; i < count; ++i) {
        const std::string &id = m_course.lectureIds[size_t(i)];
        rows.append(QVariantMap{{QStringLiteral("lectureId"), QString::fromStdString(id)},
                                {QStringLiteral("title"), lectureTitleOf(id)},
                                {QStringLiteral("number"), QString::number(i + 1)},
                                {QStringLiteral("canMoveUp"), i > 0},
                                {QStringLiteral("canMoveDown"), i + 1 < count}});
    }
    return rows;
}

QVariantList EditCourseViewModel::lectureChoices() const
{
    QVariantList rows;
    const QString query = m_search.trimmed();
    for (const Tutor &lecture : m_lectures) {
        const QString title = lectureTitle(lecture);
        if (!query.isEmpty() && !title.contains(query, Qt::CaseInsensitive))
            continue;
        const std::string id = lecture.id.value_or("");
        const bool chosen = std::find(m_course.lectureIds.begin(), m_course.lectureIds.end(), id) != m_course.lectureIds.end();
        rows.append(QVariantMap{{QStringLiteral("lectureId"), QString::fromStdString(id)},
                                {QStringLiteral("title"), title},
                                {QStringLiteral("chosen"), chosen}});
    }
    return rows;
}

QStringList EditCourseViewModel::assignedUserIds() const
{
    QStringList ids;
    for (const std::string &id : m_course.assignedUserIds)
        ids.append(QString::fromStdString(id));
    return ids;
}

QString EditCourseViewModel::assignedText() const
{
    return courseTexts()->assignedCount(int(m_course.assignedUserIds.size()));
}

QString EditCourseViewModel::lectureCountText() const
{
    return courseTexts()->lectureCount(int(m_course.lectureIds.size()));
}

QVariantMap EditCourseViewModel::texts() const
{
    auto *t = courseTexts();
    return {{QStringLiteral("titleLabel"), t->titleLabel()},
            {QStringLiteral("titleHint"), t->titleHint()},
            {QStringLiteral("descriptionLabel"), t->descriptionLabel()},
            {QStringLiteral("descriptionHint"), t->descriptionHint()},
            {QStringLiteral("lectures"), t->lectures()},
            {QStringLiteral("lecturesHint"), t->lecturesHint()},
            {QStringLiteral("noLecturesChosen"), t->noLecturesChosen()},
            {QStringLiteral("addLectures"), t->addLectures()},
            {QStringLiteral("searchLectures"), t->searchLectures()},
            {QStringLiteral("noLecturesFound"), t->noLecturesFound()},
            {QStringLiteral("loadingLectures"), t->loadingLectures()},
            {QStringLiteral("moveUp"), t->moveUp()},
            {QStringLiteral("moveDown"), t->moveDown()},
            {QStringLiteral("remove"), t->remove()},
            {QStringLiteral("add"), t->add()},
            {QStringLiteral("assignedClients"), t->assignedClients()},
            {QStringLiteral("chooseClients"), t->chooseClients()},
            {QStringLiteral("save"), t->save()},
            {QStringLiteral("cancel"), t->cancel()}};
}

void EditCourseViewModel::setTitle(const QString &title)
{
    const std::string text = title.toStdString();
    if (text == m_course.title)
        return;
    m_course.title = text;
    if (!title.trimmed().isEmpty())
        m_titleError.clear();
    emit changed();
}

void EditCourseViewModel::setDescription(const QString &description)
{
    const std::string text = description.toStdString();
    if (text == m_course.description)
        return;
    m_course.description = text;
    emit changed();
}

void EditCourseViewModel::setSearch(const QString &text)
{
    if (text == m_search)
        return;
    m_search = text;
    emit changed();
}

void EditCourseViewModel::toggleLecture(const QString &lectureId)
{
    const std::string id = lectureId.toStdString();
    if (id.empty())
        return;
    auto &ids = m_course.lectureIds;
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end())
        ids.push_back(id);
    else
        ids.erase(found);
    emit changed();
}

void EditCourseViewModel::removeLecture(int index)
{
    auto &ids = m_course.lectureIds;
    if (index < 0 || index >= int(ids.size()))
        return;
    ids.erase(ids.begin() + index);
    emit changed();
}

void EditCourseViewModel::moveLecture(int from, int to)
{
    auto &ids = m_course.lectureIds;
    const int count = int(ids.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    const std::string id = ids[size_t(from)];
    ids.erase(ids.begin() + from);
    ids.insert(ids.begin() + to, id);
    emit changed();
}

void EditCourseViewModel::editAssignedUsers()
{
    if (!m_services.pickClients)
        return;
    whenDone(
        this, m_services.pickClients(m_course.assignedUserIds),
        [this](const std::optional<std::vector<std::string>> &chosen) {
            if (!chosen || *chosen == m_course.assignedUserIds)
                return;
            m_course.assignedUserIds = *chosen;
            emit changed();
        },
        [](const std::exception &) {});
}

void EditCourseViewModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit changed();
}

void EditCourseViewModel::save()
{
    if (m_busy)
        return;
    if (QString::fromStdString(m_course.title.value_or("")).trimmed().isEmpty()) {
        m_titleError = courseTexts()->titleRequired();
        emit changed();
        return;
    }
    Course course = m_course;
    course.title = QString::fromStdString(*course.title).trimmed().toStdString();
    const int64_t now = m_services.nowMs ? m_services.nowMs() : 0;
    if (m_isNew) {
        course.id = m_services.newId ? m_services.newId() : std::string();
        course.createdBy = m_services.uid ? m_services.uid() : std::nullopt;
        course.createdAt = now;
    }
    // A course stays in the organisation it was made in.
    if (!course.organizationId && m_services.organizationId)
        course.organizationId = m_services.organizationId();
    course.updatedAt = now;
    m_errorText.clear();
    setBusy(true);
    whenDone(
        this, m_services.saveCourse(course),
        [this, course] {
            m_course = course;
            m_original = course;
            setBusy(false);
            if (m_services.showSuccess)
                m_services.showSuccess(courseTexts()->saved());
            close(true);
        },
        [this](const std::exception &) {
            m_errorText = courseTexts()->saveFailed();
            setBusy(false);
        });
}

bool EditCourseViewModel::interceptLeave()
{
    if (!hasChanges())
        return false;
    cancel();
    return true;
}

void EditCourseViewModel::cancel()
{
    if (m_busy)
        return;
    if (!hasChanges() || !m_services.askUnsavedChanges) {
        close(false);
        return;
    }
    whenDone(
        this, m_services.askUnsavedChanges(),
        [this](const std::optional<bool> &choice) {
            if (!choice)
                return;
            if (*choice)
                save();
            else
                close(false);
        },
        [](const std::exception &) {});
}

} // namespace movara::knowledge
