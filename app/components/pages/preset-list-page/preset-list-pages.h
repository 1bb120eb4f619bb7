#pragma once

#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"

#include <functional>

namespace movara {

class PageCatalog;

namespace presetlistpage {

/// Adds the exercise library's page for its route. The services are asked for when a page is made, since
/// the catalog is made before the holders they read.
void addPresetListPages(PageCatalog &catalog, std::function<ExercisePresetListServices()> services);

} // namespace presetlistpage
} // namespace movara
