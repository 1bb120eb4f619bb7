#pragma once

#include <QString>

class QQuickItem;

/// The host's own messages (About, a refusal to start), drawn with the toolkit's dialog.
struct HostMessage {
    /// Shows the message centred over the item, an item in a view, until its button closes it.
    static void show(QQuickItem &over, const QString &title, const QString &text);
    /// Shows the message in a window of its own, for a program that has none yet, and waits until it is closed.
    static void showAlone(const QString &title, const QString &text);
};
