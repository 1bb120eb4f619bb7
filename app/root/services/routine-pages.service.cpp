#include "routine-pages.service.h"

#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "blocs/ai-assistant.state.h"
#include "blocs/program-page.state.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "blocs/users.state.h"
#include "components/pages/ability-config-page/ability-config-list.openers.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/warmup-config.page/warmup-config.page.h"
#include "components/pages/swap-ability-exercise-page/swap-ability-exercise-page.view-model.h"
#include "components/pages/swap-program-exercise-page/swap-program-exercise-page.view-model.h"
#include "components/shared/dialogs/full-screen-page.h"
#include "i18n/translations.generated.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/exercise-swap.service.h"
#include "root/services/root-services.h"
#include "root/services/routine-editors.service.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QPromise>

namespace movara {

namespace {

/// The routine pages' conversations in the process-wide table.
class TableRoutineAssistants final : public IRoutineAssistantState {
public:
    void ensureAssistant(const std::string &id, const std::string &welcome, CallFunction call) override
    {
        AIAssistantState::instance({.instanceId = id, .welcomeMessage = welcome, .callFunction = std::move(call)});
    }
};

IRoutineAssistantState &routineAssistants()
{
    static TableRoutineAssistants assistants;
    return assistants;
}

} // namespace

RoutinePages::RoutinePages(RootContext &root) : m_root(root) {}

std::unique_ptr<RoutinePageUi> RoutinePages::makeUi()
{
    return std::make_unique<RoutinePageUi>(m_root.commonDialogs(), &m_root.snackbars(), routes());
}

RoutinePageUi::Routes RoutinePages::routes()
{
    RoutinePageUi::Routes routes;
    routes.push = [this](const std::string &routeName) {
        m_root.navigator()->push(PageRouteInfo{routeName, nullptr, {}, {}, {}});
    };
    routes.replaceStack = [this](const std::vector<std::string> &routeNames) {
        std::vector<PageRouteInfo> stack;
        for (const auto &name : routeNames)
            stack.push_back(PageRouteInfo{name, nullptr, {}, {}, {}});
        m_root.navigator()->replaceAll(stack);
    };
    routes.closeTop = [this] { m_root.navigator()->pop(); };
    return routes;
}

RoutinePageViewModel::Services RoutinePages::pageServices()
{
    std::shared_ptr<IRoutinePageUi> ui = makeUi();
    RoutinePageViewModel::Services s;
    s.state = RoutinePageState::Services::live(*ui);
    s.ownedUi = ui;
    s.getRoutine = [](const std::string &id, bool ensureExercisesFetched) {
        return RoutineState::instance().getRoutine(id, false, ensureExercisesFetched);
    };
    s.deleteRoutine = [](const std::string &id) { return RoutineState::instance().deleteRoutine(id); };
    s.saveRoutine = [](const RoutinePtr &routine) { return RoutineState::instance().editRoutine(routine); };
    s.getUser = [](const std::optional<std::string> &uid) { return UsersState::instance().getUser(uid); };
    s.assistant = &routineAssistants();
    s.openRoutineList = [this] { m_root.navigator()->push(RoutineListRoute()); };
    s.openRoutineEditor = [this](const RoutinePtr &routine) { return m_root.services().routineEditors().openRoutineEditor(routine, false); };
    s.openWorkoutLog = [this](const std::string &workoutId) {
        m_root.navigator()->push(WorkoutLogRoute({.workoutThreadId = workoutId}));
    };
    s.openFullPage = [this](RoutinePageState &state) {
        const auto &day = state.selectedScheduleEntry();
        m_root.navigator()->push(RoutineRoute(
            {.routine = {},
             .routineId = state.routine() ? std::optional<std::string>(state.routine()->id) : std::nullopt,
             // The full page works on the same program as the preview it was opened from.
             .programPageState = dynamic_cast<ProgramPageState *>(state.programPageState()),
             .selectedScheduleEntry = day ? std::make_shared<const ScheduleEntry>(*day) : nullptr,
             .routinePageState = &state}));
    };
    s.closePage = [this] { m_root.navigator()->pop(); };
    s.dialogs = &m_root.dialogs();
    AppServices &app = m_root.app();
    s.swap = m_root.services().exerciseSwap().swapServices();
    s.openStatistics = [this](const std::string &presetId, const ExercisePreset &preset) {
        m_root.navigator()->push(BaseExerciseStatisticsRoute(presetId, std::make_shared<const ExercisePreset>(preset)));
    };
    s.openProgramSettings = [this](const SchedulePtr &program) {
        // Without a program of its own the day belongs to the personal program.
        const std::string id = program && program->id ? *program->id : std::string("ACADEMY_SCHEDULE_BUILDER_ID");
        m_root.navigator()->push(ScheduleRoute(id, {.schedule = program, .isResult = false, .initialIsEditing = false}));
    };
    s.openWarmupConfig = [this](const WarmupExerciseConfig &config) {
        auto answer = std::make_shared<QPromise<std::optional<WarmupExerciseConfig>>>();
        answer->start();
        auto close = std::make_shared<std::function<void()>>();
        auto *page = new SingleWarmupConfigPageState(config, [answer, close](const std::optional<WarmupExerciseConfig> &edited) {
            answer->addResult(edited);
            answer->finish();
            if (*close)
                (*close)();
        });
        // A page closed by other means answers none.
        QObject::connect(page, &QObject::destroyed, &m_root, [answer] {
            if (answer->future().resultCount() == 0) {
                answer->addResult(std::optional<WarmupExerciseConfig>());
                answer->finish();
            }
        });
        *close = showFullScreenPage(m_root.dialogs(), page,
                                    QUrl(QStringLiteral("qrc:/qt/qml/Movara/PersonalProgramQuestionnairePage/"
                                                        "questions-components-v4/warmup-config.page/SingleWarmupConfigPage.qml")));
        return answer->future();
    };
    const auto configListServices = [&app] {
        AbilityConfigListServices services;
        services.presets = &app.presets();
        services.getPersonalProgram = [] { return ScheduleStatusState::instance().getPersonalProgram(); };
        return services;
    };
    s.openProgramConfigList = [this, configListServices](ProgramConfig &config, const SequentialSchedule &program,
                                                         RoutinePageViewModel::Services::ProgramConfigSave save,
                                                         std::vector<std::string> equipment, std::optional<std::string> focusKey) {
        openProgramConfigList(m_root.dialogs(), config, program, std::move(save), std::move(equipment), std::move(focusKey),
                              configListServices(), Texts::instance());
    };
    s.openCombinedAbilityConfigList = [this, configListServices](std::vector<AbilityConfigGroup> &groups,
                                                                 RoutinePageViewModel::Services::AbilityGroupsSave save,
                                                                 std::vector<std::string> equipment,
                                                                 std::optional<std::string> focusKey) {
        openCombinedAbilityConfigList(m_root.dialogs(), groups, std::move(save), std::move(equipment), std::move(focusKey),
                                      configListServices(), Texts::instance());
    };
    s.openSwapProgramExercise = [this](const ProgramAbility &ability, std::vector<std::string> equipment,
                                       const std::string &variantKey, const SchedulePtr &program) {
        using Swapped = RoutinePageViewModel::Services::SwappedProgramAbility;
        auto answer = std::make_shared<QPromise<std::optional<Swapped>>>();
        answer->start();
        const QString scope = program ? swapProgramScopeTitle(ability, variantKey, *program, Texts::instance()) : QString();
        auto *page = new SwapProgramExercisePageViewModel(
            ability, std::make_shared<std::vector<std::string>>(std::move(equipment)), variantKey, scope,
            [answer](const ProgramAbility &edited, const std::vector<std::string> &chosen) {
                answer->addResult(std::optional<Swapped>(Swapped{edited, chosen}));
            },
            m_root.services().exerciseSwap().selectionEnvironment(), Texts::instance());
        // Leaving without Apply answers none; after Apply the first answer stands.
        QObject::connect(page, &QObject::destroyed, &m_root, [answer] {
            if (answer->future().resultCount() == 0)
                answer->addResult(std::optional<Swapped>());
            answer->finish();
        });
        showSwapProgramExercisePage(m_root.dialogs(), page);
        return answer->future();
    };
    s.openSwapAbilityExercise = [this](const std::vector<AbilityConfig> &configs, std::vector<std::string> equipment,
                                       RoutinePageViewModel::Services::AbilitySwapApply onApply) {
        auto close = std::make_shared<std::function<void()>>();
        auto *page = new SwapAbilityExercisePageViewModel(
            configs, std::make_shared<std::vector<std::string>>(std::move(equipment)),
            [onApply, close](const std::vector<AbilityConfig> &edited, const std::vector<std::string> &chosen) {
                onApply(edited, chosen, [close] {
                    if (*close)
                        (*close)();
                });
            },
            m_root.services().exerciseSwap().selectionEnvironment(), Texts::instance());
        *close = showSwapAbilityExercisePage(m_root.dialogs(), page);
    };
    return s;
}

} // namespace movara
