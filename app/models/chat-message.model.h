#pragma once

#include "models/json.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace movara {

struct AIAssistantResponse;

/// One entry of a conversation with the AI assistant; held in memory only.
struct ChatMessage {
    using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

    std::string text;
    bool isUser = false;
    LocalTime timestamp{};
    bool isError = false;
    /// The server's code of the failure an error entry reports, when the chat tells it apart
    /// ("resource-exhausted").
    std::optional<std::string> errorCode;
    std::optional<std::vector<Json>> toolCalls;
    std::optional<int64_t> durationMs;
    /// The answer's cost object ("totalUSD", "formatted").
    std::optional<Json> cost;
    std::optional<Json> result;
    /// A copy of the state before a change the answer made, taken from result.
    std::optional<Json> undoSnapshot;
    /// The key of result the snapshot came from, for example "update_workout_before".
    std::optional<std::string> undoSnapshotKey;

    /// The entry for an assistant answer: its text, tool calls, duration, cost, result and undo snapshot.
    static ChatMessage fromResponse(const AIAssistantResponse &response, LocalTime timestamp);
    /// Only the newest workout change offers undo: once an entry with a workout snapshot is appended, the
    /// snapshots of the earlier workout changes are dropped.
    static void keepNewestWorkoutUndo(std::vector<ChatMessage> &entries);

    bool hasCreatedWorkout() const;
    bool isWorkout() const;
    bool isExercisePreset() const;
    bool hasCreatedProgram() const;
    bool isProgram() const;
    /// Hour and minute of timestamp on a 24-hour clock, "HH:mm".
    std::string formattedTime() const;

private:
    /// Fails with JsonTypeError on a tool call that is not an object.
    bool hasToolCall(std::initializer_list<std::string_view> names) const;
};

} // namespace movara
