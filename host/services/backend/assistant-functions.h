#pragma once

#include "backend/backend-error.h"
#include "backend/json.h"

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace movara::backend::ai {
class ChatCompletionsClient;
}

namespace movara::host {

class BackendHost;

/// The four assistant functions ("aiAssistant", "routineAIAssistant", "workoutAIAssistant",
/// "personalProgramAssistant"): each turns a request of the App into a conversation with the configured
/// language model, lets the model use tools on the caller's content with the caller's rights until it
/// answers in text, keeps the task document of the request up to date and logs the turn. The model is
/// waited on from the interface thread, so the back end's worker stays free for everything else.
class AssistantFunctions {
public:
    using Done = std::function<void(backend::Json answer)>;
    using Failed = std::function<void(const backend::BackendError &error)>;
    /// Most rounds of the model per request; the last one is offered no tools, so that it answers.
    static constexpr int kMostRounds = 8;
    static constexpr std::chrono::milliseconds kDefaultTimeout{540'000};

    explicit AssistantFunctions(BackendHost &backend);
    ~AssistantFunctions();

    static bool handles(const std::string &name);
    /// The names of the four functions.
    static std::vector<std::string> names();
    /// Interface thread: runs the function; exactly one of done and failed runs later, on this thread.
    void call(const std::string &name, const backend::Json &data, Done done, Failed failed);
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

private:
    class Run;
    BackendHost &m_backend;
    std::unique_ptr<backend::ai::ChatCompletionsClient> m_client;
    std::chrono::milliseconds m_timeout = kDefaultTimeout;
    std::set<std::shared_ptr<Run>> m_runs;
};

} // namespace movara::host
