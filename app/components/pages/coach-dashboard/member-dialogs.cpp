#include "components/pages/coach-dashboard/member-dialogs.h"

#include "components/pages/coach-dashboard/member-cells.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/inputs/email-address.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QUrl>
#include <QVariantMap>

namespace movara::coaching {

namespace {

constexpr int kMinNameLength = 3;

QString dialogText(const std::optional<std::string> &value)
{
    return value ? QString::fromStdString(*value) : QString();
}

/// Shows the model's body as a dialog that closes when the model asks, and lets the model go once closed.
void showModelDialog(CommonDialogs &dialogs, const QString &body, QObject *model, const QString &title)
{
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = title;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/") + body);
    request.bodyModel = model;
    DialogStack &stack = dialogs.stack();
    const auto shown = stack.show(std::move(request));
    QPointer<DialogStack> guard(&stack);
    const int id = shown.id;
    const auto closeIt = [guard, id] {
        if (guard && guard->isOpen(id))
            guard->close(id, {});
    };
    if (auto *member = qobject_cast<CreateMemberDialogViewModel *>(model))
        QObject::connect(member, &CreateMemberDialogViewModel::closeRequested, &stack, closeIt);
    else if (auto *result = qobject_cast<InviteSuccessDialogViewModel *>(model))
        QObject::connect(result, &InviteSuccessDialogViewModel::closeRequested, &stack, closeIt);
    else if (auto *lead = qobject_cast<LeadDetailsDialogViewModel *>(model))
        QObject::connect(lead, &LeadDetailsDialogViewModel::closeRequested, &stack, closeIt);
    whenDone(model, shown.outcome, [model](const DialogOutcome &) { model->deleteLater(); },
             [model](const std::exception &) { model->deleteLater(); });
}

} // namespace

CreateMemberDialogViewModel::CreateMemberDialogViewModel(OnCreate onCreate, const QString &email, const QString &name,
                                                         QObject *parent)
    : QObject(parent), m_onCreate(std::move(onCreate)), m_email(email), m_name(name)
{
}

void CreateMemberDialogViewModel::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    emit changed();
}

void CreateMemberDialogViewModel::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit changed();
}

void CreateMemberDialogViewModel::setSendEmail(bool sendEmail)
{
    if (sendEmail == m_sendEmail)
        return;
    m_sendEmail = sendEmail;
    emit changed();
}

QString CreateMemberDialogViewModel::emailFieldError(const QString &email)
{
    auto *texts = Texts::instance().coaching()->createMember();
    const QString address = email.trimmed();
    if (address.isEmpty())
        return texts->fieldRequired();
    return isValidEmailAddress(address) ? QString() : texts->invalidEmail();
}

QString CreateMemberDialogViewModel::nameFieldError(const QString &name)
{
    auto *texts = Texts::instance().coaching()->createMember();
    if (name.isEmpty())
        return texts->fieldRequired();
    return name.size() < kMinNameLength ? texts->nameTooShort() : QString();
}

void CreateMemberDialogViewModel::submit()
{
    if (m_busy)
        return;
    m_emailError = emailFieldError(m_email);
    m_nameError = nameFieldError(m_name);
    emit changed();
    if (!m_emailError.isEmpty() || !m_nameError.isEmpty() || !m_onCreate)
        return;
    m_busy = true;
    emit changed();
    const QString email = m_email.trimmed();
    const auto finish = [this, email](const std::optional<Json> &answer) {
        m_busy = false;
        emit changed();
        // Whoever invited closes this dialog either way, as the invitation ends.
        emit closeRequested();
        if (!answer || !answer->is_object())
            return;
        const Json link = answer->value("inviteLink", Json());
        const Json uid = answer->value("uid", Json());
        // An account that exists gets no link: it is asked to join, or it is a member already.
        if (!link.is_string() && !answer->value("invitationId", Json()).is_string() && !uid.is_string())
            return;
        emit invited(link.is_string() ? QString::fromStdString(link.get<std::string>()) : QString(), email,
                     uid.is_string() ? QString::fromStdString(uid.get<std::string>()) : QString());
    };
    whenDone(this, m_onCreate(email.toStdString(), m_name.toStdString(), m_sendEmail), finish,
             [finish](const std::exception &) { finish(std::nullopt); });
}

InviteSuccessDialogViewModel::InviteSuccessDialogViewModel(QString inviteLink, QString email, QString uid,
                                                           std::function<void(const QString &)> copyText,
                                                           std::function<void(const std::string &)> openClient,
                                                           QObject *parent)
    : QObject(parent), m_inviteLink(std::move(inviteLink)), m_email(std::move(email)), m_uid(std::move(uid)),
      m_copyText(std::move(copyText)), m_openClient(std::move(openClient))
{
}

QString InviteSuccessDialogViewModel::message() const
{
    auto *texts = Texts::instance().coaching()->inviteResult();
    if (hasLink())
        return texts->sent(m_email);
    return m_uid.isEmpty() ? texts->requested(m_email) : texts->member(m_email);
}

void InviteSuccessDialogViewModel::copy()
{
    if (m_copyText)
        m_copyText(m_inviteLink);
    if (m_copied)
        return;
    m_copied = true;
    emit copiedChanged();
}

void InviteSuccessDialogViewModel::viewClient()
{
    if (m_uid.isEmpty())
        return;
    const std::string uid = m_uid.toStdString();
    const auto openClient = m_openClient;
    emit closeRequested();
    if (openClient)
        openClient(uid);
}

LeadDetailsDialogViewModel::LeadDetailsDialogViewModel(CoachingLead lead, MembersServices services, QObject *parent)
    : QObject(parent), m_lead(std::move(lead)), m_services(std::move(services))
{
    if (!m_lead.assessmentSubmissionId || !m_lead.assessmentId || !m_services.getAssessmentForm)
        return;
    m_loading = true;
    whenDone(
        this, m_services.getAssessmentForm(*m_lead.assessmentId),
        [this](const std::optional<AssessmentFormTemplate> &form) {
            m_form = form;
            m_loading = false;
            emit changed();
        },
        [this](const std::exception &) {
            m_loading = false;
            emit changed();
        });
}

QString LeadDetailsDialogViewModel::title() const
{
    return m_lead.email ? dialogText(m_lead.email) : Texts::instance().coaching()->leadDetails()->title();
}

QString LeadDetailsDialogViewModel::kindText() const
{
    return leadKindText(m_lead);
}

QColor LeadDetailsDialogViewModel::kindColor() const
{
    return leadKindColor(m_lead);
}

QString LeadDetailsDialogViewModel::kindIcon() const
{
    return isAssessment() ? QStringLiteral("assignment") : QStringLiteral("contact_mail");
}

bool LeadDetailsDialogViewModel::isAssessment() const
{
    return isAssessmentLead(m_lead);
}

QString LeadDetailsDialogViewModel::formTitle() const
{
    if (!isAssessment() || !m_form)
        return {};
    return m_form->title ? dialogText(m_form->title) : Texts::instance().coaching()->leadDetails()->untitledForm();
}

QVariantList LeadDetailsDialogViewModel::details() const
{
    auto *texts = Texts::instance().coaching()->leadDetails();
    QVariantList rows;
    const auto add = [&rows](const QString &label, const QString &value) {
        rows.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}});
    };
    if (m_lead.type)
        add(texts->type(), dialogText(m_lead.type));
    if (m_lead.message)
        add(texts->message(), dialogText(m_lead.message));
    if (m_lead.createdAt)
        add(texts->created(), leadCreatedText(m_lead));
    return rows;
}

void LeadDetailsDialogViewModel::viewResults()
{
    if (canViewResults() && m_services.openAssessmentSubmission)
        m_services.openAssessmentSubmission(*m_lead.assessmentSubmissionId);
}

void openCreateMemberDialog(const MembersServices &services, CreateMemberDialogViewModel::OnCreate onCreate,
                            const QString &email, const QString &name)
{
    if (!services.dialogs)
        return;
    auto *model = new CreateMemberDialogViewModel(std::move(onCreate), email, name);
    CommonDialogs *dialogs = services.dialogs;
    QObject::connect(model, &CreateMemberDialogViewModel::invited, &dialogs->stack(),
                     [services, dialogs](const QString &link, const QString &address, const QString &uid) {
                         auto *result = new InviteSuccessDialogViewModel(link, address, uid, services.copyText,
                                                                         services.openClientFaded);
                         showModelDialog(*dialogs, QStringLiteral("InviteSuccessDialog.qml"), result, {});
                     });
    showModelDialog(*dialogs, QStringLiteral("CreateMemberDialog.qml"), model,
                    Texts::instance().coaching()->createMember()->title());
}

void openLeadDetailsDialog(const MembersServices &services, const CoachingLead &lead)
{
    if (!services.dialogs)
        return;
    auto *model = new LeadDetailsDialogViewModel(lead, services);
    showModelDialog(*services.dialogs, QStringLiteral("LeadDetailsDialog.qml"), model, model->title());
}

} // namespace movara::coaching
