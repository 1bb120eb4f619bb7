#include "root/services/ai-assistant.services.h"

#include "root/services/app-services.h"

#include "api/analytics-logging.h"
#include "api/firestore/workout.h"
#include "api/functions.h"
#include "models/ai-assistant-response.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/user.model.h"
#include "utils/when-done.h"

namespace movara {

namespace {

template <typename T> TaggableContent::Data heldData(std::shared_ptr<T> value)
{
    if (!value)
        return std::monostate();
    return std::shared_ptr<const T>(std::move(value));
}

} // namespace

AppAssistants::AppAssistants(AppServices &app) : m_table(services(app))
{
    // A change of account starts every conversation anew but the running workout's.
    app.resets.join(ResetStep::defaultAssistant, [this] { m_table.resetAll(); });
}

AppAssistants::~AppAssistants() = default;

AIAssistantStates::Services AppAssistants::services(AppServices &app)
{
    AIAssistantStates::Services s;
    s.preferences = &app.preferences;
    s.callAIAssistant = functions::callAIAssistant;
    s.listenTask = firestore::listenTask;
    s.organizationId = [&app] { return app.organization().organizationId(); };
    s.isCoachingPlatform = [&app] { return app.editionGlobals.isCoachingPlatform; };
    s.fetchContent = [&app](const TaggableContent &content) -> QFuture<TaggableContent::Data> {
        const std::string id = content.id;
        switch (content.type) {
        case ContentType::routine:
            return RoutineState::instance().getRoutine(id, false, true).then([](RoutinePtr routine) {
                return heldData(std::move(routine));
            });
        case ContentType::schedule:
            return ScheduleStatusState::instance().getScheduleStatus(id).then([](SchedulePtr schedule) {
                return heldData(std::move(schedule));
            });
        case ContentType::preset:
            return app.presets().getPreset(id).then([](std::shared_ptr<ExercisePreset> preset) {
                return heldData(std::move(preset));
            });
        case ContentType::user:
            return UsersState::instance().getUser(id).then([](const std::optional<User> &user) {
                return user ? heldData(std::make_shared<User>(*user)) : TaggableContent::Data();
            });
        case ContentType::program:
            return ProgramState::instance().getProgram(id).then([](const std::optional<Program> &program) {
                return program ? heldData(std::make_shared<Program>(*program)) : TaggableContent::Data();
            });
        default:
            // Mentions of the other kinds come from the search with their content.
            return QtFuture::makeReadyFuture(TaggableContent::Data());
        }
    };
    s.refreshExercise = [&app](const std::string &id) {
        return app.presets().getPreset(id, true).then([](std::shared_ptr<ExercisePreset>) {});
    };
    s.exercisesRefreshed = [&app] {
        if (const auto &cached = app.presets().presetsSubject().value())
            app.presets().presetsSubject().add(*cached);
    };
    s.refreshWorkout = [](const std::string &id) {
        RoutineState::instance().removedCachedRoutines({id});
        return RoutineState::instance().getRoutine(id).then([](RoutinePtr) {});
    };
    s.workoutsRefreshed = [] { emit RoutineState::instance().routinesChanged(); };
    s.refreshProgram = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatus(id, true); };
    s.storeClientSchedule = [](const SequentialSchedule &copy) {
        return ScheduleStatusState::instance().updateScheduleStatus(std::make_shared<SequentialSchedule>(copy));
    };
    s.programsRefreshed = [] { ScheduleStatusState::instance().updateScheduleStream(); };
    s.restoreRoutine = [](std::shared_ptr<Routine> routine) {
        return RoutineState::instance().editRoutine(routine).then([](RoutinePtr) {});
    };
    s.undoWorkoutModification = [](ChatMessage &message) { WorkoutBloc::instance().undoAIModification(message); };
    s.logEvent = [](const std::string &name, const Json &properties) {
        leaveRunning(continuationAnchor(), analytics::logEvent(name, properties), "Logging " + name);
    };
    return s;
}

void AppAssistants::create(Setup setup)
{
    AIAssistantState &state = m_table.instance({.instanceId = setup.instanceId,
                                                .title = setup.title,
                                                .welcomeMessage = setup.welcomeText,
                                                .callFunction = functions::callWorkoutAIAssistant});
    if (auto provide = setup.contextProvider)
        state.setContextProvider([provide] { return QtFuture::makeReadyFuture(provide()); });
    state.setOnAssistantMessage(std::move(setup.onAnswer));
}

void AppAssistants::disposeInstance(const std::string &instanceId)
{
    m_table.disposeInstance(instanceId);
}

} // namespace movara
