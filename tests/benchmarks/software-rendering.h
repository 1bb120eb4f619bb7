#pragma once

// The renderer every view benchmark draws with, so that their figures are taken alike: the software renderer,
// offscreen unless a display is chosen.

#include <QtGlobal>

namespace movara::benchmarks {

/// Chooses the renderer before the application object reads it: make it before the application.
struct SoftwareRendering {
    SoftwareRendering()
    {
        qputenv("QT_QUICK_BACKEND", "software");
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

} // namespace movara::benchmarks
