#include "models/chat-message.model.h"

#include "models/ai-assistant-response.model.h"

#include <algorithm>
#include <cstdio>

namespace movara {

namespace {

constexpr std::string_view workoutUndoKey = "update_workout_before";
constexpr std::string_view beforeSuffix = "_before";

bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

ChatMessage ChatMessage::fromResponse(const AIAssistantResponse &response, LocalTime timestamp)
{
    ChatMessage entry;
    entry.text = response.message;
    entry.timestamp = timestamp;
    entry.toolCalls = response.toolCalls;
    entry.durationMs = response.durationMs;
    if (response.cost)
        entry.cost = response.cost->toJson();
    entry.result = response.result;
    if (!entry.result)
        return entry;
    // Only the first "_before" key is looked at, even when its value is not a snapshot object.
    for (const auto &[key, value] : entry.result->items()) {
        if (!endsWith(key, beforeSuffix))
            continue;
        if (value.is_object()) {
            entry.undoSnapshot = value;
            entry.undoSnapshotKey = key;
        }
        break;
    }
    return entry;
}

void ChatMessage::keepNewestWorkoutUndo(std::vector<ChatMessage> &entries)
{
    if (entries.empty() || entries.back().undoSnapshotKey != workoutUndoKey)
        return;
    for (auto it = entries.begin(); it + 1 != entries.end(); ++it)
        if (it->undoSnapshotKey == workoutUndoKey)
            it->undoSnapshot.reset();
}

bool ChatMessage::hasToolCall(std::initializer_list<std::string_view> names) const
{
    if (!toolCalls)
        return false;
    return std::any_of(toolCalls->begin(), toolCalls->end(), [&](const Json &call) {
        if (!call.is_object())
            throw JsonTypeError("toolCalls", std::string("expected an object per tool call, found ") + call.type_name());
        const auto name = call.find("name");
        if (name == call.end() || !name->is_string())
            return false;
        const auto &text = name->get_ref<const std::string &>();
        return std::find(names.begin(), names.end(), text) != names.end();
    });
}

bool ChatMessage::hasCreatedWorkout() const
{
    return hasToolCall({"create_workout"});
}

bool ChatMessage::isWorkout() const
{
    return hasCreatedWorkout() || hasToolCall({"get_workout_details", "update_workout"});
}

bool ChatMessage::isExercisePreset() const
{
    return hasToolCall({"get_exercise_details", "search_exercises", "create_exercise", "update_exercise"});
}

bool ChatMessage::hasCreatedProgram() const
{
    return hasToolCall({"create_program"});
}

bool ChatMessage::isProgram() const
{
    return hasCreatedProgram() || hasToolCall({"get_program_details", "update_program"});
}

std::string ChatMessage::formattedTime() const
{
    using namespace std::chrono;
    const auto sinceMidnight = timestamp - floor<days>(timestamp);
    const hh_mm_ss clock{floor<minutes>(sinceMidnight)};
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()));
    return text;
}

} // namespace movara
