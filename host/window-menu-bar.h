#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

class HostMenu;
class HostMenuBar;
class QQmlComponent;
class QQuickView;

/// The menu bar drawn in the App's own window, above the App: the App's root item, whichever the App shows,
/// keeps the rest of the window. The bar is compiled in the background as the window is made, and drawn as
/// soon as it is compiled; its menus are made as they first open.
class WindowMenuBar : public QObject {
    Q_OBJECT
public:
    /// The bar's height, kept for it above the App's root: a desktop menu bar's, as the window always had it,
    /// so that the App keeps the place it had.
    static constexpr qreal kHeight = 19;

    WindowMenuBar(QQuickView &view, HostMenuBar &menus, QObject *parent = nullptr);
    ~WindowMenuBar() override;

    /// The bar's item, once it is made.
    QQuickItem *item() const { return m_bar; }

private:
    /// Answers the shortcuts of the menu's actions, in the window whatever has the focus there.
    void bindShortcuts(HostMenu &menu);
    void build();
    QString finishBuild();
    /// Follows the root item the App shows now.
    void followRoot();
    /// Keeps the root item below the bar, in the rest of the window.
    void placeRoot();

    QQuickView &m_view;
    HostMenuBar &m_menus;
    QQmlComponent *m_component = nullptr;
    QPointer<QQuickItem> m_bar;
    QPointer<QQuickItem> m_root;
};
