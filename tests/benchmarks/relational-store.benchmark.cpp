// A 20-row preset search over 100,000 presets, 20-row routine pages with their counts over 10,000
// routines (by name, by creation time, and a search), 50-member pages with their counts over 10,000 members
// (first and last page), a 50-activity feed page with its count over 100,000 activities filtered by two
// types and one client, a 20-lecture page with its count over 10,000 lectures with five assignments each, and a
// 20-row submission search with its count over 20,000 submissions, and 20-row searches with their counts over
// 10,000 schedules and over 10,000 prescriptions of one organisation, through the relational executor, each beside the same
// SQL run directly on SQLite with the same values bound, so that the executor's own share (checking
// variables, binding, turning rows into JSON) shows as a ratio of the two.
// Run build/bin/relational_store_benchmark (a Release build gives the meaningful numbers).

#include "backend/dataconnect/relational-store.h"
#include "backend/dataconnect/sql-parts.h"
#include "bound-operation.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace movara::backend;
using namespace movara::backend::dataconnect;
using movara::benchmarks::BoundOperation;

namespace {

constexpr int kPresets = 100'000;
const RelationalCaller kCaller{"bench", "org1"};
const RelationalCaller kCoach{"coach", "org1", true};
const RelationalCaller kClient{"client1", "org1"};
const Json kSearch{{"organizationId", "org1"}, {"searchQuery", "%push%"}, {"searchKeyQuery", "%push%"},
                   {"limit", 20},          {"offset", 40},            {"orderByIsProgression", "ASC"},
                   {"orderByName", "ASC"}};

/// A relational database in a temporary folder, filled by one SQL script.
struct LoadedDatabase {
    QTemporaryDir dir;
    std::string fileName = dir.filePath("relational.sqlite").toStdString();

    explicit LoadedDatabase(const char *fill)
    {
        RelationalStore create(fileName);
        SqliteDatabase db(fileName);
        db.execute(fill);
    }

    /// Presets written in one transaction: every fifth one a push-up variant, so that the search has 20,000
    /// matches to order before it takes its page.
    static LoadedDatabase &get()
    {
        static LoadedDatabase loaded(R"sql(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
            INSERT INTO "presets" ("id", "name", "embeddingText", "searchKey", "createdBy", "organizationId",
                                   "isProgression", "equipment", "progressions", "createdAt", "updatedAt")
            SELECT 'p' || i, CASE i % 5 WHEN 0 THEN 'Push-Up ' ELSE 'Squat ' END || i, 'text', 
                   CASE i % 5 WHEN 0 THEN 'pushup' ELSE 'squat' END || i, 'bench', 'org1', i % 3 = 0,
                   '["bar"]', '[{"level": 1}]', '2024-05-01T08:00:00.000Z', '2024-05-01T08:00:00.000Z' FROM n;
        )sql");
        return loaded;
    }

    /// Routines of one organisation and public ones, every tenth private to a creator the caller is not, each
    /// with two assignments; every seventh one a "Leg" routine for the search to find.
    static LoadedDatabase &routines()
    {
        static LoadedDatabase loaded(R"sql(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
            INSERT INTO "routines" ("id", "name", "description", "availability", "organizationId", "creatorUid",
                                    "rounds", "exerciseCount", "nameLocalized", "createdAt", "updatedAt")
            SELECT 'r' || i, CASE i % 7 WHEN 0 THEN 'Leg day ' ELSE 'Upper body ' END || i, 'A routine',
                   CASE WHEN i % 10 = 0 THEN 'private' WHEN i % 2 = 0 THEN 'public' ELSE 'organization' END,
                   CASE WHEN i % 2 = 0 THEN NULL ELSE 'org1' END, 'other', 3, 8, '{"de": "Training"}',
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch'),
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch') FROM n;
            INSERT INTO "routineAssignments" ("routineId", "userId") SELECT "id", 'client1' FROM "routines";
            INSERT INTO "routineAssignments" ("routineId", "userId") SELECT "id", 'client2' FROM "routines";
        )sql");
        return loaded;
    }

    /// Members of one organisation, every hundredth a coach; activities of 1,000 of them, of nine types.
    static LoadedDatabase &backOffice()
    {
        static LoadedDatabase loaded(R"sql(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10100)
            INSERT INTO "users" ("id", "email", "username", "isCoach", "organizationId", "signupDate")
            SELECT 'u' || i, 'member' || i || '@example.org', 'Member ' || i, i % 101 = 0, 'org1',
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch') FROM n;
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
            INSERT INTO "clientActivities" ("id", "activityType", "title", "userId", "organizationId", "createdAt")
            SELECT 'a' || i, CASE i % 9 WHEN 0 THEN 'workout_completed' WHEN 1 THEN 'first_signup' WHEN 2 THEN 'program_started'
                   WHEN 3 THEN 'program_completed' WHEN 4 THEN 'phase_completed' WHEN 5 THEN 'streak_achieved'
                   WHEN 6 THEN 'weight_logged' WHEN 7 THEN 'goal_reached' ELSE 'new_lead' END, 'Activity',
                   'u' || (i % 1000), 'org1', strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch') FROM n;
        )sql");
        return loaded;
    }

    /// Lectures of one organisation, every tenth private, each assigned to five clients; and submissions of
    /// the organisation's members, every fourth an intake form.
    static LoadedDatabase &lecturesAndForms()
    {
        static LoadedDatabase loaded(R"sql(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
            INSERT INTO "tutors" ("id", "title", "body", "embeddingText", "availability", "organizationId", "createdBy",
                                  "attachment", "isIndexableForAI", "createdAt", "updatedAt")
            SELECT 't' || i, 'Lecture ' || i, 'A lecture body of some length for lecture ' || i, 'Lecture ' || i,
                   CASE WHEN i % 10 = 0 THEN 'private' ELSE 'public' END, 'org1', 'coach', '{"fileUrl": "https://x/a.pdf"}', 1,
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch'),
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch') FROM n;
            WITH RECURSIVE c(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM c WHERE k < 5)
            INSERT INTO "tutorAssignments" ("id", "tutorId", "userId", "organizationId", "assignedBy", "assignedAt")
            SELECT t."id" || '-' || c.k, t."id", 'client' || c.k, 'org1', 'coach', t."createdAt" FROM "tutors" t, c;
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
            INSERT INTO "assessmentFormSubmissions" ("id", "organizationId", "templateId", "title", "status", "assignedBy",
                "assignedTo", "completedBy", "submittedBy", "name", "email", "form", "data", "submittedAt", "createdAt", "updatedAt")
            SELECT 's' || i, 'org1', 'f' || (i % 7), CASE WHEN i % 4 = 0 THEN 'Intake form ' ELSE 'Weekly check-in ' END || i,
                   'user_completed', 'coach', 'u' || (i % 500), 'u' || (i % 500), 'u' || (i % 500), 'Member ' || (i % 500),
                   'member' || (i % 500) || '@example.org', '[{"id": "q1", "type": "text", "answer": "Fine"}]', '{"score": 3}',
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch'),
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch'),
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch') FROM n;
        )sql");
        return loaded;
    }

    /// Schedules and prescriptions of one organisation, every fifth a strength schedule and a push prescription.
    static LoadedDatabase &schedulesAndPrescriptions()
    {
        static LoadedDatabase loaded(R"sql(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
            INSERT INTO "schedules" ("id", "title", "uid", "organizationId", "creatorUid", "isStarted", "isTemplate", "scheme",
                                     "currentPhaseIndex", "scheduleRounds", "phases", "createdAt", "updatedAt")
            SELECT 's' || i, CASE i % 5 WHEN 0 THEN 'Strength block ' ELSE 'Endurance block ' END || i, 'u' || (i % 300), 'org1',
                   'coach', 1, i % 10 = 0, 'sequential', 1, 2, '[{"id": "p1", "title": "Base", "schedule": []}]',
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch'),
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch') FROM n;
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
            INSERT INTO "prescriptions" ("id", "name", "minRepRange", "maxRepRange", "repRange", "repRangeMetric", "intensity",
                                         "intensityMetric", "rest", "setCount", "isWarmup", "labels", "setSpecifics",
                                         "organizationId", "createdBy", "createdAt", "updatedAt")
            SELECT 'p' || i, CASE i % 5 WHEN 0 THEN 'Push ' ELSE 'Squat ' END || i, 8, 12, '8-12', 'Reps', '2', 'RIR', 90, 3, 0,
                   '[{"label": "Load", "value": "Heavy"}]', '[]', 'org1', 'coach',
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch'),
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch') FROM n;
        )sql");
        return loaded;
    }
};

void SearchThroughExecutor(benchmark::State &state)
{
    RelationalStore store(LoadedDatabase::get().fileName);
    for (auto _ : state) {
        const Json page = store.execute(kCaller, "SearchPresetsPaginated", kSearch);
        if (page["presets"].size() != 20)
            state.SkipWithError("the page is not full");
        benchmark::DoNotOptimize(page);
    }
    state.counters["presets"] = kPresets;
}
BENCHMARK(SearchThroughExecutor)->Unit(benchmark::kMillisecond);

/// The executor's statement for the same request, its parameters bound by hand, its columns read as values.
void SameSqlOnSqlite(benchmark::State &state)
{
    const auto &catalog = operationCatalog();
    const OperationSpec &spec = *std::find_if(catalog.begin(), catalog.end(),
                                              [](const OperationSpec &s) { return s.name == "SearchPresetsPaginated"; });
    const std::string sql = operationDefinitions().at(spec.name).sql(spec);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(LoadedDatabase::get().fileName.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    const Parameters parameters(spec);
    const auto text = [&](const std::string &parameter, const std::string &value) {
        sqlite3_bind_text(statement, std::stoi(parameter.substr(1)), value.c_str(), -1, SQLITE_TRANSIENT);
    };
    text(Parameters::callerUid(), "bench");
    text(Parameters::callerOrganization(), "org1");
    text(parameters.variable("organizationId"), "org1");
    text(parameters.variable("searchQuery"), "%push%");
    text(parameters.variable("searchKeyQuery"), "%push%");
    sqlite3_bind_int64(statement, std::stoi(parameters.variable("limit").substr(1)), 20);
    sqlite3_bind_int64(statement, std::stoi(parameters.variable("offset").substr(1)), 40);
    text(parameters.variable("orderByIsProgression"), "ASC");
    text(parameters.variable("orderByName"), "ASC");
    for (auto _ : state) {
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            ++rows;
        }
        sqlite3_reset(statement);
        if (rows != 20)
            state.SkipWithError("the page is not full");
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
BENCHMARK(SameSqlOnSqlite)->Unit(benchmark::kMillisecond);

struct RoutineRequest {
    const char *list;
    const char *count;
    Json variables;
    LoadedDatabase &(*database)() = &LoadedDatabase::routines;
    const char *key = "routines";
    size_t rows = 20;
    const RelationalCaller *caller = &kCaller;
};

const RoutineRequest kByName{"ListRoutinesPaginated", "CountRoutines",
                             {{"organizationId", "org1"}, {"limit", 20}, {"offset", 400}, {"orderByName", "ASC"}}};
const RoutineRequest kByCreation{
    "ListRoutinesPaginated", "CountRoutines",
    {{"organizationId", "org1"}, {"limit", 20}, {"offset", 400}, {"orderByCreatedAt", "DESC"}}};
const RoutineRequest kRoutineSearch{
    "SearchRoutinesPaginated", "CountRoutinesSearch",
    {{"organizationId", "org1"}, {"searchQuery", "%leg%"}, {"limit", 20}, {"offset", 20}, {"orderByName", "ASC"}}};
const RoutineRequest kFirstMembers{"ListUsersPaginated", "CountUsers",
                                   {{"organizationId", "org1"}, {"limit", 50}, {"offset", 0}, {"orderByUsername", "ASC"}},
                                   &LoadedDatabase::backOffice, "users", 50, &kCoach};
const RoutineRequest kLastMembers{"ListUsersPaginated", "CountUsers",
                                  {{"organizationId", "org1"}, {"limit", 50}, {"offset", 9950}, {"orderByUsername", "ASC"}},
                                  &LoadedDatabase::backOffice, "users", 50, &kCoach};
const RoutineRequest kFilteredFeed{"ListClientActivitiesByTypesAndUserPaginated", "CountClientActivitiesByTypesAndUser",
                                   {{"organizationId", "org1"}, {"activityTypes", {"workout_completed", "new_lead"}},
                                    {"userId", "u8"}, {"limit", 50}, {"offset", 0}},
                                   &LoadedDatabase::backOffice, "clientActivities", 23, &kCoach};

const RoutineRequest kLecturePage{"ListTutorsPaginated", "CountTutors",
                                  {{"organizationId", "org1"}, {"userId", "client1"}, {"limit", 20}, {"offset", 400},
                                   {"orderByCreatedAt", "DESC"}},
                                  &LoadedDatabase::lecturesAndForms, "tutors", 20, &kClient};
const RoutineRequest kSubmissionSearch{"SearchAssessmentFormSubmissionsPaginated", "CountAssessmentFormSubmissionsSearch",
                                       {{"organizationId", "org1"}, {"searchQuery", "%intake%"}, {"limit", 20}, {"offset", 0},
                                        {"orderBySubmittedAt", "DESC"}},
                                       &LoadedDatabase::lecturesAndForms, "assessmentFormSubmissions", 20, &kCoach};

const RoutineRequest kScheduleSearch{"SearchOrgSchedulesPaginated", "CountOrgSchedulesSearch",
                                     {{"organizationId", "org1"}, {"searchQuery", "%strength%"}, {"limit", 20}, {"offset", 0},
                                      {"orderByCreatedAt", "DESC"}},
                                     &LoadedDatabase::schedulesAndPrescriptions, "schedules", 20, &kCoach};
const RoutineRequest kPrescriptionSearch{"SearchPrescriptionsPaginated", "CountPrescriptionsSearch",
                                         {{"organizationId", "org1"}, {"searchQuery", "%push%"}, {"limit", 20}, {"offset", 0},
                                          {"orderByName", "ASC"}},
                                         &LoadedDatabase::schedulesAndPrescriptions, "prescriptions", 20, &kCoach};

/// The count's variables: the page's less the paging and the order.
Json countVariables(const Json &variables)
{
    Json count = variables;
    for (const char *key : {"limit", "offset", "orderByName", "orderByCreatedAt", "orderByUsername", "orderByTitle",
                            "orderBySubmittedAt"})
        count.erase(key);
    return count;
}

void RoutinePageThroughExecutor(benchmark::State &state, const RoutineRequest &request)
{
    RelationalStore store(request.database().fileName);
    const Json count = countVariables(request.variables);
    for (auto _ : state) {
        const Json page = store.execute(*request.caller, request.list, request.variables);
        const Json total = store.execute(*request.caller, request.count, count);
        if (page[request.key].size() != request.rows || total[request.key][0]["_count"].get<int64_t>() < int64_t(request.rows))
            state.SkipWithError("the page is not full");
        benchmark::DoNotOptimize(page);
    }
}

void RoutinePageOnSqlite(benchmark::State &state, const RoutineRequest &request)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(request.database().fileName.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    {
        BoundOperation page(db, request.list, request.variables, *request.caller);
        BoundOperation count(db, request.count, countVariables(request.variables), *request.caller);
        for (auto _ : state) {
            if (page.run() != int(request.rows) || count.run() != 1)
                state.SkipWithError("the page is not full");
        }
    }
    sqlite3_close(db);
}

BENCHMARK_CAPTURE(RoutinePageThroughExecutor, byName, kByName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageOnSqlite, byName, kByName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageThroughExecutor, byCreation, kByCreation)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageOnSqlite, byCreation, kByCreation)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageThroughExecutor, search, kRoutineSearch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageOnSqlite, search, kRoutineSearch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageThroughExecutor, firstMembers, kFirstMembers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageOnSqlite, firstMembers, kFirstMembers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageThroughExecutor, lastMembers, kLastMembers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageOnSqlite, lastMembers, kLastMembers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageThroughExecutor, filteredFeed, kFilteredFeed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageOnSqlite, filteredFeed, kFilteredFeed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageThroughExecutor, lecturePage, kLecturePage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageOnSqlite, lecturePage, kLecturePage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageThroughExecutor, submissionSearch, kSubmissionSearch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageOnSqlite, submissionSearch, kSubmissionSearch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageThroughExecutor, scheduleSearch, kScheduleSearch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageOnSqlite, scheduleSearch, kScheduleSearch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageThroughExecutor, prescriptionSearch, kPrescriptionSearch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoutinePageOnSqlite, prescriptionSearch, kPrescriptionSearch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
