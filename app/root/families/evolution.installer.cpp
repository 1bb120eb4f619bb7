// Where the evolution views of the routine pages lead on this root: the evolution tree of a category and the
// goal journey graph as pages of the root navigator, which the exercise pages they open come above, and the
// evolution previews over this root's dialogs.

#include "root/my-app.state.h"

#include "auto_router/client-routes.h"
#include "blocs/schedule.state.h"
#include "components/pages/goal-journey-graph-page/evolution-graph.pages.h"

namespace movara {

void MyAppState::installEvolutionPages()
{
    EvolutionGraphPages::Services s;
    s.stack = &m_dialogs;
    s.navigator = m_router->navigator();
    s.openTutorPagePreset = [this](const ExercisePreset &preset) {
        m_router->navigator()->push(PresetRoute(preset.presetId.value_or(preset.id)));
    };
    s.openTutorPageItem = [this](const GoalJourneyItem &item) {
        const std::optional<std::string> id = item.presetId ? item.presetId : item.id;
        m_router->navigator()->push(PresetRoute(id, item.parentPresetId ? item.id : std::nullopt));
    };
    s.cachedSchedule = [](const std::string &id) -> SchedulePtr {
        ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
        return schedules ? schedules->getScheduleStatusSync(id) : nullptr;
    };
    s.updateScheduleStatus = [](const SchedulePtr &schedule) {
        if (ScheduleStatusState *schedules = ScheduleStatusState::Instance::find())
            schedules->updateScheduleStatus(schedule);
    };
    m_evolutionPages = std::make_unique<EvolutionGraphPages>(std::move(s));
    m_evolutionPages->addPages(*m_catalog);
    ExerciseEvolutionsViewModel::installPages(m_evolutionPages.get());
}

EvolutionGraphPages &MyAppState::evolutionPages() const
{
    return *m_evolutionPages;
}

} // namespace movara
