#pragma once

#include "components/pages/program-config-page/rest-time-dialog.view-model.h"

#include <QFuture>

#include <optional>

namespace movara {

class DialogStack;
class Texts;

/// What the rest time dialog gives back on Save: the rest in seconds and whether to keep it for later
/// workouts (true also when the box was not offered).
struct RestTimeResult {
    qint64 rest = 0;
    bool saveForFutureWorkouts = true;

    bool operator==(const RestTimeResult &) const = default;
};

/// Opens the rest time dialog above the stack's window; settles with the result on Save, and with nothing on
/// Cancel or when the dialog is dismissed.
QFuture<std::optional<RestTimeResult>> showRestTimeDialog(DialogStack &stack, Texts &texts,
                                                          const RestTimeDialogArgs &args);

} // namespace movara
