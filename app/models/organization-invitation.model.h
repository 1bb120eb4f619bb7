#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// A coach's invitation of an existing account into their organisation, waiting for the person to accept or
/// decline it. Only the server writes it.
class OrganizationInvitation {
public:
    /// The document id; never part of the JSON.
    std::string invitationId;
    std::optional<std::string> organizationId;
    std::optional<std::string> organizationName;
    std::optional<std::string> coachName;
    /// Epoch milliseconds.
    std::optional<int64_t> createdAt;

    /// The keys, in written order.
    static const json::FieldTable<OrganizationInvitation> kFields;
    /// The reader of a document; the caller sets invitationId from the document id.
    static OrganizationInvitation fromJson(const Json &j);

    bool operator==(const OrganizationInvitation &) const = default;
};

} // namespace movara
