#pragma once

#include "components/pages/exercise-set-note.page/exercise-set-note-page.view-model.h"

#include <functional>

namespace movara {

class PageCatalog;
struct ExerciseSetNoteRouteArgs;

namespace setnote {

/// The page's inputs from its route's arguments; a quick look from a chat sets isPeek itself.
ExerciseSetNotePageViewModel::Inputs inputsOf(const ExerciseSetNoteRouteArgs &args);

/// Adds the set note page, made with the services of each new page.
void addExerciseSetNotePages(PageCatalog &catalog, std::function<ExerciseSetNotePageViewModel::Services()> services);

} // namespace setnote
} // namespace movara
