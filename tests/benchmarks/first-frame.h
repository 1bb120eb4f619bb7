#pragma once

// Opens a QML view to its first frame in the software renderer, for benchmarks that time a page's opening
// beside a bare view of the same rows.

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace movara::benchmarks {

/// Milliseconds from making the view, with the object as its "model", to its first rendered frame.
inline double openToFirstFrame(QQmlEngine &engine, const QByteArray &qml, QObject *model, QSize window = {1280, 800})
{
    QElapsedTimer timer;
    timer.start();
    QQuickWindow shown;
    shown.resize(window);
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("benchmark.qml"));
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{"model", QVariant::fromValue(model)}}));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    item->setParentItem(shown.contentItem());
    item->setSize(window);
    shown.show();
    shown.grabWindow();
    return double(timer.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace movara::benchmarks
