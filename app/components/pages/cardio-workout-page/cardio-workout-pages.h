#pragma once

#include <functional>

namespace movara {

class PageCatalog;
class CardioWorkoutPageViewModel;
class StartCardioSessionViewModel;

namespace cardiopages {

/// Adds the cardio set-up page and the running session's page, each made afresh for its route.
void addCardioWorkoutPages(PageCatalog &catalog, std::function<StartCardioSessionViewModel *()> makeStartPage,
                           std::function<CardioWorkoutPageViewModel *()> makeWorkoutPage);

} // namespace cardiopages
} // namespace movara
