#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/cardio-type.h"
#include "models/content/routine-workout/workout-type.h"
#include "models/content/routine-workout/workout.model.h"
#include "models/exercise-summary-entry.model.h"
#include "models/json.h"
#include "models/message.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The shared log of one performed workout between the athlete and the coach. Its id is the workout's id.
class WorkoutThread {
public:
    std::string id;
    std::optional<std::string> creatorUid;
    std::optional<std::string> coachUid;
    std::optional<std::vector<std::string>> participantUids;
    /// Carried through unchanged; written as an empty object when never set.
    std::optional<json::StringListMap> unreadMessages;
    std::optional<Workout> workout;
    std::optional<std::string> routineId;
    /// Epoch milliseconds; required in the stored form, unset only on the placeholder.
    std::optional<int64_t> lastEdit;
    std::optional<std::string> lastEditUid;
    /// "finished" for every thread the app creates.
    std::optional<std::string> activityType;
    std::optional<int64_t> createdAt;
    WorkoutType workoutType = WorkoutType::SETS_AND_REPS;
    std::optional<CardioType> cardioType;
    /// The logged exercises as the statistics count them, written with the exercises; none on a thread stored
    /// before it was kept, whose exercises must be read instead.
    std::optional<std::vector<ExerciseSummaryEntry>> exerciseSummary;

    // Not part of the stored form.
    /// The thread belongs to the running workout and exists only in this process until it is saved.
    bool isUnsaved = false;
    /// Messages sent into the thread while it was unsaved, kept here marked not sent.
    std::vector<Message> heldMessages;

    /// "id", "unreadMessages", "lastEdit" and "createdAt" are required; an unknown cardio type fails the read.
    static WorkoutThread fromJson(const Json &j);
    /// Fails with FieldNotSetError for the placeholder, which is never stored.
    Json toJson() const;

    /// The unsaved thread of a workout the performer has just finished; the participants are the performer,
    /// then the coach, leaving out one that is not known.
    static WorkoutThread create(const std::optional<std::string> &coachUid, const std::optional<std::string> &creatorUid,
                                const std::string &id, const std::optional<std::string> &routineId,
                                WorkoutType workoutType, std::optional<CardioType> cardioType = std::nullopt);
    /// The placeholder shown while the workout history loads.
    static WorkoutThread skeleton();
};

} // namespace movara
