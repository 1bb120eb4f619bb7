// Where the evolution views of the routine pages lead on this root: the evolution tree of a category and the
// goal journey graph as pages of the root navigator, which the exercise pages they open come above, and the
// evolution previews over this root's dialogs.
#include "auto_router/client-routes.h"
#include "blocs/schedule.state.h"
#include "components/pages/goal-journey-graph-page/evolution-graph.pages.h"
#include "components/shared/exercises/exercise-evolutions.component.h"
#include "root/root-context.h"
#include "root/services/root-services.h"
#include "root/services/routine-pages.service.h"
#include "auto_router/stack-router.h"

namespace movara {

void installEvolutionPages(PageCatalog &catalog, RootContext &root)
{
    EvolutionGraphPages::Services s;
    s.stack = &root.dialogs();
    s.navigator = root.navigator();
    s.openTutorPagePreset = [&root](const ExercisePreset &preset) {
        root.navigator()->push(PresetRoute(preset.presetId.value_or(preset.id)));
    };
    s.openTutorPageItem = [&root](const GoalJourneyItem &item) {
        const std::optional<std::string> id = item.presetId ? item.presetId : item.id;
        root.navigator()->push(PresetRoute(id, item.parentPresetId ? item.id : std::nullopt));
    };
    s.cachedSchedule = [](const std::string &id) -> SchedulePtr {
        ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
        return schedules ? schedules->getScheduleStatusSync(id) : nullptr;
    };
    s.updateScheduleStatus = [](const SchedulePtr &schedule) {
        if (ScheduleStatusState *schedules = ScheduleStatusState::Instance::find())
            schedules->updateScheduleStatus(schedule);
    };
    s.makeRowPage = [&root](RoutinePageState &calling) -> QObject * {
        RoutinePageViewModel::Inputs inputs;
        inputs.routinePageState = &calling;
        return new RoutinePageViewModel(root.services().routinePages().pageServices(), std::move(inputs));
    };
    EvolutionGraphPages &pages = root.keep(std::make_unique<EvolutionGraphPages>(std::move(s)));
    pages.addPages(catalog);
    ExerciseEvolutionsViewModel::installPages(&pages);
    root.atTeardown([] { ExerciseEvolutionsViewModel::installPages(nullptr); });
}

} // namespace movara
