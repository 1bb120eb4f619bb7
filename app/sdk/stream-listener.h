#pragma once

#include "embedding/event-channel.h"
#include "models/json.h"
#include "sdk/document-database.h"

#include <functional>
#include <memory>
#include <string>

namespace movara {

/// Listens on a service's event channel whose events are JSON; failures reach onError.
std::unique_ptr<ListenerRegistration> listenToStream(embedding::BinaryMessenger &messenger, const std::string &channel,
                                                     std::function<void(const Json &)> onEvent, ErrorListener onError);

} // namespace movara
