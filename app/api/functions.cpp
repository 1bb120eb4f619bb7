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

/// The value, or null: the generators take every argument, null included.
template <typename T> Json orNull(const std::optional<T> &value)
{
    return value ? Json(*value) : Json();
}

QFuture<PersonalProgramResult> generate(const std::string &name, const Json &request,
                                        std::optional<std::chrono::milliseconds> timeout = std::nullopt)
{
    return call(name, request, timeout).then([](const Json &data) { return PersonalProgramResult::fromJson(mapCopy(data)); });
}

QFuture<AIAssistantResponse> askAssistant(const std::string &name, const Json &request)
{
    return call(name, request, kAssistantTimeout).then([](const Json &data) {
        return AIAssistantResponse::fromJson(mapCopy(data));
    });
}

/// The request of the general, routine and workout assistants.
Json assistantRequest(const AssistantRequest &r, bool alwaysSendOrganization)
{
    Json j{{"message", r.message}, {"conversationHistory", r.conversationHistory}};
    if (alwaysSendOrganization)
        j["organizationId"] = orNull(r.organizationId);
    else
        json::put(j, "organizationId", r.organizationId);
    json::put(j, "clientId", r.clientId);
    json::put(j, "provider", r.provider);
    json::put(j, "context", r.context);
    if (r.images && !r.images->empty())
        j["images"] = *r.images;
    json::put(j, "taskId", r.taskId);
    json::put(j, "conversationId", r.conversationId);
    return j;
}

std::optional<Json> storedForm(const std::optional<SequentialSchedule> &schedule)
{
    return schedule ? std::optional(schedule->toJson()) : std::nullopt;
}

/// One argument of the program generators by its request key; every one is sent, null included.
Json programArgument(const ProgramRequest &r, std::string_view key)
{
    if (key == "questionnaire")
        return r.questionnaire;
    if (key == "previousQuestionnaire")
        return orNull(r.previousQuestionnaire);
    if (key == "currentSchedule")
        return orNull(storedForm(r.currentSchedule));
    if (key == "appliedExerciseEvolutionIds")
        return orNull(r.appliedExerciseEvolutionIds);
    if (key == "addedExerciseEvolutionIds")
        return orNull(r.addedExerciseEvolutionIds);
    if (key == "removedExerciseEvolutionIds")
        return orNull(r.removedExerciseEvolutionIds);
    if (key == "initialExercisePreferenceStatus")
        return orNull(r.initialExercisePreferenceStatus);
    if (key == "previewMode")
        return true; // the generators only ever preview; saving is a separate step
    if (key == "modifyCurrentWorkoutOnly")
        return r.modifyCurrentWorkoutOnly;
    if (key == "adjustedDayIndex")
        return orNull(r.adjustedDayIndex);
    if (key == "adjustedPhaseIndex")
        return orNull(r.adjustedPhaseIndex);
    if (key == "uid")
        return orNull(r.uid);
    throw std::logic_error("no program argument " + std::string(key));
}

/// The request of a generator: its own selection of the arguments, in its own order.
Json programRequest(const ProgramRequest &r, std::initializer_list<std::string_view> keys)
{
    Json request = Json::object();
    for (const std::string_view key : keys)
        request[std::string(key)] = programArgument(r, key);
    return request;
}

constexpr std::string_view kQuestionnaire = "questionnaire", kPrevious = "previousQuestionnaire",
                           kSchedule = "currentSchedule", kApplied = "appliedExerciseEvolutionIds",
                           kAdded = "addedExerciseEvolutionIds", kRemoved = "removedExerciseEvolutionIds",
                           kPreferences = "initialExercisePreferenceStatus", kPreview = "previewMode",
                           kCurrentOnly = "modifyCurrentWorkoutOnly", kDay = "adjustedDayIndex",
                           kPhase = "adjustedPhaseIndex", kUid = "uid";

} // namespace

Json mapCopy(const Json &data)
{
    if (!data.is_object())
        throw JsonTypeError("", "the function's result is not a map");
    return data;
}

QFuture<PersonalProgramResult> createProgramWithAI(const Json &questionnaire,
                                                   const std::optional<SequentialSchedule> &currentSchedule)
{
    Json request{{"questionnaire", questionnaire}};
    json::put(request, "currentSchedule", storedForm(currentSchedule));
    return generate("createProgramWithAI", request, kProgramTimeout);
}

QFuture<PersonalProgramResult> getQuillonProgram(const ProgramRequest &r)
{
    return generate("getQuillonProgramEU",
                    programRequest(r, {kQuestionnaire, kPrevious, kSchedule, kApplied, kPreferences, kPreview}));
}

QFuture<PersonalProgramResult> getQuillonProgram03(const ProgramRequest &r, bool useDataconnect)
{
    Json request = programRequest(
        r, {kQuestionnaire, kPrevious, kSchedule, kApplied, kAdded, kRemoved, kPreview, kCurrentOnly, kDay, kPhase});
    request["useDataconnect"] = useDataconnect;
    return generate("getQuillonProgramEU03", request, kProgramTimeout);
}

QFuture<PersonalProgramResult> getBrisadeProgram(const ProgramRequest &r)
{
    return generate("getBrisadeProgram", programRequest(r, {kQuestionnaire, kPrevious, kSchedule, kApplied, kPreferences,
                                                            kPreview, kCurrentOnly, kUid, kDay, kPhase}));
}

QFuture<PersonalProgramResult> getHolmgardProgram(const ProgramRequest &r)
{
    return generate("getHolmgardProgramEU", programRequest(r, {kQuestionnaire, kPrevious, kSchedule, kApplied,
                                                               kPreferences, kPreview, kCurrentOnly, kDay}));
}

QFuture<PersonalProgramResult> getTolvernProgram(const ProgramRequest &r)
{
    return generate("getTolvernProgram", programRequest(r, {kQuestionnaire, kPrevious, kSchedule, kApplied, kAdded,
                                                            kRemoved, kPreview, kCurrentOnly, kDay, kPhase}));
}

QFuture<Routine> generateRavelinWorkout(const Json &questionnaire)
{
    return call("generateRavelinWorkout",
                Json{{"questionnaire", questionnaire}, {"previousQuestionnaire", nullptr}, {"uid", nullptr}})
        .then([](const Json &data) {
            const Json copy = mapCopy(data);
            const Json *wrapped = json::find(copy, "routine");
            return Routine::fromJson(wrapped && wrapped->is_object() ? *wrapped : copy);
        });
}

QFuture<AIAssistantResponse> callAIAssistant(const AssistantRequest &request)
{
    return askAssistant("aiAssistant", assistantRequest(request, false));
}

QFuture<AIAssistantResponse> callRoutineAIAssistant(const AssistantRequest &request)
{
    return askAssistant("routineAIAssistant", assistantRequest(request, false));
}

QFuture<AIAssistantResponse> callWorkoutAIAssistant(const AssistantRequest &request)
{
    return askAssistant("workoutAIAssistant", assistantRequest(request, true));
}

QFuture<Json> createPresetWithAI(const Json &request)
{
    return functionsClient().call("createPresetWithAI", request, kPresetCreationTimeout, "europe-west3").then(mapCopy);
}

QFuture<Json> createLectureWithAI(const Json &request)
{
    return functionsClient().call("createLectureWithAI", request, kPresetCreationTimeout, "europe-west3").then(mapCopy);
}

QFuture<Json> syncScheduleFromTemplate(const Json &schedule)
{
    return functionsClient().call("syncScheduleFromTemplateEU", schedule, std::nullopt, "europe-west3").then(mapCopy);
}

QFuture<AIAssistantResponse> callPersonalProgramAssistant(const ProgramAssistantRequest &r)
{
    Json request{{"message", r.message}, {"conversationHistory", r.conversationHistory}, {"questionnaire", r.questionnaire}};
    json::put(request, "currentSchedule", storedForm(r.currentSchedule));
    json::put(request, "previousQuestionnaire", r.previousQuestionnaire);
    json::put(request, "addedExerciseEvolutionIds", r.addedExerciseEvolutionIds);
    json::put(request, "removedExerciseEvolutionIds", r.removedExerciseEvolutionIds);
    request["previewMode"] = true;
    request["modifyCurrentWorkoutOnly"] = false;
    request["includeRoutines"] = false;
    json::put(request, "taskId", r.taskId);
    json::put(request, "conversationId", r.conversationId);
    return askAssistant("personalProgramAssistant", request);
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

QFuture<void> acceptInvitation(const std::string &invitationId)
{
    return call("acceptInvitation", Json{{"invitationId", invitationId}}).then([](const Json &) {});
}

QFuture<void> declineInvitation(const std::string &invitationId)
{
    return call("declineInvitation", Json{{"invitationId", invitationId}}).then([](const Json &) {});
}

QFuture<void> createOrganization(const Organization &organization, bool initializeWithExampleContent,
                                 const std::string &taskId)
{
    return call("createOrganization",
                Json{{"organization", organization.toJson()},
                     {"initializeWithExampleContent", initializeWithExampleContent},
                     {"taskId", taskId}},
                kAssistantTimeout)
        .then([](const Json &) {})
        .onFailed([](const std::exception &error) {
            firestore::logFailure("Error creating organization", error);
            throw;
        });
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
