#include "host-message.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>

namespace {

const QUrl kMessageUrl(QStringLiteral("qrc:/qt/qml/Movara/Host/HostMessage.qml"));

/// Makes a message dialog centred over the item, in the engine of the item's view; null, the component's errors
/// logged, when it cannot.
QObject *makeMessage(QQuickItem &over, const QString &title, const QString &text)
{
    auto *view = qobject_cast<QQuickView *>(over.window());
    if (!view) {
        qWarning("No message: the item is in no view");
        return nullptr;
    }
    QQmlComponent component(view->engine(), kMessageUrl);
    if (!component.isReady()) {
        qWarning("No message: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    QObject *message = component.createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue(&over)},
         {QStringLiteral("title"), title},
         {QStringLiteral("text"), text}});
    if (!message) {
        qWarning("No message: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    // Found among the window's items while it shows, and gone once closed.
    message->setParent(view->contentItem());
    QObject::connect(message, SIGNAL(closed()), message, SLOT(deleteLater()));
    return message;
}

} // namespace

void HostMessage::show(QQuickItem &over, const QString &title, const QString &text)
{
    if (QObject *message = makeMessage(over, title, text))
        QMetaObject::invokeMethod(message, "open");
}

void HostMessage::showAlone(const QString &title, const QString &text)
{
    QQuickView window;
    window.setTitle(title);
    window.setColor(QColor(0xfa, 0xfa, 0xfa));
    window.resize(520, 240);
    QObject *message = makeMessage(*window.contentItem(), title, text);
    if (!message)
        return;
    QEventLoop loop;
    QObject::connect(message, SIGNAL(closed()), &loop, SLOT(quit()));
    QObject::connect(&window, &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible)
            loop.quit();
    });
    window.show();
    QMetaObject::invokeMethod(message, "open");
    loop.exec();
}
