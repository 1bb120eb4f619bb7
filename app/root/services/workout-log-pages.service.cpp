#include "workout-log-pages.service.h"

#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "blocs/auth.state.h"
#include "blocs/progress-media.state.h"
#include "blocs/users.state.h"
#include "blocs/workout-thread.state.h"
#include "blocs/workout.bloc.h"
#include "components/pages/workout-finish-page/workout-text-fields.view-model.h"
#include "components/pages/workout-log-page/progress-photos.ui.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "models/services/model-services.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/workout-runtime.h"
#include "utils/personal-records-switch.h"
#include "auto_router/stack-router.h"

namespace movara {

WorkoutLogPages::WorkoutLogPages(RootContext &root) : m_root(root) {}

WorkoutLogViewModel::Services WorkoutLogPages::services()
{
    static VideosFolderGallery gallery;
    WorkoutLogViewModel::Services s;
    s.getWorkout = [](const std::string &id) { return WorkoutThreadState::instance().getWorkout(id); };
    s.loadWorkoutExercises = [](const WorkoutThread &thread) {
        return WorkoutThreadState::instance().loadWorkoutExercises(thread);
    };
    s.deleteWorkoutThread = [](const WorkoutThread &thread) {
        return WorkoutThreadState::instance().deleteWorkoutThread(thread);
    };
    s.cachedThread = [](const std::string &id) { return WorkoutThreadState::instance().cached(id); };
    s.watchCachedThreads = [](QObject *context, std::function<void()> changed) {
        QObject::connect(&WorkoutThreadState::instance(), &WorkoutThreadState::workoutThreadsChanged, context,
                         std::move(changed));
    };
    s.continueWorkout = [](const WorkoutThread &thread) { return WorkoutBloc::instance().continueWorkout(thread); };
    s.getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); };
    s.signedInUid = [] { return AuthState::instance().uid(); };
    s.hasCoach = [] {
        const AuthState &auth = AuthState::instance();
        return auth.user() && auth.user()->coachUid.has_value();
    };
    s.personalRecordsShown = kPersonalRecordsShown;
    s.uploadQueue = &m_root.app().workout().uploadProgress();
    s.openRoutine = [this](const std::string &routineId) {
        m_root.navigator()->push(RoutineRoute({.routine = {}, .routineId = routineId}));
    };
    s.openWorkout = [this] { m_root.navigator()->push(WorkoutRoute()); };
    s.openCoachClient = [this](const std::string &uid) { m_root.navigator()->push(CoachClientRoute(uid)); };
    s.closePage = [this] { m_root.navigator()->back(); };
    s.showNoteDialog = [this](WorkoutTextFieldsViewModel *fields) {
        DialogStack::Request request;
        request.kind = DialogStack::Kind::Custom;
        request.title = QString::fromStdString(services::text("app.workoutLogPage.workoutNote"));
        request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutLogPage/parts/WorkoutLogNoteBody.qml"));
        request.bodyModel = fields;
        (void)m_root.dialogs().show(std::move(request));
    };
    auto photosUi = std::make_shared<KitProgressPhotosUi>(m_root.commonDialogs(), m_root.app().filePicker);
    s.makeProgressPhotos = [photosUi](const std::string &workoutId, const std::optional<std::string> &name, QObject *parent) {
        return new ProgressPhotosViewModel({.state = &ProgressMediaState::instance(), .ui = photosUi,
                                            .signedInUid = [] { return AuthState::instance().uid(); }},
                                           workoutId, name, parent);
    };
    s.dialogs = &m_root.commonDialogs();
    s.gallery = &gallery;
    s.router = m_root.navigator();
    return s;
}

} // namespace movara
