#include "models/user.model.h"

#include "models/services/model-services.h"

namespace movara {

// organizationId, isCoach and isAdmin belong to the hosted services; the client's merging write must
// never carry them.
const json::FieldTable<User> User::kFields = {
    json::field("email", &User::email),
    json::field("username", &User::username),
    json::field("userImageUrl", &User::userImageUrl),
    json::field("gender", &User::gender),
    json::field("age", &User::age),
    json::field("weight", &User::weight),
    json::field("height", &User::height),
    json::field("heightInch", &User::heightInch),
    json::field("useInch", &User::useInch),
    json::field("useLbs", &User::useLbs),
    json::field("experienceLevel", &User::experienceLevel),
    json::field("signupDate", &User::signupDate),
    json::field("updateDate", &User::updateDate),
    json::field("favoriteRoutineIds", &User::favoriteRoutineIds),
    json::field("skillPresetIds", &User::skillPresetIds),
    json::field("programIds", &User::programIds),
    json::field("blockedUserIds", &User::blockedUserIds),
    json::field("acceptedInvite", &User::acceptedInvite),
    json::field("isDevUser", &User::isDevUser),
    json::readOnly(json::field("organizationId", &User::organizationId)),
    json::field("academyProgramId", &User::academyProgramId),
    json::field("usedReviewSubmissions", &User::usedReviewSubmissions),
    json::field("allowedReviewSubmissions", &User::allowedReviewSubmissions),
    json::field("agreedToVideoReviewConditions", &User::agreedToVideoReviewConditions),
    json::field("userSchedule", &User::userSchedule),
    json::field("rescheduleOnMissed", &User::rescheduleOnMissed),
    json::field("questionnaire", &User::questionnaire),
    json::field("lectureProgress", &User::lectureProgress),
    json::field("affiliatePartnerId", &User::affiliatePartnerId),
    json::readOnly(json::field("isCoach", &User::isCoach)),
    json::field("isClient", &User::isClient),
    json::readOnly(json::field("isAdmin", &User::isAdmin)),
    json::field("clientIds", &User::clientIds),
    json::field("coachUid", &User::coachUid),
    json::field("updateReason", &User::updateReason),
    json::field("bunnyCdnCollectionId", &User::bunnyCdnCollectionId),
    json::field("bunnyCdnSignedCollectionId", &User::bunnyCdnSignedCollectionId),
    json::field("optingEmailUpdates", &User::optingEmailUpdates),
    json::field("agreedToTerms", &User::agreedToTerms),
    json::field("isWhiteListed", &User::isWhiteListed),
    json::field("allowTavik", &User::allowTavik),
    json::field("firstLogin", &User::firstLogin),
    json::field("isArchived", &User::isArchived),
    json::field("hasMigratedExerciseStatusGroup", &User::hasMigratedExerciseStatusGroup),
    json::field("hasMigratedPersonalRecords", &User::hasMigratedPersonalRecords),
    json::field("platforms", &User::platforms),
    json::field("isPreRegistration", &User::isPreRegistration),
    json::field("lastFinishedWorkout", &User::lastFinishedWorkout),
    json::field("weekStreak", &User::weekStreak)};

User User::fromJson(const Json &j)
{
    return json::fromFields<User>(j);
}

Json User::toJson() const
{
    return json::toFields(*this);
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
