#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// Becomes `passed` once its window has put a frame on the screen since the window was given to it, a turn
/// of the event loop after everyone else waiting for that frame has heard of it: what a page makes then (its
/// later parts) comes behind the start-up's own watchers and the root view's "drawn", which let the held
/// back-end requests go. A window that shows nothing passes a moment later all the same.
class NextFrameWait : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool passed READ passed NOTIFY passedChanged)
public:
    explicit NextFrameWait(QObject *parent = nullptr);

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    bool passed() const { return m_passed; }

signals:
    void windowChanged();
    void passedChanged();

private:
    void passLater();

    QPointer<QQuickWindow> m_window;
    bool m_waiting = false;
    bool m_passed = false;
};

} // namespace movara
