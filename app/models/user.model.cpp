#include "models/user.model.h"

#include "models/services/model-services.h"

namespace movara {

User User::fromJson(const Json &j)
{
    User u;
    u.email = json::optString(j, "email");
    u.username = json::optString(j, "username");
    u.userImageUrl = json::optString(j, "userImageUrl");
    u.gender = json::optInt(j, "gender");
    u.age = json::optInt(j, "age");
    u.weight = json::optInt(j, "weight");
    u.height = json::optInt(j, "height");
    u.heightInch = json::optInt(j, "heightInch");
    u.useInch = json::optBool(j, "useInch");
    u.useLbs = json::optBool(j, "useLbs");
    u.experienceLevel = json::optInt(j, "experienceLevel");
    u.signupDate = json::optInt(j, "signupDate");
    u.updateDate = json::optInt(j, "updateDate");
    u.favoriteRoutineIds = json::optStringList(j, "favoriteRoutineIds");
    u.skillPresetIds = json::optStringList(j, "skillPresetIds");
    u.programIds = json::optStringList(j, "programIds");
    u.blockedUserIds = json::optStringList(j, "blockedUserIds");
    u.acceptedInvite = json::optBool(j, "acceptedInvite");
    u.isDevUser = json::optBool(j, "isDevUser");
    u.organizationId = json::optString(j, "organizationId");
    u.academyProgramId = json::optString(j, "academyProgramId");
    u.usedReviewSubmissions = json::optInt(j, "usedReviewSubmissions");
    u.allowedReviewSubmissions = json::optInt(j, "allowedReviewSubmissions");
    u.agreedToVideoReviewConditions = json::optBool(j, "agreedToVideoReviewConditions");
    u.userSchedule = json::optList<UserScheduleDay>(j, "userSchedule");
    u.rescheduleOnMissed = json::optBool(j, "rescheduleOnMissed");
    u.questionnaire = json::optJsonObject(j, "questionnaire");
    u.lectureProgress = json::optIntMap(j, "lectureProgress");
    u.affiliatePartnerId = json::optString(j, "affiliatePartnerId");
    u.isCoach = json::optBool(j, "isCoach");
    u.isClient = json::optBool(j, "isClient");
    u.isAdmin = json::optBool(j, "isAdmin");
    u.clientIds = json::optStringList(j, "clientIds");
    u.coachUid = json::optString(j, "coachUid");
    u.updateReason = json::optString(j, "updateReason");
    u.bunnyCdnCollectionId = json::optString(j, "bunnyCdnCollectionId");
    u.bunnyCdnSignedCollectionId = json::optString(j, "bunnyCdnSignedCollectionId");
    u.optingEmailUpdates = json::optBool(j, "optingEmailUpdates");
    u.agreedToTerms = json::optBool(j, "agreedToTerms");
    u.isWhiteListed = json::optBool(j, "isWhiteListed");
    u.allowTavik = json::optBool(j, "allowTavik");
    u.firstLogin = json::optBool(j, "firstLogin");
    u.isArchived = json::optBool(j, "isArchived");
    u.hasMigratedExerciseStatusGroup = json::optBool(j, "hasMigratedExerciseStatusGroup");
    u.hasMigratedPersonalRecords = json::optBool(j, "hasMigratedPersonalRecords");
    u.platforms = json::optStringList(j, "platforms");
    u.isPreRegistration = json::optBool(j, "isPreRegistration");
    u.lastFinishedWorkout = json::optInt(j, "lastFinishedWorkout");
    u.weekStreak = json::optInt(j, "weekStreak");
    return u;
}

Json User::toJson() const
{
    // organizationId, isCoach and isAdmin belong to the hosted services; the client's merging write must
    // never carry them.
    Json j = Json::object();
    json::put(j, "email", email);
    json::put(j, "username", username);
    json::put(j, "userImageUrl", userImageUrl);
    json::put(j, "gender", gender);
    json::put(j, "age", age);
    json::put(j, "weight", weight);
    json::put(j, "height", height);
    json::put(j, "heightInch", heightInch);
    json::put(j, "useInch", useInch);
    json::put(j, "useLbs", useLbs);
    json::put(j, "experienceLevel", experienceLevel);
    json::put(j, "signupDate", signupDate);
    json::put(j, "updateDate", updateDate);
    json::put(j, "favoriteRoutineIds", favoriteRoutineIds);
    json::put(j, "skillPresetIds", skillPresetIds);
    json::put(j, "programIds", programIds);
    json::put(j, "blockedUserIds", blockedUserIds);
    json::put(j, "acceptedInvite", acceptedInvite);
    json::put(j, "isDevUser", isDevUser);
    json::put(j, "academyProgramId", academyProgramId);
    json::put(j, "usedReviewSubmissions", usedReviewSubmissions);
    json::put(j, "allowedReviewSubmissions", allowedReviewSubmissions);
    json::put(j, "agreedToVideoReviewConditions", agreedToVideoReviewConditions);
    json::putList(j, "userSchedule", userSchedule);
    json::put(j, "rescheduleOnMissed", rescheduleOnMissed);
    json::put(j, "questionnaire", questionnaire);
    json::put(j, "lectureProgress", lectureProgress);
    json::put(j, "affiliatePartnerId", affiliatePartnerId);
    json::put(j, "isClient", isClient);
    json::put(j, "clientIds", clientIds);
    json::put(j, "coachUid", coachUid);
    json::put(j, "updateReason", updateReason);
    json::put(j, "bunnyCdnCollectionId", bunnyCdnCollectionId);
    json::put(j, "bunnyCdnSignedCollectionId", bunnyCdnSignedCollectionId);
    json::put(j, "optingEmailUpdates", optingEmailUpdates);
    json::put(j, "agreedToTerms", agreedToTerms);
    json::put(j, "isWhiteListed", isWhiteListed);
    json::put(j, "allowTavik", allowTavik);
    json::put(j, "firstLogin", firstLogin);
    json::put(j, "isArchived", isArchived);
    json::put(j, "hasMigratedExerciseStatusGroup", hasMigratedExerciseStatusGroup);
    json::put(j, "hasMigratedPersonalRecords", hasMigratedPersonalRecords);
    json::put(j, "platforms", platforms);
    json::put(j, "isPreRegistration", isPreRegistration);
    json::put(j, "lastFinishedWorkout", lastFinishedWorkout);
    json::put(j, "weekStreak", weekStreak);
    return j;
}

User User::create(std::string email, std::optional<bool> isCoach, bool optingEmailUpdates, std::string uid,
                  std::string username, std::optional<std::string> imageUrl)
{
    const int64_t now = services::nowMs();
    User u;
    u.uid = std::move(uid);
    u.email = std::move(email);
    u.username = std::move(username);
    u.optingEmailUpdates = optingEmailUpdates;
    u.favoriteRoutineIds.emplace();
    u.programIds.emplace();
    u.signupDate = now;
    u.updateDate = now;
    u.updateReason = "Signup";
    u.userImageUrl = imageUrl ? std::move(*imageUrl) : services::defaultAvatarUrl();
    u.lastFinishedWorkout = 0;
    u.weekStreak = 0;
    u.platforms = std::vector<std::string>{"macos"};
    u.agreedToTerms = services::requireAgreeTerms() ? services::agreedToTerms() : true;
    u.isCoach = isCoach.value_or(false);
    u.isClient = !*u.isCoach;
    u.hasMigratedExerciseStatusGroup = true;
    u.hasMigratedPersonalRecords = true;
    return u;
}

User User::skeleton()
{
    const std::string loading = "Loading...";
    User u;
    u.uid = loading;
    u.email = loading;
    u.username = loading;
    u.organizationId = loading;
    u.platforms = std::vector<std::string>{loading};
    u.userImageUrl = services::defaultAvatarUrl();
    u.agreedToTerms = false;
    u.isSkeleton = true;
    return u;
}

} // namespace movara
