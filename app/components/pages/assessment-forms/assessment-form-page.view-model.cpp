#include "assessment-form-page.view-model.h"

#include "assessment-form.list-model.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::assessments {

AssessmentFormPageViewModel::AssessmentFormPageViewModel(AssessmentFormsServices services, std::optional<Json> submission,
                                                         std::optional<std::string> submissionId, bool allowSubmit,
                                                         QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_allowSubmit(allowSubmit)
{
    if (submission) {
        show(submission);
        return;
    }
    if (!submissionId || !m_services.fetchSubmission) {
        show(std::nullopt);
        return;
    }
    m_isLoading = true;
    whenDone(this, m_services.fetchSubmission(*submissionId), [this](const std::optional<Json> &found) { show(found); },
             [this](const std::exception &) { show(std::nullopt); });
}

AssessmentFormPageViewModel::~AssessmentFormPageViewModel() = default;

QString AssessmentFormPageViewModel::title() const
{
    const auto found = m_shown.is_object() ? m_shown.find("title") : m_shown.end();
    return m_form && found != m_shown.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

QVariantMap AssessmentFormPageViewModel::texts() const
{
    auto *t = Texts::instance().assessments();
    return {{QStringLiteral("submit"), t->submit()},     {QStringLiteral("notFound"), t->submissionNotFound()},
            {QStringLiteral("invite"), t->invite()},     {QStringLiteral("other"), t->other()},
            {QStringLiteral("specify"), t->pleaseSpecify()}, {QStringLiteral("unknownType"), t->unknownType()}};
}

void AssessmentFormPageViewModel::show(const std::optional<Json> &form)
{
    m_isLoading = false;
    if (form && form->is_object()) {
        m_shown = *form;
        m_form = new AssessmentFormModel(*form, formIsReadOnly(*form, m_allowSubmit), this);
    }
    emit stateChanged();
    if (m_form)
        lookUpSubmitter();
}

void AssessmentFormPageViewModel::lookUpSubmitter()
{
    const bool isCoach = m_services.viewerIsCoach && m_services.viewerIsCoach();
    const SubmitterLookup lookup = submitterLookup(m_shown, isCoach);
    setHeader(std::nullopt, lookup.kind != SubmitterLookup::None);
    if (lookup.kind == SubmitterLookup::None || !m_services.getUser)
        return setHeader(std::nullopt, false);
    const auto uid = lookup.kind == SubmitterLookup::ById ? std::optional(lookup.key) : std::nullopt;
    const auto email = lookup.kind == SubmitterLookup::ByEmail ? std::optional(lookup.key) : std::nullopt;
    // A failed lookup counts as nobody found.
    whenDone(this, m_services.getUser(uid, email), [this](const std::optional<User> &user) { setHeader(user, false); },
             [this](const std::exception &) { setHeader(std::nullopt, false); });
}

void AssessmentFormPageViewModel::setHeader(const std::optional<User> &found, bool pending)
{
    const bool isCoach = m_services.viewerIsCoach && m_services.viewerIsCoach();
    m_submitter = found;
    m_header = submitterHeader(m_shown, isCoach, found, pending);
    emit headerChanged();
}

void AssessmentFormPageViewModel::submit()
{
    if (!m_allowSubmit || !m_form || !m_services.saveAssessmentForm)
        return;
    whenDone(
        this, m_services.saveAssessmentForm(m_form->form()),
        [this](const Json &) {
            if (m_services.showSuccess)
                m_services.showSuccess(Texts::instance().assessments()->submitted());
            if (m_services.close)
                m_services.close();
        },
        [this](const std::exception &) {
            if (m_services.showError)
                m_services.showError();
        });
}

void AssessmentFormPageViewModel::invite()
{
    if (m_header.showInvite && m_services.inviteClient)
        m_services.inviteClient(m_header.email, m_header.displayName);
}

void AssessmentFormPageViewModel::openSubmitter()
{
    if (m_submitter && m_header.userId && m_services.openClient)
        m_services.openClient(*m_submitter);
}

} // namespace movara::assessments
