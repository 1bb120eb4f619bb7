#pragma once

#include <QFuture>

#include <optional>

namespace movara {

class CommonDialogs;

/// The explanation shown before the user picks a day to skip to: true for "Select day", false for
/// "Cancel", none when it is dismissed otherwise. Only true turns skip-to-day mode on.
QFuture<std::optional<bool>> showSkipToDayDialogExplanation(CommonDialogs &dialogs);

} // namespace movara
