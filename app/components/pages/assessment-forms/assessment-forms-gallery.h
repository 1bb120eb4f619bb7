#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {
class IListFeedback;
} // namespace movara

namespace movara::assessments {

class AssessmentFormEditPageViewModel;
class AssessmentFormPageViewModel;
class CoachingAutomationPageViewModel;

/// The assessment pages over sample forms answered in memory, for the page preview and the view tests: the
/// automation page with templates and results, the editor on a template with every kind of question, a
/// form being filled, and a submission viewed under its header.
class AssessmentFormsGalleryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/assessment-forms/assessment-form-edit-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/assessment-forms/assessment-form-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/assessment-forms/coaching-automation-page.view-model.h")
    Q_PROPERTY(movara::assessments::CoachingAutomationPageViewModel *automationPage READ automationPage CONSTANT)
    Q_PROPERTY(movara::assessments::AssessmentFormEditPageViewModel *editPage READ editPage CONSTANT)
    Q_PROPERTY(movara::assessments::AssessmentFormPageViewModel *fillPage READ fillPage CONSTANT)
    Q_PROPERTY(movara::assessments::AssessmentFormPageViewModel *viewPage READ viewPage CONSTANT)
    /// The sample clients a template was assigned to so far (the picker always picks one).
    Q_PROPERTY(QStringList assignedClients READ assignedClients NOTIFY assignedClientsChanged)
public:
    explicit AssessmentFormsGalleryState(QObject *parent = nullptr);
    ~AssessmentFormsGalleryState() override;

    CoachingAutomationPageViewModel *automationPage() const { return m_automationPage; }
    AssessmentFormEditPageViewModel *editPage() const { return m_editPage; }
    AssessmentFormPageViewModel *fillPage() const { return m_fillPage; }
    AssessmentFormPageViewModel *viewPage() const { return m_viewPage; }
    QStringList assignedClients() const { return m_assignedClients; }

signals:
    void assignedClientsChanged();

private:
    std::unique_ptr<IListFeedback> m_feedback;
    CoachingAutomationPageViewModel *m_automationPage = nullptr;
    AssessmentFormEditPageViewModel *m_editPage = nullptr;
    AssessmentFormPageViewModel *m_fillPage = nullptr;
    AssessmentFormPageViewModel *m_viewPage = nullptr;
    QStringList m_assignedClients;
};

} // namespace movara::assessments
