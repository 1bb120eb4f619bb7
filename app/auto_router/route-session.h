#pragma once

#include "models/services/signed-in-user.h"

#include <optional>
#include <string>

namespace movara {

/// What the route table asks of the signed-in state, at the moment a navigation is decided.
class IRouteSession : public ISignedInUser {
public:
    /// The organisation of the signed-in user's record; none before it has loaded.
    virtual std::optional<std::string> organizationId() const = 0;
    virtual std::optional<std::string> affiliatePartnerId() const = 0;
    /// Whether a signed-out user has answered the questionnaire on this device.
    virtual bool hasLocalQuestionnaire() const = 0;
};

} // namespace movara
