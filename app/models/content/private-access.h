#pragma once

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// Whether the signed-in user may see a private record: its creator, an administrator, a coach of the
/// organization that owns it, or a user it is assigned to.
bool signedInUserSeesPrivate(const std::optional<std::string> &creatorId, const std::optional<std::string> &organizationId,
                             const std::optional<std::vector<std::string>> &assignedUserIds);

} // namespace movara
