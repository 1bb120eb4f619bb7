#include "components/pages/home-page/assessment-form-button.view-model.h"

#include "sdk/document-database.h"

namespace movara {

AssessmentFormButtonViewModel::AssessmentFormButtonViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    const auto uid = m_services.uid ? m_services.uid() : std::nullopt;
    if (!uid || !m_services.listenAssignedAssessmentForms)
        return;
    m_formsSubscription = m_services.listenAssignedAssessmentForms(*uid, [this](const std::vector<Json> &forms) {
        m_forms = forms;
        emit formsChanged();
    });
}

AssessmentFormButtonViewModel::~AssessmentFormButtonViewModel()
{
    dispose();
}

QString AssessmentFormButtonViewModel::title() const
{
    if (m_forms.empty())
        return {};
    const Json &form = m_forms.front();
    const auto found = form.find("title");
    if (found != form.end() && found->is_string() && !found->get<std::string>().empty())
        return QString::fromStdString(found->get<std::string>());
    return QStringLiteral("Assessment Form");
}

bool AssessmentFormButtonViewModel::isCompleted() const
{
    if (m_forms.empty())
        return false;
    const auto status = m_forms.front().find("status");
    return status != m_forms.front().end() && *status == "user_completed";
}

void AssessmentFormButtonViewModel::start()
{
    if (!m_forms.empty() && m_services.openForm)
        m_services.openForm(m_forms.front());
}

void AssessmentFormButtonViewModel::dispose()
{
    m_forms.clear();
    if (m_formsSubscription) {
        m_formsSubscription->cancel();
        m_formsSubscription.reset();
    }
}

} // namespace movara
