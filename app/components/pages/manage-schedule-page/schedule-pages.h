#pragma once

#include "components/pages/manage-schedule-page/schedule-page.view-model.h"

#include <functional>

namespace movara {

class PageCatalog;

namespace manageschedule {

/// Lets the router show the schedule route's page; `services` is asked once for each page made.
void addSchedulePages(PageCatalog &catalog, std::function<SchedulePageViewModel::Services()> services);

} // namespace manageschedule

} // namespace movara
