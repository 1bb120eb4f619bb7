#pragma once

#include "models/json.h"
#include "models/services/current-organization.h"

#include <memory>
#include <optional>
#include <string>

namespace movara {

/// The selected organisation: the one place from which every organisation-scoped back-end read and write
/// takes it. A process-wide holder created on first use; a reset installs a fresh one, so readers always
/// ask the current instance rather than keep one.
class OrganizationState {
public:
    static OrganizationState &instance();
    /// Replaces the instance with a fresh one: nothing selected, nothing loaded.
    static void reset();

    /// The selected organisation's id; set as soon as a selection starts, before its record has loaded.
    const std::optional<std::string> &organizationId() const { return m_organizationId; }
    void setOrganizationId(std::optional<std::string> id) { m_organizationId = std::move(id); }

    /// The loaded organisation document; none until it has loaded, and none when it does not exist.
    const std::optional<Json> &organization() const { return m_organization; }
    void setOrganization(std::optional<Json> organization) { m_organization = std::move(organization); }

    /// The organisation scope as the data layer reads it: always the current instance's selection.
    static const ICurrentOrganization &scope();

private:
    std::optional<std::string> m_organizationId;
    std::optional<Json> m_organization;
};

} // namespace movara
