#pragma once

#include <functional>
#include <string_view>

namespace movara {

/// Prints one line to the debug console (standard output), outside the logging records.
void debugPrint(std::string_view line);

/// Where debug lines go; tests catch them. Returns the printer that was there before.
using DebugPrinter = std::function<void(std::string_view)>;
DebugPrinter setDebugPrinter(DebugPrinter printer);

} // namespace movara
