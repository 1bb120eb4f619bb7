// The server functions of personal programs: generating one, activating its routines once it is saved, and
// bringing a running program in line with its changed template.
#include "host/services/backend/backend-host.h"

#include "backend/backend-error.h"
#include "backend/catalogue/catalogue-install.h"
#include "backend/dataconnect/operation-rows.h"
#include "backend/dataconnect/relational-store.h"
#include "backend/programs/custom-split-recommendation.h"
#include "backend/programs/program-generator.h"
#include "backend/programs/template-sync.h"
#include "backend/programs/workout-generator.h"

namespace movara::host {

using backend::BackendError;
using backend::Json;

namespace {

void requireSignedIn(const std::string &caller)
{
    if (caller.empty())
        throw BackendError("unauthenticated", "sign in first");
}

} // namespace

const backend::programs::ProgramGenerator &BackendHost::programGenerator()
{
    if (!m_programGenerator)
        m_programGenerator = std::make_unique<backend::programs::ProgramGenerator>(
            Json::parse(backend::catalogue::builtInCatalogueText()).at("presets"), &backend::DocumentStore::generateId);
    return *m_programGenerator;
}

Json BackendHost::generatePersonalProgram(const Json &data, const std::string &caller, backend::programs::ProgramFocus focus)
{
    if (m_programGeneratorFails)
        throw BackendError(backend::errorCodes::internal, "The program generator was made to fail in the developer settings.");
    const backend::programs::GeneratedProgram generated = programGenerator().generate(data, caller, focus);
    auto &store = relational();
    const backend::dataconnect::RelationalCaller owner = relationalCaller();
    store.inTransaction([&] {
        for (const Json &routine : generated.routines)
            store.execute(owner, "UpsertRoutineWithEmbedding", backend::dataconnect::routineRowVariables(routine));
    });
    return generated.answer;
}

void BackendHost::registerProgramFunctions(backend::FunctionRegistry &registry)
{
    // The generator only previews: the App stores the program itself. The routines its days name are stored
    // at once, as the caller's own and unlisted, so that the program can be shown before it is saved. The
    // caller is the signed-in account, whatever the request says.
    registry.add("createProgramWithAI", [this](const Json &data, const std::string &caller) {
        requireSignedIn(caller);
        return generatePersonalProgram(data, caller);
    });
    // The partner editions' generators: the same program with the edition's own kinds of day. The strength
    // editions' two generator versions are served alike. A "uid" in the request does not choose whose
    // program is made: that is always the caller's.
    const std::pair<const char *, backend::programs::ProgramFocus> editionGenerators[] = {
        {"getQuillonProgramEU", backend::programs::ProgramFocus::Strength},
        {"getQuillonProgramEU03", backend::programs::ProgramFocus::Strength},
        {"getHolmgardProgramEU", backend::programs::ProgramFocus::Strength},
        {"getBrisadeProgram", backend::programs::ProgramFocus::Handstand},
        {"getTolvernProgram", backend::programs::ProgramFocus::Mobility}};
    for (const auto &[name, focus] : editionGenerators)
        registry.add(name, [this, focus](const Json &data, const std::string &caller) {
            requireSignedIn(caller);
            return generatePersonalProgram(data, caller, focus);
        });
    // The routines of a saved program. Generated routines live in the relational store, the store of training
    // content in this build, whichever store the App names; a routine the caller may not change is refused.
    // The week the split builder starts from, worked out from the answers sent with the call.
    // One standalone workout from the workout questionnaire. It is only made, not stored: the App saves it to
    // the caller's library, where the store takes the signed-in account as its owner.
    registry.add("generateRavelinWorkout", [this](const Json &data, const std::string &caller) {
        requireSignedIn(caller);
        if (m_workoutGeneratorFails)
            throw BackendError(backend::errorCodes::internal, "The workout generator was made to fail.");
        static const backend::programs::WorkoutGenerator generator(
            Json::parse(backend::catalogue::builtInCatalogueText()).at("presets"), &backend::DocumentStore::generateId);
        return generator.generate(data, caller);
    });
    registry.add("getCustomSplitComponentsEU", [this](const Json &data, const std::string &caller) {
        requireSignedIn(caller);
        if (m_customSplitFails)
            throw BackendError(backend::errorCodes::internal, "The split recommendation was made to fail.");
        return backend::programs::recommendCustomSplit(data);
    });
    registry.add("activateScheduleEU", [this](const Json &data, const std::string &caller) {
        requireSignedIn(caller);
        const Json ids = data.is_object() ? data.value("newRoutineIds", Json()) : Json();
        if (!ids.is_array())
            throw BackendError(backend::errorCodes::invalidArgument, "\"newRoutineIds\" is needed");
        auto &store = relational();
        const backend::dataconnect::RelationalCaller owner = relationalCaller();
        Json activated = Json::array();
        store.inTransaction([&] {
            for (const Json &id : ids) {
                if (!id.is_string())
                    throw BackendError(backend::errorCodes::invalidArgument, "a routine id is no text");
                const Json answer = store.execute(owner, "ActivateRoutine", {{"id", id}, {"creatorUid", caller}});
                if (const Json row = answer.value("routine_update", Json()); row.is_object())
                    activated.push_back(id);
            }
        });
        return Json{{"activatedRoutineIds", activated}};
    });
    registry.add("syncScheduleFromTemplateEU", [](const Json &data, const std::string &caller) {
        requireSignedIn(caller);
        return backend::programs::syncScheduleFromTemplate(data);
    });
}

} // namespace movara::host
