#pragma once

// The App's side of logging: its shared logger under the root of logging/logging.h.

#include "logging/logging.h"

namespace movara {

/// The application's logger, "ExampleLogger", that every part of the App writes to.
Logger &log();

} // namespace movara
