#include "components/pages/home-page/assessment-form-button.view-model.h"

#include "sdk/document-database.h"

#include <algorithm>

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

namespace {

bool isCompletedForm(const Json &form)
{
    const auto status = form.find("status");
    return status != form.end() && *status == "user_completed";
}

} // namespace

const Json *AssessmentFormButtonViewModel::shownForm() const
{
    if (m_forms.empty())
        return nullptr;
    // A form assigned after one the client completed is the one still to fill.
    const auto open = std::find_if(m_forms.begin(), m_forms.end(), [](const Json &form) { return !isCompletedForm(form); });
    return open != m_forms.end() ? &*open : &m_forms.front();
}

QString AssessmentFormButtonViewModel::title() const
{
    const Json *shown = shownForm();
    if (!shown)
        return {};
    const Json &form = *shown;
    const auto found = form.find("title");
    if (found != form.end() && found->is_string() && !found->get<std::string>().empty())
        return QString::fromStdString(found->get<std::string>());
    return QStringLiteral("Assessment Form");
}

bool AssessmentFormButtonViewModel::isCompleted() const
{
    const Json *shown = shownForm();
    return shown && isCompletedForm(*shown);
}

void AssessmentFormButtonViewModel::start()
{
    const Json *shown = shownForm();
    if (shown && m_services.openForm)
        m_services.openForm(*shown);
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
