#pragma once

// The Qt Quick set-up every view benchmark starts with, so that their figures are taken alike: the software
// renderer (offscreen unless a display is chosen), the App's QML types, and an engine configured as the App's.

#include "root/qml-registration.h"
#include "software-rendering.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace movara::benchmarks {

struct QuickBenchmark : SoftwareRendering {
    QuickBenchmark(int &argc, char **argv) : application(argc, argv)
    {
        registerQmlTypes();
        configureEngine(engine);
    }
    QGuiApplication application;
    QQmlEngine engine;
};

} // namespace movara::benchmarks
