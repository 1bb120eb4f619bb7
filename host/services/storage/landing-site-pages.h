#pragma once

#include "host/services/backend/backend-host.h"
#include "host/services/storage/media-http-server.h"

#include <chrono>

namespace movara::host {

/// The organisations' public pages for the media endpoints: each request is answered on the back end's worker,
/// which owns the documents, while the endpoints' thread waits for it, at most `patience` (then 503).
MediaHttpServer::SitePages landingSitePages(BackendHost &backend,
                                            std::chrono::milliseconds patience = std::chrono::seconds(10));

} // namespace movara::host
