// The coach workspace's content libraries on the root: the relational database's pages, the holders'
// caches and change feeds, the editors on this root's navigator and its dialogs. The editors that other
// parts of the App bring stand in here as notices naming those parts.
#include "content-libraries.service.h"

#include "root/root-context.h"
#include "root/services/exercise-editors.service.h"
#include "root/services/root-services.h"

#include "api/dataconnect/exercises-db-dataconnect.h"
#include "api/dataconnect/prescriptions-db-dataconnect.h"
#include "api/dataconnect/presets-db-dataconnect.h"
#include "api/dataconnect/routines-db-dataconnect.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/navigation-shortcuts.h"
#include "auto_router/stack-router.h"
#include "blocs/exercises.state.h"
#include "blocs/prescription.state.h"
#include "blocs/presets.state.h"
#include "blocs/routine.state.h"
#include "blocs/schedule.state.h"
#include "blocs/users.state.h"
#include "components/pages/coach-dashboard/content-library-services.h"
#include "components/pages/create-routine-page/exercise-editor-pages.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "i18n/translations.generated.h"
#include "root/services/prescription-editor.services.h"
#include "utils/questionnaire/equipment-config.h"
#include "components/shared/feedback/snackbar-host.h"

namespace movara {

ContentLibraries::ContentLibraries(RootContext &root) : m_root(root) {}

coaching::ContentLibraryServices ContentLibraries::services()
{
    AppServices &app = m_root.app();
    coaching::ContentLibraryServices s;
    s.isRelationalBackend = [&app] { return app.editionGlobals.backend == AppBackend::dataConnect; };

    s.fetchPresets = &dataconnect::fetchPresetsPaginatedDataConnect;
    s.searchPresets = [](const std::string &query, int64_t limit, int64_t offset, bool ascending,
                         const std::optional<std::string> &sortKey, const PresetFilters &filters) {
        return dataconnect::searchPresetsPaginatedDataConnect(query, limit, offset, filters, ascending, sortKey);
    };
    s.deletePreset = [&app](const std::string &id) { return app.presets().deletePreset(id); };
    s.presetChanges = [&app](QObject *context, std::function<void()> changed) {
        return app.presets().presetsSubject().listen(context, [changed](const PresetState::Presets &) { changed(); });
    };
    s.openPresetEditor = [this](std::shared_ptr<const ExercisePreset> preset, const std::string &id, bool isDuplicating) {
        return m_root.pushUntilClosed(EditExercisePresetRoute(std::move(preset), id, isDuplicating));
    };
    s.openPresetPage = [this](const ExercisePreset &preset) {
        navigation::openTutorPagePreset(*m_root.navigator(), navigation::PresetTarget::of(preset));
    };
    s.openBulkPresetCreation = [this] { m_root.navigator()->push(BulkPresetAiCreationRoute()); };
    s.equipmentCategories = [&app] {
        const auto edition = app.editionGlobals.movaraAppId.isSet() ? app.editionGlobals.movaraAppId() : MovaraAppId::MOVARA;
        return questionnaire::getEquipmentConfig(edition).value_or(std::vector<EquipmentCategory>{});
    };

    // The document back end's lists show the holders' caches, read once when a library is first made.
    if (!s.isRelationalBackend()) {
        (void)ExercisesState::instance().fetchExercises();
        (void)PrescriptionState::instance().fetchPrescriptions();
    }

    s.templatePages = {&dataconnect::fetchExerciseTemplatesPaginatedDataConnect,
                       [](const std::string &query, int64_t limit, int64_t offset, bool ascending,
                          const std::optional<std::string> &sortKey) {
                           return dataconnect::searchExerciseTemplatesPaginatedDataConnect(query, limit, offset, ascending,
                                                                                           sortKey);
                       }};
    // The holders are looked up at every use: an account change replaces them.
    s.templates.exercises = [] { return ExercisesState::instance().exercises(); };
    s.templates.isLoaded = [] { return ExercisesState::instance().isFetched(); };
    s.templates.changes = [](QObject *context, std::function<void()> changed) {
        return ExercisesState::instance().exercisesSubject().listen(context,
                                                                    [changed](const ExerciseRoutineList &) { changed(); });
    };
    s.templates.saveExercise = [](const ValuePtr<ExerciseRoutine> &exercise) {
        return ExercisesState::instance().saveExercise(exercise);
    };
    s.templates.deleteExercise = [](const ValuePtr<ExerciseRoutine> &exercise) {
        return ExercisesState::instance().deleteExercise(exercise);
    };
    s.openCreateMenu = [this](bool templateMode, std::function<void(ValuePtr<ExerciseRoutine>)> onCreated) {
        m_root.services().exerciseEditors().openAddExerciseMenu(
            {QStringLiteral("base"), QStringLiteral("superset"), QStringLiteral("warmup")}, templateMode, std::move(onCreated));
    };
    s.openTemplateEditor = [this](const ValuePtr<ExerciseRoutine> &exercise, coaching::TemplateEditorOptions options,
                                  std::function<void(ValuePtr<ExerciseRoutine>)> onSave) {
        DragListEditorRequest request;
        request.exercise = {exercise, {}};
        request.page = exercise.as<SupersetExerciseRoutine>()       ? DragListEditorRequest::Page::superset
                       : exercise.as<AlternativesExerciseRoutine>() ? DragListEditorRequest::Page::alternatives
                                                                    : DragListEditorRequest::Page::baseExercise;
        request.showInternalTemplateTitle = options.showTemplateTitle;
        request.isDuplicating = options.isDuplicating;
        whenDone(
            &m_root, openExerciseEditorPage(m_root.services().exerciseEditors().environment(), request),
            [onSave](const std::optional<DragListExercise> &saved) {
                if (saved && saved->plan && onSave)
                    onSave(saved->plan);
            },
            [](const std::exception &error) { log().warning(std::string("A template editor failed: ") + error.what()); });
    };

    s.prescriptionPages = {&dataconnect::fetchPrescriptionsPaginatedDataConnect,
                           [](const std::string &query, int64_t limit, int64_t offset, bool ascending,
                              const std::optional<std::string> &sortKey) {
                               return dataconnect::searchPrescriptionsPaginatedDataConnect(query, limit, offset, ascending, sortKey);
                           }};
    s.prescriptions.prescriptions = [] { return PrescriptionState::instance().prescriptions(); };
    s.prescriptions.isLoaded = [] { return PrescriptionState::instance().isFetched(); };
    s.prescriptions.changes = [](QObject *context, std::function<void()> changed) {
        return PrescriptionState::instance().prescriptionsSubject().listen(
            context, [changed](const PrescriptionState::Prescriptions &) { changed(); });
    };
    // The holder gives a new prescription its id and the selected organisation.
    s.prescriptions.savePrescription = [](const ExerciseBehavior &prescription) {
        return PrescriptionState::instance().savePrescription(prescription).then([](const ExerciseBehavior &) {});
    };
    s.prescriptions.deletePrescription = [](const ExerciseBehavior &prescription) {
        return PrescriptionState::instance().deletePrescription(prescription);
    };
    s.openPrescriptionEditor = [this, &app](const ExerciseBehavior &prescription, bool isDuplicating) {
        return openEditPrescriptionPage(prescriptionEditorEnvironment(app, m_root.commonDialogs()), prescription, isDuplicating);
    };

    s.routinePages = {&dataconnect::fetchRoutinesPaginatedDataConnect,
                      [](const std::string &query, int64_t limit, int64_t offset, bool ascending,
                         const std::optional<std::string> &sortKey) {
                          return dataconnect::searchRoutinesPaginatedDataConnect(query, limit, offset, ascending, sortKey);
                      }};
    s.deleteRoutine = [](const std::string &id) { return RoutineState::instance().deleteRoutine(id); };
    s.routineChanges = [](QObject *context, std::function<void()> changed) {
        return RoutineState::instance().routinesSubject().listen(context, [changed](const int64_t &) { changed(); });
    };
    s.openRoutineEditor = [this](std::optional<Routine> routine, bool isDuplicating) {
        const std::string id = routine ? routine->id : std::string("new");
        std::shared_ptr<const Routine> shown = routine ? std::make_shared<const Routine>(std::move(*routine)) : nullptr;
        return m_root.pushUntilClosed(CreateRoutineRoute(id, std::move(shown), isDuplicating));
    };
    s.openRoutinePage = [this](const Routine &routine) {
        m_root.navigator()->push(RoutineRoute({.routine = std::make_shared<const Routine>(routine), .routineId = routine.id}));
    };

    s.cachedSchedules = [] { return ScheduleStatusState::instance().cachedSchedules(); };
    s.schedulesLoaded = [] { return ScheduleStatusState::instance().schedulesLoaded(); };
    s.scheduleChanges = [](QObject *context, std::function<void()> changed) {
        return ScheduleStatusState::instance().scheduleSubject().listen(context, [changed](const int64_t &) { changed(); });
    };
    s.deleteSchedule = [](const SequentialSchedule &schedule, const std::optional<std::string> &uid) {
        return ScheduleStatusState::instance().deleteScheduleStatus(schedule, uid);
    };
    s.openScheduleEditPage = [this](const std::optional<std::string> &id, std::shared_ptr<const SequentialSchedule> schedule,
                                    bool isDuplicating, bool initialIsEditing) {
        ScheduleRoute::Options options;
        options.schedule = std::move(schedule);
        options.initialIsEditing = initialIsEditing;
        options.isDuplicating = isDuplicating;
        return m_root.pushUntilClosed(ScheduleRoute(id.value_or(""), std::move(options)));
    };
    s.getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); };

    s.dialogs = &m_root.commonDialogs();
    s.snackbars = &m_root.snackbars();
    s.listFeedback = &m_root.services().listFeedback();
    return s;
}

} // namespace movara
