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

/// "createLectureWithAI": a coach gives a lecture title and what it should cover, and the configured
/// language model writes the lecture in Markdown; it is stored as a private lecture of the coach's
/// organisation with the coach as its author. Answers {"success": true, "lectureId"}, or {"success": false,
/// "error"} when the model fails or writes nothing; refuses callers who are no coach and runs only with a
/// model. The model's text is only stored, bounded in size, never run or rendered as markup here.
class LectureAiFunction {
public:
    using Done = std::function<void(backend::Json answer)>;
    using Failed = std::function<void(const backend::BackendError &error)>;
    static constexpr const char *kName = "createLectureWithAI";
    static constexpr std::chrono::milliseconds kDefaultTimeout{120'000};
    /// The longest body kept of the model's answer.
    static constexpr size_t kLongestBody = 60'000;

    explicit LectureAiFunction(BackendHost &backend);
    ~LectureAiFunction();

    /// Interface thread: exactly one of done and failed runs later, on this thread.
    void call(const backend::Json &data, Done done, Failed failed);
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

private:
    class Run;
    BackendHost &m_backend;
    std::unique_ptr<backend::ai::ChatCompletionsClient> m_client;
    std::chrono::milliseconds m_timeout = kDefaultTimeout;
    std::set<std::shared_ptr<Run>> m_runs;
};

} // namespace movara::host
