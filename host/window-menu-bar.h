#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

class HostFrame;
class HostMenu;
class HostMenuBar;
class QQmlComponent;
class QQuickView;

/// The menu bar drawn in the App's own window, in the frame's strip above the App. The bar is compiled in the
/// background as the window is made, and drawn as soon as it is compiled; its menus are made as they first open.
class WindowMenuBar : public QObject {
    Q_OBJECT
public:
    /// The bar's height, kept for it above the App's root: a desktop menu bar's, as the window always had it,
    /// so that the App keeps the place it had.
    static constexpr qreal kHeight = 19;

    WindowMenuBar(QQuickView &view, HostFrame &frame, HostMenuBar &menus, QObject *parent = nullptr);
    ~WindowMenuBar() override;

    /// The bar's item, once it is made.
    QQuickItem *item() const { return m_bar; }

private:
    /// Answers the shortcuts of the menu's actions, in the window whatever has the focus there.
    void bindShortcuts(HostMenu &menu);
    void build();
    QString finishBuild();

    QQuickView &m_view;
    QPointer<HostFrame> m_frame;
    HostMenuBar &m_menus;
    QQmlComponent *m_component = nullptr;
    QPointer<QQuickItem> m_bar;
};
