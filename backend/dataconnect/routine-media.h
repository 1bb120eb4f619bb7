#pragma once

#include "backend/json.h"

#include <functional>
#include <optional>
#include <string>

namespace movara::backend::dataconnect {

/// Rewrites the addresses of the follow-along video that a routine row's extra data holds ("videoUrl" and
/// "thumbnailUrl" of "workoutVideo"): change answers an address's new form, or none to keep it. Extra data of
/// another shape is left alone.
void rewriteFollowAlongAddresses(Json &extraData,
                                 const std::function<std::optional<std::string>(const std::string &address)> &change);

/// Media paths made whole as addresses of the endpoints at base, which is asked for once and only when a
/// path is met: the catalogue stores paths, since the endpoints' port is chosen when they listen.
void resolveFollowAlongPaths(Json &extraData, const std::function<std::string()> &base);

/// Addresses of the endpoints at base stored as their paths, so that a routine copied in the App keeps a
/// video that plays after the next start too.
void storeFollowAlongPaths(Json &extraData, const std::function<std::string()> &base);

} // namespace movara::backend::dataconnect
