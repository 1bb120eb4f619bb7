#pragma once

// A view of the benchmarks that time views, made from QML and shown in a window of its own.

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QSize>
#include <QUrl>
#include <QVariantMap>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace movara::benchmarks {

/// The item made from `qml` with its initial properties, filling a shown window of `size`; a view that does
/// not load ends the benchmark with its errors. The item goes before its window.
class ShownView {
public:
    ShownView(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &properties, QSize size)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl("benchmark.qml"));
        show(component, properties, size);
    }

    /// The same from a component made once: an App's views are compiled ahead, not at each opening.
    ShownView(QQmlComponent &component, const QVariantMap &properties, QSize size) { show(component, properties, size); }

    QQuickItem *item() const { return m_item; }
    QQuickWindow &window() { return m_window; }

private:
    void show(QQmlComponent &component, const QVariantMap &properties, QSize size)
    {
        m_window.resize(size);
        // A component that failed to compile is not created at all: creating it would crash.
        if (!component.isReady()) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        m_object.reset(component.createWithInitialProperties(properties));
        m_item = qobject_cast<QQuickItem *>(m_object.get());
        if (!m_item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        m_item->setParentItem(m_window.contentItem());
        m_item->setSize(size);
        m_window.show();
    }

    QQuickWindow m_window;
    std::unique_ptr<QObject> m_object;
    QQuickItem *m_item = nullptr;
};

/// The view compiled once from `qml`, to be made many times; it reports its errors when it is made.
inline std::unique_ptr<QQmlComponent> compiledView(QQmlEngine &engine, const QByteArray &qml)
{
    auto component = std::make_unique<QQmlComponent>(&engine);
    component->setData(qml, QUrl("benchmark.qml"));
    return component;
}

/// The item of that name in the visual tree below `item`: views made by a Repeater or a ListView, and popups
/// (they live in the window's overlay), are not QObject children of the view that made them.
inline QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

} // namespace movara::benchmarks
