#include "logging/start-up-trace.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

#include <unistd.h>

namespace movara {

namespace {

int64_t clockNanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

/// The nanoseconds on the monotonic clock at which this process started.
int64_t processStartNanoseconds()
{
    if (const char *given = std::getenv("MOVARA_START_UP_TRACE")) {
        char *end = nullptr;
        const long long launched = std::strtoll(given, &end, 10);
        if (end != given && *end == '\0' && launched > 1)
            return launched;
    }
    // The start time in /proc counts clock ticks on the boot clock; it is moved onto the monotonic one.
    std::FILE *stat = std::fopen("/proc/self/stat", "r");
    if (!stat)
        return clockNanoseconds(CLOCK_MONOTONIC);
    char line[1024] = {};
    const size_t read = std::fread(line, 1, sizeof line - 1, stat);
    std::fclose(stat);
    line[read] = '\0';
    // Field 22; the command name in field 2 may hold spaces, so counting starts after its closing parenthesis.
    const char *field = std::strrchr(line, ')');
    for (int index = 2; field && index < 22; ++index)
        field = std::strchr(field + 1, ' ');
    if (!field)
        return clockNanoseconds(CLOCK_MONOTONIC);
    const long long ticks = std::strtoll(field + 1, nullptr, 10);
    const int64_t startedOnBootClock = ticks * (1'000'000'000 / sysconf(_SC_CLK_TCK));
    return startedOnBootClock - (clockNanoseconds(CLOCK_BOOTTIME) - clockNanoseconds(CLOCK_MONOTONIC));
}

} // namespace

bool startUpTraced()
{
    static const bool traced = std::getenv("MOVARA_START_UP_TRACE") != nullptr;
    return traced;
}

int64_t monotonicNanoseconds()
{
    return clockNanoseconds(CLOCK_MONOTONIC);
}

int64_t peakResidentKiB()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    int64_t peak = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            peak = std::strtoll(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return peak;
}

void traceStartUp(std::string_view phase)
{
    if (!startUpTraced())
        return;
    static const int64_t started = processStartNanoseconds();
    const double ms = double(monotonicNanoseconds() - started) / 1e6;
    const double mib = double(peakResidentKiB()) / 1024.0;
    // Phases come from the worker threads too: one line at a time.
    static std::mutex printing;
    const std::lock_guard lock(printing);
    std::fprintf(stderr, "start-up trace: %9.1f ms %7.1f MiB  %.*s\n", ms, mib, int(phase.size()), phase.data());
    std::fflush(stderr);
    // Stopped, the whole process holds still at the phase, so that a tool reads its mappings and resident pages
    // there rather than some way past it.
    static const bool stops = std::getenv("MOVARA_START_UP_TRACE_STOP") != nullptr;
    if (stops)
        std::raise(SIGSTOP);
}

} // namespace movara
