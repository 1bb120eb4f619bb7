// The cardio set-up page and the running session's page on the root: over the machine holder, the
// workout holder with its cardio session, the finish dialog and the workout's log.
#include "api/firestore/content.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/stack-router.h"
#include "blocs/auth.state.h"
#include "blocs/cardio-workout.player.h"
#include "blocs/ftms-connection.interface.h"
#include "blocs/workout.bloc.h"
#include "components/pages/cardio-workout-page/cardio-workout-page.view-model.h"
#include "components/pages/cardio-workout-page/cardio-workout-pages.h"
#include "components/pages/cardio-workout-page/player-cardio-session.h"
#include "components/pages/cardio-workout-page/start-cardio-session.view-model.h"
#include "utils/logging.h"
#include "utils/qt-tick-source.h"
#include "utils/when-done.h"
#include "root/services/workout-page-wiring.h"
#include "root/services/workout-runtime.h"
#include "root/root-context.h"
#include "root/services/root-services.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QDateTime>
#include <QMetaObject>
#include <QPointer>

namespace movara {

namespace {

CardioWorkoutPlayer *runningCardioPlayer()
{
    WorkoutBloc *bloc = WorkoutBloc::Instance::find();
    return bloc ? qobject_cast<CardioWorkoutPlayer *>(bloc->workoutSession()) : nullptr;
}

/// Hands the page the cardio session the holder runs now, each time that changes.
void followCardioSession(CardioWorkoutPageViewModel &page, WearableState *wearable)
{
    auto shown = std::make_shared<QPointer<CardioWorkoutPlayer>>();
    const auto adopt = [&page, wearable, shown] {
        CardioWorkoutPlayer *player = runningCardioPlayer();
        if (player == shown->data() && (player != nullptr) == page.hasSession())
            return;
        *shown = player;
        page.setSession(player ? std::make_unique<PlayerCardioSession>(*player, wearable) : nullptr);
    };
    if (WorkoutBloc *bloc = WorkoutBloc::Instance::find())
        QObject::connect(bloc, &WorkoutBloc::workoutChanged, &page, adopt);
    adopt();
}

} // namespace

void installCardioWorkoutPages(PageCatalog &catalog, RootContext &root)
{
    AppServices *app = &root.app();
    const auto navigator = [&root] { return root.navigator(); };
    // After the tap that asked for it: the page that called goes with the replace.
    const auto later = [](std::function<void()> step) {
        QMetaObject::invokeMethod(continuationAnchor(), std::move(step), Qt::QueuedConnection);
    };

    const auto makeStartPage = [navigator, later]() {
        StartCardioSessionViewModel::Services s;
        s.signedInUid = [] { return AuthState::instance().uid(); };
        s.recentPrograms = [](const std::string &uid) { return firestore::getRecentCardioIntervalHistory(uid); };
        s.startCardioWorkout = [](CardioType type, const std::optional<std::vector<CardioInterval>> &intervals) {
            whenDone(
                continuationAnchor(), WorkoutBloc::instance().startCardioWorkout(type, intervals), [](bool) {},
                [](const std::exception &error) {
                    log().warning(std::string("Starting the cardio workout failed: ") + error.what());
                });
        };
        s.openCardioPage = [navigator, later] {
            later([navigator] {
                if (StackRouter *stack = navigator())
                    stack->replace(CardioWorkoutRoute());
            });
        };
        s.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
        return new StartCardioSessionViewModel(std::move(s), IFtmsConnectionState::current());
    };

    const auto makeWorkoutPage = [&root, app, navigator, later]() {
        CardioWorkoutPageViewModel::Services s;
        WorkoutFinishFlow *flow = &root.services().workoutPage().finishFlow();
        s.showFinishDialog = [flow](std::function<std::optional<QFuture<void>>()> onFinish) {
            return flow->showFinishWorkoutDialog(std::move(onFinish));
        };
        s.showSpinnerWhile = [&root](QFuture<std::optional<WorkoutThread>> finishing) {
            return root.commonDialogs().showSpinnerWhile(std::move(finishing));
        };
        s.stopWorkout = [] { return WorkoutBloc::instance().stopWorkout(false); };
        s.replaceWithLog = [navigator, later](const WorkoutThread &thread) {
            auto finished = std::make_shared<const WorkoutThread>(thread);
            later([navigator, finished] {
                if (StackRouter *stack = navigator())
                    stack->replace(WorkoutLogRoute({.workoutThread = finished, .isAfterWorkout = true}));
            });
        };
        s.showMessage = [&root](const QString &text) { root.snackbars().showMessage(text); };
        s.showError = [&root](const QString &text) { root.snackbars().showError(text); };
        s.close = [navigator] {
            if (StackRouter *stack = navigator())
                stack->back();
        };
        s.makeTicker = [] { return std::make_unique<QtTickSource>(); };
        auto *page = new CardioWorkoutPageViewModel(std::move(s), nullptr);
        followCardioSession(*page, &app->workout().wearable());
        return page;
    };

    cardiopages::addCardioWorkoutPages(catalog, makeStartPage, makeWorkoutPage);
}

} // namespace movara
