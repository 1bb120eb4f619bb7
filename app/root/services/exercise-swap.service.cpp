#include "exercise-swap.service.h"

#include "blocs/content-helpers.h"
#include "blocs/presets.state.h"
#include "blocs/schedule.state.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/content-pages.services.h"
#include "auto_router/stack-router.h"
#include "components/shared/feedback/snackbar-host.h"

namespace movara {

ExerciseSwap::ExerciseSwap(RootContext &root) : m_root(root) {}

SwapExerciseRoutinePageViewModel::Services ExerciseSwap::swapServices()
{
    AppServices &app = m_root.app();
    SwapExerciseRoutinePageViewModel::Services swap;
    swap.fetchPresetsForAbility = [&app](const std::string &ability) { return app.presets().fetchPresetsForAbility(ability); };
    swap.makeLibrary = [this, &app](std::function<void(const ExercisePreset &)> onPick) {
        ExercisePresetListOptions options;
        options.hideAppBar = true;
        options.onPreset = [onPick = std::move(onPick)](const ExercisePreset &preset, const std::string &) { onPick(preset); };
        auto *library = new ExercisePresetListPageViewModel(presetListServices(app, [this] { return m_root.navigator(); }),
                                                            std::move(options));
        return library;
    };
    swap.applyPreset = [&app](BaseExerciseRoutine blank, const ExercisePreset &preset) {
        return content::applyPreset(app.presets(), std::make_shared<BaseExerciseRoutine>(std::move(blank)),
                                    std::make_shared<const ExercisePreset>(preset))
            .then([](const std::shared_ptr<BaseExerciseRoutine> &applied) { return *applied; });
    };
    return swap;
}

ExerciseSelectionEnvironment ExerciseSwap::selectionEnvironment()
{
    ExerciseSelectionEnvironment environment;
    environment.presets = &m_root.app().presets();
    environment.dialogs = &m_root.dialogs();
    environment.snackbars = &m_root.snackbars();
    environment.getPersonalProgram = [] { return ScheduleStatusState::instance().getPersonalProgram(); };
    return environment;
}

} // namespace movara
