// The content cards and references on the root: they load their records through the App's holders and open
// their pages on the root navigator.
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/evolution-graph-routes.h"
#include "auto_router/navigation-shortcuts.h"
#include "auto_router/stack-router.h"
#include "blocs/auth.state.h"
#include "blocs/presets.state.h"
#include "blocs/program.state.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "blocs/users.state.h"
#include "components/content-cards/content-cards.singleton.h"
#include "components/content-cards/content-links.singleton.h"
#include "components/pages/manage-schedule-page/edit-program-dialog.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/routine-page-ui.h"
#include "i18n/translations.generated.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/members.service.h"
#include "root/services/root-services.h"
#include "root/services/routine-pages.service.h"

#include <set>

namespace movara {

namespace {

/// Lets the content cards load their records through the holders and open their pages here.
void installCards(RootContext &root)
{
    // Pages are opened over the navigator of the moment: the frame replaces it on a new organisation.
    ContentCards::current().setServices(ContentCards::Services{
        .getRoutine =
            [](const std::string &id) {
                return RoutineState::instance().getRoutine(id).then([](RoutinePtr routine) {
                    return std::shared_ptr<const Routine>(std::move(routine));
                });
            },
        .getProgram = [](const std::string &id) { return ProgramState::instance().getProgram(id); },
        .getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); },
        .openRoutine =
            [&root](const RoutineRecord &routine) {
                root.navigator()->push(RoutineRoute({.routine = routine.routine(), .routineId = routine.routine()->id}));
            },
        .openRoutineEditor =
            [&root](const QString &routineId, bool isDuplicating) {
                root.navigator()->push(CreateRoutineRoute(routineId.toStdString(), nullptr, isDuplicating));
            },
        .openProgram =
            [&root](const ProgramRecord &program) {
                root.navigator()->push(ProgramRoute(program.program(), program.program()->id));
            },
        .openPreset =
            [&root](const PresetRecord &preset) {
                navigation::openTutorPagePreset(*root.navigator(), navigation::PresetTarget::of(*preset.preset()));
            },
        .openClient = [&root](const QString &uid) { root.navigator()->push(CoachClientRoute(uid.toStdString())); },
        // The assigned-users lists of the routine and preset editors choose from the coach's clients.
        .pickClients =
            [&root](const QStringList &selected) {
                std::set<std::string> initial;
                for (const QString &id : selected)
                    initial.insert(id.toStdString());
                return root.services().members().pickClients(initial).then(
                    [](const std::optional<std::vector<std::string>> &chosen) -> std::optional<QStringList> {
                        if (!chosen)
                            return std::nullopt;
                        QStringList ids;
                        for (const std::string &id : *chosen)
                            ids << QString::fromStdString(id);
                        return ids;
                    });
            },
    });
    root.atTeardown([] { ContentCards::current().setServices({}); });
}

/// Lets the schedule, lecture and create cards and the content references reach the holders, the account and
/// the pages here.
void installLinks(RootContext &root)
{
    AppServices &app = root.app();
    // The dialogs and moves of the routine states that program day cards own; the cards live as long as the frame.
    RoutinePageUi &cardUi = root.keep(root.services().routinePages().makeUi());
    // The schedule cache is replaced with each account; the lists follow the one of the moment.
    auto schedules = std::make_shared<QMetaObject::Connection>();
    const auto followSchedules = [schedules] {
        QObject::disconnect(*schedules);
        *schedules = QObject::connect(&ScheduleStatusState::instance(), &ScheduleStatusState::schedulesChanged,
                                      &ContentLinks::current(), &ContentLinks::schedulesChanged);
        emit ContentLinks::current().schedulesChanged();
    };
    followSchedules();
    QObject::connect(&app.auth(), &AuthState::userChanged, &root, followSchedules);
    ContentLinks::current().setServices(ContentLinks::Services{
        .getSchedule = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatus(id); },
        .getSchedulesForUid = [](const std::string &uid) { return ScheduleStatusState::instance().getSchedulesForUid(uid); },
        .getPreset =
            [&app](const std::string &id) {
                return app.presets().getPreset(id).then([](std::shared_ptr<ExercisePreset> preset) {
                    return std::shared_ptr<const ExercisePreset>(std::move(preset));
                });
            },
        // Lectures have no holder yet: a lecture reference shows as not found.
        .getLecture = {},
        .signedInUid = [&app] { return app.auth().uid(); },
        .isCoach = [&app] { return app.auth().isCoach(); },
        .showNotSignedInDialog = [&root] { (void)root.commonDialogs().showNotSignedInDialog(); },
        .createSchedule = [](const std::optional<std::string> &uid, bool isTemplate) {
            return ScheduleStatusState::instance().createSchedule(uid, isTemplate);
        },
        .nameProgram =
            [&root](const std::shared_ptr<SequentialSchedule> &schedule) {
                return openEditProgramDialog(root.commonDialogs().stack(), schedule);
            },
        .openSchedule =
            [&root](const ScheduleOpening &opening) {
                return root.pushUntilClosed(ScheduleRoute(opening.id, {.schedule = opening.schedule,
                                                            .isResult = opening.isResult,
                                                            .initialIsEditing = opening.initialIsEditing}));
            },
        .openProgramPage = [&root](const std::string &programId) { return root.pushUntilClosed(ProgramRoute({}, programId)); },
        .openLecture = [&root](const std::string &lectureId) { root.navigator()->push(LectureRoute(lectureId)); },
        .openCreateRoutine = [&root] { root.navigator()->push(CreateRoutineRoute()); },
        .openGoalJourney = [&root](const GoalJourney &journey) { root.navigator()->push(GoalJourneyGraphRoute(journey)); },
        .openJourneyStep =
            [&root](const GoalJourneyItem &step) { navigation::openTutorPageItem(*root.navigator(), step); },
        .openEvolutionTree =
            [&root](const EvolutionCategory &category, const std::shared_ptr<SequentialSchedule> &schedule,
                    std::function<QFuture<bool>(const std::string &, bool)> onEvolution) {
                root.navigator()->push(EvolutionTreeGraphRoute(category, schedule, std::move(onEvolution)));
            },
        .openGoalJourneyProgresses =
            [&root](const std::vector<GoalJourney> &journeys) {
                root.navigator()->push(GoalJourneyProgressesRoute(journeys));
            },
        .makeRoutinePageState =
            [&cardUi](RoutinePageState::Options options) {
                return std::make_unique<RoutinePageState>(RoutinePageState::Services::live(cardUi),
                                                          std::move(options));
            },
    });
    root.atTeardown([schedules] {
        ContentLinks::current().setServices({});
        QObject::disconnect(*schedules);
    });
}

} // namespace

void installContentCards(PageCatalog &, RootContext &root)
{
    installCards(root);
    installLinks(root);
}

} // namespace movara
