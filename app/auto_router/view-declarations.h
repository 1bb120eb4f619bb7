#pragma once

#include <QUrl>

namespace movara {

/// Whether the QML view at `url` declares a `routedPage` property (required or not): the router hands a page its
/// RoutedPage exactly then, so that no page builder has to repeat what its view declares, and a view that has no
/// such property is never given one. Read once from the view's source (a file of the App's resources or of the
/// disk) and remembered; a view that cannot be read declares nothing.
bool viewTakesRoutedPage(const QUrl &url);

} // namespace movara
