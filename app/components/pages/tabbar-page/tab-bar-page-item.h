#pragma once

#include "auto_router/page-route-info.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace movara {

/// One navigation target of a tab bar.
struct TabBarPageItem {
    /// In the language of the moment the item was built.
    QString label;
    PageRouteInfo route;
    /// The Material icon's name; the same for the active and the inactive tab.
    QString icon;
    /// An optional mark on the item; the client tabs have none.
    QString badge;
    /// The item leads to the conversations and carries the count of messages not read yet.
    bool countsUnreadMessages = false;
};

/// A titled group of tab bar items.
struct TabBarSection {
    QString title;
    std::vector<TabBarPageItem> items;
};

/// The client app's four tabs, Home, Progress, Search and Profile, labelled in the current language. Built
/// anew at each call, so a switch of language shows at the next rendering.
std::vector<TabBarPageItem> getTabs();
/// The labels of the tabs, in tab order.
QStringList tabLabels(const std::vector<TabBarPageItem> &tabs);

} // namespace movara
