#include "blocs/exercises.state.h"

#include "api/analytics-logging.h"
#include "api/dataconnect/exercises-db-dataconnect.h"
#include "api/firestore/content.h"
#include "utils/when-done.h"

namespace movara {

namespace {

ContentLibraryCache<ExercisesState::Template>::Binding exerciseBinding(const ExercisesState::Services &services)
{
    return {services.backend, services.relational, services.document,
            [](const ExercisesState::Template &exercise) { return exercise->id; }};
}

} // namespace

ExercisesState::Library::Access ExercisesState::liveRelational()
{
    return {[] {
                return dataconnect::fetchExerciseTemplatesDataConnect().then(
                    [](std::optional<ExerciseRoutineList> templates) { return templates.value_or(ExerciseRoutineList()); });
            },
            [](const std::string &id) { return dataconnect::fetchExerciseTemplateDataConnect(id); },
            [](const Template &exercise) { return dataconnect::pushExerciseTemplateDataConnect(*exercise); },
            [](const Template &exercise) { return dataconnect::deleteExerciseTemplateDataConnect(exercise->id); },
            "fetch Exercise (DataConnect)"};
}

ExercisesState::Library::Access ExercisesState::liveDocument()
{
    return {[] { return firestore::fetchExercises(); },
            [](const std::string &id) { return firestore::fetchExercise(id); },
            [](const Template &exercise) { return firestore::pushExercise(*exercise); },
            [](const Template &exercise) { return firestore::deleteExercise(*exercise); }, "fetch Exercise"};
}

ExercisesState::ExercisesState(Services services) : m_services(std::move(services)), m_library([&] {
    if (!m_services.backend)
        m_services.backend = [] { return AppBackend::dataConnect; };
    return exerciseBinding(m_services);
}())
{
    if (!m_services.organizationId)
        m_services.organizationId = [] { return std::optional<std::string>(); };
    if (!m_services.logEvent)
        m_services.logEvent = [](const std::string &name, const Json &properties) {
            leaveRunning(continuationAnchor(), analytics::logEvent(name, properties), "Logging " + name);
        };
    m_library.startInitialFetch("Fetching the exercise templates");
}

ExercisesState &ExercisesState::instance()
{
    return Instance::get();
}

void ExercisesState::reset()
{
    Instance::replace(std::make_unique<ExercisesState>(instance().m_services));
}

QFuture<ExerciseRoutineList> ExercisesState::fetchExercises()
{
    return m_library.fetchAll();
}

QFuture<std::optional<ExercisesState::Template>> ExercisesState::getExercise(const std::string &id)
{
    return m_library.get(id);
}

QFuture<void> ExercisesState::saveExercise(Template exercise)
{
    if (!exercise->organizationId)
        exercise->organizationId = m_services.organizationId();
    const Json properties{{"exercise_id", exercise->id},
                          {"exercise_name", exercise->name},
                          {"organization_id", exercise->organizationId.value_or("null")}};
    auto logEvent = m_services.logEvent;
    return m_library.save(exercise).then([logEvent, properties]() { logEvent("exercise_saved", properties); });
}

QFuture<void> ExercisesState::deleteExercise(const Template &exercise)
{
    return m_library.remove(exercise);
}

} // namespace movara
