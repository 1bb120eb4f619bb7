#include "models/workout-thread.model.h"

#include "models/services/model-services.h"

namespace movara {

WorkoutThread WorkoutThread::fromJson(const Json &j)
{
    WorkoutThread t;
    t.id = json::reqString(j, "id");
    t.creatorUid = json::optString(j, "creatorUid");
    t.coachUid = json::optString(j, "coachUid");
    t.participantUids = json::optStringList(j, "participantUids");
    t.unreadMessages = json::optStringListMap(j, "unreadMessages");
    if (!t.unreadMessages)
        throw JsonTypeError("unreadMessages", "required key is missing");
    t.workout = json::optRecord<Workout>(j, "workout");
    t.routineId = json::optString(j, "routineId");
    t.lastEdit = json::reqInt(j, "lastEdit");
    t.lastEditUid = json::optString(j, "lastEditUid");
    t.activityType = json::optString(j, "activityType");
    t.createdAt = json::reqInt(j, "createdAt");
    t.workoutType = workoutTypeFromJson(j, "workoutType");
    t.cardioType = json::optEnum(j, "cardioType", kCardioTypeWire);
    t.exerciseSummary = json::optList<ExerciseSummaryEntry>(j, "exerciseSummary");
    return t;
}

Json WorkoutThread::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    json::put(j, "creatorUid", creatorUid);
    json::put(j, "coachUid", coachUid);
    json::put(j, "participantUids", participantUids);
    j["unreadMessages"] = json::stringListMapToJson(unreadMessages.value_or(json::StringListMap{}));
    json::putRecord(j, "workout", workout);
    json::put(j, "routineId", routineId);
    json::putRequired(j, "lastEdit", lastEdit);
    json::put(j, "lastEditUid", lastEditUid);
    json::put(j, "activityType", activityType);
    json::putRequired(j, "createdAt", createdAt);
    j["workoutType"] = enumToWire(kWorkoutTypeWire, workoutType);
    json::putEnum(j, "cardioType", cardioType, kCardioTypeWire);
    json::putList(j, "exerciseSummary", exerciseSummary);
    return j;
}

WorkoutThread WorkoutThread::create(const std::optional<std::string> &coachUid, const std::optional<std::string> &creatorUid,
                                    const std::string &id, const std::optional<std::string> &routineId,
                                    WorkoutType workoutType, std::optional<CardioType> cardioType)
{
    WorkoutThread t;
    t.id = id;
    t.coachUid = coachUid;
    t.creatorUid = creatorUid;
    t.routineId = routineId;
    t.workoutType = workoutType;
    t.cardioType = cardioType;
    auto &participants = t.participantUids.emplace();
    for (const auto &uid : {creatorUid, coachUid})
        if (uid)
            participants.push_back(*uid);
    t.lastEdit = services::nowMs();
    t.createdAt = services::nowMs();
    t.isUnsaved = true;
    t.lastEditUid = creatorUid;
    t.activityType = "finished";
    return t;
}

WorkoutThread WorkoutThread::skeleton()
{
    WorkoutThread t;
    t.id = "skeleton";
    t.workout = Workout::skeleton();
    return t;
}

} // namespace movara
