#pragma once

#include "components/pages/edit-exercise-preset-page/edit-exercise-preset-page.view-model.h"

#include <functional>

namespace movara {

class PageCatalog;

namespace editpresetpage {

/// The preset editor's page as a QML file and the view model it is given.
QUrl editExercisePresetPageUrl();

/// Adds the preset editor's page for its route. The services are asked for when a page is made, since the
/// catalog is made before the holders they read; the page's close leaves the route.
void addEditExercisePresetPages(PageCatalog &catalog, std::function<EditExercisePresetPageServices()> services);

} // namespace editpresetpage
} // namespace movara
