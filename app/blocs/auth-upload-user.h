#pragma once

#include "api/storage.h"
#include "blocs/auth.state.h"

#include <functional>

namespace movara {

/// The signed-in state as the media uploads see it: the uid, and the user record's collection of the legacy
/// video library, saved with the record.
class AuthUploadUser : public media::UploadUser {
public:
    /// auth: the signed-in state of the moment (a reset may replace it).
    explicit AuthUploadUser(std::function<AuthState &()> auth) : m_auth(std::move(auth)) {}

    std::optional<std::string> uid() const override { return m_auth().uid(); }
    std::optional<std::string> bunnyCdnCollectionId() const override;
    QFuture<void> saveBunnyCdnCollectionId(const std::string &collectionId) override;

private:
    std::function<AuthState &()> m_auth;
};

} // namespace movara
