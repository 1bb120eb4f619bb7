#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/common-mistake.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The progress document that a long-running AI job updates while it works.
struct AiAssistantTask {
    /// "success" when done, "error" when failed, any other text (the progress line) while working.
    std::string status;
    /// Kind of job, for example "poseEstimation".
    std::optional<std::string> type;
    /// The job's text result, for example the written review of a set video.
    std::optional<std::string> result;
    /// Form mistakes found in a reviewed video.
    std::optional<std::vector<CommonMistake>> mistakes;
    std::optional<int64_t> durationMs;
    /// The job's cost as shown to people.
    std::optional<std::string> cost;
    /// Share of the job done, from 0 to 1.
    std::optional<double> progress;

    /// The keys, in written order.
    static const json::FieldTable<AiAssistantTask> kFields;

    static AiAssistantTask fromJson(const Json &j);
    Json toJson() const;

    bool isSuccess() const { return status == "success"; }
    bool isError() const { return status == "error"; }
    bool isLoading() const { return !isSuccess() && !isError(); }
};

} // namespace movara
