#include "backend/dataconnect/relational-store.h"

#include "backend/backend-error.h"
#include "backend/dataconnect/domain-operations.h"
#include "backend/dataconnect/sql-parts.h"
#include "backend/dataconnect/timestamp-text.h"

#include <algorithm>
#include <chrono>

namespace movara::backend::dataconnect {

namespace {

// The generated tables are the newest schema: a new database gets them whole, an older one is brought up
// step by step from its version.
constexpr const char *kIndexes = R"sql(
CREATE INDEX "presetsByName" ON "presets"("name" COLLATE NOCASE);
CREATE INDEX "presetsByAbility" ON "presets"("mainAbility");
CREATE INDEX "presetAssignmentsByUser" ON "presetAssignments"("userId");
CREATE INDEX "exerciseTemplatesByOrganization" ON "exerciseTemplates"("organizationId", "name" COLLATE NOCASE);
CREATE INDEX "routineExercisesByRoutine" ON "routineExercises"("routineId", "orderIndex");
CREATE INDEX "routineAssignmentsByUser" ON "routineAssignments"("userId");
CREATE UNIQUE INDEX "routineAssignmentsById" ON "routineAssignments"("id");
CREATE UNIQUE INDEX "presetAssignmentsById" ON "presetAssignments"("id");
)sql";

constexpr const char *kScheduleIndexes = R"sql(
CREATE INDEX "schedulesByOrganization" ON "schedules"("organizationId", "createdAt");
CREATE INDEX "schedulesByTemplate" ON "schedules"("templateId");
)sql";

// Version 2: routines keep whether they are provisional; an assignment has an id of its own and says when it
// was made.
constexpr const char *kVersion2 = R"sql(
ALTER TABLE "routines" ADD COLUMN "isProvisional" INTEGER;
ALTER TABLE "routineAssignments" RENAME COLUMN "createdAt" TO "assignedAt";
ALTER TABLE "routineAssignments" ADD COLUMN "id" TEXT;
UPDATE "routineAssignments" SET "id" = lower(hex(randomblob(16))) WHERE "id" IS NULL;
CREATE UNIQUE INDEX "routineAssignmentsById" ON "routineAssignments"("id");
)sql";

// Version 4: a preset's assignment, like a routine's, has an id of its own and says when it was made.
constexpr const char *kVersion4 = R"sql(
ALTER TABLE "presetAssignments" RENAME COLUMN "createdAt" TO "assignedAt";
ALTER TABLE "presetAssignments" ADD COLUMN "id" TEXT;
UPDATE "presetAssignments" SET "id" = lower(hex(randomblob(16))) WHERE "id" IS NULL;
CREATE UNIQUE INDEX "presetAssignmentsById" ON "presetAssignments"("id");
)sql";

// Version 5: the back office. The member rows mirror the user documents, the activities are written by the back
// end, and a new lead announces itself in the feed of its organisation.
constexpr const char *kBackOfficeIndexes = R"sql(
CREATE INDEX "usersByOrganization" ON "users"("organizationId", "username" COLLATE NOCASE);
CREATE INDEX "coachingLeadsByOrganization" ON "coachingLeads"("organizationId", "createdAt");
CREATE INDEX "clientActivitiesByOrganization" ON "clientActivities"("organizationId", "createdAt");
CREATE INDEX "clientActivitiesByType" ON "clientActivities"("organizationId", "activityType", "createdAt");
CREATE INDEX "clientActivitiesByUser" ON "clientActivities"("organizationId", "userId", "createdAt");
CREATE TRIGGER "newLeadActivity" AFTER INSERT ON "coachingLeads" BEGIN
    INSERT INTO "clientActivities" ("id", "activityType", "title", "userId", "metadata", "organizationId", "createdAt")
    VALUES ('lead-' || NEW."id", 'new_lead', 'New lead', '', json_object('leadId', NEW."id", 'email', NEW."email",
            'message', NEW."message", 'type', NEW."type", 'assessmentId', NEW."assessmentId",
            'assessmentSubmissionId', NEW."assessmentSubmissionId", 'data', json(NEW."data")),
            NEW."organizationId", COALESCE(NEW."createdAt", strftime('%Y-%m-%dT%H:%M:%fZ', 'now')));
END;
)sql";

// Version 6: lectures with their assignments, prescriptions, and assessment form templates and submissions.
constexpr const char *kBackOfficeContentIndexes = R"sql(
CREATE INDEX "tutorsByOrganization" ON "tutors"("organizationId", "createdAt");
CREATE INDEX "tutorAssignmentsByUser" ON "tutorAssignments"("userId");
CREATE UNIQUE INDEX "tutorAssignmentsById" ON "tutorAssignments"("id");
CREATE INDEX "prescriptionsByOrganization" ON "prescriptions"("organizationId", "name" COLLATE NOCASE);
CREATE INDEX "assessmentFormTemplatesByOrganization" ON "assessmentFormTemplates"("organizationId", "createdAt");
CREATE INDEX "assessmentFormSubmissionsByOrganization" ON "assessmentFormSubmissions"("organizationId", "submittedAt");
CREATE INDEX "assessmentFormSubmissionsByAssignee" ON "assessmentFormSubmissions"("assignedTo");
CREATE INDEX "assessmentFormSubmissionsByCompleter" ON "assessmentFormSubmissions"("completedBy");
CREATE INDEX "assessmentFormSubmissionsBySubmitter" ON "assessmentFormSubmissions"("submittedBy");
)sql";

// Version 7: the clients list is counted for every page it shows; with its filter in an index the count
// walks that index instead of reading each member's row. The flags stand in it once more as they are: SQLite
// reads an expression's columns from the row unless the index holds them too.
constexpr const char *kMemberListIndexes = R"sql(
CREATE INDEX "usersByMembership" ON "users"("organizationId", COALESCE("isCoach", 0), COALESCE("isArchived", 0),
                                            "isCoach", "isArchived");
)sql";

// Version 8: the results tab counts an organisation's submissions for every page it shows, and a count
// walks one index entry per submission. Each organisation's number is kept instead, changed with every
// submission written, moved or removed (a removed account's too), so that the count is one lookup. Made
// anew from the rows, so that a database whose submissions were made again starts from what it holds.
constexpr const char *kSubmissionCounts = R"sql(
CREATE TABLE IF NOT EXISTS "assessmentFormSubmissionCounts" (
    "organizationId" TEXT NOT NULL PRIMARY KEY,
    "count" INTEGER NOT NULL
) WITHOUT ROWID;
DELETE FROM "assessmentFormSubmissionCounts";
INSERT INTO "assessmentFormSubmissionCounts" ("organizationId", "count")
    SELECT "organizationId", COUNT(*) FROM "assessmentFormSubmissions" GROUP BY "organizationId";
CREATE TRIGGER IF NOT EXISTS "submissionCounted" AFTER INSERT ON "assessmentFormSubmissions" BEGIN
    INSERT INTO "assessmentFormSubmissionCounts" ("organizationId", "count") VALUES (NEW."organizationId", 1)
        ON CONFLICT ("organizationId") DO UPDATE SET "count" = "count" + 1;
END;
CREATE TRIGGER IF NOT EXISTS "submissionUncounted" AFTER DELETE ON "assessmentFormSubmissions" BEGIN
    UPDATE "assessmentFormSubmissionCounts" SET "count" = "count" - 1 WHERE "organizationId" = OLD."organizationId";
END;
CREATE TRIGGER IF NOT EXISTS "submissionRecounted" AFTER UPDATE OF "organizationId" ON "assessmentFormSubmissions"
    WHEN NEW."organizationId" IS NOT OLD."organizationId" BEGIN
    UPDATE "assessmentFormSubmissionCounts" SET "count" = "count" - 1 WHERE "organizationId" = OLD."organizationId";
    INSERT INTO "assessmentFormSubmissionCounts" ("organizationId", "count") VALUES (NEW."organizationId", 1)
        ON CONFLICT ("organizationId") DO UPDATE SET "count" = "count" + 1;
END;
)sql";

// Version 9: the clients tab counts the organisation's clients for every page it shows, and even along the
// membership index the count walks one entry per client. Each organisation's number of clients (members who
// are neither coaches nor archived, the clients list's own filter) is kept instead, changed with every member
// written, moved, archived, made a coach or removed, so that the count is one lookup. A member written again
// must be updated in place, not replaced: a replaced row is deleted without its delete trigger. Made anew
// from the rows, as the submissions' numbers are.
constexpr const char *kClientCounts = R"sql(
CREATE TABLE IF NOT EXISTS "clientCounts" (
    "organizationId" TEXT NOT NULL PRIMARY KEY,
    "count" INTEGER NOT NULL
) WITHOUT ROWID;
DELETE FROM "clientCounts";
INSERT INTO "clientCounts" ("organizationId", "count")
    SELECT "organizationId", COUNT(*) FROM "users" WHERE COALESCE("isCoach", 0) = 0 AND COALESCE("isArchived", 0) = 0
    GROUP BY "organizationId";
CREATE TRIGGER IF NOT EXISTS "clientCounted" AFTER INSERT ON "users"
    WHEN COALESCE(NEW."isCoach", 0) = 0 AND COALESCE(NEW."isArchived", 0) = 0 BEGIN
    INSERT INTO "clientCounts" ("organizationId", "count") VALUES (NEW."organizationId", 1)
        ON CONFLICT ("organizationId") DO UPDATE SET "count" = "count" + 1;
END;
CREATE TRIGGER IF NOT EXISTS "clientUncounted" AFTER DELETE ON "users"
    WHEN COALESCE(OLD."isCoach", 0) = 0 AND COALESCE(OLD."isArchived", 0) = 0 BEGIN
    UPDATE "clientCounts" SET "count" = "count" - 1 WHERE "organizationId" = OLD."organizationId";
END;
CREATE TRIGGER IF NOT EXISTS "clientRecounted" AFTER UPDATE OF "organizationId", "isCoach", "isArchived" ON "users" BEGIN
    UPDATE "clientCounts" SET "count" = "count" - 1 WHERE "organizationId" = OLD."organizationId"
        AND COALESCE(OLD."isCoach", 0) = 0 AND COALESCE(OLD."isArchived", 0) = 0;
    INSERT INTO "clientCounts" ("organizationId", "count") SELECT NEW."organizationId", 1
        WHERE COALESCE(NEW."isCoach", 0) = 0 AND COALESCE(NEW."isArchived", 0) = 0
        ON CONFLICT ("organizationId") DO UPDATE SET "count" = "count" + 1;
END;
)sql";

int64_t systemMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int schemaVersion(SqliteDatabase &db)
{
    SqliteStatement version(db, "PRAGMA user_version");
    version.step();
    return int(version.integer(0));
}

void migrate(SqliteDatabase &db)
{
    const int version = schemaVersion(db);
    if (version > RelationalStore::kSchemaVersion)
        throw BackendError("unavailable", "The training content database was written by a newer version of Movara "
                                          "(schema " + std::to_string(version) + ", this version knows up to "
                                          + std::to_string(RelationalStore::kSchemaVersion)
                                          + "); it was left unchanged. Update Movara to open it.");
    if (version == RelationalStore::kSchemaVersion)
        return;
    SqliteTransaction transaction(db);
    if (version == 0) {
        db.execute(tablesSql());
        db.execute(kIndexes);
        db.execute(kScheduleIndexes);
        db.execute(kBackOfficeIndexes);
        db.execute(kBackOfficeContentIndexes);
        db.execute(kMemberListIndexes);
        db.execute(kSubmissionCounts);
        db.execute(kClientCounts);
    } else {
        if (version < 2)
            db.execute(kVersion2);
        // Version 3: schedules.
        if (version < 3) {
            db.execute(tableSql("schedules"));
            db.execute(kScheduleIndexes);
        }
        if (version < 4)
            db.execute(kVersion4);
        if (version < 5) {
            for (const char *table : {"users", "coachingLeads", "clientActivities"})
                db.execute(tableSql(table));
            db.execute(kBackOfficeIndexes);
        }
        if (version < 6) {
            for (const char *table : {"tutors", "tutorAssignments", "prescriptions", "assessmentFormTemplates",
                                      "assessmentFormSubmissions"})
                db.execute(tableSql(table));
            db.execute(kBackOfficeContentIndexes);
        }
        if (version < 7)
            db.execute(kMemberListIndexes);
        if (version < 8)
            db.execute(kSubmissionCounts);
        if (version < 9)
            db.execute(kClientCounts);
    }
    db.execute("PRAGMA user_version = " + std::to_string(RelationalStore::kSchemaVersion));
    transaction.commit();
}

[[noreturn]] void denied(const std::string &why)
{
    throw BackendError("permission-denied", why);
}

/// Identity is the session's: a variable that names a user or an organisation must name the caller's.
void checkIdentity(const OperationDefinition &definition, const RelationalCaller &caller, const OperationVariables &variables)
{
    if (caller.uid.empty())
        denied("Sign in to reach the training content");
    for (const std::string &name : definition.callerVariables) {
        const auto value = variables.text(name);
        if (value && *value != caller.uid)
            denied(definition.name + ": " + name + " must be the signed-in user");
    }
    for (const std::string &name : definition.clientVariables) {
        const auto value = variables.text(name);
        if (!value || *value == caller.uid)
            continue;
        // A coach acts for the users of the organisation it coaches, and for nobody else.
        const bool coachesUser = caller.isCoach && caller.organizationId && caller.organizationOf
                                 && caller.organizationOf(*value) == caller.organizationId;
        if (!coachesUser)
            denied(definition.name + ": " + name + " must be the signed-in user or a client of the organisation it coaches");
    }
    const auto organization = variables.text("organizationId");
    if (organization && organization != caller.organizationId)
        denied(definition.name + ": organizationId must be the caller's organisation");
    if (definition.needsCoach && !(caller.isCoach && caller.organizationId))
        denied(definition.name + ": only a coach of the organisation may do this");
    if (definition.needsOrganization && !caller.organizationId)
        denied(definition.name + ": the caller belongs to no organisation");
    for (const std::string &name : definition.memberVariables) {
        const auto value = variables.text(name);
        if (value && !(caller.organizationId && caller.organizationOf && caller.organizationOf(*value) == caller.organizationId))
            denied(definition.name + ": " + name + " must be a user of the caller's organisation");
    }
}

/// Paging is bounded: a negative limit would mean no limit at all to SQLite.
void checkPaging(const std::string &operation, const OperationVariables &variables)
{
    const auto limit = variables.integer("limit"), offset = variables.integer("offset");
    if ((limit && (*limit < 0 || *limit > RelationalStore::kMaxLimit)) || (offset && *offset < 0))
        throw BackendError("invalid-argument", operation + ": limit must be 0 to " + std::to_string(RelationalStore::kMaxLimit)
                                                   + " and offset at least 0");
}

} // namespace

const std::map<std::string, OperationDefinition, std::less<>> &operationDefinitions()
{
    static const auto definitions = []() {
        std::map<std::string, OperationDefinition, std::less<>> all;
        for (auto domain : {presetOperations(), presetFilterOperations(), exerciseTemplateOperations(), routineOperations(), routineWriteOperations(),
                             scheduleOperations(), userOperations(), coachingLeadOperations(), clientActivityOperations(),
                             tutorOperations(), prescriptionOperations(), assessmentFormOperations()})
            for (auto &definition : domain)
                all.emplace(definition.name, std::move(definition));
        return all;
    }();
    return definitions;
}

struct RelationalStore::Prepared {
    Prepared(SqliteDatabase &db, const OperationSpec &spec, const OperationDefinition &definition)
        : definition(definition), sql(definition.sql(spec)), statement(db, sql)
    {
        if (definition.refusedIf)
            refusal = std::make_unique<SqliteStatement>(db, definition.refusedIf(spec));
        const Parameters parameters(spec);
        for (const FieldSpec &variable : spec.variables)
            if (variable.kind == ValueKind::enumeration
                && withKnownDirection(sql, parameters.variable(variable.name), std::nullopt))
                directions.push_back(variable.name);
    }

    /// The statement to run with these variables. A list ordered by direction variables runs the form with
    /// the sent directions written out, prepared the first time they come: a bound direction hides from
    /// SQLite which index order serves the list, so that every matching row would be sorted for each page.
    SqliteStatement &statementFor(SqliteDatabase &db, const OperationSpec &spec, const OperationVariables &values)
    {
        if (directions.empty())
            return statement;
        // Any text but these two orders nothing, as none does.
        std::string key;
        for (const std::string &name : directions) {
            const std::optional<std::string> sent = values.text(name);
            key += sent == "ASC" || sent == "DESC" ? *sent + "," : ",";
        }
        std::unique_ptr<SqliteStatement> &variant = variants[key];
        if (!variant)
            variant = std::make_unique<SqliteStatement>(db, withSentDirections(sql, spec, values).value_or(sql));
        return *variant;
    }

    const OperationDefinition &definition;
    const std::string sql;
    SqliteStatement statement;
    std::unique_ptr<SqliteStatement> refusal;
    /// The direction variables the statement orders by.
    std::vector<std::string> directions;
    /// The statement with the directions written out, by the directions sent.
    std::map<std::string, std::unique_ptr<SqliteStatement>, std::less<>> variants;
};

RelationalStore::RelationalStore(const std::string &fileName, Clock clock)
    : m_db(fileName), m_clock(clock ? std::move(clock) : Clock(systemMilliseconds))
{
    migrate(m_db);
    m_db.execute(R"sql(CREATE TABLE IF NOT EXISTS "installedRecords" ("name" TEXT PRIMARY KEY, "value" TEXT NOT NULL))sql");
}

void RelationalStore::inTransaction(const std::function<void()> &work)
{
    if (m_transactionDepth > 0) {
        work();
        return;
    }
    struct Depth {
        int &depth;
        explicit Depth(int &d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(m_transactionDepth);
    SqliteTransaction transaction(m_db);
    work();
    transaction.commit();
}

std::optional<std::string> RelationalStore::installedRecord(const std::string &name)
{
    SqliteStatement statement(m_db, R"sql(SELECT "value" FROM "installedRecords" WHERE "name" = ?)sql");
    statement.bind(name);
    if (!statement.step())
        return std::nullopt;
    return statement.text(0);
}

void RelationalStore::setInstalledRecord(const std::string &name, const std::string &value)
{
    SqliteStatement statement(m_db, R"sql(INSERT OR REPLACE INTO "installedRecords" ("name", "value") VALUES (?, ?))sql");
    statement.bind(name).bind(value);
    statement.run();
}

RelationalStore::~RelationalStore() = default;

RelationalStore::Prepared &RelationalStore::prepared(const OperationSpec &spec)
{
    auto &slot = m_prepared[spec.name];
    if (!slot) {
        const auto &definitions = operationDefinitions();
        const auto it = definitions.find(spec.name);
        if (it == definitions.end())
            throw BackendError("invalid-argument", "The operation " + spec.name + " is not available here");
        slot = std::make_unique<Prepared>(m_db, spec, it->second);
    }
    return *slot;
}

Json RelationalStore::execute(const RelationalCaller &caller, const std::string &operation, const Json &variables)
{
    Json answer;
    runOperation(caller, operation, variables,
                 [&answer](const OperationDefinition &definition, OperationRun &run) { answer = definition.answer(run); });
    return answer;
}

std::string RelationalStore::executeText(const RelationalCaller &caller, const std::string &operation, const Json &variables)
{
    std::string answer;
    runOperation(caller, operation, variables,
                 [&answer](const OperationDefinition &definition, OperationRun &run) { answer = definition.answer.toText(run); });
    return answer;
}

void RelationalStore::runOperation(const RelationalCaller &caller, const std::string &operation, const Json &variables,
                                   const std::function<void(const OperationDefinition &, OperationRun &)> &answer)
{
    const OperationSpec *spec = findOperation(operation);
    if (!spec)
        throw BackendError("invalid-argument", "There is no operation " + operation);
    if (m_runWatcher)
        m_runWatcher(operation, variables);
    if (m_failNextRun == operation) {
        m_failNextRun.reset();
        throw BackendError("unavailable", "The database could not be reached for " + operation);
    }
    Prepared &prepared = this->prepared(*spec);
    const OperationDefinition &definition = prepared.definition;
    Json stored;
    if (definition.storedVariables) {
        stored = variables;
        definition.storedVariables(stored, m_mediaAddress);
    }
    const OperationVariables values(*spec, definition.storedVariables ? stored : variables);
    checkIdentity(definition, caller, values);
    checkPaging(operation, values);

    const Parameters parameters(*spec);
    const SqlValue organization = caller.organizationId ? SqlValue(*caller.organizationId) : SqlValue(std::monostate{});
    std::vector<SqlValue> bound{caller.uid, organization, timestampText(m_clock()),
                                caller.isCoach ? organization : SqlValue(std::monostate{}), int64_t(caller.isAdmin)};
    for (const FieldSpec &variable : spec->variables) {
        const bool like = std::find(definition.likeVariables.begin(), definition.likeVariables.end(), variable.name)
                          != definition.likeVariables.end();
        const auto text = values.text(variable.name);
        bound.push_back(like && text ? SqlValue(likePattern(*text)) : values.sqlValue(variable.name));
    }
    for (const FieldSpec &variable : spec->variables)
        bound.push_back(int64_t(values.isSet(variable.name)));
    if (definition.computedForCaller)
        bound.push_back(definition.computedForCaller(caller, values));
    else
        bound.push_back(definition.computed ? definition.computed(values) : SqlValue(std::monostate{}));

    // Reset on the way out, whatever happens: a statement left on a row holds its read snapshot open.
    struct ResetOnExit {
        SqliteStatement &statement;
        ~ResetOnExit() { statement.reset(); }
    };
    const auto bindAll = [&bound](SqliteStatement &statement) {
        for (int i = 0; i < statement.parameterCount(); ++i)
            statement.bind(bound.at(size_t(i)));
    };
    if (prepared.refusal) {
        ResetOnExit resetRefusal{*prepared.refusal};
        bindAll(*prepared.refusal);
        if (prepared.refusal->step())
            denied(operation + ": the signed-in user may not change this row");
    }
    SqliteStatement &statement = prepared.statementFor(m_db, *spec, values);
    ResetOnExit resetOnExit{statement};
    bindAll(statement);
    OperationRun run{caller, *spec, values, statement, m_mediaAddress};
    answer(definition, run);
}

std::unique_ptr<PendingRemoval> RelationalStore::prepareUserRemoval(const std::string &uid)
{
    auto removal = std::make_unique<SqlitePendingRemoval>(m_db);
    // Exercises and assignments of a removed routine or preset go with it (ON DELETE CASCADE).
    for (const char *sql : {R"sql(DELETE FROM "routineAssignments" WHERE "userId" = ?)sql",
                            R"sql(DELETE FROM "presetAssignments" WHERE "userId" = ?)sql",
                            R"sql(DELETE FROM "schedules" WHERE "uid" = ?1 OR "creatorUid" = ?1)sql",
                            R"sql(DELETE FROM "routines" WHERE "creatorUid" = ?)sql",
                            R"sql(DELETE FROM "presets" WHERE "createdBy" = ?)sql",
                            // The member row and the activities the back office keeps of the user go too, so no
                            // list or count of an organisation still shows a removed account.
                            R"sql(DELETE FROM "users" WHERE "id" = ?)sql",
                            R"sql(DELETE FROM "clientActivities" WHERE "userId" = ?)sql",
                            R"sql(DELETE FROM "tutorAssignments" WHERE "userId" = ?)sql",
                            // The answers a member gave (which may hold health data) go with the account.
                            R"sql(DELETE FROM "assessmentFormSubmissions" WHERE ?1 IN ("assignedTo", "completedBy", "submittedBy"))sql"}) {
        SqliteStatement erase(m_db, sql);
        erase.bind(uid).run();
    }
    return removal;
}

} // namespace movara::backend::dataconnect
