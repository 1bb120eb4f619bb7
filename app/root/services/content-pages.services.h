#pragma once

#include "components/pages/content-page/content-pages.h"
#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"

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

/// The exercise library's services: the preset pages and searches of the relational database, the preset
/// cache's changes, the edition's equipment categories and the preset editor for coaches of an organisation.
ExercisePresetListServices presetListServices(AppServices &app, std::function<StackRouter *()> navigator);

/// Adds the category route's page over the routine cache and the held workout categories.
void addCategoryWorkoutsPage(PageCatalog &catalog);

} // namespace movara
