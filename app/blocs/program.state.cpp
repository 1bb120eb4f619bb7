#include "blocs/program.state.h"

#include "api/analytics-logging.h"
#include "api/firestore/content.h"
#include "models/services/model-services.h"
#include "utils/debug-print.h"
#include "utils/future-start.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QTimer>

#include <set>

namespace movara {

namespace {

constexpr int kProgramSkeletons = 3;

} // namespace

ProgramState::ProgramState(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    if (!m_services.fetchPrograms)
        m_services.fetchPrograms = firestore::fetchPrograms;
    if (!m_services.fetchSharedPrograms)
        m_services.fetchSharedPrograms = firestore::fetchSharedPrograms;
    if (!m_services.fetchProgram)
        m_services.fetchProgram = firestore::fetchProgram;
    if (!m_services.editProgram)
        m_services.editProgram = firestore::editProgram;
    if (!m_services.signedInUid)
        m_services.signedInUid = services::signedInUserId;
    if (!m_services.logEvent)
        m_services.logEvent = [](const std::string &name, const Json &properties) {
            leaveRunning(continuationAnchor(), analytics::logEvent(name, properties), "Logging " + name);
        };
    // A read in the meantime has started the load already.
    QTimer::singleShot(0, this, [this] {
        if (!m_isFetching && !m_programsLoaded)
            fetchPrograms();
    });
}

ProgramState &ProgramState::instance()
{
    return Instance::get();
}

void ProgramState::reset()
{
    Instance::replace(std::make_unique<ProgramState>(instance().m_services));
}

void ProgramState::put(const Program &program)
{
    const auto [entry, inserted] = m_programs.insert_or_assign(program.id, program);
    if (inserted)
        m_order.push_back(program.id);
}

ProgramState::Programs ProgramState::cached() const
{
    Programs programs;
    programs.reserve(m_order.size());
    for (const std::string &id : m_order)
        programs.push_back(m_programs.at(id));
    return programs;
}

void ProgramState::emitPrograms()
{
    m_programsSubject.add(cached());
    emit programsChanged();
}

void ProgramState::followSignedInUser()
{
    const std::optional<std::string> uid = m_services.signedInUid();
    if (uid && uid != m_sharedProgramsFor)
        fetchSharedPrograms();
}

void ProgramState::fetchSharedPrograms()
{
    // Asking while signed out would only bring back the back end's refusal.
    m_sharedProgramsFor = m_services.signedInUid();
    if (!m_sharedProgramsFor)
        return;
    whenDone(
        this, futureOf([this] { return analytics::measuredFuture(m_services.fetchSharedPrograms(), "FETCH SHARED PROGRAMS"); }),
        [this](Programs programs) {
            const auto ids = [](const Programs &list) {
                std::vector<std::string> ids;
                for (const Program &program : list)
                    ids.push_back(program.id);
                return ids;
            };
            const bool changed = ids(programs) != ids(m_sharedPrograms);
            m_sharedPrograms = std::move(programs);
            // The lists redraw for what they show anew; a load that brings the same programs changes nothing.
            if (changed)
                emitPrograms();
        },
        [](const std::exception &error) { debugPrint(std::string("FETCH SHARED PROGRAMS ERROR: ") + error.what()); });
}

QFuture<void> ProgramState::fetchPrograms()
{
    fetchSharedPrograms();
    m_isFetching = true;
    auto promise = startedPromise<void>();
    auto load = futureOf([this] { return analytics::measuredFuture(m_services.fetchPrograms(), "FETCH PROGRAMS"); });
    whenDone(
        this, load,
        [this, promise](Programs programs) {
            debugPrint("FETCHED PROGRAMS: " + std::to_string(programs.size()));
            m_programsLoaded = true;
            for (const Program &program : programs)
                put(program);
            emitPrograms();
            m_isFetching = false;
            promise->finish();
        },
        [this, promise](const std::exception &error) {
            m_programsLoaded = false;
            emitPrograms();
            m_isFetching = false;
            debugPrint(std::string("FETCH PROGRAMS ERROR: ") + error.what());
            promise->finish();
        });
    return promise->future();
}

ProgramState::Programs ProgramState::getPrograms()
{
    if (!m_programsLoaded && !m_isFetching)
        fetchPrograms();
    if (m_programsLoaded)
        return cached();
    return Programs(kProgramSkeletons, Program::skeleton());
}

ProgramState::Programs ProgramState::getListedPrograms()
{
    Programs listed = getPrograms();
    if (!m_programsLoaded)
        return listed;
    // An organisation's copy of a shared program (its example content, "<organisation>-<program>") stands in
    // for the original: each is listed once.
    std::set<std::string> copied;
    for (const auto &[id, program] : m_programs)
        if (program.organizationId && id.rfind(*program.organizationId + "-", 0) == 0)
            copied.insert(id.substr(program.organizationId->size() + 1));
    for (const Program &shared : m_sharedPrograms)
        if (!m_programs.count(shared.id) && !copied.count(shared.id))
            listed.push_back(shared);
    return listed;
}

QFuture<std::optional<Program>> ProgramState::getProgram(const std::string &id)
{
    if (const auto found = m_programs.find(id); found != m_programs.end())
        return QtFuture::makeReadyFuture(std::optional<Program>(found->second));
    return thenFor<std::optional<Program>>(this, futureOf([&] { return m_services.fetchProgram(id); }),
                                           [this](std::optional<Program> program) {
                                               // An absent program is not remembered: it may be published later.
                                               if (program)
                                                   put(*program);
                                               return program;
                                           });
}

QFuture<void> ProgramState::editProgram(const Program &program)
{
    return thenFor<void>(this, futureOf([&] { return m_services.editProgram(program); }), [this, program] {
        put(program);
        emitPrograms();
        m_services.logEvent("program_saved", Json{{"program_id", program.id}, {"program_name", program.localizedName()},
                                                  {"organization_id", program.organizationId.value_or("null")}});
    });
}

} // namespace movara
