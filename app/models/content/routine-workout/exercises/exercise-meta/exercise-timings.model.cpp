#include "models/content/routine-workout/exercises/exercise-meta/exercise-timings.model.h"

#include "models/whole-number.h"

namespace movara {

std::optional<int64_t> ExerciseTimings::jsonToInt(const Json *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_number()) {
        try {
            return json::asInt(*value, "timing");
        } catch (const JsonTypeError &) {
            return std::nullopt;
        }
    }
    if (value->is_string())
        return parseWholeNumber(value->get_ref<const std::string &>());
    return std::nullopt;
}

const json::FieldTable<ExerciseTimings> ExerciseTimings::kFields = {
    json::field("holdDown", &ExerciseTimings::holdDown, jsonToInt),
    json::field("positives", &ExerciseTimings::positives, jsonToInt),
    json::field("hold", &ExerciseTimings::hold, jsonToInt),
    json::field("negatives", &ExerciseTimings::negatives, jsonToInt),
    json::field("rest", &ExerciseTimings::rest, jsonToInt),
    json::field("lastRest", &ExerciseTimings::lastRest, jsonToInt),
    json::field("bilateralRest", &ExerciseTimings::bilateralRest, jsonToInt)};

ExerciseTimings ExerciseTimings::fromJson(const Json &j)
{
    return json::fromFields<ExerciseTimings>(j);
}

Json ExerciseTimings::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
