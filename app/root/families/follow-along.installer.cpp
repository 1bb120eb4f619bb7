// The follow-along player on the root: over the running follow-along session, the finish dialog of the
// running workout, the stored video volume and the screen's wake lock.
#include "root/services/app-services.h"
#include "api/media-endpoints.h"
#include "auto_router/client-routes.h"
#include "blocs/follow-along-video-workout.player.h"
#include "blocs/workout.bloc.h"
#include "components/pages/follow-along-video-player-page/follow-along-video-player-pages.h"
#include "components/pages/follow-along-video-player-page/qt-video.controller.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "utils/when-done.h"
#include "root/services/workout-page-wiring.h"
#include "root/root-context.h"
#include "root/services/root-services.h"
#include "auto_router/stack-router.h"

namespace movara {

namespace {

FollowAlongVideoWorkoutPlayer *followAlongSession()
{
    WorkoutBloc *bloc = WorkoutBloc::Instance::find();
    return bloc ? qobject_cast<FollowAlongVideoWorkoutPlayer *>(bloc->workoutSession()) : nullptr;
}

} // namespace

void installFollowAlongPages(PageCatalog &catalog, RootContext &root)
{
    followalong::addFollowAlongVideoPlayerPages(catalog, [&root] {
        AppServices &app = root.app();
        QPointer<RootContext> frame(&root);
        FollowAlongVideoPlayerPageViewModel::Services made;
        made.workout = []() -> Workout * {
            FollowAlongVideoWorkoutPlayer *session = followAlongSession();
            return session ? &session->workout() : nullptr;
        };
        made.updatePlaybackTime = [](int64_t seconds) {
            if (FollowAlongVideoWorkoutPlayer *session = followAlongSession())
                session->updatePlaybackTime(seconds);
        };
        made.hasWorkoutThread = [] {
            WorkoutBloc *bloc = WorkoutBloc::Instance::find();
            return bloc && bloc->workoutThread().has_value();
        };
        made.persistUnfinishedWorkout = [] {
            if (WorkoutBloc *bloc = WorkoutBloc::Instance::find())
                leaveRunning(continuationAnchor(), bloc->persistUnfinishedWorkout(), "Saving the follow-along workout");
        };
        made.showFinishWorkoutDialog = [frame](std::function<std::optional<QFuture<void>>()> onFinish) {
            if (!frame)
                return QtFuture::makeReadyFuture();
            return frame->services().workoutPage().finishFlow().showFinishWorkoutDialog(std::move(onFinish));
        };
        made.finishWorkout = [frame] {
            FollowAlongVideoWorkoutPlayer *session = followAlongSession();
            if (!session || !frame)
                return QtFuture::makeReadyFuture(std::optional<WorkoutThread>());
            return frame->commonDialogs().showSpinnerWhile(session->finishWorkout());
        };
        made.stopWorkout = [] { return WorkoutBloc::instance().stopWorkout(); };
        made.replaceWithLog = [frame](const WorkoutThread &thread) {
            if (frame && frame->navigator())
                frame->navigator()->replace(WorkoutLogRoute(
                    {.workoutThread = std::make_shared<const WorkoutThread>(thread), .isAfterWorkout = true}));
        };
        made.pop = [frame] {
            if (frame && frame->navigator())
                frame->navigator()->back();
        };
        made.storedVolume = [&app] { return app.settings.followAlongVideoVolume(); };
        made.storeVolume = [&app](double volume) { app.settings.setFollowAlongVideoVolume(volume); };
        made.wakeLock = &app.wakeLock;
        // The videos the back end serves itself stream from its pull zone.
        made.ownMediaOrigin = [] {
            return media::mediaEndpoints().then([](const media::MediaEndpoints &endpoints) { return endpoints.pullZone; });
        };
        made.makeController = followalong::QtVideoController::factory();
        made.makeTimer = followalong::QtPageTimer::factory();
        return made;
    });
}

} // namespace movara
