#pragma once

// What a python-dbusmock object received, read through its Mock interface (run under with-dbus-mock.sh).

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariantList>

#include <vector>

namespace movara::test_support {

struct DBusMockCall {
    QString method;
    QVariantList args;
};

/// The calls that the mock object at the path received, in order.
inline std::vector<DBusMockCall> dbusMockCalls(const char *service, const char *path)
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(service, path, "org.freedesktop.DBus.Mock", "GetCalls"));
    std::vector<DBusMockCall> calls;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return calls;
    const QDBusArgument list = reply.arguments().at(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        quint64 time = 0;
        DBusMockCall call;
        list.beginStructure();
        list >> time >> call.method >> call.args;
        list.endStructure();
        calls.push_back(call);
    }
    list.endArray();
    return calls;
}

/// Gives the mock object a method that runs the Python code (which sets ret to answer).
inline bool addDBusMockMethod(const char *service, const char *path, const QString &interface, const QString &name,
                              const QString &inSignature, const QString &outSignature, const QString &code)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, "org.freedesktop.DBus.Mock", "AddMethod");
    call << interface << name << inSignature << outSignature << code;
    return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
}

} // namespace movara::test_support
