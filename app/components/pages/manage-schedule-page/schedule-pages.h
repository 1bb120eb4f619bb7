#pragma once

#include "components/pages/manage-schedule-page/phase-schedule-builder-page.view-model.h"
#include "components/pages/manage-schedule-page/schedule-page.view-model.h"

#include <functional>

namespace movara {

class PageCatalog;

namespace manageschedule {

/// Lets the router show the schedule route's page; `services` is asked once for each page made.
void addSchedulePages(PageCatalog &catalog, std::function<SchedulePageViewModel::Services()> services);

/// The phase schedule builder's page; `services` gets the route's hook for the saved phase.
void addPhaseScheduleBuilderPage(
    PageCatalog &catalog,
    std::function<PhaseScheduleBuilderPageViewModel::Services(std::function<void(const SchedulePhase &)> onDone)> services);

} // namespace manageschedule

} // namespace movara
