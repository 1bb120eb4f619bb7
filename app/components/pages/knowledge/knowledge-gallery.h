#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace movara {
class BulkLectureCreationState;
class IListFeedback;
} // namespace movara

namespace movara::knowledge {

class BulkLectureAiCreationPageViewModel;
class CoachingLecturesListLazyPageViewModel;
class EditLecturePageViewModel;
class LecturePageViewModel;

/// The knowledge pages over sample lectures answered in memory, for looking at them in the page preview
/// and the view tests: the lecture table, a lecture with sections, the editor on it, and the bulk page,
/// whose showMidRun adds four tasks and lets the first finish while the others run.
class KnowledgeGalleryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/knowledge/bulk-lecture-ai-creation-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/knowledge/coaching-lectures-list-lazy-page.h")
    Q_MOC_INCLUDE("components/pages/knowledge/edit-lecture-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/knowledge/lecture-page.view-model.h")
    Q_PROPERTY(movara::knowledge::CoachingLecturesListLazyPageViewModel *listPage READ listPage CONSTANT)
    Q_PROPERTY(movara::knowledge::LecturePageViewModel *lecturePage READ lecturePage CONSTANT)
    Q_PROPERTY(movara::knowledge::EditLecturePageViewModel *editPage READ editPage CONSTANT)
    Q_PROPERTY(movara::knowledge::BulkLectureAiCreationPageViewModel *bulkPage READ bulkPage CONSTANT)
public:
    explicit KnowledgeGalleryState(QObject *parent = nullptr);
    ~KnowledgeGalleryState() override;

    CoachingLecturesListLazyPageViewModel *listPage() const { return m_listPage; }
    LecturePageViewModel *lecturePage() const { return m_lecturePage; }
    EditLecturePageViewModel *editPage() const { return m_editPage; }
    BulkLectureAiCreationPageViewModel *bulkPage() const { return m_bulkPage; }

    Q_INVOKABLE void showMidRun();

private:
    std::unique_ptr<IListFeedback> m_feedback;
    std::unique_ptr<BulkLectureCreationState> m_bulk;
    CoachingLecturesListLazyPageViewModel *m_listPage = nullptr;
    LecturePageViewModel *m_lecturePage = nullptr;
    EditLecturePageViewModel *m_editPage = nullptr;
    BulkLectureAiCreationPageViewModel *m_bulkPage = nullptr;
};

} // namespace movara::knowledge
