#include "components/pages/organization/create-organization-page.view-model.h"

#include "components/pages/organization/organization-rules.h"
#include "embedding/standard-method-codec.h"
#include "i18n/translations.generated.h"
#include "sdk/file-picker.client.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QUrl>
#include <QUuid>

#include <utility>

namespace movara::organization {

namespace {

std::string newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

bool isAlreadyExists(const std::exception &error)
{
    const auto *refusal = dynamic_cast<const embedding::PlatformException *>(&error);
    return refusal && refusal->code() == "already-exists";
}

} // namespace

CreateOrganizationPageViewModel::CreateOrganizationPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    const AppTheme base = m_services.baseTheme();
    m_organization = Organization::create(base);
    m_organization.id = newUuid();
    m_organization.theme = base.copyWith("New Organization");
    if (m_services.logEvent)
        m_services.logEvent("Create Organization Page Displayed", Json::object());
}

CreateOrganizationPageViewModel::~CreateOrganizationPageViewModel()
{
    stopListening();
}

QString CreateOrganizationPageViewModel::logoSource() const
{
    return m_logoPath ? QUrl::fromLocalFile(QString::fromStdString(*m_logoPath)).toString() : QString();
}

void CreateOrganizationPageViewModel::setWithExampleContent(bool on)
{
    if (m_creating || on == m_withExampleContent)
        return;
    m_withExampleContent = on;
    emit formChanged();
}

bool CreateOrganizationPageViewModel::progressKnown() const
{
    return progressFraction(m_progress).has_value();
}

double CreateOrganizationPageViewModel::progressValue() const
{
    return progressFraction(m_progress).value_or(0.0);
}

void CreateOrganizationPageViewModel::setName(const QString &name)
{
    m_name = name;
    m_organization.name = name.toStdString();
    m_identifier = identifierForName(name);
    validate();
    emit formChanged();
}

void CreateOrganizationPageViewModel::setIdentifier(const QString &identifier)
{
    if (identifier == m_identifier)
        return;
    m_identifier = identifier;
    validate();
    emit formChanged();
}

void CreateOrganizationPageViewModel::pickLogo()
{
    if (m_creating || !m_services.pickLogo)
        return;
    // A cancelled pick keeps the logo there is.
    whenDone(this, m_services.pickLogo(),
             [this](const std::optional<PickedFile> &file) {
                 if (!file)
                     return;
                 m_logoPath = file->path;
                 emit formChanged();
             },
             [](const std::exception &) {});
}

void CreateOrganizationPageViewModel::validate()
{
    m_nameError = nameError(m_name);
    m_identifierError = identifierError(m_identifier);
}

void CreateOrganizationPageViewModel::create()
{
    if (m_creating)
        return;
    m_validated = true;
    validate();
    emit formChanged();
    if (!m_nameError.isEmpty() || !m_identifierError.isEmpty())
        return;
    if (m_services.logEvent)
        m_services.logEvent("Create Organization Started", Json{{"organization_name", m_name.trimmed().toStdString()},
                                                                {"organization_id", m_identifier.trimmed().toStdString()},
                                                                {"with_example_content", m_withExampleContent},
                                                                {"has_icon", m_logoPath.has_value()}});
    m_creating = true;
    emit stateChanged();
    if (!m_logoPath || !m_services.uploadLogo) {
        runCreation(std::nullopt);
        return;
    }
    const QString file = QString::fromStdString(*m_logoPath);
    // The storage layer puts a random prefix before the sanitised base name, so two "logo.png" never meet.
    const std::string name = "/organization/uploads/" + QUrl::fromLocalFile(file).fileName().toStdString();
    whenDone(this, failedOnThrow([&] { return m_services.uploadLogo(file, name); }),
             [this](const std::string &url) { runCreation(url); },
             [this](const std::exception &) {
                 if (m_services.showErrorSnackbar)
                     m_services.showErrorSnackbar(Texts::instance().organization()->create()->uploadFailed());
                 setIdle();
             });
}

void CreateOrganizationPageViewModel::runCreation(std::optional<std::string> logoUrl)
{
    m_organization.name = m_name.trimmed().toStdString();
    m_organization.creatorUid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    m_organization.id = m_identifier.trimmed().toStdString();
    if (logoUrl && m_services.logoBaseTheme) {
        AppTheme::Changes changes;
        changes.icon = *logoUrl;
        m_organization.theme = m_services.logoBaseTheme().copyWith(m_organization.name.value_or("Organization"), changes);
    }

    const std::string taskId = newUuid();
    if (m_services.listenProgress) {
        QPointer<CreateOrganizationPageViewModel> self(this);
        m_cancelProgress = m_services.listenProgress(taskId, [self](double progress) {
            // Values that arrive after the page has gone are dropped.
            if (!self || !self->m_creating)
                return;
            self->m_progress = progress;
            emit self->stateChanged();
        });
    }

    // Put back when the creation fails: the id set locally may be another party's.
    const std::optional<Organization> previous =
        m_services.selectedOrganization ? m_services.selectedOrganization() : std::nullopt;
    const Organization organization = m_organization;
    const std::string id = *organization.id;
    if (m_services.selectLocally)
        m_services.selectLocally(organization);
    whenDone(this,
             failedOnThrow([&] { return m_services.create(organization, m_withExampleContent, taskId); }),
             [this, id, previous] {
                 Logger::named("CreateOrganization").info("ORGANIZATION DATA CREATED " + id);
                 QFuture<void> saved = m_services.saveUserOrganization ? m_services.saveUserOrganization(id)
                                                                       : QtFuture::makeReadyFuture();
                 whenDone(this, saved,
                          [this, id] {
                              if (m_services.selectCreated)
                                  m_services.selectCreated(id);
                              stopListening();
                              if (m_services.logEvent)
                                  m_services.logEvent("organization_created",
                                                      Json{{"organization_id", id},
                                                           {"organization_name", m_organization.name.value_or("null")}});
                              m_creating = false;
                              emit stateChanged();
                              emit closed();
                              if (m_services.finish)
                                  m_services.finish();
                          },
                          [this, previous](const std::exception &error) { fail(error, previous); });
             },
             [this, previous](const std::exception &error) { fail(error, previous); });
}

void CreateOrganizationPageViewModel::fail(const std::exception &error, const std::optional<Organization> &previous)
{
    Logger::named("CreateOrganization").severe(std::string("Error creating organization: ") + error.what());
    if (m_services.restoreSelection)
        m_services.restoreSelection(previous);
    if (m_services.logEvent)
        m_services.logEvent("Create Organization Failed",
                            Json{{"organization_id", m_organization.id.value_or("")}, {"error", error.what()}});
    auto *texts = Texts::instance().organization()->create();
    if (m_services.showError) {
        if (isAlreadyExists(error))
            m_services.showError(texts->alreadyExistsTitle(), texts->alreadyExistsText());
        else
            m_services.showError(texts->errorTitle(), QString::fromUtf8(error.what()));
    }
    setIdle();
}

void CreateOrganizationPageViewModel::setIdle()
{
    stopListening();
    m_creating = false;
    m_progress = 0;
    emit stateChanged();
}

void CreateOrganizationPageViewModel::stopListening()
{
    if (auto cancel = std::exchange(m_cancelProgress, {}))
        cancel();
}

void CreateOrganizationPageViewModel::close()
{
    if (!m_creating)
        emit closed();
}

void CreateOrganizationPageViewModel::signOut()
{
    if (!m_services.logout)
        return;
    whenDone(this, m_services.logout(), [this] { if (m_services.openLanding) m_services.openLanding(); },
             [this](const std::exception &) {
                 if (m_services.openLanding)
                     m_services.openLanding();
             });
}

} // namespace movara::organization
