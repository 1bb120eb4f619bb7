#pragma once

#include <optional>
#include <string>

namespace movara {

/// The organisation the user works in at the moment.
class ICurrentOrganization {
public:
    virtual ~ICurrentOrganization() = default;
    /// None while no organisation is selected.
    virtual std::optional<std::string> organizationId() const = 0;
    /// The id of the organisation record once it has loaded; none before.
    virtual std::optional<std::string> loadedOrganizationId() const { return std::nullopt; }
};

} // namespace movara
