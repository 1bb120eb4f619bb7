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

/// "reviewVideoExercise": shows the configured language model frames of a recorded set (its snapshots, else
/// frames decoded at fixed fractions of its video) with the exercise's name, instructions and the preset's
/// common mistakes, asks for a JSON review, checks it, and writes it into the set's AI task document and into
/// the set of the entry ("analysisResult", "classifiedMistakes"). The caller is the session's: the owner
/// themselves, or a coach or administrator who may see the owner's media. Without a configured model it
/// answers "unavailable".
class VideoReviewFunction {
public:
    using Done = std::function<void(backend::Json answer)>;
    using Failed = std::function<void(const backend::BackendError &error)>;
    static constexpr const char *kName = "reviewVideoExercise";
    static constexpr std::chrono::milliseconds kDefaultTimeout{540'000};
    /// Where in the video the frames are taken when the set has no snapshots.
    static constexpr double kFrameFractions[] = {0.1, 0.3, 0.5, 0.7, 0.9};
    /// Most frames shown to the model, snapshots or decoded.
    static constexpr size_t kMostFrames = 8;

    explicit VideoReviewFunction(BackendHost &backend);
    ~VideoReviewFunction();

    /// Interface thread: exactly one of done and failed runs later, on this thread.
    void call(const backend::Json &data, Done done, Failed failed);
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    /// The mistakes of a model's answer that may be stored: a title each, texts cut to length, a severity and
    /// a frame time only when they are numbers in range; none when the answer is no review.
    static std::optional<backend::Json> checkedReview(const backend::Json &content);

private:
    class Run;
    BackendHost &m_backend;
    std::unique_ptr<backend::ai::ChatCompletionsClient> m_client;
    std::chrono::milliseconds m_timeout = kDefaultTimeout;
    std::set<std::shared_ptr<Run>> m_runs;
};

} // namespace movara::host
