#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara::coaching {

/// The decisions of the workspace's title bar, and the way its menu button reaches the workspace's drawer
/// from any page inside the workspace: `CoachingAppBarRules.leading(...)`, `CoachingAppBarRules.openDrawer()`.
class CoachingAppBarRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum Leading {
        NoLeading,
        /// Opens the workspace's navigation drawer.
        MenuButton,
        /// Leaves the page; only a page that can be left shows it.
        BackButton,
    };
    Q_ENUM(Leading)

    using QObject::QObject;

    /// Below 992 pixels a workspace page has the menu button; every other page the toolkit's own leading
    /// control, a back button where the page can be left. An unknown width (0, outside a window) has no menu.
    Q_INVOKABLE static movara::coaching::CoachingAppBarRules::Leading leading(bool isMainNavigation, double windowWidth,
                                                                             bool canPop);
    /// The title is centred below 992 pixels and starts at the bar's edge from there.
    Q_INVOKABLE static bool centersTitle(double windowWidth);
    /// Asks the workspace of this view to open its drawer.
    Q_INVOKABLE void openDrawer() { emit drawerRequested(); }

signals:
    void drawerRequested();
};

} // namespace movara::coaching
