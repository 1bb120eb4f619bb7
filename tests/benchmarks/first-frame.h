#pragma once

// Opens a QML view to its first frame in the software renderer, for benchmarks that time a page's opening
// beside a bare view of the same rows.

#include "shown-view.h"

#include <QElapsedTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace movara::benchmarks {

/// Milliseconds from making the view, with these arguments of ShownView, to its first rendered frame.
template <typename... ViewArguments> double firstFrameOf(ViewArguments &&...arguments)
{
    QElapsedTimer timer;
    timer.start();
    ShownView view(std::forward<ViewArguments>(arguments)...);
    view.window().grabWindow();
    return double(timer.nsecsElapsed()) / 1e6;
}

/// Milliseconds from making the view with its initial properties to its first rendered frame.
inline double openToFirstFrame(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &properties,
                               QSize window = {1280, 800})
{
    return firstFrameOf(engine, qml, properties, window);
}

/// The same with the object as its "model".
inline double openToFirstFrame(QQmlEngine &engine, const QByteArray &qml, QObject *model, QSize window = {1280, 800})
{
    return openToFirstFrame(engine, qml, {{"model", QVariant::fromValue(model)}}, window);
}

/// The same made from a component compiled beforehand, with the object as its "model".
inline double openToFirstFrame(QQmlComponent &component, QObject *model, QSize window = {1280, 800})
{
    return firstFrameOf(component, QVariantMap{{"model", QVariant::fromValue(model)}}, window);
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace movara::benchmarks
