#pragma once

#include <QObject>

#include <functional>

namespace movara {

class PageCatalog;
class TabbarAutoPageViewModel;

/// Adds the shell's page and the placeholders of its tabs still to come to the catalog; the model is made
/// for each shell page. The profile tab's placeholder keeps the account menu (settings, support, log out)
/// in reach, made by `makeAccountMenu` for each page; none when it is not given.
void addTabbarPages(PageCatalog &catalog, std::function<TabbarAutoPageViewModel *()> makeModel,
                    std::function<QObject *()> makeAccountMenu = {});

} // namespace movara
