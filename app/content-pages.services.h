#pragma once

#include "components/pages/content-page/content-pages.h"

#include <functional>

namespace movara {

class AppServices;
class PageCatalog;
class CommonDialogs;
class StackRouter;

/// The Search tab's services over the App's holders: the routine and program catalogues, the signed-in
/// user, the not-signed-in dialog and the editors, opened on the navigator of the moment.
contentpage::ContentPagesServices contentPagesServices(AppServices &app, CommonDialogs &dialogs,
                                                       std::function<StackRouter *()> navigator);

/// Adds the category route's page over the routine cache and the held workout categories.
void addCategoryWorkoutsPage(PageCatalog &catalog);

} // namespace movara
