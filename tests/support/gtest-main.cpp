// The one main of every C++ test executable: an offscreen application object, so that event loops,
// futures, widgets and Qt Quick work without a display.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>

namespace {

/// Puts the tests' temporary folders in memory where the machine has room for them, unless TMPDIR says
/// where they go. The stores under test sync each commit to disk, which costs more than all the rest
/// the tests do; what a test can observe (a killed writer included) is the same in memory.
void keepTemporaryFilesInMemory()
{
    constexpr const char *kMemoryFolder = "/dev/shm";
    constexpr uint64_t kRoomNeeded = uint64_t(1) << 30;
    if (!qEnvironmentVariableIsEmpty("TMPDIR") || access(kMemoryFolder, W_OK) != 0)
        return;
    struct statvfs memory {};
    if (statvfs(kMemoryFolder, &memory) == 0 && uint64_t(memory.f_bavail) * memory.f_frsize >= kRoomNeeded)
        qputenv("TMPDIR", kMemoryFolder);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The threaded render loop advances a window's animations on its own clock, in step with the screen: the
    // walks' faster clock and their checks that nothing moves would not see them, and would click into a
    // popup still closing. On the interface thread's loop the tests' clock drives them, on any platform.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    keepTemporaryFilesInMemory();
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
