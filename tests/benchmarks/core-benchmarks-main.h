#pragma once

// The main of a benchmark whose work needs the event loop (continuations, queued deliveries) but no GUI: the
// core application, then every benchmark asked for.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace movara::bench {

inline int runCoreBenchmarks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace movara::bench
