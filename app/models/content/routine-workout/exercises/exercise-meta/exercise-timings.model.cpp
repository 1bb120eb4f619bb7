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

ExerciseTimings ExerciseTimings::fromJson(const Json &j)
{
    ExerciseTimings t;
    t.holdDown = jsonToInt(json::find(j, "holdDown"));
    t.positives = jsonToInt(json::find(j, "positives"));
    t.hold = jsonToInt(json::find(j, "hold"));
    t.negatives = jsonToInt(json::find(j, "negatives"));
    t.rest = jsonToInt(json::find(j, "rest"));
    t.lastRest = jsonToInt(json::find(j, "lastRest"));
    t.bilateralRest = jsonToInt(json::find(j, "bilateralRest"));
    return t;
}

Json ExerciseTimings::toJson() const
{
    Json j = Json::object();
    json::put(j, "holdDown", holdDown);
    json::put(j, "positives", positives);
    json::put(j, "hold", hold);
    json::put(j, "negatives", negatives);
    json::put(j, "rest", rest);
    json::put(j, "lastRest", lastRest);
    json::put(j, "bilateralRest", bilateralRest);
    return j;
}

} // namespace movara
