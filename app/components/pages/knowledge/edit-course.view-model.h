#pragma once

#include "auto_router/leave-guard.h"
#include "components/pages/knowledge/course-services.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace movara::knowledge {

/// The course editor: the title and the description, the chosen lectures in reading order with the
/// organisation's lectures to choose from (searched by title), and the assigned clients. Save writes the
/// course; Cancel, and going back past the page, ask "Save changes?" only when the working copy differs from
/// what was opened.
class EditCourseViewModel : public QObject, public LeaveGuard {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the course list.")
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString titleError READ titleError NOTIFY changed)
    /// {lectureId, title, number, canMoveUp, canMoveDown} in reading order.
    Q_PROPERTY(QVariantList chosenLectures READ chosenLectures NOTIFY changed)
    /// {lectureId, title, chosen}: the organisation's lectures whose title holds the search text.
    Q_PROPERTY(QVariantList lectureChoices READ lectureChoices NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(bool lecturesLoading READ lecturesLoading NOTIFY changed)
    Q_PROPERTY(QStringList assignedUserIds READ assignedUserIds NOTIFY changed)
    Q_PROPERTY(QString assignedText READ assignedText NOTIFY changed)
    Q_PROPERTY(QString lectureCountText READ lectureCountText NOTIFY changed)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    /// Opens the course, or a new one without. Opened by its address alone, the editor reads the course of
    /// courseId first ("new" or none: a new course).
    EditCourseViewModel(std::optional<Course> course, CourseServices services, QObject *parent = nullptr,
                        std::optional<std::string> courseId = std::nullopt);

    QString pageTitle() const;
    QString title() const;
    QString description() const;
    QString titleError() const { return m_titleError; }
    QVariantList chosenLectures() const;
    QVariantList lectureChoices() const;
    QString searchText() const { return m_search; }
    bool lecturesLoading() const { return m_lecturesLoading; }
    QStringList assignedUserIds() const;
    QString assignedText() const;
    QString lectureCountText() const;
    bool hasChanges() const { return m_course != m_original; }
    bool busy() const { return m_busy; }
    QString errorText() const { return m_errorText; }
    QVariantMap texts() const;
    const Course &course() const { return m_course; }

    Q_INVOKABLE void setTitle(const QString &title);
    Q_INVOKABLE void setDescription(const QString &description);
    Q_INVOKABLE void setSearch(const QString &text);
    /// Adds the lecture at the end, or takes it out when it is chosen already.
    Q_INVOKABLE void toggleLecture(const QString &lectureId);
    Q_INVOKABLE void removeLecture(int index);
    /// Moves the chosen lecture at from to the place to; out-of-range places change nothing.
    Q_INVOKABLE void moveLecture(int from, int to);
    /// Opens the client picker; the clients chosen replace the assigned ones.
    Q_INVOKABLE void editAssignedUsers();
    Q_INVOKABLE void save();
    /// Leaves without writing, after "Save changes?" when something changed.
    Q_INVOKABLE void cancel();
    /// Going back with changes asks as Cancel does; while they are being saved the page stays, and the save
    /// closes it.
    bool interceptLeave() override;

signals:
    void changed();
    /// The editor is done, and its page closed; saved says whether the course was written.
    void closed(bool saved);

private:
    void setBusy(bool busy);
    void readCourse(const std::string &id);
    void close(bool saved);
    QString lectureTitleOf(const std::string &id) const;

    CourseServices m_services;
    bool m_isNew;
    Course m_original;
    Course m_course;
    std::vector<Tutor> m_lectures;
    bool m_lecturesLoading = true;
    QString m_search;
    QString m_titleError;
    QString m_errorText;
    bool m_busy = false;
};

} // namespace movara::knowledge
