#pragma once

#include <QFuture>
#include <QUrl>

#include <functional>
#include <string>

namespace movara {

/// Whether an address may be opened outside the app: http, https and mailto only. Addresses come from other
/// users' content, and any other scheme (a local file, another program's scheme) would act on this machine.
bool isOpenableUrl(const QUrl &address);

/// Opens the address in the default external application (the browser, the mail program); an address of
/// another scheme is refused and logged. Whether the system opened it is not reported.
QFuture<void> launchURL(const std::string &address);

/// What opens an address; the desktop's services unless tests give another. Returns the one it replaces.
using UrlOpener = std::function<bool(const QUrl &)>;
UrlOpener setUrlOpener(UrlOpener opener);

/// An image packaged with the app rather than an address.
bool isLocalAsset(const std::string &path);

} // namespace movara
