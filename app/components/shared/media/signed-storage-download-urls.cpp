#include "components/shared/media/signed-storage-download-urls.h"

#include "api/attachment-url-resolver.h"
#include "utils/when-done.h"

#include <stdexcept>

namespace movara {

QFuture<std::string> SignedStorageDownloadUrls::downloadUrl(const std::string &storagePath)
{
    return m_resolver.resolveStorageUrl(storagePath).then(continuationAnchor(), [storagePath](const std::optional<std::string> &url) {
        if (!url)
            throw std::runtime_error("No stored file at " + storagePath);
        return *url;
    });
}

} // namespace movara
