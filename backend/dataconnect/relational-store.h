#pragma once

#include "backend/pending-removal.h"

#include "backend/dataconnect/operation-catalog.h"
#include "backend/dataconnect/operation-variables.h"
#include "backend/json.h"
#include "backend/sqlite-database.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace movara::backend::dataconnect {

/// Who asks: the signed-in account, and the organisation and roles its user document names.
struct RelationalCaller {
    std::string uid;
    std::optional<std::string> organizationId;
    /// A coach reads and changes the private content of the organisation and acts for its clients.
    bool isCoach = false;
    /// An administrator reads and changes every row.
    bool isAdmin = false;
    /// The organisation another user belongs to, for a coach's requests about a client; none when unknown.
    std::function<std::optional<std::string>(const std::string &uid)> organizationOf;
    /// Whether a course of the caller's organisation that is assigned to the caller lists the lecture: a
    /// client reads the lectures of their courses. Unset: none does.
    std::function<bool(const std::string &lectureId)> hasLectureInCourse;
};

struct OperationDefinition;
struct OperationRun;

/// The relational database of presets, exercise templates, routines, schedules and the back office (members,
/// coaching leads, client activities, lectures, prescriptions, assessment forms): the connector's named operations
/// run against a SQLite database of its own. Each operation is one prepared statement whose text comes from
/// the catalog; what a request sends only ever arrives bound. Identity comes from the caller, never from the
/// variables: a variable that names a user or an organisation must name the caller's, and rows are read and
/// changed only where the caller may.
///
/// The schema is versioned: opening creates it or migrates an older one, and refuses (without touching it)
/// a database written by a newer program. Not thread-safe: one thread (the back end's worker) owns it.
class RelationalStore {
public:
    static constexpr int kSchemaVersion = 9;
    /// The largest page a request may ask for.
    static constexpr int64_t kMaxLimit = 10000;
    /// Milliseconds since the epoch.
    using Clock = std::function<int64_t()>;

    explicit RelationalStore(const std::string &fileName, Clock clock = {});
    ~RelationalStore();

    /// Runs the operation for the caller and answers its data object. Fails with "invalid-argument" for an
    /// unknown operation or bad variables, "permission-denied" when the caller may not do it.
    Json execute(const RelationalCaller &caller, const std::string &operation, const Json &variables);
    /// The same answer as JSON text, as the channel carries it (execute(...).dump()), written straight from the
    /// rows where the operation's answer can: a long list is never held as a JSON tree first.
    std::string executeText(const RelationalCaller &caller, const std::string &operation, const Json &variables);

    /// Removes the user's rows, as the server does when the account goes: the programs, routines and
    /// exercises the user owns or made (with their exercises and assignments) and the user's assignments.
    std::unique_ptr<PendingRemoval> prepareUserRemoval(const std::string &uid);
    /// Runs the writes of work as one transaction: all of them land, or none when work throws. Inside an
    /// outer one it joins it.
    void inTransaction(const std::function<void()> &work);
    /// The database, for the back end's own writers (the rows it keeps from other records); use it inside
    /// inTransaction.
    SqliteDatabase &database() { return m_db; }
    /// Where the media endpoints answer ("http://127.0.0.1:port"), for rows that name media relative to them;
    /// empty (or unset) until they listen.
    void setMediaAddress(std::function<std::string()> address) { m_mediaAddress = std::move(address); }
    /// The media endpoints' address as it stands now; empty while they do not listen.
    std::string mediaAddress() const { return m_mediaAddress ? m_mediaAddress() : std::string(); }
    /// What the back end itself installed into the store (the built-in catalogue's version and ids), by name.
    std::optional<std::string> installedRecord(const std::string &name);
    void setInstalledRecord(const std::string &name, const std::string &value);
    /// For tests of how the App meets a failed write: the next run of `operation` fails with "unavailable"
    /// before it reads or writes a row; the runs after it work again.
    void failNextRun(const std::string &operation) { m_failNextRun = operation; }
    /// For benchmarks that replay what the App asked directly on SQLite: told of every run's operation and
    /// variables as they arrive, before anything else; none stops telling.
    using RunWatcher = std::function<void(const std::string &operation, const Json &variables)>;
    void watchRuns(RunWatcher watcher) { m_runWatcher = std::move(watcher); }

private:
    struct Prepared;
    Prepared &prepared(const OperationSpec &spec);
    /// Checks and binds the operation for the caller, then hands its run to answer.
    void runOperation(const RelationalCaller &caller, const std::string &operation, const Json &variables,
                      const std::function<void(const OperationDefinition &, OperationRun &)> &answer);

    SqliteDatabase m_db;
    Clock m_clock;
    std::function<std::string()> m_mediaAddress;
    int m_transactionDepth = 0;
    std::optional<std::string> m_failNextRun;
    RunWatcher m_runWatcher;
    std::map<std::string, std::unique_ptr<Prepared>, std::less<>> m_prepared;
};

/// What an operation's answer is read from: its statement, bound and ready to step.
struct OperationRun {
    const RelationalCaller &caller;
    const OperationSpec &spec;
    const OperationVariables &variables;
    SqliteStatement &statement;
    /// The media endpoints' address, asked only by the answers that need it; unset or empty while they do
    /// not listen.
    const std::function<std::string()> &mediaAddress;
};

/// How an operation's data object is made from its stepped statement: as JSON, and, where rows are many, also
/// straight as its text (which must equal the JSON's dump()), so that a long list is never built as a tree first.
struct OperationAnswer {
    using JsonAnswer = std::function<Json(OperationRun &)>;
    using TextAnswer = std::function<std::string(OperationRun &)>;

    OperationAnswer() = default;
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, OperationAnswer> && std::is_convertible_v<F, JsonAnswer>)
    OperationAnswer(F json) : json(std::move(json))
    {
    }
    OperationAnswer(JsonAnswer json, TextAnswer text) : json(std::move(json)), text(std::move(text)) {}

    Json operator()(OperationRun &run) const { return json(run); }
    /// The answer's text: written by text when there is one, else the JSON answer's dump().
    std::string toText(OperationRun &run) const { return text ? text(run) : json(run).dump(); }

    JsonAnswer json;
    TextAnswer text;
};

/// How the executor runs one operation of the catalog.
struct OperationDefinition {
    std::string name;
    /// Variables that, when sent, must name the caller (a creator or a user).
    std::vector<std::string> callerVariables;
    /// The operation acts on an organisation's rows and needs the caller to belong to one.
    bool needsOrganization = false;
    /// The statement, built once from the catalog and the parameter names.
    std::function<std::string(const OperationSpec &)> sql;
    /// Variables bound as LIKE patterns: their inner "%" and "_" match themselves.
    std::vector<std::string> likeVariables;
    /// The value of the computed parameter, when the statement uses it.
    std::function<SqlValue(const OperationVariables &)> computed;
    OperationAnswer answer;
    /// Variables that, when sent, must name the caller or a client of the organisation the caller coaches.
    std::vector<std::string> clientVariables;
    /// A query over the same parameters that yields a row when the caller may not do this to a row that
    /// exists; the request is then refused before anything is written.
    std::function<std::string(const OperationSpec &)> refusedIf;
    /// Variables that must name a user of the caller's organisation.
    std::vector<std::string> memberVariables;
    /// Only a coach of the caller's organisation may run it: the back office of an organisation's members.
    bool needsCoach = false;
    /// Turns the variables as sent into those stored, given the media endpoints' address (asked only when
    /// needed); unset stores them as sent.
    std::function<void(Json &variables, const std::function<std::string()> &mediaAddress)> storedVariables;
    /// The value of the computed parameter from the caller as well; it takes the place of computed when set.
    std::function<SqlValue(const RelationalCaller &, const OperationVariables &)> computedForCaller;
};

/// Every operation the executor runs, by name.
const std::map<std::string, OperationDefinition, std::less<>> &operationDefinitions();

} // namespace movara::backend::dataconnect
