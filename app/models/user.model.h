#pragma once

#include "models/json.h"
#include "models/user-schedule-day.model.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A person who uses the system, athlete or coach: the document under "Users" whose id is the user id.
struct User {
    /// Not a JSON key: the document reader sets it from the document id.
    std::string uid;
    std::optional<std::string> email;
    std::optional<std::string> username;
    std::optional<std::string> userImageUrl;
    /// 0 male, 1 female.
    std::optional<int64_t> gender;
    std::optional<int64_t> age;
    /// Kilograms, or pounds when useLbs is true.
    std::optional<int64_t> weight;
    /// Centimetres, or whole feet when useInch is true.
    std::optional<int64_t> height;
    std::optional<int64_t> heightInch;
    std::optional<bool> useInch;
    std::optional<bool> useLbs;
    /// Index into Beginner, Intermediate, Advanced, Expert.
    std::optional<int64_t> experienceLevel;
    std::optional<int64_t> signupDate;
    std::optional<int64_t> updateDate;
    std::optional<std::vector<std::string>> favoriteRoutineIds;
    std::optional<std::vector<std::string>> skillPresetIds;
    std::optional<std::vector<std::string>> programIds;
    std::optional<std::vector<std::string>> blockedUserIds;
    std::optional<bool> acceptedInvite;
    std::optional<bool> isDevUser;
    /// Set by the hosted services only; read but never written.
    std::optional<std::string> organizationId;
    std::optional<std::string> academyProgramId;
    std::optional<int64_t> usedReviewSubmissions;
    /// Unset or 0 hides the submit-for-review action.
    std::optional<int64_t> allowedReviewSubmissions;
    std::optional<bool> agreedToVideoReviewConditions;
    std::optional<std::vector<UserScheduleDay>> userSchedule;
    /// Only false switches rescheduling off; see reschedulesOnMissed().
    std::optional<bool> rescheduleOnMissed;
    /// The questionnaire answers, kept as stored.
    std::optional<Json> questionnaire;
    std::optional<std::map<std::string, int64_t>> lectureProgress;
    std::optional<std::string> affiliatePartnerId;
    /// Set by the hosted services only; read but never written.
    std::optional<bool> isCoach;
    std::optional<bool> isClient;
    /// Set by the hosted services only; read but never written.
    std::optional<bool> isAdmin;
    std::optional<std::vector<std::string>> clientIds;
    std::optional<std::string> coachUid;
    std::optional<std::string> updateReason;
    std::optional<std::string> bunnyCdnCollectionId;
    std::optional<std::string> bunnyCdnSignedCollectionId;
    std::optional<bool> optingEmailUpdates;
    std::optional<bool> agreedToTerms;
    std::optional<bool> isWhiteListed;
    std::optional<bool> allowTavik;
    std::optional<bool> firstLogin;
    std::optional<bool> isArchived;
    /// A new record starts migrated; only a stored document without the key leaves it unset, which asks for
    /// the one-time exercise-status migration.
    std::optional<bool> hasMigratedExerciseStatusGroup = true;
    std::optional<bool> hasMigratedPersonalRecords = true;
    std::optional<std::vector<std::string>> platforms;
    /// Not a JSON key: a loading placeholder.
    bool isSkeleton = false;
    std::optional<bool> isPreRegistration;
    std::optional<int64_t> lastFinishedWorkout;
    /// Unset asks the workout history to compute the streak once from the user's workouts.
    std::optional<int64_t> weekStreak;

    /// The keys, in written order.
    static const json::FieldTable<User> kFields;

    static User fromJson(const Json &j);
    Json toJson() const;

    /// A new user at sign-up: a client unless isCoach is true, on this platform, with the default avatar
    /// when no picture is given.
    static User create(std::string email, std::optional<bool> isCoach, bool optingEmailUpdates, std::string uid,
                       std::string username, std::optional<std::string> imageUrl = std::nullopt);
    /// The placeholder shown in lists and headers while a user loads.
    static User skeleton();

    /// Missed days shift the week plan unless the user switched it off explicitly.
    bool reschedulesOnMissed() const { return rescheduleOnMissed != false; }
    /// The exercise-status migration has not run yet: any stored value, true or false, counts as run.
    bool needsExerciseStatusMigration() const { return !hasMigratedExerciseStatusGroup.has_value(); }
    /// The streak was never computed for this user.
    bool needsStreakComputation() const { return !weekStreak.has_value(); }
};

} // namespace movara
