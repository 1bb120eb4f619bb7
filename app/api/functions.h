#pragma once

#include "models/ai-assistant-response.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/json.h"
#include "models/organization.model.h"
#include "models/personal-program-request.h"
#include "models/personal-program-result.model.h"
#include "models/schedule/sequential-schedule.model.h"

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
inline constexpr std::chrono::milliseconds kPresetCreationTimeout{120'000};

/// The data as a map; a result of another shape fails with JsonTypeError.
Json mapCopy(const Json &data);

/// The program generators' arguments.
using ProgramRequest = ::movara::ProgramRequest;

QFuture<PersonalProgramResult> createProgramWithAI(const Json &questionnaire,
                                                   const std::optional<SequentialSchedule> &currentSchedule);
QFuture<PersonalProgramResult> getQuillonProgram(const ProgramRequest &request);
/// useDataconnect: the relational database is the back end of training content.
QFuture<PersonalProgramResult> getQuillonProgram03(const ProgramRequest &request, bool useDataconnect);
QFuture<PersonalProgramResult> getBrisadeProgram(const ProgramRequest &request);
QFuture<PersonalProgramResult> getHolmgardProgram(const ProgramRequest &request);
QFuture<PersonalProgramResult> getTolvernProgram(const ProgramRequest &request);
/// The routine under "routine" of the answer, or the whole answer when it holds none.
QFuture<Routine> generateRavelinWorkout(const Json &questionnaire);

/// The optional arguments of the assistants; absent ones are not sent.
struct AssistantRequest {
    std::string message;
    std::vector<Json> conversationHistory;
    std::optional<std::string> organizationId;
    std::optional<std::string> clientId;
    std::optional<std::string> provider;
    std::optional<Json> context;
    /// Not sent when empty.
    std::optional<std::vector<Json>> images;
    std::optional<std::string> taskId;
    std::optional<std::string> conversationId;
};

QFuture<AIAssistantResponse> callAIAssistant(const AssistantRequest &request);
QFuture<AIAssistantResponse> callRoutineAIAssistant(const AssistantRequest &request);
/// Sends "organizationId" always, null when none is given.
QFuture<AIAssistantResponse> callWorkoutAIAssistant(const AssistantRequest &request);
/// The program page's assistant: the program's questionnaire and schedule and its evolution id lists.
struct ProgramAssistantRequest {
    std::string message;
    std::vector<Json> conversationHistory;
    Json questionnaire = Json::object();
    std::optional<SequentialSchedule> currentSchedule;
    std::optional<Json> previousQuestionnaire;
    std::optional<std::vector<std::string>> addedExerciseEvolutionIds;
    std::optional<std::vector<std::string>> removedExerciseEvolutionIds;
    std::optional<std::string> taskId;
    std::optional<std::string> conversationId;
};
QFuture<AIAssistantResponse> callPersonalProgramAssistant(const ProgramAssistantRequest &request);

/// One AI bulk creation task: {"task", "organizationId"} in, the answer map ({"success", "presetId"} or
/// {"success", "error"}) out.
QFuture<Json> createPresetWithAI(const Json &request);
/// One AI lecture task: {"task": {"title", "description"}, "organizationId"} in, the answer map
/// ({"success", "lectureId"} or {"success", "error"}) out.
QFuture<Json> createLectureWithAI(const Json &request);

/// The running phases of a program instance brought in line with its edited template phases: the answer
/// map with "changed" and, when changed, "phases" and "startedAt".
QFuture<Json> syncScheduleFromTemplate(const Json &schedule);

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
/// The signed-in user's answer to a coach's invitation of their account: accepting makes them a client of the
/// organisation; declining forgets the invitation.
QFuture<void> acceptInvitation(const std::string &invitationId);
QFuture<void> declineInvitation(const std::string &invitationId);
QFuture<void> createOrganization(const Organization &organization, bool initializeWithExampleContent,
                                 const std::string &taskId);
QFuture<void> createOrganizationExampleContent(const std::string &orgId, const std::string &coachUid,
                                               const std::vector<std::string> &selectedDataTypes);

} // namespace movara::functions
