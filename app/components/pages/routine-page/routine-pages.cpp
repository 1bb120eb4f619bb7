#include "components/pages/routine-page/routine-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "blocs/program-page.state.h"
#include "components/pages/page-urls.h"
#include "models/services/model-services.h"

namespace movara::routinepage {

void addRoutinePages(PageCatalog &catalog, std::function<RoutinePageViewModel::Services()> services)
{
    catalog.add({RoutineRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<RoutineRouteArgs>(&RoutineRouteArgs::fromPath);
                     RoutinePageViewModel::Inputs inputs;
                     // The page's state changes its routine (statuses, swaps): it works on its own copy.
                     if (args->routine)
                         inputs.routine = std::make_shared<Routine>(*args->routine);
                     inputs.routineId = args->routineId;
                     if (args->selectedScheduleEntry)
                         inputs.selectedScheduleEntry = *args->selectedScheduleEntry;
                     inputs.routinePageState = args->routinePageState;
                     inputs.programPageState = args->programPageState;
                     // The route opens the page full size and never for a provisional program; the program page
                     // embeds its compact preview itself.
                     inputs.isPreview = false;
                     inputs.isCompact = false;
                     auto *model = new RoutinePageViewModel(services(), std::move(inputs));
                     return PageSpec{routinePageUrl(),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
}

PageSpec swapRoutePage(const RouteData &data, RoutineSwapKind kind,
                       const std::function<RoutinePageViewModel::Services()> &services,
                       SwapRouteHintPageViewModel::Actions hintActions)
{
    const std::optional<RoutineSwapLink> link = RoutineSwapLink::of(data);
    if (!link) {
        auto *hint = new SwapRouteHintPageViewModel(kind, std::move(hintActions));
        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/RoutinePage/swap-exercise/SwapRouteHintPage.qml")),
                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(hint)}}};
    }
    RoutinePageViewModel::Inputs inputs;
    inputs.routineId = link->routineId;
    inputs.onLoaded = [routineId = link->routineId, exerciseId = link->exerciseId, kind](RoutinePageViewModel &page) {
        // As the routine's day: a program swap regenerates the program under new routine ids, and only the day
        // leads the page to the routine made in its place.
        RoutinePageState &state = page.state();
        if (!state.selectedScheduleEntry() && state.program())
            if (const std::optional<ScheduleEntry> day = programDayOfRoutine(*state.program(), routineId))
                state.setSelectedScheduleEntry(*day);
        // An unknown routine shows the page's own not-found state; a routine without the swap says so here.
        if (!openLinkedSwap(page, exerciseId, kind) && !page.isNotFound())
            page.snackbars()->showError(QString::fromStdString(services::text("app.swapRoute.notSwappable")));
    };
    auto *model = new RoutinePageViewModel(services(), std::move(inputs));
    return PageSpec{routinePageUrl(),
                    {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
}

} // namespace movara::routinepage
