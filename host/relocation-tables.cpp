#include "relocation-tables.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace movara::host {

namespace {

struct Table {
    ElfW(Addr) address = 0;
    ElfW(Xword) size = 0;
};

/// A table's address in the process. The loader rewrites some entries of a writable dynamic section into
/// addresses as it loads an object, and leaves others, and the virtual one's, as offsets from its base.
std::uintptr_t placed(const dl_phdr_info &info, ElfW(Addr) address)
{
    return address < info.dlpi_addr ? info.dlpi_addr + address : address;
}

/// Whether [begin, end) lies within one of the object's loaded segments that nothing writes to.
bool inReadOnlySegment(const dl_phdr_info &info, std::uintptr_t begin, std::uintptr_t end)
{
    for (ElfW(Half) index = 0; index < info.dlpi_phnum; ++index) {
        const ElfW(Phdr) &segment = info.dlpi_phdr[index];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W))
            continue;
        const std::uintptr_t start = info.dlpi_addr + segment.p_vaddr;
        if (begin >= start && end <= start + segment.p_memsz)
            return true;
    }
    return false;
}

int collect(dl_phdr_info *info, size_t, void *data)
{
    auto &found = *static_cast<std::vector<RelocationPages> *>(data);
    const ElfW(Dyn) *dynamic = nullptr;
    for (ElfW(Half) index = 0; index < info->dlpi_phnum; ++index)
        if (info->dlpi_phdr[index].p_type == PT_DYNAMIC)
            dynamic = reinterpret_cast<const ElfW(Dyn) *>(info->dlpi_addr + info->dlpi_phdr[index].p_vaddr);
    if (!dynamic)
        return 0;
    Table withAddends, relative;
    for (const ElfW(Dyn) *entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
        switch (entry->d_tag) {
        case DT_RELA: withAddends.address = entry->d_un.d_ptr; break;
        case DT_RELASZ: withAddends.size = entry->d_un.d_val; break;
        case DT_RELR: relative.address = entry->d_un.d_ptr; break;
        case DT_RELRSZ: relative.size = entry->d_un.d_val; break;
        default: break;
        }
    }
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    for (const Table &table : {withAddends, relative}) {
        if (!table.address || !table.size)
            continue;
        const std::uintptr_t start = placed(*info, table.address);
        // Only whole pages: the ones at either end hold the sections beside the table too.
        const std::uintptr_t begin = (start + page - 1) / page * page;
        const std::uintptr_t end = (start + table.size) / page * page;
        if (begin < end && inReadOnlySegment(*info, start, start + table.size))
            found.push_back({info->dlpi_name ? info->dlpi_name : "", begin, end});
    }
    return 0;
}

} // namespace

std::vector<RelocationPages> relocationTables()
{
    std::vector<RelocationPages> found;
    dl_iterate_phdr(collect, &found);
    return found;
}

void releaseRelocationTables()
{
    for (const RelocationPages &pages : relocationTables())
        madvise(reinterpret_cast<void *>(pages.begin), pages.end - pages.begin, MADV_DONTNEED);
}

} // namespace movara::host
