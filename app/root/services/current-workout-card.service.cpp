#include "current-workout-card.service.h"

#include "auto_router/client-routes.h"
#include "blocs/cardio-workout.player.h"
#include "blocs/workout.bloc.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "root/root-context.h"
#include "auto_router/stack-router.h"

#include <QDateTime>

namespace movara {

CurrentWorkoutCard::CurrentWorkoutCard(RootContext &root) : m_root(root) {}

CurrentWorkoutViewModel::Services CurrentWorkoutCard::services()
{
    CurrentWorkoutViewModel::Services workout;
    const auto cardioSession = []() -> CardioWorkoutPlayer * {
        WorkoutBloc *bloc = WorkoutBloc::Instance::find();
        return bloc ? qobject_cast<CardioWorkoutPlayer *>(bloc->workoutSession()) : nullptr;
    };
    workout.activeWorkout = [cardioSession]() -> Workout * {
        WorkoutBloc *bloc = WorkoutBloc::Instance::find();
        if (bloc && bloc->workoutPlayer())
            return &bloc->workoutPlayer()->workout;
        CardioWorkoutPlayer *cardio = cardioSession();
        return cardio ? &cardio->workout() : nullptr;
    };
    workout.runner = [cardioSession] {
        WorkoutBloc *bloc = WorkoutBloc::Instance::find();
        if (bloc && bloc->workoutPlayer())
            return CurrentWorkoutViewModel::Runner::player;
        return cardioSession() ? CurrentWorkoutViewModel::Runner::cardioSession : CurrentWorkoutViewModel::Runner::none;
    };
    workout.openWorkoutPage = [this] { m_root.navigator()->push(WorkoutRoute()); };
    workout.openCardioWorkoutPage = [this] { m_root.navigator()->push(CardioWorkoutRoute()); };
    workout.confirmDiscard = [this] {
        auto *texts = Texts::instance().workout()->finishPage()->cancelWorkout();
        const QList<DialogButton> buttons{
            DialogButton{Texts::instance().app()->general()->cancel(), DialogButtonStyle::Plain, false},
            DialogButton{texts->cancelNow(), DialogButtonStyle::FilledDestructive, true}};
        return m_root.commonDialogs().showConfirmDialog(texts->message(), texts->title(), buttons);
    };
    workout.cancelWorkout = [] { return WorkoutBloc::instance().stopWorkout(true); };
    workout.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return workout;
}

} // namespace movara
