#include "backend/dataconnect/operation-rows.h"

#include "backend/dataconnect/operation-catalog.h"

#include <stdexcept>

namespace movara::backend::dataconnect {

namespace {

constexpr int kEmbeddedExerciseNames = 10;

std::string stringOf(const Json &record, const char *key)
{
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

Json declaredVariables(std::string_view operation, const Json &record)
{
    const auto *spec = findOperation(operation);
    if (!spec)
        throw std::logic_error("no operation " + std::string(operation));
    Json variables = Json::object();
    for (const auto &variable : spec->variables)
        if (const auto it = record.find(variable.name); it != record.end() && !it->is_null())
            variables[variable.name] = *it;
    return variables;
}

std::string routineEmbeddingText(const Json &routine)
{
    std::string text = stringOf(routine, "name");
    for (const char *key : {"subtitle", "description"})
        if (const std::string part = stringOf(routine, key); !part.empty())
            text += "\n" + part;
    int named = 0;
    if (const auto exercises = routine.find("exercises"); exercises != routine.end() && exercises->is_array())
        for (const Json &exercise : *exercises) {
            if (named++ == kEmbeddedExerciseNames)
                break;
            text += "\n" + stringOf(exercise, "name");
        }
    return text;
}

Json routineRowVariables(const Json &routine)
{
    Json row = routine;
    row["embeddingText"] = routineEmbeddingText(routine);
    return declaredVariables("UpsertRoutineWithEmbedding", row);
}

} // namespace movara::backend::dataconnect
