#include "blocs/organization.state.h"

namespace movara {

namespace {

std::unique_ptr<OrganizationState> &current()
{
    static std::unique_ptr<OrganizationState> instance;
    return instance;
}

class CurrentOrganizationScope : public ICurrentOrganization {
public:
    std::optional<std::string> organizationId() const override
    {
        return OrganizationState::instance().organizationId();
    }
};

} // namespace

OrganizationState &OrganizationState::instance()
{
    if (!current())
        current() = std::make_unique<OrganizationState>();
    return *current();
}

void OrganizationState::reset()
{
    current() = std::make_unique<OrganizationState>();
}

const ICurrentOrganization &OrganizationState::scope()
{
    static const CurrentOrganizationScope scope;
    return scope;
}

} // namespace movara
