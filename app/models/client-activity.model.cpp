#include "models/client-activity.model.h"

#include "models/services/model-services.h"

namespace movara {

Json ClientActivity::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "activityType", activityType);
    json::put(j, "title", title);
    json::put(j, "description", description);
    json::put(j, "userId", userId);
    json::put(j, "workoutId", workoutId);
    json::put(j, "routineId", routineId);
    json::put(j, "programId", programId);
    if (metadata)
        j["metadata"] = metadata->dump();
    json::put(j, "organizationId", organizationId);
    json::put(j, "createdAt", createdAt);
    json::put(j, "seenAt", seenAt);
    json::put(j, "seenBy", seenBy);
    return j;
}

ClientActivity ClientActivity::skeleton()
{
    ClientActivity a;
    a.id = "skeleton";
    a.activityType = "workout_completed";
    a.title = "Loading activity...";
    a.description = "Description placeholder";
    a.userId = "user123";
    a.createdAt = services::nowMs();
    a.isSkeleton = true;
    return a;
}

std::optional<std::string> ClientActivity::metadataText(const char *key) const
{
    if (!metadata || !metadata->is_object())
        return std::nullopt;
    const auto it = metadata->find(key);
    if (it == metadata->end() || it->is_null())
        return std::nullopt;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::optional<std::string> ClientActivity::text() const
{
    const std::string type = activityType.value_or("");
    const std::string name = metadataText("username").value_or("User");
    if (type == "first_signup")
        return name + " signed up";
    if (type == "workout_completed") {
        auto workout = metadataText("workoutName");
        if (!workout)
            workout = metadataText("routineName");
        return workout ? name + " completed " + *workout : name + " completed a workout";
    }
    if (type == "program_started")
        return name + " started " + metadataText("programName").value_or("a program");
    if (type == "program_completed")
        return name + " completed " + metadataText("programName").value_or("a program");
    if (type == "phase_completed")
        return name + " completed " + metadataText("phaseName").value_or("a phase");
    if (type == "new_lead") {
        const auto email = metadataText("email");
        return email ? "New lead from " + *email : std::string("New lead received");
    }
    return title;
}

} // namespace movara
