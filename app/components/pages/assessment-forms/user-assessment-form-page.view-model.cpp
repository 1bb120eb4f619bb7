#include "user-assessment-form-page.view-model.h"

#include "assessment-form.list-model.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::assessments {

UserAssessmentFormPageViewModel::UserAssessmentFormPageViewModel(AssessmentFormsServices services,
                                                                 const std::optional<Json> &assessmentForm, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    // The model holds its own copy: the assigned form the caller passed stays as it came.
    if (assessmentForm && assessmentForm->is_object()) {
        m_form = new AssessmentFormModel(*assessmentForm, false, this);
        // The submission may be stored under an id of its own; the client's assignment keeps this one.
        m_assignmentId = assessmentForm->value("id", std::string());
    }
}

QVariantMap UserAssessmentFormPageViewModel::texts() const
{
    auto *t = Texts::instance().assessments();
    return {{QStringLiteral("title"), t->formTitle()},      {QStringLiteral("noResults"), t->noResultsAvailable()},
            {QStringLiteral("other"), t->other()},          {QStringLiteral("specify"), t->pleaseSpecify()},
            {QStringLiteral("unknownType"), t->unknownType()}};
}

void UserAssessmentFormPageViewModel::done()
{
    if (!m_form || !m_services.saveAssessmentForm)
        return;
    const auto failed = [this](const std::exception &error) {
        if (m_services.logSevere)
            m_services.logSevere(std::string("Error saving assessment form: ") + error.what());
        if (m_services.showError)
            m_services.showError();
    };
    whenDone(
        this, m_services.saveAssessmentForm(m_form->form()),
        [this, failed](const Json &) {
            if (m_assignmentId.empty() || !m_services.markAssignmentCompleted) {
                finish();
                return;
            }
            // The home tab reads "Completed" from the assignment, so it is marked once the submission is stored.
            whenDone(this, m_services.markAssignmentCompleted(m_assignmentId), [this] { finish(); }, failed);
        },
        failed);
}

void UserAssessmentFormPageViewModel::finish()
{
    if (m_services.showSuccess)
        m_services.showSuccess(Texts::instance().assessments()->completed());
    if (m_services.close)
        m_services.close();
}

void UserAssessmentFormPageViewModel::deleteResults()
{
    if (!m_services.confirm || !m_services.deleteQuestionnaire)
        return;
    auto *t = Texts::instance().assessments();
    whenDone(this, m_services.confirm(t->deleteResultsTitle(), t->deleteResultsText()), [this](bool confirmed) {
        if (!confirmed)
            return;
        whenDone(this, m_services.deleteQuestionnaire(), [] {}, [this](const std::exception &) {
            if (m_services.showError)
                m_services.showError();
        });
    }, [](const std::exception &) {});
}

} // namespace movara::assessments
