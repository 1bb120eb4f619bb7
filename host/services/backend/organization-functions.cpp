// The server function that founds an organisation: its document in the caller's name, the caller as its
// coach, the example content when asked, and the progress of it all in the task document the App follows;
// and the later import of example content into an organisation by one of its coaches.
#include "host/services/backend/backend-host.h"

#include "backend/backend-error.h"
#include "backend/catalogue/catalogue-install.h"
#include "backend/catalogue/example-content.h"
#include "backend/catalogue/example-documents.h"

#include <QDateTime>

#include <algorithm>
#include <regex>
#include <vector>

namespace movara::host {

using backend::BackendError;
using backend::DocumentWrite;
using backend::Json;

namespace {

/// What an organisation id may be: it names a document and shows in addresses.
bool isOrganizationId(const std::string &id)
{
    static const std::regex allowed("^[a-z0-9-]{3,100}$");
    return std::regex_match(id, allowed);
}

/// A task id names a document: no path separators.
std::string taskIdOf(const Json &data)
{
    const Json value = data.value("taskId", Json());
    if (value.is_null())
        return {};
    if (!value.is_string() || value.get_ref<const std::string &>().find('/') != std::string::npos ||
        value.get_ref<const std::string &>().size() > 200)
        throw BackendError(backend::errorCodes::invalidArgument, "\"taskId\" is no document id");
    return value.get<std::string>();
}

/// The kinds of example content a coach may ask for, as the App names them.
constexpr const char *kExampleDataTypes[] = {"organizationInfo", "landingPage", "routines", "presets", "exerciseTemplates",
                                             "prescriptions", "programs", "schedules", "lectures", "assessmentForms"};

std::vector<std::string> exampleDataTypesOf(const Json &data)
{
    const Json types = data.value("selectedDataTypes", Json());
    if (!types.is_array() || types.empty())
        throw BackendError(backend::errorCodes::invalidArgument, "\"selectedDataTypes\" must name one kind or more");
    std::vector<std::string> chosen;
    for (const Json &type : types) {
        if (!type.is_string() || std::find(std::begin(kExampleDataTypes), std::end(kExampleDataTypes),
                                           type.get_ref<const std::string &>()) == std::end(kExampleDataTypes))
            throw BackendError(backend::errorCodes::invalidArgument, "unknown example data type " + type.dump());
        chosen.push_back(type.get<std::string>());
    }
    return chosen;
}

} // namespace

void BackendHost::registerOrganizationFunctions(backend::FunctionRegistry &registry)
{
    registry.add("createOrganization", [this](const Json &data, const std::string &caller) {
        if (caller.empty())
            throw BackendError("unauthenticated", "sign in first");
        const Json organizationIn = data.value("organization", Json());
        const Json idValue = organizationIn.is_object() ? organizationIn.value("id", Json()) : Json();
        if (!idValue.is_string() || !isOrganizationId(idValue.get<std::string>()))
            throw BackendError(backend::errorCodes::invalidArgument,
                               "the organization id must be 3 or more of a-z, 0-9 and \"-\"");
        const std::string organizationId = idValue.get<std::string>();
        const std::string taskId = taskIdOf(data);
        if (!taskId.empty())
            requireTaskOf(caller, "AiAssistantTasks/" + taskId);
        const bool withExamples = data.value("initializeWithExampleContent", Json(false)) == true;

        const auto progress = [&](double share) {
            if (!taskId.empty())
                documents().commitAsServer({{DocumentWrite::Kind::set, "AiAssistantTasks/" + taskId,
                                             Json{{"progress", share}, {"userId", caller}}, true}});
        };
        if (documents().getAsServer("Organizations/" + organizationId))
            throw BackendError("already-exists", "An organization with this ID already exists");
        progress(0);

        Json organization = organizationIn;
        organization["id"] = organizationId;
        // Who founded it is the session's account, whatever the App wrote.
        organization["creatorUid"] = caller;
        // The organisation and its first coach in one commit: neither stands without the other.
        documents().commitAsServer({
            {DocumentWrite::Kind::set, "Organizations/" + organizationId, organization, false},
            {DocumentWrite::Kind::set, "Users/" + caller, Json{{"organizationId", organizationId}, {"isCoach", true}}, true},
        });
        if (withExamples) {
            progress(0.1);
            const Json catalogue = Json::parse(backend::catalogue::builtInCatalogueText());
            backend::catalogue::copyExampleRoutines(relational(), catalogue, organizationId, caller,
                                                    [&](double share) { progress(0.1 + 0.8 * share); });
            backend::catalogue::copyExampleSchedules(relational(), catalogue, organizationId, caller, true);
            backend::catalogue::copyExampleLectures(relational(), organizationId, caller);
            backend::catalogue::copyExampleAssessmentForms(relational(), organizationId, caller);
            // The demo clients the switch promises; never part of a later import, which has no kind for them.
            backend::catalogue::copyDemoClients(documents(), organizationId, caller,
                                                QDateTime::currentMSecsSinceEpoch());
        }
        progress(1);
        return Json{{"organizationId", organizationId}};
    });
    registry.add("createOrganizationContent", [this](const Json &data, const std::string &caller) {
        if (caller.empty())
            throw BackendError("unauthenticated", "sign in first");
        const Json orgValue = data.value("orgId", Json());
        if (!orgValue.is_string() || !isOrganizationId(orgValue.get<std::string>()))
            throw BackendError(backend::errorCodes::invalidArgument, "\"orgId\" names no organization");
        const std::string organizationId = orgValue.get<std::string>();
        const std::vector<std::string> types = exampleDataTypesOf(data);
        // The coach is the session's account, whatever "coachUid" says, and must coach this organisation.
        const auto user = documents().getAsServer("Users/" + caller);
        const bool coachesIt = user && user->data.value("isCoach", Json(false)) == true &&
                               user->data.value("organizationId", Json()) == Json(organizationId);
        if (!coachesIt || !documents().getAsServer("Organizations/" + organizationId))
            throw BackendError(backend::errorCodes::permissionDenied, "only a coach of the organization imports its content");
        const Json catalogue = Json::parse(backend::catalogue::builtInCatalogueText());
        Json copied = Json::object();
        for (const std::string &type : types) {
            size_t count = 0;
            if (type == "routines")
                count = backend::catalogue::copyExampleRoutines(relational(), catalogue, organizationId, caller);
            else if (type == "presets")
                count = backend::catalogue::copyExamplePresets(relational(), catalogue, organizationId, caller);
            else if (type == "schedules")
                count = backend::catalogue::copyExampleSchedules(
                    relational(), catalogue, organizationId, caller,
                    std::find(types.begin(), types.end(), "routines") != types.end());
            else if (type == "lectures")
                count = backend::catalogue::copyExampleLectures(relational(), organizationId, caller);
            else if (type == "assessmentForms")
                count = backend::catalogue::copyExampleAssessmentForms(relational(), organizationId, caller);
            else if (type == "organizationInfo")
                count = backend::catalogue::writeExampleOrganizationInfo(documents(), organizationId);
            else if (type == "landingPage")
                count = backend::catalogue::writeExampleLandingPage(documents(), organizationId);
            else if (type == "exerciseTemplates")
                count = backend::catalogue::copyExampleExerciseTemplates(relational(), catalogue, organizationId, caller);
            else if (type == "prescriptions")
                count = backend::catalogue::copyExamplePrescriptions(relational(), organizationId, caller);
            else if (type == "programs")
                count = backend::catalogue::copyExamplePrograms(
                    documents(), catalogue, organizationId, caller,
                    std::find(types.begin(), types.end(), "schedules") != types.end());
            copied[type] = count;
        }
        return Json{{"organizationId", organizationId}, {"copied", copied}};
    });
}

} // namespace movara::host
