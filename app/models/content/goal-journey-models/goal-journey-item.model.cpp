#include "models/content/goal-journey-models/goal-journey-item.model.h"

#include <regex>

namespace movara {

using I = GoalJourneyItem;

const json::FieldTable<GoalJourneyItem> GoalJourneyItem::kFields = {
    json::field("id", &I::id),
    json::field("type", &I::type),
    json::field("presetId", &I::presetId),
    json::field("name", &I::name),
    json::field("parentPresetId", &I::parentPresetId),
    json::field("progressions", &I::progressions),
    json::field("to", &I::to, json::optStringSet),
    json::field("previewUrl", &I::previewUrl),
    json::field("thumbnailUrl", &I::thumbnailUrl),
    json::field("previewType", &I::previewType),
    json::field("behavior", &I::behavior),
    json::field("minReps", &I::minReps),
    json::field("numberOfConsecutiveSetsForProgress", &I::numberOfConsecutiveSetsForProgress),
    json::field("current", &I::current)};

GoalJourneyItem GoalJourneyItem::fromJson(const Json &j)
{
    json::NestingGuard guard("progressions");
    return json::fromFields<GoalJourneyItem>(j);
}

Json GoalJourneyItem::toJson() const
{
    return json::toFields(*this);
}

std::optional<std::string> GoalJourneyItem::thumbnailAnimation() const
{
    if (!thumbnailUrl)
        return std::nullopt;
    static const std::regex thumbnail(R"(thumbnail_.*\.jpg)");
    return std::regex_replace(*thumbnailUrl, thumbnail, "preview.webp", std::regex_constants::format_first_only);
}

} // namespace movara
