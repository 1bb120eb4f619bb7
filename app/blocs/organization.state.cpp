#include "blocs/organization.state.h"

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
};

} // namespace

OrganizationState::OrganizationState(QObject *parent) : QObject(parent) {}

OrganizationState &OrganizationState::instance()
{
    return Instance::get();
}

void OrganizationState::reset()
{
    Instance::replace(std::make_unique<OrganizationState>());
}

void OrganizationState::setOrganizationId(std::optional<std::string> id)
{
    if (id == m_organizationId)
        return;
    m_organizationId = std::move(id);
    emit organizationIdChanged();
}

QString OrganizationState::organizationIdText() const
{
    return m_organizationId ? QString::fromStdString(*m_organizationId) : QString();
}

void OrganizationState::setOrganization(std::optional<Json> organization)
{
    if (organization == m_organization)
        return;
    m_organization = std::move(organization);
    emit organizationChanged();
}

const ICurrentOrganization &OrganizationState::scope()
{
    static const CurrentOrganizationScope scope;
    return scope;
}

} // namespace movara
