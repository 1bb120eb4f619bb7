#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// Tells when Enter is pressed while the focus is inside the item it sits in. The editors' text fields take
/// Enter for themselves (a line break, and before that the window's shortcuts), so a plain shortcut never
/// sees it there; this watch sees the key before the field does. Shift+Enter stays the field's line break.
class EnterKeyWatch : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit EnterKeyWatch(QQuickItem *parent = nullptr);
    ~EnterKeyWatch() override;

signals:
    void pressed();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QQuickWindow *window);

    QPointer<QQuickWindow> m_window;
};

} // namespace movara
