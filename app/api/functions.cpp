#include "api/functions.h"

#include "api/backend-clients.h"
#include "api/firestore/_base.h"
#include "utils/debug-print.h"

namespace movara::functions {

namespace {

QFuture<Json> call(const std::string &name, const Json &data,
                   std::optional<std::chrono::milliseconds> timeout = std::nullopt)
{
    return functionsClient().call(name, data, timeout);
}

std::string inviteLinkOf(const Json &data)
{
    return json::reqString(mapCopy(data), "inviteLink");
}

} // namespace

Json mapCopy(const Json &data)
{
    if (!data.is_object())
        throw JsonTypeError("", "the function's result is not a map");
    return data;
}

QFuture<std::optional<bool>> requestEmailLink(const std::string &email)
{
    return call("requestEmailLink", Json{{"email", email}}).then([](const Json &data) -> std::optional<bool> {
        if (data.is_boolean())
            return data.get<bool>();
        return std::nullopt;
    });
}

QFuture<std::optional<std::string>> loginAsUser(const std::string &uid, const std::string &password)
{
    return call("getToken", Json{{"uid", uid}, {"password", password}})
        .then([](const Json &data) -> std::optional<std::string> {
            if (data.is_string())
                return data.get<std::string>();
            return std::nullopt;
        });
}

QFuture<bool> deleteAccount()
{
    return call("deleteAccount", Json()).then([](const Json &data) { return data.is_boolean() && data.get<bool>(); });
}

QFuture<void> activateSchedule(const std::vector<std::string> &newRoutineIds, bool useDataconnect)
{
    return call("activateScheduleEU", Json{{"newRoutineIds", newRoutineIds}, {"useDataconnect", useDataconnect}})
        .then([](const Json &) {});
}

QFuture<std::optional<std::vector<std::vector<std::string>>>> getCustomSplitComponents(const Json &request)
{
    return call("getCustomSplitComponentsEU", request).then([](const Json &data) {
        debugPrint("Raw API response: " + data.dump());
        return data.is_array() ? firestore::getListListStringFromListDynamic(data)
                               : std::optional<std::vector<std::vector<std::string>>>();
    });
}

QFuture<Json> reviewVideoExercise(const Json &request)
{
    return call("reviewVideoExercise", request, kAssistantTimeout).then([](const Json &data) {
        return firestore::deepCastMap(data);
    });
}

QFuture<Json> generateMistakeAnnotationImages(const Json &request)
{
    return call("generateMistakeAnnotationImages", request, kProgramTimeout).then(mapCopy);
}

QFuture<Json> runPoseEstimation(const Json &request)
{
    return call("runPoseEstimation", request, kAssistantTimeout).then(mapCopy);
}

QFuture<Json> inviteClient(const std::string &email, const std::string &username, const std::string &organizationId,
                           const std::string &coachUid, const std::string &coachName, bool sendEmail)
{
    return call("inviteClient", Json{{"email", email},
                                     {"username", username},
                                     {"organizationId", organizationId},
                                     {"coachUid", coachUid},
                                     {"coachName", coachName},
                                     {"sendEmail", sendEmail}})
        .then(mapCopy);
}

QFuture<std::string> getClientInviteLink(const std::string &userId)
{
    return call("getClientInviteLink", Json{{"userId", userId}}).then(inviteLinkOf);
}

QFuture<std::string> resendInvitationEmail(const std::string &userId)
{
    return call("resendInvitationEmail", Json{{"userId", userId}}).then(inviteLinkOf);
}

QFuture<void> createOrganizationExampleContent(const std::string &orgId, const std::string &coachUid,
                                               const std::vector<std::string> &selectedDataTypes)
{
    return call("createOrganizationContent",
                Json{{"orgId", orgId}, {"coachUid", coachUid}, {"selectedDataTypes", selectedDataTypes}},
                kAssistantTimeout)
        .then([](const Json &) {})
        .onFailed([](const std::exception &error) {
            firestore::logFailure("Error creating organization example content", error);
            throw;
        });
}

} // namespace movara::functions
