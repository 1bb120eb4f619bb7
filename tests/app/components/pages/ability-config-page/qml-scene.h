#pragma once

#include "root/qml-registration.h"

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

#include <memory>

namespace movara {

/// A scene of items made from QML text on an engine that sees the App's modules; `error` tells why it is
/// null when it could not be made.
inline std::unique_ptr<QQuickItem> makeScene(QQmlEngine &engine, const QByteArray &qml, const QString &name, QString &error)
{
    registerQmlTypes();
    configureEngine(engine);
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/%1.qml").arg(name)));
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem *>(component.create()));
    error = component.errorString();
    return scene;
}

/// A scene shown in a window of its size, drawn once; it leaves the window before either goes.
struct ShownScene {
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;

    bool show(QQmlEngine &engine, const QByteArray &qml, const QString &name, QString &error)
    {
        scene = makeScene(engine, qml, name, error);
        if (!scene)
            return false;
        window.resize(scene->size().toSize());
        window.show();
        scene->setParentItem(window.contentItem());
        window.grabWindow();
        return true;
    }
    ~ShownScene()
    {
        if (scene)
            scene->setParentItem(nullptr);
    }
};

} // namespace movara
