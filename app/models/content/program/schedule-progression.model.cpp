#include "models/content/program/schedule-progression.model.h"

namespace movara {

ScheduleProgression ScheduleProgression::fromJson(const Json &j)
{
    json::NestingGuard guard("progressions");
    ScheduleProgression p;
    p.readProgressionFields(j);
    p.ExercisePreset::description.reset();
    p.description = json::optString(j, "description");
    return p;
}

Json ScheduleProgression::toJson() const
{
    Json written = Json::object();
    writeProgressionFields(written);
    // The level's writer puts the description among the preset's texts and the default mark among its
    // flags; a schedule stores the mark after the texts, just before the level's own keys, and the
    // description last. Stored schedules are compared by key order.
    written.erase("description");
    written.erase("isDefault");
    const auto isLevelKey = [](const std::string &key) {
        return key == "copiedExerciseValues" || key == "progressionGoal" || key == "progressionPath" || key == "hint";
    };
    Json j = Json::object();
    bool defaultPlaced = false;
    for (auto &[key, value] : written.items()) {
        if (!defaultPlaced && isLevelKey(key)) {
            json::put(j, "isDefault", isDefault);
            defaultPlaced = true;
        }
        j[key] = std::move(value);
    }
    if (!defaultPlaced)
        json::put(j, "isDefault", isDefault);
    json::put(j, "description", description);
    return j;
}

} // namespace movara
