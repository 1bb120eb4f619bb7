#pragma once

#include <QObject>

class QQmlContext;
class QQuickItem;

namespace movara {

/// The `Accessible` attached object of an item that C++ made, made for it if it has none, so that its role,
/// name and states can be set once where QML would bind them. The type is found by its name in `context`,
/// which must import QtQuick; nothing when it is not found there.
QObject *accessibleOf(QQuickItem *item, QQmlContext *context);

/// Whether a screen reader reads: the platform says so, or accessibility was started since (as a platform
/// starts it, or a test).
bool isScreenReaderActive();

/// Calls `make` with `object` once a screen reader starts, if the object is still there then: for an item
/// that makes its controls' accessible objects only while something reads them (isScreenReaderActive()),
/// as a view makes many such controls and most runs have no reader. Each call is answered once.
void whenScreenReaderStarts(QObject *object, void (*make)(QObject *));

/// Whether a screen reader reads now; while none does, the object's `Started` member is called once one
/// starts: for an item that gives a reader items of its own only while one reads.
template <auto Started, typename Object> bool watchScreenReader(Object *object)
{
    if (isScreenReaderActive())
        return true;
    whenScreenReaderStarts(object, [](QObject *watched) { (static_cast<Object *>(watched)->*Started)(); });
    return false;
}

} // namespace movara
