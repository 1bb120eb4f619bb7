#pragma once

#include <optional>
#include <string>

namespace movara {

/// The signed-in user as records see them: the id and the flags that the access rules read.
class ISignedInUser {
public:
    virtual ~ISignedInUser() = default;
    /// None while nobody is signed in.
    virtual std::optional<std::string> userId() const = 0;
    virtual bool isAdmin() const = 0;
    virtual bool isCoach() const = 0;
    /// Whether the user is coached by someone; new sets then go to the coach for review.
    virtual bool hasCoach() const = 0;
};

} // namespace movara
