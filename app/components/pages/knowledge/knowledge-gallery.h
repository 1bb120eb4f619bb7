#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace movara {
class BulkLectureCreationState;
class IListFeedback;
} // namespace movara

namespace movara::knowledge {

class AssignedCoursesViewModel;
class BulkLectureAiCreationPageViewModel;
class CoachingCoursesListViewModel;
class EditCourseViewModel;
class CoachingLecturesListLazyPageViewModel;
class CoachingLecturesListPageViewModel;
class LectureListPageViewModel;
class LecturesGroupViewModel;
class EditLecturePageViewModel;
class LecturePageViewModel;

/// The knowledge pages over sample lectures answered in memory, for looking at them in the page preview
/// and the view tests: the lecture table, a lecture with sections, the editor on it, the courses, and the bulk page,
/// whose showMidRun adds four tasks and lets the first finish while the others run.
class KnowledgeGalleryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/knowledge/assigned-courses.view-model.h")
    Q_MOC_INCLUDE("components/pages/knowledge/bulk-lecture-ai-creation-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/knowledge/coaching-courses-list.view-model.h")
    Q_MOC_INCLUDE("components/pages/knowledge/edit-course.view-model.h")
    Q_MOC_INCLUDE("components/pages/knowledge/coaching-lectures-list-lazy-page.h")
    Q_MOC_INCLUDE("components/pages/knowledge/edit-lecture-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/knowledge/lecture-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/knowledge/coaching-lectures-list-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/knowledge/lecture-list-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/knowledge/lectures-group.view-model.h")
    Q_PROPERTY(movara::knowledge::CoachingLecturesListLazyPageViewModel *listPage READ listPage CONSTANT)
    Q_PROPERTY(movara::knowledge::LecturePageViewModel *lecturePage READ lecturePage CONSTANT)
    /// The reader of a lecture whose read never answers.
    Q_PROPERTY(movara::knowledge::LecturePageViewModel *loadingLecturePage READ loadingLecturePage CONSTANT)
    Q_PROPERTY(movara::knowledge::EditLecturePageViewModel *editPage READ editPage CONSTANT)
    Q_PROPERTY(movara::knowledge::BulkLectureAiCreationPageViewModel *bulkPage READ bulkPage CONSTANT)
    /// The athlete's list over the same lectures, answered at once.
    Q_PROPERTY(movara::knowledge::LectureListPageViewModel *athleteList READ athleteList CONSTANT)
    /// The athlete's list over 45 lectures: three pages of 20.
    Q_PROPERTY(movara::knowledge::LectureListPageViewModel *manyLectures READ manyLectures CONSTANT)
    /// A program's section over three ids, one of them without a lecture.
    Q_PROPERTY(movara::knowledge::LecturesGroupViewModel *group READ group CONSTANT)
    /// The picker, loaded, with the second lecture selected; "Done" lists the selection in `picked`.
    Q_PROPERTY(movara::knowledge::CoachingLecturesListPageViewModel *picker READ picker CONSTANT)
    Q_PROPERTY(QStringList picked READ picked NOTIFY pickedChanged)
    /// The workspace's courses over two sample courses kept in memory: deletions (confirmed at once) change
    /// them, and the editors it opens are counted in `openedCourseEditors`.
    Q_PROPERTY(movara::knowledge::CoachingCoursesListViewModel *coursesPage READ coursesPage CONSTANT)
    Q_PROPERTY(int openedCourseEditors READ openedCourseEditors NOTIFY openedCourseEditorsChanged)
    /// The editor on the first sample course; the client picker answers with "lea".
    Q_PROPERTY(movara::knowledge::EditCourseViewModel *courseEditor READ courseEditor CONSTANT)
    /// The same courses as a client finds them; their lectures open into `opened`.
    Q_PROPERTY(movara::knowledge::AssignedCoursesViewModel *assignedCourses READ assignedCourses CONSTANT)
    /// The lecture ids the list and the section opened, in order.
    Q_PROPERTY(QStringList opened READ opened NOTIFY openedChanged)
public:
    explicit KnowledgeGalleryState(QObject *parent = nullptr);
    ~KnowledgeGalleryState() override;

    CoachingLecturesListLazyPageViewModel *listPage() const { return m_listPage; }
    LecturePageViewModel *lecturePage() const { return m_lecturePage; }
    LecturePageViewModel *loadingLecturePage() const { return m_loadingLecturePage; }
    EditLecturePageViewModel *editPage() const { return m_editPage; }
    BulkLectureAiCreationPageViewModel *bulkPage() const { return m_bulkPage; }
    LectureListPageViewModel *athleteList() const { return m_athleteList; }
    LectureListPageViewModel *manyLectures() const { return m_manyLectures; }
    LecturesGroupViewModel *group() const { return m_group; }
    CoachingLecturesListPageViewModel *picker() const { return m_picker; }
    QStringList picked() const { return m_picked; }
    CoachingCoursesListViewModel *coursesPage() const { return m_coursesPage; }
    AssignedCoursesViewModel *assignedCourses() const { return m_assignedCourses; }
    int openedCourseEditors() const { return m_openedCourseEditors; }
    EditCourseViewModel *courseEditor() const { return m_courseEditor; }
    QStringList opened() const { return m_opened; }

    Q_INVOKABLE void showMidRun();

signals:
    void pickedChanged();
    void openedChanged();
    void openedCourseEditorsChanged();

private:
    std::unique_ptr<IListFeedback> m_feedback;
    std::unique_ptr<BulkLectureCreationState> m_bulk;
    CoachingLecturesListLazyPageViewModel *m_listPage = nullptr;
    LecturePageViewModel *m_lecturePage = nullptr;
    LecturePageViewModel *m_loadingLecturePage = nullptr;
    EditLecturePageViewModel *m_editPage = nullptr;
    BulkLectureAiCreationPageViewModel *m_bulkPage = nullptr;
    LectureListPageViewModel *m_athleteList = nullptr;
    LectureListPageViewModel *m_manyLectures = nullptr;
    LecturesGroupViewModel *m_group = nullptr;
    CoachingLecturesListPageViewModel *m_picker = nullptr;
    CoachingCoursesListViewModel *m_coursesPage = nullptr;
    AssignedCoursesViewModel *m_assignedCourses = nullptr;
    EditCourseViewModel *m_courseEditor = nullptr;
    int m_openedCourseEditors = 0;
    QStringList m_picked;
    QStringList m_opened;
};

} // namespace movara::knowledge
