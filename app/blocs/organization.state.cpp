#include "blocs/organization.state.h"

#include "api/analytics-logging.h"
#include "api/firestore/business.h"
#include "blocs/config.state.h"
#include "utils/debug-print.h"
#include "utils/logging.h"
#include "utils/preferences.interface.h"
#include "utils/then-for.h"

#include <QPointer>

#include <memory>

namespace movara {

namespace {

class CurrentOrganizationScope : public ICurrentOrganization {
public:
    std::optional<std::string> organizationId() const override
    {
        const OrganizationState *state = OrganizationState::Instance::find();
        return state ? state->organizationId() : std::nullopt;
    }
    std::optional<std::string> loadedOrganizationId() const override
    {
        const OrganizationState *state = OrganizationState::Instance::find();
        return state && state->organization() ? state->organization()->id : std::nullopt;
    }
};

Json textOrNull(const std::optional<std::string> &text)
{
    return text ? Json(*text) : Json("null");
}

void applyTheme(const Organization &organization)
{
    if (ConfigState *config = ConfigState::Instance::find())
        config->setAppTheme(organization.theme);
}

} // namespace

OrganizationState::OrganizationState(IPreferences *preferences, QObject *parent)
    : QObject(parent), m_preferences(preferences)
{
}

OrganizationState &OrganizationState::instance()
{
    return Instance::get();
}

void OrganizationState::reset()
{
    ConfigState::reset();
    OrganizationState *current = Instance::find();
    Instance::replace(std::make_unique<OrganizationState>(current ? current->m_preferences : nullptr));
}

void OrganizationState::setOrganizationId(std::optional<std::string> id)
{
    if (id == m_organizationId)
        return;
    m_organizationId = std::move(id);
    emit organizationIdChanged();
    fetchOrganizationData();
}

void OrganizationState::setOrganizationDataStep(const std::string &name, std::function<void()> step)
{
    for (auto &[held, run] : m_dataSteps)
        if (held == name) {
            run = std::move(step);
            return;
        }
    m_dataSteps.emplace_back(name, std::move(step));
}

void OrganizationState::fetchOrganizationData()
{
    try {
        // A step may replace the steps (a holder reset while it runs): run a copy.
        const auto steps = m_dataSteps;
        for (const auto &[name, step] : steps)
            if (step)
                step();
    } catch (const std::exception &error) {
        log().severe(std::string("Error fetching organization data\n") + error.what());
    }
}

QString OrganizationState::organizationIdText() const
{
    return m_organizationId ? QString::fromStdString(*m_organizationId) : QString();
}

QString OrganizationState::nameText() const
{
    return m_organization && m_organization->name ? QString::fromStdString(*m_organization->name) : QString();
}

QString OrganizationState::logoUrlText() const
{
    return m_organization && m_organization->logoUrl ? QString::fromStdString(*m_organization->logoUrl) : QString();
}

QFuture<std::optional<Organization>> OrganizationState::setOrgId(const std::string &id)
{
    debugPrint("SET ORG ID " + id);
    setOrganizationId(id);
    if ((m_organization && m_organization->id == id) || m_isFetching)
        return QtFuture::makeReadyFuture(m_organization);

    m_isFetching = true;
    // A failed load must not leave the holder fetching, or the next selection would never load.
    QFuture<std::optional<Organization>> fetch =
        analytics::measuredFuture(firestore::fetchOrganization(id), "FETCH ORGANIZATION")
            .onFailed([self = QPointer(this)](const std::exception &error) -> std::optional<Organization> {
                log().severe(std::string("Error fetching organization\n") + error.what());
                if (self)
                    self->m_isFetching = false;
                throw;
            });
    return thenFor<std::optional<Organization>>(this, fetch, [this, id](std::optional<Organization> organization) {
        m_organization = std::move(organization);
        if (m_organization)
            applyTheme(*m_organization);
        emit organizationChanged();
        whenDone(this, setRecentOrdId(id), [] {},
                 [](const std::exception &error) { log().warning(std::string("The organisation was not remembered: ") + error.what()); });
        m_isFetching = false;
        return m_organization;
    });
}

QFuture<void> OrganizationState::setRecentOrdId(const std::string &id)
{
    if (!m_preferences)
        return QtFuture::makeReadyFuture();
    return m_preferences->set("orgId", id);
}

void OrganizationState::select(const Organization &organization)
{
    m_organization = organization;
    setOrganizationId(organization.id);
    applyTheme(organization);
    emit organizationChanged();
}

void OrganizationState::clearSelection()
{
    m_organization.reset();
    setOrganizationId(std::nullopt);
    if (ConfigState *config = ConfigState::Instance::find())
        config->restoreEditionTheme();
    emit organizationChanged();
}

void OrganizationState::setOrgLocal(const Organization &organization)
{
    select(organization);
}

void OrganizationState::notify()
{
    emit organizationChanged();
}

QFuture<void> OrganizationState::saveOrganization(const std::optional<Organization> &organization)
{
    if (!organization && !m_organization)
        return QtFuture::makeReadyFuture();
    const Organization saved = organization ? *organization : *m_organization;
    const bool given = organization.has_value();
    return thenFor<void>(this, firestore::saveOrganization(saved), [this, saved, given] {
        if (given)
            select(saved);
        else
            emit organizationChanged();
        analytics::logEvent("organization_saved", Json{{"organization_id", textOrNull(saved.id)},
                                                       {"organization_name", textOrNull(saved.name)},
                                                       {"organization_icon", textOrNull(saved.logoUrl)}});
    });
}

QFuture<std::optional<OrganizationLandingPage>> OrganizationState::fetchLandingPage()
{
    if (!m_organizationId)
        return QtFuture::makeReadyFuture(std::optional<OrganizationLandingPage>());
    QFuture<std::optional<OrganizationLandingPage>> loaded =
        firestore::fetchOrganizationLandingPage(*m_organizationId).then([](const OrganizationLandingPage &page) {
            return std::optional<OrganizationLandingPage>(page);
        });
    return thenFor<std::optional<OrganizationLandingPage>>(this, loaded, [this](std::optional<OrganizationLandingPage> page) {
               m_landingPage = std::move(page);
               emit landingPageChanged();
               return m_landingPage;
           })
        .onFailed([](const std::exception &error) {
            log().severe(std::string("Error fetching landing page\n") + error.what());
            return std::optional<OrganizationLandingPage>();
        });
}

QFuture<void> OrganizationState::saveLandingPage()
{
    if (!m_organizationId)
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("Organization ID is not set")));
    if (!m_landingPage)
        return QtFuture::makeReadyFuture();
    const std::string id = *m_organizationId;
    return thenFor<void>(this, firestore::saveOrganizationLandingPage(id, *m_landingPage), [this, id] {
        emit landingPageChanged();
        analytics::logEvent("landing_page_saved", Json{{"organization_id", id}});
    });
}

const ICurrentOrganization &OrganizationState::scope()
{
    static const CurrentOrganizationScope scope;
    return scope;
}

} // namespace movara
