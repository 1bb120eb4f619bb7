#pragma once

#include <QUrl>

#include <optional>

namespace movara {

/// The shipped picture a view shows for one of the App's default pictures that records name by a fixed outside
/// address (the avatar of an account without one of its own, the preview of an exercise without one), matched
/// by host and path whatever the query asks of its size; nothing for any other address. The stored addresses
/// stay as they are, and nothing is fetched from outside the machine for them.
std::optional<QUrl> shippedDefaultPicture(const QUrl &address);

} // namespace movara
