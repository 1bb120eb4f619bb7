// The workout generator's page on the root: the answers stored on the device and on the signed-in user, and
// the workout questionnaire over the generator function, the workout library and the routine's page.
#include "api/firestore/users.h"
#include "api/functions.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "blocs/routine.state.h"
#include "components/pages/personal-program-questionnaire-page/ravelin-workout-questionnaire/ravelin-workout-questionnaire.flow.h"
#include "components/pages/workout-generator-page/workout-generator-page.view-model.h"
#include "models/content/routine-workout/routine.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"
#include "root/root-context.h"
#include "root/services/program-questionnaires.service.h"
#include "root/services/root-services.h"
#include "auto_router/stack-router.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QCoreApplication>

namespace movara {

namespace {

RavelinWorkoutServices workoutQuestionnaireServices(RootContext &root)
{
    RavelinWorkoutServices s;
    s.pager = root.services().questionnaires().services();
    s.generateWorkout = [](const Json &answers) { return functions::generateRavelinWorkout(answers); };
    s.saveRoutine = [](const Routine &routine) {
        return RoutineState::instance().editRoutine(std::make_shared<Routine>(routine)).then([](const RoutinePtr &) {});
    };
    s.addWorkoutGeneratedEvent = [](const std::string &uid) {
        whenDone(qApp, failedOnThrow([&] { return firestore::addLeadLifecycleEvent(uid, "workout_generated", true); }), [] {},
                 [](const std::exception &error) { log().info(std::string("The lead event failed: ") + error.what()); });
    };
    s.showSuccess = [&root](const QString &message) { root.snackbars().showSuccess(message); };
    s.openRoutine = [&root](const std::string &routineId) {
        root.navigator()->push(RoutineRoute({.routine = {}, .routineId = routineId}));
    };
    return s;
}

} // namespace

void installWorkoutGeneratorPages(PageCatalog &catalog, RootContext &root)
{
    catalog.add({WorkoutGeneratorRoute::kName, [&root](const RouteData &) {
                        AppServices &app = root.app();
                        WorkoutGeneratorPageViewModel::Services s;
                        s.localQuestionnaire = [&app]() -> const Json * {
                            const auto &stored = app.settings.localQuestionnaire();
                            return stored ? &*stored : nullptr;
                        };
                        s.userQuestionnaire = [&app]() -> const Json * {
                            const auto &user = app.auth().user();
                            return user && user->questionnaire ? &*user->questionnaire : nullptr;
                        };
                        s.signedInUid = [&app] { return app.auth().uid(); };
                        s.makeFlow = [&root](const WorkoutQuestionnaireStart &start) -> QObject * {
                            return new RavelinWorkoutQuestionnaire(start.userId, start.answers, workoutQuestionnaireServices(root));
                        };
                        auto *page = new WorkoutGeneratorPageViewModel(std::move(s));
                        return PageSpec{
                            QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutGeneratorPage/WorkoutGeneratorPage.qml")),
                            {{QStringLiteral("model"), QVariant::fromValue<QObject *>(page)}}};
                    }});
}

} // namespace movara
