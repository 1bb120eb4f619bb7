#pragma once

#include "backend/backend-error.h"
#include "backend/json.h"

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace movara::backend::ai {
class ChatCompletionsClient;
}

namespace movara::host {

class BackendHost;

/// "createPresetWithAI": a coach names an exercise (with instructions, progression names and an uploaded
/// photo or video) and the configured language model describes it through one tool of a fixed shape; the
/// description is checked against what a preset may hold and stored as a preset of the coach's organisation,
/// its progressions inside it. Answers {"success": true, "presetId"}, or {"success": false, "error"} when the
/// model fails or describes nothing usable; refuses callers who are no coach and runs only with a model.
class PresetAiFunction {
public:
    using Done = std::function<void(backend::Json answer)>;
    using Failed = std::function<void(const backend::BackendError &error)>;
    static constexpr const char *kName = "createPresetWithAI";
    /// The name of the one tool the model is made to call.
    static constexpr const char *kTool = "describe_exercise";
    static constexpr std::chrono::milliseconds kDefaultTimeout{120'000};

    explicit PresetAiFunction(BackendHost &backend);
    ~PresetAiFunction();

    /// Interface thread: exactly one of done and failed runs later, on this thread.
    void call(const backend::Json &data, Done done, Failed failed);
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    /// The tool's parameters, the same for every request.
    static backend::Json toolDefinition();

private:
    class Run;
    BackendHost &m_backend;
    std::unique_ptr<backend::ai::ChatCompletionsClient> m_client;
    std::chrono::milliseconds m_timeout = kDefaultTimeout;
    std::set<std::shared_ptr<Run>> m_runs;
};

} // namespace movara::host
