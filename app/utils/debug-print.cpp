#include "utils/debug-print.h"

#include <cstdio>
#include <string>

namespace movara {

namespace {

DebugPrinter &printer()
{
    static DebugPrinter current = [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    return current;
}

} // namespace

void debugPrint(std::string_view line)
{
    printer()(line);
}

DebugPrinter setDebugPrinter(DebugPrinter printer_)
{
    DebugPrinter previous = printer();
    printer() = std::move(printer_);
    return previous;
}

} // namespace movara
