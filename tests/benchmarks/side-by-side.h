#pragma once

// A benchmark's own work timed beside the same work done directly by the underlying library, alternately in
// one run, so that both sides see the same machine and its load.

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

namespace movara::bench {

/// Times `ours` as the benchmark's figure (register it with UseManualTime) and `direct` right after it in
/// every iteration. The counter `directCounter` gets the direct side's time per iteration, in seconds times
/// `unit` (1e3 for milliseconds, 1e6 for microseconds), and "ratio" ours over direct. Both sides answer what
/// they found (a row count, whether a change was seen); when the answers differ the benchmark stops with
/// `mismatch`, since a figure of different work means nothing. `prepare` runs untimed before each iteration:
/// work that sets the next iteration's stage (a fresh object, the last one's clean-up) and belongs to neither.
template <typename Prepare, typename Ours, typename Direct>
void sideBySide(benchmark::State &state, const char *directCounter, double unit, Prepare &&prepare, Ours &&ours,
                Direct &&direct, const char *mismatch)
{
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    double ourTime = 0, directTime = 0;
    for (auto _ : state) {
        prepare();
        const auto t0 = Clock::now();
        const auto ourAnswer = ours();
        const auto t1 = Clock::now();
        const auto directAnswer = direct();
        const auto t2 = Clock::now();
        if (!(ourAnswer == directAnswer))
            state.SkipWithError(mismatch);
        state.SetIterationTime(seconds(t1 - t0));
        ourTime += seconds(t1 - t0);
        directTime += seconds(t2 - t1);
    }
    state.counters[directCounter] = directTime / double(state.iterations()) * unit;
    state.counters["ratio"] = ourTime / directTime;
}

/// The same with no stage to set.
template <typename Ours, typename Direct>
void sideBySide(benchmark::State &state, const char *directCounter, double unit, Ours &&ours, Direct &&direct,
                const char *mismatch)
{
    sideBySide(state, directCounter, unit, [] {}, std::forward<Ours>(ours), std::forward<Direct>(direct), mismatch);
}

} // namespace movara::bench
