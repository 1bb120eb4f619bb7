#pragma once

#include "components/shared/media/media-services.h"

namespace movara {

class AttachmentUrlResolver;

/// The download addresses of private stored files as the server signs them for the signed-in session. The
/// resolver keeps each address until shortly before it expires and lets simultaneous requests share one call;
/// a file the server does not know for the caller fails like any other error.
class SignedStorageDownloadUrls : public IStorageDownloadUrls {
public:
    explicit SignedStorageDownloadUrls(AttachmentUrlResolver &resolver) : m_resolver(resolver) {}
    QFuture<std::string> downloadUrl(const std::string &storagePath) override;

private:
    AttachmentUrlResolver &m_resolver;
};

} // namespace movara
