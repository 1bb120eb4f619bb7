#pragma once

// The Qt Quick set-up every view benchmark starts with, so that their figures are taken alike: the software
// renderer (offscreen unless a display is chosen), the App's QML types, and an engine configured as the App's.

#include "qml-registration.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace movara::benchmarks {

/// Chooses the renderer before the application object reads it.
struct SoftwareRendering {
    SoftwareRendering()
    {
        qputenv("QT_QUICK_BACKEND", "software");
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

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
