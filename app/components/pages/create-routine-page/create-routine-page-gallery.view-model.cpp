#include "components/pages/create-routine-page/create-routine-page-gallery.view-model.h"

#include "blocs/edit-routine.state.h"
#include "components/pages/create-routine-page/create-routine-page.view-model.h"
#include "components/pages/coach-dashboard/content-libraries-gallery.h"
#include "components/pages/create-routine-page/edit-workout-page.view-model.h"
#include "components/pages/create-routine-page/exercise-library-panel.view-model.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/workout.model.h"

namespace movara {

namespace {

Json galleryExercises()
{
    return Json::parse(R"([
        {"type": "BASE_EXERCISE", "id": "g1", "name": "Bench Press", "sets": [{"reps": 8, "weight": 60.0}, {}, {}]},
        {"type": "BASE_EXERCISE", "id": "g2", "name": "Pull Up", "sets": [{}, {}, {}]},
        {"type": "BASE_EXERCISE", "id": "g3", "name": "Dip", "sets": [{}, {}]}])");
}

} // namespace

CreateRoutinePageGalleryState::CreateRoutinePageGalleryState(QObject *parent) : QObject(parent), m_stack(new DialogStack(this))
{
    m_commonDialogs = std::make_unique<CommonDialogs>(*m_stack, Texts::instance(), DialogRoutes{});
    m_snackbars = std::make_unique<SnackbarHost>();
    m_feedback = std::make_unique<KitListFeedback>(*m_commonDialogs, *m_snackbars);
    m_libraries = coaching::sampleContentLibraryServices(m_commonDialogs.get(), m_snackbars.get(), m_feedback.get());
    Json routine{{"id", "coach-routine"}, {"name", "Upper Body Strength"}, {"creatorUid", "coach"},
                 {"availability", "public"}, {"description", "Push and pull for the upper body"}};
    Json exercises = galleryExercises();
    for (Json &exercise : exercises)
        exercise["sets"] = exercise["sets"].size();
    routine["exercises"] = exercises;
    m_store.emplace("coach-routine", Routine::fromJson(routine));

    Json program{{"id", "program-routine"}, {"name", "Week 1: Push"}, {"creatorUid", "gallery-user"},
                 {"availability", "private"}, {"isGeneratedRoutine", true}, {"programId", "gallery-program"}};
    program["exercises"] = routine["exercises"];
    m_store.emplace("program-routine", Routine::fromJson(program));
}

CreateRoutinePageGalleryState::~CreateRoutinePageGalleryState()
{
    // The editors' views and dialogs go before the stack they use.
    const QObjectList editors = children();
    for (QObject *child : editors)
        if (child != m_stack)
            delete child;
    delete m_stack;
}

EditRoutineServices CreateRoutinePageGalleryState::services()
{
    EditRoutineServices s;
    s.userId = [this] { return m_signedIn ? std::optional<std::string>("gallery-user") : std::nullopt; };
    s.userName = [this] { return m_signedIn ? std::optional<std::string>("Gallery User") : std::nullopt; };
    s.isCoach = [] { return false; };
    s.getRoutine = [this](const std::string &id) {
        const auto found = m_store.find(id);
        return QtFuture::makeReadyFuture(found == m_store.end() ? RoutinePtr() : std::make_shared<Routine>(found->second));
    };
    s.editRoutine = [this](const RoutinePtr &routine, bool) {
        m_store.insert_or_assign(routine->id, Routine::fromJson(routine->toJson()));
        return QtFuture::makeReadyFuture(routine);
    };
    s.deleteRoutine = [this](const std::string &id) {
        m_store.erase(id);
        return QtFuture::makeReadyFuture();
    };
    CommonDialogs *dialogs = m_commonDialogs.get();
    s.signIn = [dialogs] { return dialogs->showNotSignedInDialog(); };
    s.askUnsavedChanges = [dialogs] { return dialogs->showUnsavedChangesDialog(); };
    s.confirm = [dialogs](const QString &title, const QString &message) { return dialogs->showConfirmDialog(message, title); };
    s.showError = [dialogs](const QString &message, const QString &error) { (void)dialogs->showErrorDialog(error, message); };
    return s;
}

CreateRoutinePageViewModel *CreateRoutinePageGalleryState::routineEditor(std::shared_ptr<const Routine> routine)
{
    CreateRoutinePageServices s;
    s.editor = services();
    s.close = [this](const RoutinePtr &saved) {
        ++m_closed;
        m_savedName = saved ? QString::fromStdString(saved->localizedName()) : QString();
        emit closedChanged();
    };
    s.openPreview = [this](const RoutinePtr &shown) {
        m_previewedName = QString::fromStdString(shown->localizedName());
        emit previewedChanged();
    };
    // As in the App, the page offers its assistant to a signed-in user.
    s.assistantAvailable = [this] { return m_signedIn; };
    s.makeLibraryPanel = [this](ExerciseDragListState *list, QObject *parent) {
        return new ExerciseLibraryPanelViewModel(m_libraries, list, true, parent);
    };
    EditRoutineState::Options options;
    if (routine) {
        options.routineId = routine->id;
        options.routine = std::move(routine);
    }
    return new CreateRoutinePageViewModel(std::move(s), std::move(options), this);
}

CreateRoutinePageViewModel *CreateRoutinePageGalleryState::newRoutine()
{
    return routineEditor(nullptr);
}

CreateRoutinePageViewModel *CreateRoutinePageGalleryState::otherUsersRoutine()
{
    return routineEditor(std::make_shared<const Routine>(m_store.at("coach-routine")));
}

CreateRoutinePageViewModel *CreateRoutinePageGalleryState::personalProgramRoutine()
{
    return routineEditor(std::make_shared<const Routine>(m_store.at("program-routine")));
}

EditWorkoutPageViewModel *CreateRoutinePageGalleryState::runningWorkout()
{
    Json workout{{"id", "gallery-workout"}, {"name", "Upper Body Strength"}, {"routineId", "coach-routine"},
                 {"startedAt", 0}, {"currentExercise", 1}, {"exercises", galleryExercises()}};
    EditWorkoutPageServices s;
    s.editor = services();
    s.close = [this](const std::optional<Workout> &) {
        ++m_closed;
        emit closedChanged();
    };
    return new EditWorkoutPageViewModel(std::move(s), Workout::fromJson(workout), this);
}

} // namespace movara
