#include "blocs/auth-upload-user.h"

namespace movara {

std::optional<std::string> AuthUploadUser::bunnyCdnCollectionId() const
{
    const auto &user = m_auth().user();
    return user ? user->bunnyCdnCollectionId : std::nullopt;
}

QFuture<void> AuthUploadUser::saveBunnyCdnCollectionId(const std::string &collectionId)
{
    AuthState &auth = m_auth();
    if (auto &user = auth.user())
        user->bunnyCdnCollectionId = collectionId;
    return auth.saveUserChanges();
}

} // namespace movara
