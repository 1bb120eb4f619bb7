#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace movara::host {

/// The whole pages of one loaded object's relocation tables (relocations with addends and packed relative
/// ones), by address: [begin, end).
struct RelocationPages {
    std::string object;
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

/// The relocation tables of every object the process has loaded, each cut to the whole pages inside it and
/// only where it lies in a read-only segment of its object. The table of relocations that are bound lazily
/// (the procedure linkage table's) is not among them: calls still read it.
std::vector<RelocationPages> relocationTables();

/// Lets go of the resident pages of every loaded object's relocation tables. The dynamic loader reads each
/// table once, as it loads its object, and never again; its pages would stay mapped and counted as the
/// process's memory until it ends (some 4 MiB of the App's and the toolkit's libraries). The pages are clean
/// copies of the file: one read again by anyone is read from the file as before.
void releaseRelocationTables();

} // namespace movara::host
