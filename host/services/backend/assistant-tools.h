#pragma once

#include "backend/json.h"

#include <string>

namespace movara::host {

class BackendHost;

/// Which assistant a request is for: what it is told it is, and which tools it is offered.
enum class AssistantKind { general, routine, workout, personalProgram };

/// What a tool gave: the result the model reads, and what it made of the App's content, under the answer
/// keys the App reads ("update_workout_before", "modify_active_workout", "modify_active_workout_before",
/// "generate_program").
struct ToolOutcome {
    backend::Json forModel;
    backend::Json resultEntries = backend::Json::object();
};

/// The tools the assistants may call, acting on the embedded stores with the rights of the signed-in
/// caller: the stores refuse whatever the caller may not read or write. Worker thread only.
class AssistantTools {
public:
    AssistantTools(BackendHost &backend, std::string caller, AssistantKind kind, backend::Json context)
        : m_backend(backend), m_caller(std::move(caller)), m_kind(kind), m_context(std::move(context))
    {
    }

    /// The tools offered to the kind, in the chat-completions form.
    static backend::Json definitions(AssistantKind kind);
    /// What the task document says while the tool runs.
    static std::string stepText(const std::string &tool);

    /// Runs the tool. A refusal of the stores, an unknown tool or bad arguments give a result that says so,
    /// and the model goes on; a changed signed-in account fails with "unauthenticated".
    ToolOutcome run(const std::string &tool, const backend::Json &input);

private:
    backend::Json searchExercises(const backend::Json &input);
    backend::Json exerciseDetails(const backend::Json &input);
    backend::Json workoutDetails(const backend::Json &input);
    ToolOutcome createWorkout(const backend::Json &input);
    ToolOutcome updateWorkout(const backend::Json &input);
    backend::Json programDetails(const backend::Json &input);
    ToolOutcome modifyActiveWorkout(const backend::Json &input);
    ToolOutcome generateProgram(const backend::Json &input);

    /// The caller's preset, none when the caller may not read one of that id.
    std::optional<backend::Json> preset(const std::string &id);
    /// The caller's routine in the App's form, none when the caller may not read one of that id.
    std::optional<backend::Json> routine(const std::string &id);
    backend::Json exercisesOf(const backend::Json &planned);
    void storeRoutine(const backend::Json &routine);

    BackendHost &m_backend;
    std::string m_caller;
    AssistantKind m_kind;
    backend::Json m_context;
};

} // namespace movara::host
