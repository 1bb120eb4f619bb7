#pragma once

#include <QUrl>

#include <string>

namespace movara {

/// The scheme, host and port of an address, as "http://127.0.0.1:8123": what two addresses of one server
/// share; empty for an address without a host.
std::string addressOrigin(const QUrl &address);

/// Whether media at the address may be fetched and played: an https address with a host, or an address of
/// this machine's own media endpoints, whose origin is `ownMediaOrigin` (none where it is not known).
bool isTrustedMediaAddress(const QUrl &address, const std::string &ownMediaOrigin);

} // namespace movara
