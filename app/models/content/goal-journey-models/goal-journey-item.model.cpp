#include "models/content/goal-journey-models/goal-journey-item.model.h"

#include <regex>

namespace movara {

GoalJourneyItem GoalJourneyItem::fromJson(const Json &j)
{
    json::NestingGuard guard("progressions");
    GoalJourneyItem i;
    i.id = json::optString(j, "id");
    i.type = json::optString(j, "type");
    i.presetId = json::optString(j, "presetId");
    i.name = json::optString(j, "name");
    i.parentPresetId = json::optString(j, "parentPresetId");
    i.progressions = json::optList<GoalJourneyItem>(j, "progressions");
    i.to = json::optStringSet(j, "to");
    i.previewUrl = json::optString(j, "previewUrl");
    i.thumbnailUrl = json::optString(j, "thumbnailUrl");
    i.previewType = json::optString(j, "previewType");
    i.behavior = json::optRecord<ExerciseBehavior>(j, "behavior");
    i.minReps = json::optInt(j, "minReps");
    i.numberOfConsecutiveSetsForProgress = json::optInt(j, "numberOfConsecutiveSetsForProgress");
    i.current = json::optDouble(j, "current");
    return i;
}

Json GoalJourneyItem::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "type", type);
    json::put(j, "presetId", presetId);
    json::put(j, "name", name);
    json::put(j, "parentPresetId", parentPresetId);
    json::putList(j, "progressions", progressions);
    json::put(j, "to", to);
    json::put(j, "previewUrl", previewUrl);
    json::put(j, "thumbnailUrl", thumbnailUrl);
    json::put(j, "previewType", previewType);
    json::putRecord(j, "behavior", behavior);
    json::put(j, "minReps", minReps);
    json::put(j, "numberOfConsecutiveSetsForProgress", numberOfConsecutiveSetsForProgress);
    json::put(j, "current", current);
    return j;
}

std::optional<std::string> GoalJourneyItem::thumbnailAnimation() const
{
    if (!thumbnailUrl)
        return std::nullopt;
    static const std::regex thumbnail(R"(thumbnail_.*\.jpg)");
    return std::regex_replace(*thumbnailUrl, thumbnail, "preview.webp", std::regex_constants::format_first_only);
}

} // namespace movara
