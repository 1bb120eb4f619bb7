#pragma once

#include <QUrl>

#include <functional>

class QObject;

namespace movara {

class DialogStack;

/// Shows a page full screen on `stack` with `page` as its view model, which the stack takes over: it is
/// deleted once the page has gone. Answers the action that closes the page, harmless once it is closed.
std::function<void()> showFullScreenPage(DialogStack &stack, QObject *page, const QUrl &body);

} // namespace movara
