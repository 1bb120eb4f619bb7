#pragma once

#include "models/json.h"

#include <QFuture>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The client routines of the callable server functions: each builds its request, calls the function and
// reads its result. Failures reach the caller with the function's code unchanged.
namespace movara::functions {

/// The per-call time-outs of the long-running calls.
inline constexpr std::chrono::milliseconds kProgramTimeout{300'000};
inline constexpr std::chrono::milliseconds kAssistantTimeout{540'000};

/// The data as a map; a result of another shape fails with JsonTypeError.
Json mapCopy(const Json &data);

QFuture<std::optional<bool>> requestEmailLink(const std::string &email);
/// A custom sign-in token for another user, or none when the server refuses.
QFuture<std::optional<std::string>> loginAsUser(const std::string &uid, const std::string &password);
/// True when the account was deleted; any result that is not a flag counts as false.
QFuture<bool> deleteAccount();

QFuture<void> activateSchedule(const std::vector<std::string> &newRoutineIds, bool useDataconnect);
QFuture<std::optional<std::vector<std::vector<std::string>>>> getCustomSplitComponents(const Json &request);

QFuture<Json> reviewVideoExercise(const Json &request);
QFuture<Json> generateMistakeAnnotationImages(const Json &request);
QFuture<Json> runPoseEstimation(const Json &request);

QFuture<Json> inviteClient(const std::string &email, const std::string &username, const std::string &organizationId,
                           const std::string &coachUid, const std::string &coachName, bool sendEmail);
QFuture<std::string> getClientInviteLink(const std::string &userId);
QFuture<std::string> resendInvitationEmail(const std::string &userId);
QFuture<void> createOrganizationExampleContent(const std::string &orgId, const std::string &coachUid,
                                               const std::vector<std::string> &selectedDataTypes);

} // namespace movara::functions
