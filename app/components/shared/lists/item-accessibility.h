#pragma once

#include <QObject>

class QQmlContext;
class QQuickItem;

namespace movara {

/// The `Accessible` attached object of an item that C++ made, made for it if it has none, so that its role,
/// name and states can be set once where QML would bind them. The type is found by its name in `context`,
/// which must import QtQuick; nothing when it is not found there.
QObject *accessibleOf(QQuickItem *item, QQmlContext *context);

} // namespace movara
