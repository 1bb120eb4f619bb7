#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

namespace movara {

class PageCatalog;
class TabbarAutoPageViewModel;

/// The shell's page, by its address.
QUrl tabbarAutoPageUrl();

/// Adds the shell's page and the placeholders of its tabs still to come to the catalog; the model is made
/// for each shell page.
void addTabbarPages(PageCatalog &catalog, std::function<TabbarAutoPageViewModel *()> makeModel);

} // namespace movara
