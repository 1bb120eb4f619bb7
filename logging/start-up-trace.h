#pragma once

// A trace of the program's start, for finding where its time and memory go. With the environment variable
// MOVARA_START_UP_TRACE set, each phase prints one line to standard error:
//
//   start-up trace:   212.4 ms   71.3 MiB  first frame
//
// with the time since the process started and the peak resident memory so far. The variable may hold the
// monotonic clock's nanoseconds at which a launcher started the process; the times then count from there,
// exactly. Otherwise they count from the start the kernel recorded, which is known to 10 ms.
// With MOVARA_START_UP_TRACE_STOP set as well, the process stops itself (SIGSTOP) after each line until it is
// continued, for tools/start-up-order/resident-by-phase.py to account its memory phase by phase.
// Without the variable a phase costs one check of a flag.

#include <cstdint>
#include <string_view>

namespace movara {

/// Whether this process traces its start.
bool startUpTraced();

/// Prints the phase's line when the start is traced.
void traceStartUp(std::string_view phase);

/// The monotonic clock in nanoseconds, as a launcher passes it in MOVARA_START_UP_TRACE.
int64_t monotonicNanoseconds();

/// The peak resident memory of this process so far, in KiB; 0 where it cannot be read.
int64_t peakResidentKiB();

} // namespace movara
