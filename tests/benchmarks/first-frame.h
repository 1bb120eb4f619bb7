#pragma once

// Opens a QML view to its first frame in the software renderer, for benchmarks that time a page's opening
// beside a bare view of the same rows.

#include "shown-view.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace movara::benchmarks {

/// Milliseconds from making the view with its initial properties to its first rendered frame.
inline double openToFirstFrame(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &properties,
                               QSize window = {1280, 800})
{
    QElapsedTimer timer;
    timer.start();
    ShownView view(engine, qml, properties, window);
    view.window().grabWindow();
    return double(timer.nsecsElapsed()) / 1e6;
}

/// The same with the object as its "model".
inline double openToFirstFrame(QQmlEngine &engine, const QByteArray &qml, QObject *model, QSize window = {1280, 800})
{
    return openToFirstFrame(engine, qml, {{"model", QVariant::fromValue(model)}}, window);
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace movara::benchmarks
