// The 36 filter and search operations of the exercise library over 10,000 presets, each end to end (the
// connector's builder, its variables text, the relational executor, the answer as text and the decoder into
// rows) beside the executor's own statement prepared once and stepped directly on SQLite with the same values
// bound, its columns read as text, in the same run. Each figure comes with "sqlite_ms" (the statement alone)
// and "ratio" (end to end / statement alone): the cost of everything around the SQL.
// Last, the library's first search page as the preset list asks for it (searchPresetsPaginatedDataConnect:
// page, count and the mapping of every row into presets) beside its two statements stepped directly.
// Run build-release/bin/preset_filters_benchmark (a Release build gives the meaningful numbers).

#include "bound-operation.h"
#include "side-by-side.h"

#include "api/dataconnect/presets-db-dataconnect.h"
#include "support/fake-model-services.h"

#include "backend/dataconnect/relational-store.h"
#include "sdk/answer-text.h"
#include "backend/dataconnect/sql-parts.h"
#include "generated/dataconnect/count_presets_search.h"
#include "generated/dataconnect/count_presets_by_mobility.h"
#include "generated/dataconnect/count_presets_by_mobility_no_equipment.h"
#include "generated/dataconnect/count_presets_by_muscle_group.h"
#include "generated/dataconnect/count_presets_by_muscle_group_and_mobility.h"
#include "generated/dataconnect/count_presets_by_muscle_group_no_equipment.h"
#include "generated/dataconnect/count_presets_by_muscle_group_no_equipment_and_mobility.h"
#include "generated/dataconnect/count_presets_no_equipment.h"
#include "generated/dataconnect/count_search_presets_by_mobility.h"
#include "generated/dataconnect/count_search_presets_by_mobility_no_equipment.h"
#include "generated/dataconnect/count_search_presets_by_muscle_group.h"
#include "generated/dataconnect/count_search_presets_by_muscle_group_and_mobility.h"
#include "generated/dataconnect/count_search_presets_by_muscle_group_no_equipment.h"
#include "generated/dataconnect/count_search_presets_by_muscle_group_no_equipment_and_mobility.h"
#include "generated/dataconnect/count_search_presets_no_equipment.h"
#include "generated/dataconnect/default.h"
#include "generated/dataconnect/get_presets_by_equipment.h"
#include "generated/dataconnect/get_presets_by_equipment_and_mobility.h"
#include "generated/dataconnect/get_presets_by_muscle_group.h"
#include "generated/dataconnect/get_presets_by_muscle_group_and_equipment.h"
#include "generated/dataconnect/get_presets_by_muscle_group_and_equipment_and_mobility.h"
#include "generated/dataconnect/get_presets_by_muscle_group_and_mobility.h"
#include "generated/dataconnect/get_presets_by_muscle_group_no_equipment.h"
#include "generated/dataconnect/get_presets_by_muscle_group_no_equipment_and_mobility.h"
#include "generated/dataconnect/list_presets_by_mobility.h"
#include "generated/dataconnect/list_presets_by_mobility_no_equipment.h"
#include "generated/dataconnect/list_presets_no_equipment.h"
#include "generated/dataconnect/search_presets_by_equipment.h"
#include "generated/dataconnect/search_presets_by_equipment_and_mobility.h"
#include "generated/dataconnect/search_presets_by_mobility.h"
#include "generated/dataconnect/search_presets_by_mobility_no_equipment.h"
#include "generated/dataconnect/search_presets_by_muscle_group.h"
#include "generated/dataconnect/search_presets_by_muscle_group_and_equipment.h"
#include "generated/dataconnect/search_presets_by_muscle_group_and_equipment_and_mobility.h"
#include "generated/dataconnect/search_presets_by_muscle_group_and_mobility.h"
#include "generated/dataconnect/search_presets_by_muscle_group_no_equipment.h"
#include "generated/dataconnect/search_presets_by_muscle_group_no_equipment_and_mobility.h"
#include "generated/dataconnect/search_presets_no_equipment.h"
#include "generated/dataconnect/search_presets_paginated.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <QFuture>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace movara;
using namespace movara::dataconnect;
namespace relational = movara::backend::dataconnect;

namespace {

const relational::RelationalCaller kCaller{"bench", "org1"};

/// 10,000 presets of one organisation: ten muscle groups in turn, equipment in five forms (none, empty,
/// a bar, a band, both), every fourth a mobility exercise, every seventh a progression, every sixth a
/// push-up variant for the searches to find, with progressions and an assignment on every tenth. Chest, legs,
/// biceps and triceps come without equipment, back and glutes with a bar, core and calves with a band, and
/// shoulders and forearms with both.
struct Catalogue {
    QTemporaryDir dir;
    std::string fileName = dir.filePath("relational.sqlite").toStdString();

    Catalogue()
    {
        relational::RelationalStore create(fileName);
        backend::SqliteDatabase db(fileName);
        db.execute(R"sql(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
            INSERT INTO "presets" ("id", "name", "nameDe", "embeddingText", "searchKey", "createdBy", "organizationId",
                                   "availability", "isProgression", "isMobility", "isWeighted", "muscleGroups",
                                   "primaryStretchedMuscleGroups", "equipment", "requireEquipmentNew", "progressions",
                                   "attachment", "progressionCount", "formCues", "previewUrl", "thumbnailUrl",
                                   "createdAt", "updatedAt")
            SELECT 'p' || i, CASE i % 6 WHEN 0 THEN 'Push-Up ' ELSE 'Squat ' END || i,
                   CASE i % 6 WHEN 0 THEN 'Liegestütz ' ELSE 'Kniebeuge ' END || i, 'text',
                   CASE i % 6 WHEN 0 THEN 'pushup' ELSE 'squat' END || i, 'coach', 'org1', 'organization', i % 7 = 0,
                   i % 4 = 0, i % 3 = 0,
                   '["' || CASE i % 10 WHEN 0 THEN 'chest' WHEN 1 THEN 'legs' WHEN 2 THEN 'back' WHEN 3 THEN 'core'
                   WHEN 4 THEN 'shoulders' WHEN 5 THEN 'biceps' WHEN 6 THEN 'triceps' WHEN 7 THEN 'glutes'
                   WHEN 8 THEN 'calves' ELSE 'forearms' END || '"]', '["hips"]',
                   CASE i % 5 WHEN 0 THEN NULL WHEN 1 THEN '[]' WHEN 2 THEN '["bar"]' WHEN 3 THEN '["band"]'
                   ELSE '["bar","band"]' END, '[["bar"]]', '[{"id": "easy", "level": 1, "name": "Easy"}]',
                   '{"url": "media/' || i || '.mp4", "width": 640.0}', 3, 'Keep your back straight',
                   'https://media.example/preview/' || i, 'https://media.example/thumb/' || i,
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch'),
                   strftime('%Y-%m-%dT%H:%M:%fZ', 1714550400 + i, 'unixepoch') FROM n;
            INSERT INTO "presetAssignments" ("presetId", "userId") SELECT "id", 'bench' FROM "presets"
                WHERE CAST(substr("id", 2) AS INTEGER) % 10 = 0;
        )sql");
    }

    static Catalogue &get()
    {
        static Catalogue catalogue;
        return catalogue;
    }
};

/// The embedded back end in the same process: the variables as text in, the data object as text out, as the
/// channel carries them (and as the channel's transport hands them on).
class InProcessTransport : public Transport {
public:
    explicit InProcessTransport(const std::string &fileName) : m_store(fileName) {}
    QFuture<Json> execute(OperationKind, const std::string &operationName, const std::string &variablesText) override
    {
        return QtFuture::makeReadyFuture(dataconnect::parseAnswerText(answerText(operationName, variablesText)));
    }
    std::optional<QFuture<std::string>> executeText(OperationKind, const std::string &operationName,
                                                    const std::string &variablesText) override
    {
        return QtFuture::makeReadyFuture(answerText(operationName, variablesText));
    }

private:
    std::string answerText(const std::string &operationName, const std::string &variablesText)
    {
        return m_store.executeText(kCaller, operationName, Json::parse(variablesText));
    }

    relational::RelationalStore m_store;
};

/// One operation as the access layer runs it, and the variables it sends.
struct Request {
    std::string name;
    Json variables;
    std::function<size_t()> execute;
};

template <typename Builder>
Request request(std::string name, Builder builder)
{
    return {std::move(name), builder.ref().variables().toJson(),
            [builder]() { return builder.execute().result().data.presets.size(); }};
}

template <typename Builder>
Request page(std::string name, Builder builder)
{
    builder.organizationId("org1").orderByIsProgression().orderByName(OrderDirection::ASC);
    return request(std::move(name), builder);
}

template <typename Builder>
Request equipmentList(std::string name, Builder builder)
{
    builder.organizationId("org1").orderByIsProgression().orderByName();
    return request(std::move(name), builder);
}

template <typename Builder>
Request count(std::string name, Builder builder)
{
    builder.organizationId("org1");
    return request(std::move(name), builder);
}

std::vector<Request> requests()
{
    const DefaultConnector c = DefaultConnector::instance();
    const std::string q = "%push%", k = "%push%";
    // A page of 20 from the middle of its list.
    const int64_t limit = 20, offset = 100;
    return {
        count("CountPresetsNoEquipment", c.countPresetsNoEquipment()),
        page("ListPresetsNoEquipment", c.listPresetsNoEquipment(limit, offset)),
        count("CountPresetsByMuscleGroup", c.countPresetsByMuscleGroup("chest")),
        page("GetPresetsByMuscleGroup", c.getPresetsByMuscleGroup("chest", limit, offset)),
        count("CountPresetsByMuscleGroupNoEquipment", c.countPresetsByMuscleGroupNoEquipment("legs")),
        page("GetPresetsByMuscleGroupNoEquipment", c.getPresetsByMuscleGroupNoEquipment("legs", limit, offset)),
        count("CountPresetsByMobility", c.countPresetsByMobility(true).userId("bench")),
        page("ListPresetsByMobility", c.listPresetsByMobility(true, limit, offset).userId("bench")),
        count("CountPresetsByMobilityNoEquipment", c.countPresetsByMobilityNoEquipment(true)),
        page("ListPresetsByMobilityNoEquipment", c.listPresetsByMobilityNoEquipment(true, limit, offset)),
        count("CountPresetsByMuscleGroupAndMobility", c.countPresetsByMuscleGroupAndMobility("chest", false)),
        page("GetPresetsByMuscleGroupAndMobility", c.getPresetsByMuscleGroupAndMobility("chest", false, limit, offset)),
        count("CountPresetsByMuscleGroupNoEquipmentAndMobility", c.countPresetsByMuscleGroupNoEquipmentAndMobility("legs", false)),
        page("GetPresetsByMuscleGroupNoEquipmentAndMobility",
             c.getPresetsByMuscleGroupNoEquipmentAndMobility("legs", false, limit, offset)),
        equipmentList("GetPresetsByEquipment", c.getPresetsByEquipment("bar")),
        equipmentList("GetPresetsByMuscleGroupAndEquipment", c.getPresetsByMuscleGroupAndEquipment("back", "bar")),
        equipmentList("GetPresetsByEquipmentAndMobility", c.getPresetsByEquipmentAndMobility("band", true)),
        equipmentList("GetPresetsByMuscleGroupAndEquipmentAndMobility",
                      c.getPresetsByMuscleGroupAndEquipmentAndMobility("shoulders", "band", true)),
        count("CountSearchPresetsNoEquipment", c.countSearchPresetsNoEquipment(q, k)),
        page("SearchPresetsNoEquipment", c.searchPresetsNoEquipment(q, k, limit, offset)),
        count("CountSearchPresetsByMuscleGroup", c.countSearchPresetsByMuscleGroup(q, k, "chest")),
        page("SearchPresetsByMuscleGroup", c.searchPresetsByMuscleGroup(q, k, "chest", limit, offset)),
        count("CountSearchPresetsByMuscleGroupNoEquipment", c.countSearchPresetsByMuscleGroupNoEquipment(q, k, "chest")),
        page("SearchPresetsByMuscleGroupNoEquipment", c.searchPresetsByMuscleGroupNoEquipment(q, k, "chest", limit, 0)),
        count("CountSearchPresetsByMobility", c.countSearchPresetsByMobility(true, q, k).userId("bench")),
        page("SearchPresetsByMobility", c.searchPresetsByMobility(true, q, k, limit, offset).userId("bench")),
        count("CountSearchPresetsByMobilityNoEquipment", c.countSearchPresetsByMobilityNoEquipment(true, q, k)),
        page("SearchPresetsByMobilityNoEquipment", c.searchPresetsByMobilityNoEquipment(true, q, k, limit, offset)),
        count("CountSearchPresetsByMuscleGroupAndMobility", c.countSearchPresetsByMuscleGroupAndMobility("chest", true, q, k)),
        page("SearchPresetsByMuscleGroupAndMobility", c.searchPresetsByMuscleGroupAndMobility("chest", true, q, k, limit, 0)),
        count("CountSearchPresetsByMuscleGroupNoEquipmentAndMobility",
              c.countSearchPresetsByMuscleGroupNoEquipmentAndMobility("chest", true, q, k)),
        page("SearchPresetsByMuscleGroupNoEquipmentAndMobility",
             c.searchPresetsByMuscleGroupNoEquipmentAndMobility("chest", true, q, k, limit, 0)),
        equipmentList("SearchPresetsByEquipment", c.searchPresetsByEquipment(q, k, "bar", 10000, 0)),
        equipmentList("SearchPresetsByMuscleGroupAndEquipment",
                      c.searchPresetsByMuscleGroupAndEquipment(q, k, "back", "bar", 10000, 0)),
        equipmentList("SearchPresetsByEquipmentAndMobility", c.searchPresetsByEquipmentAndMobility("bar", true, q, k, 10000, 0)),
        equipmentList("SearchPresetsByMuscleGroupAndEquipmentAndMobility",
                      c.searchPresetsByMuscleGroupAndEquipmentAndMobility("shoulders", "bar", false, q, k, 10000, 0)),
    };
}

/// The executor's statement for the same variables, prepared once on its own connection, its parameters
/// bound by hand as the executor binds them.
class DirectStatement {
public:
    explicit DirectStatement(const Request &request) : m_bound(m_connection.db, request.name, request.variables, kCaller) {}

    /// Steps through every row and reads each column as text, as a caller of plain SQLite would.
    size_t run() { return size_t(m_bound.run()); }

private:
    /// Declared first: the statement is finalised before its connection closes.
    struct Connection {
        Connection() { sqlite3_open_v2(Catalogue::get().fileName.c_str(), &db, SQLITE_OPEN_READONLY, nullptr); }
        ~Connection() { sqlite3_close(db); }
        sqlite3 *db = nullptr;
    } m_connection;
    movara::benchmarks::BoundOperation m_bound;
};

/// The operation end to end as the benchmark's figure, beside its statement alone ("sqlite_ms").
void SideBySide(benchmark::State &state, const Request &request)
{
    InProcessTransport transport(Catalogue::get().fileName);
    DataConnect::setTransport(&transport);
    DirectStatement direct(request);
    size_t rows = 0;
    bench::sideBySide(
        state, "sqlite_ms", 1e3, [&] { return rows = request.execute(); }, [&] { return direct.run(); },
        "the operation and its statement found different rows");
    DataConnect::setTransport(nullptr);
    state.counters["rows"] = double(rows);
}

/// The first page of 50 of the preset list's search for "push" by name (page, count and mapping), beside
/// the page and count statements alone with the variables the access layer sends.
void LibrarySearchFirstPage(benchmark::State &state)
{
    InProcessTransport transport(Catalogue::get().fileName);
    DataConnect::setTransport(&transport);
    movara::test::FakeModelServices scope;
    scope.user = kCaller.uid;
    scope.organization = kCaller.organizationId;
    const DefaultConnector c = DefaultConnector::instance();
    const std::string q = "%push%", k = presetSearchKeyPattern("push");
    auto pageBuilder = c.searchPresetsPaginated(q, k, 50, 0);
    pageBuilder.organizationId("org1").userId(kCaller.uid).orderByIsProgression(OrderDirection::ASC).orderByName(OrderDirection::ASC);
    auto countBuilder = c.countPresetsSearch(q, k);
    countBuilder.organizationId("org1").userId(kCaller.uid);
    DirectStatement directPage(request("SearchPresetsPaginated", pageBuilder));
    DirectStatement directCount(request("CountPresetsSearch", countBuilder));
    size_t rows = 0;
    bench::sideBySide(
        state, "sqlite_ms", 1e3,
        [&] {
            auto future = searchPresetsPaginatedDataConnect("push", 50, 0, std::nullopt, true, "name");
            try {
                return rows = future.result().items.size();
            } catch (const std::exception &e) {
                state.SkipWithError(e.what());
                return rows = 0;
            }
        },
        [&] {
            const size_t found = directPage.run();
            directCount.run();
            return found;
        },
        "the search and its statements found different rows");
    DataConnect::setTransport(nullptr);
    state.counters["rows"] = double(rows);
}

} // namespace

int main(int argc, char **argv)
{
    static const std::vector<Request> all = requests();
    for (const Request &request : all)
        benchmark::RegisterBenchmark(request.name.c_str(), SideBySide, std::cref(request))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("searchPresetsPaginatedDataConnect_firstPage", LibrarySearchFirstPage)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
