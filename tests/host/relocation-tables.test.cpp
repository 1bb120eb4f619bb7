#include "relocation-tables.h"

#include <QLibrary>
#include <QLibraryInfo>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

using movara::host::RelocationPages;
using movara::host::relocationTables;
using movara::host::releaseRelocationTables;

namespace {

const std::uintptr_t kPage = std::uintptr_t(sysconf(_SC_PAGESIZE));

/// How many of the pages in [begin, end) this process has resident, from its page map.
std::size_t residentPages(std::uintptr_t begin, std::uintptr_t end)
{
    std::FILE *map = std::fopen("/proc/self/pagemap", "rb");
    if (!map)
        return 0;
    std::size_t resident = 0;
    std::fseek(map, long(begin / kPage * sizeof(std::uint64_t)), SEEK_SET);
    for (std::uintptr_t page = begin; page < end; page += kPage) {
        std::uint64_t entry = 0;
        if (std::fread(&entry, sizeof entry, 1, map) == 1 && entry >> 63)
            ++resident;
    }
    std::fclose(map);
    return resident;
}

std::vector<RelocationPages> tablesOf(const std::string &object)
{
    std::vector<RelocationPages> found;
    for (const RelocationPages &pages : relocationTables())
        if (pages.object.find(object) != std::string::npos)
            found.push_back(pages);
    return found;
}

TEST(RelocationTables, NameWholePagesOfTheToolkitsTables)
{
    const std::vector<RelocationPages> core = tablesOf("libQt6Core.so");
    ASSERT_FALSE(core.empty()) << "the toolkit's core library has relocations with addends";
    for (const RelocationPages &pages : core) {
        EXPECT_LT(pages.begin, pages.end);
        EXPECT_EQ(pages.begin % kPage, 0u);
        EXPECT_EQ(pages.end % kPage, 0u);
    }
}

TEST(RelocationTables, AreNoLongerResidentOnceReleasedAndLibrariesStillLoadAndRun)
{
    const std::vector<RelocationPages> core = tablesOf("libQt6Core.so");
    ASSERT_FALSE(core.empty());
    // Read once, as the loader did, so that the pages are resident before they are released.
    volatile unsigned char sum = 0;
    for (const RelocationPages &pages : core)
        for (std::uintptr_t page = pages.begin; page < pages.end; page += kPage)
            sum = sum + *reinterpret_cast<const unsigned char *>(page);
    for (const RelocationPages &pages : core)
        ASSERT_EQ(residentPages(pages.begin, pages.end), (pages.end - pages.begin) / kPage);

    releaseRelocationTables();
    for (const RelocationPages &pages : core)
        EXPECT_EQ(residentPages(pages.begin, pages.end), 0u) << pages.object;

    // A library loaded afterwards is relocated against the released ones, which still answer its look-ups.
    QLibrary plugin(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/libqjpeg.so"));
    ASSERT_TRUE(plugin.load()) << plugin.errorString().toStdString();
    EXPECT_TRUE(plugin.resolve("qt_plugin_instance"));
    EXPECT_EQ(QString::number(42).append(QStringLiteral(" sets")), QStringLiteral("42 sets"));
}

} // namespace
