#pragma once

// The main of a benchmark whose work needs a GUI application (fonts, painting, the text tree) but shows no
// window: the offscreen platform unless one is set, the application, then every benchmark asked for.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace movara::bench {

inline int runGuiBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace movara::bench
