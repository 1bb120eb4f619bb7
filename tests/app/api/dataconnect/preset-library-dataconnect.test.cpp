#include "api/dataconnect/presets-db-dataconnect.h"

#include "embedding/encodable-value.h"
#include "sdk/data-connect.h"
#include "support/future-results.h"
#include "support/scripted-transport.h"

#include <gtest/gtest.h>

namespace movara::dataconnect {
namespace {

using movara::test_support::failureOf;
using movara::test_support::settled;

using Names = std::vector<std::string>;

/// A preset row as the service lists it.
Json presetLibraryRow(const std::string &id, const std::string &name, bool isProgression = false, int second = 0)
{
    char createdAt[40];
    std::snprintf(createdAt, sizeof createdAt, "2024-05-01T08:00:%02d.000Z", second);
    return Json{{"id", id},
                {"name", name},
                {"isProgression", isProgression},
                {"createdAt", createdAt},
                {"presetAssignments_on_preset", Json::array()}};
}

Names presetLibraryIds(const std::vector<ExercisePreset> &presets)
{
    Names ids;
    for (const ExercisePreset &preset : presets)
        ids.push_back(preset.id);
    return ids;
}

/// Every preset operation answers an empty list unless a test says otherwise.
class PresetLibraryAccess : public movara::test_support::TimedDataConnectAccessTest {
protected:
    void SetUp() override
    {
        TimedDataConnectAccessTest::SetUp();
        for (const char *operation :
             {"ListPresets", "ListPresetsPaginated", "CountPresets", "SearchPresetsPaginated", "CountPresetsSearch",
              "GetPresetsByMuscleGroupNoEquipment", "CountPresetsByMuscleGroupNoEquipment", "GetPresetsByMuscleGroupAndEquipment",
              "GetPresetsByMuscleGroup", "CountPresetsByMuscleGroup", "GetPresetsByEquipment", "ListPresetsNoEquipment",
              "CountPresetsNoEquipment", "GetPresetsByMuscleGroupNoEquipmentAndMobility",
              "CountPresetsByMuscleGroupNoEquipmentAndMobility", "GetPresetsByMuscleGroupAndEquipmentAndMobility",
              "GetPresetsByMuscleGroupAndMobility", "CountPresetsByMuscleGroupAndMobility", "GetPresetsByEquipmentAndMobility",
              "ListPresetsByMobilityNoEquipment", "CountPresetsByMobilityNoEquipment", "ListPresetsByMobility",
              "CountPresetsByMobility", "SearchPresetsByMuscleGroupNoEquipment", "CountSearchPresetsByMuscleGroupNoEquipment",
              "SearchPresetsByMuscleGroupAndEquipment", "SearchPresetsByMuscleGroup", "CountSearchPresetsByMuscleGroup",
              "SearchPresetsByEquipment", "SearchPresetsNoEquipment", "CountSearchPresetsNoEquipment",
              "SearchPresetsByMuscleGroupNoEquipmentAndMobility", "CountSearchPresetsByMuscleGroupNoEquipmentAndMobility",
              "SearchPresetsByMuscleGroupAndEquipmentAndMobility", "SearchPresetsByMuscleGroupAndMobility",
              "CountSearchPresetsByMuscleGroupAndMobility", "SearchPresetsByEquipmentAndMobility",
              "SearchPresetsByMobilityNoEquipment", "CountSearchPresetsByMobilityNoEquipment", "SearchPresetsByMobility",
              "CountSearchPresetsByMobility"})
            transport.answers[operation] = {{"presets", Json::array()}};
    }
};

/// Time-outs that run side by side, each falling due on its own: a merged read starts one per entry.
class PresetEntryTimers {
public:
    void advance(int64_t ms)
    {
        m_nowMs += ms;
        for (size_t i = 0; i < m_timers.size(); ++i)
            if (const auto timer = m_timers[i]; timer->active && timer->dueMs <= m_nowMs) {
                timer->active = false;
                timer->onTick();
            }
    }

    std::unique_ptr<ITickSource> source()
    {
        return std::make_unique<Source>(*this);
    }

private:
    struct Timer {
        int64_t dueMs;
        std::function<void()> onTick;
        bool active = true;
    };
    class Source : public ITickSource {
    public:
        explicit Source(PresetEntryTimers &timers) : m_timers(timers) {}
        void start(int intervalMs, std::function<void()> onTick) override
        {
            m_timer = std::make_shared<Timer>(Timer{m_timers.m_nowMs + intervalMs, std::move(onTick)});
            m_timers.m_timers.push_back(m_timer);
        }
        void stop() override
        {
            if (m_timer)
                m_timer->active = false;
        }
        bool isActive() const override { return m_timer && m_timer->active; }

    private:
        PresetEntryTimers &m_timers;
        std::shared_ptr<Timer> m_timer;
    };

    int64_t m_nowMs = 0;
    std::vector<std::shared_ptr<Timer>> m_timers;
};

struct PresetChoiceCase {
    const char *tag;
    PresetFilters filters;
    Names library;
    Names search;
};

class PresetLibraryChoice : public PresetLibraryAccess, public ::testing::WithParamInterface<PresetChoiceCase> {};

TEST_P(PresetLibraryChoice, TheFiltersPickThePageAndCountOperations)
{
    const PresetChoiceCase &c = GetParam();
    settled(fetchPresetsPaginatedDataConnect(50, 0, c.filters, true, "name"));
    EXPECT_EQ(transport.names(), c.library);
    transport.sent.clear();
    settled(searchPresetsPaginatedDataConnect("dip", 50, 0, c.filters, true, "name"));
    EXPECT_EQ(transport.names(), c.search);
    for (const auto &sent : transport.sent) {
        EXPECT_EQ(sent.variables.value("searchQuery", Json()), "%dip%") << sent.operation;
        EXPECT_EQ(sent.variables.value("searchKeyQuery", Json()), "%dip%") << sent.operation;
    }
}

const PresetFilters kChest{.muscleGroups = {"Chest"}};
const PresetFilters kMobility{.modalities = {"mobility"}};

INSTANTIATE_TEST_SUITE_P(
    , PresetLibraryChoice,
    ::testing::Values(
        PresetChoiceCase{"row7_none", {}, {"ListPresetsPaginated", "CountPresets"}, {"SearchPresetsPaginated", "CountPresetsSearch"}},
        PresetChoiceCase{"row7_bothModalities",
                         {.modalities = {"strength", "mobility"}},
                         {"ListPresetsPaginated", "CountPresets"},
                         {"SearchPresetsPaginated", "CountPresetsSearch"}},
        PresetChoiceCase{"row2",
                         kChest.copyWith({}, Names{"Bands"}, true),
                         {"GetPresetsByMuscleGroupNoEquipment", "CountPresetsByMuscleGroupNoEquipment"},
                         {"SearchPresetsByMuscleGroupNoEquipment", "CountSearchPresetsByMuscleGroupNoEquipment"}},
        PresetChoiceCase{"row3",
                         kChest.copyWith({}, Names{"Bands", "Dumbbells"}),
                         {"GetPresetsByMuscleGroupAndEquipment", "GetPresetsByMuscleGroupAndEquipment"},
                         {"SearchPresetsByMuscleGroupAndEquipment", "SearchPresetsByMuscleGroupAndEquipment"}},
        PresetChoiceCase{"row4", kChest, {"GetPresetsByMuscleGroup", "CountPresetsByMuscleGroup"},
                         {"SearchPresetsByMuscleGroup", "CountSearchPresetsByMuscleGroup"}},
        PresetChoiceCase{"row4_twoMuscles",
                         {.muscleGroups = {"Chest", "Lat"}},
                         {"GetPresetsByMuscleGroup", "GetPresetsByMuscleGroup"},
                         {"SearchPresetsByMuscleGroup", "SearchPresetsByMuscleGroup"}},
        PresetChoiceCase{"row5_equipmentWinsOverNoEquipment",
                         {.equipment = {"Bands"}, .noEquipment = true},
                         {"GetPresetsByEquipment"},
                         {"SearchPresetsByEquipment"}},
        PresetChoiceCase{"row6", {.noEquipment = true}, {"ListPresetsNoEquipment", "CountPresetsNoEquipment"},
                         {"SearchPresetsNoEquipment", "CountSearchPresetsNoEquipment"}},
        PresetChoiceCase{"M1",
                         kMobility.copyWith(Names{"Chest"}, {}, true),
                         {"GetPresetsByMuscleGroupNoEquipmentAndMobility", "CountPresetsByMuscleGroupNoEquipmentAndMobility"},
                         {"SearchPresetsByMuscleGroupNoEquipmentAndMobility",
                          "CountSearchPresetsByMuscleGroupNoEquipmentAndMobility"}},
        PresetChoiceCase{"M2",
                         kMobility.copyWith(Names{"Chest"}, Names{"Bands"}),
                         {"GetPresetsByMuscleGroupAndEquipmentAndMobility"},
                         {"SearchPresetsByMuscleGroupAndEquipmentAndMobility"}},
        PresetChoiceCase{"M3", kMobility.copyWith(Names{"Chest"}),
                         {"GetPresetsByMuscleGroupAndMobility", "CountPresetsByMuscleGroupAndMobility"},
                         {"SearchPresetsByMuscleGroupAndMobility", "CountSearchPresetsByMuscleGroupAndMobility"}},
        PresetChoiceCase{"M4", kMobility.copyWith({}, Names{"Bands", "Rings"}),
                         {"GetPresetsByEquipmentAndMobility", "GetPresetsByEquipmentAndMobility"},
                         {"SearchPresetsByEquipmentAndMobility", "SearchPresetsByEquipmentAndMobility"}},
        PresetChoiceCase{"M5", kMobility.copyWith({}, {}, true),
                         {"ListPresetsByMobilityNoEquipment", "CountPresetsByMobilityNoEquipment"},
                         {"SearchPresetsByMobilityNoEquipment", "CountSearchPresetsByMobilityNoEquipment"}},
        PresetChoiceCase{"M6", kMobility, {"ListPresetsByMobility", "CountPresetsByMobility"},
                         {"SearchPresetsByMobility", "CountSearchPresetsByMobility"}}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST_F(PresetLibraryAccess, VariablesCarryTheScopeTheFilterValuesAndTheLibraryOrder)
{
    // Only "strength": the mobility operations with isMobility false and the user.
    settled(fetchPresetsPaginatedDataConnect(50, 100, PresetFilters{.modalities = {"strength"}}, false, "name"));
    ASSERT_EQ(transport.sent.size(), 2u);
    const Json &page = transport.sent[0].variables;
    EXPECT_EQ(page.value("isMobility", Json()), false);
    EXPECT_EQ(page.value("userId", Json()), "u1");
    EXPECT_EQ(page.value("organizationId", Json()), "org1");
    EXPECT_EQ(page.value("limit", Json()), 50);
    EXPECT_EQ(page.value("offset", Json()), 100);
    EXPECT_EQ(page.value("orderByIsProgression", Json()), "ASC");
    EXPECT_EQ(page.value("orderByName", Json()), "DESC");
    EXPECT_FALSE(page.contains("orderByCreatedAt"));
    const Json &count = transport.sent[1].variables;
    EXPECT_EQ(count.value("userId", Json()), "u1");
    EXPECT_FALSE(count.contains("limit") || count.contains("orderByName"));

    // Per-entry queries read whole, by name ascending, whatever page and order were asked for; filter
    // operations other than the whole list carry no user.
    transport.sent.clear();
    settled(fetchPresetsPaginatedDataConnect(20, 40, PresetFilters{.muscleGroups = {"Chest", "Lat"}, .equipment = {"Bands"}},
                                             false, std::nullopt));
    ASSERT_EQ(transport.names(), (Names{"GetPresetsByMuscleGroupAndEquipment", "GetPresetsByMuscleGroupAndEquipment"}));
    EXPECT_EQ(transport.sent[0].variables.value("muscleGroup", Json()), "Chest");
    EXPECT_EQ(transport.sent[1].variables.value("muscleGroup", Json()), "Lat");
    for (const auto &sent : transport.sent) {
        EXPECT_EQ(sent.variables.value("equipment", Json()), "Bands");
        EXPECT_EQ(sent.variables.value("offset", Json()), 0);
        EXPECT_EQ(sent.variables.value("limit", Json()), 10000);
        EXPECT_EQ(sent.variables.value("orderByName", Json()), "ASC");
        EXPECT_FALSE(sent.variables.contains("userId"));
    }
    EXPECT_TRUE(printed("Filtering by muscle group AND equipment: [Chest, Lat], [Bands]"));

    // No organisation: sent as null, and the call goes on.
    services.organization.reset();
    transport.sent.clear();
    settled(searchPresetsPaginatedDataConnect("x", 20, 0));
    for (const auto &sent : transport.sent) {
        ASSERT_TRUE(sent.variables.contains("organizationId")) << sent.operation;
        EXPECT_TRUE(sent.variables["organizationId"].is_null());
    }
    // No sort key and the default direction: by creation time, ascending.
    EXPECT_EQ(transport.sent.at(0).variables.value("orderByCreatedAt", Json()), "ASC");
}

TEST_F(PresetLibraryAccess, AMergedReadCountsEachPresetOnceAndCutsThePageInMemory)
{
    // 45 distinct presets over two entries, ten of them answered for both.
    Json bands = Json::array(), dumbbells = Json::array();
    for (int i = 0; i < 30; ++i)
        bands.push_back(presetLibraryRow("p" + std::to_string(100 + i), "P" + std::to_string(100 + i)));
    for (int i = 20; i < 45; ++i)
        dumbbells.push_back(presetLibraryRow("p" + std::to_string(100 + i), "P" + std::to_string(100 + i)));
    transport.held = {"GetPresetsByEquipment"};
    auto future = fetchPresetsPaginatedDataConnect(20, 40, PresetFilters{.equipment = {"Bands", "Dumbbells"}}, true, "name");
    ASSERT_EQ(transport.pending.size(), 2u) << "both entries start at once";
    transport.pending[1].addResult(Json{{"presets", dumbbells}});
    transport.pending[1].finish();
    transport.pending[0].addResult(Json{{"presets", bands}});
    transport.pending[0].finish();
    const auto page = settled(future);
    EXPECT_EQ(page.items.size(), 5u);
    EXPECT_EQ(page.totalCount, 45);
    EXPECT_FALSE(page.hasMore);
    EXPECT_EQ(presetLibraryIds(page.items), (Names{"p140", "p141", "p142", "p143", "p144"}));
    EXPECT_TRUE(printed("Filtering by equipment: [Bands, Dumbbells]"));
}

TEST_F(PresetLibraryAccess, SeveralMuscleGroupsWidenTheListOneReadEach)
{
    // Chest answers a, b and c; Lat answers c and d: four presets, c once, the page cut in memory.
    const Json chest = Json::array({presetLibraryRow("c", "Chin-Up"), presetLibraryRow("a", "Archer Push-Up"),
                                    presetLibraryRow("b", "Bench Dip")});
    const Json lat = Json::array({presetLibraryRow("d", "Dead Hang"), presetLibraryRow("c", "Chin-Up")});
    for (const bool searching : {false, true}) {
        SCOPED_TRACE(searching ? "search" : "library");
        transport.sent.clear();
        transport.pending.clear();
        const std::string operation = searching ? "SearchPresetsByMuscleGroup" : "GetPresetsByMuscleGroup";
        transport.held = {operation};
        const PresetFilters filters{.muscleGroups = {"Chest", "Lat"}};
        auto future = searching ? searchPresetsPaginatedDataConnect("a", 2, 1, filters, true, "name")
                                : fetchPresetsPaginatedDataConnect(2, 1, filters, true, "name");
        ASSERT_EQ(transport.pending.size(), 2u) << "both muscle groups are asked at once";
        EXPECT_EQ(transport.sent[0].variables.value("muscleGroup", Json()), "Chest");
        EXPECT_EQ(transport.sent[1].variables.value("muscleGroup", Json()), "Lat");
        for (const auto &sent : transport.sent) {
            EXPECT_EQ(sent.variables.value("offset", Json()), 0) << "each read whole, the page is cut after the merge";
            EXPECT_EQ(sent.variables.value("limit", Json()), 10000);
        }
        transport.pending[1].addResult(Json{{"presets", lat}});
        transport.pending[1].finish();
        transport.pending[0].addResult(Json{{"presets", chest}});
        transport.pending[0].finish();
        const auto page = settled(future);
        EXPECT_EQ(presetLibraryIds(page.items), (Names{"b", "c"}));
        EXPECT_EQ(page.totalCount, 4);
        EXPECT_TRUE(page.hasMore);
        EXPECT_EQ(transport.names(), (Names{operation, operation})) << "no count: the merge counts";
    }
}

TEST_F(PresetLibraryAccess, NameDescendingKeepsProgressionsLast)
{
    const Json rows = Json::array({presetLibraryRow("a", "Alpha"), presetLibraryRow("z", "Zulu level", true),
                                   presetLibraryRow("m", "Mike"), presetLibraryRow("b", "Bravo level", true),
                                   presetLibraryRow("a", "Alpha again")});
    const auto page = mergeAndPaginate(rows.get<std::vector<Json>>(), 0, 10, "name", false);
    EXPECT_EQ(presetLibraryIds(page.items), (Names{"m", "a", "z", "b"}));
    EXPECT_EQ(page.items[1].name, "Alpha") << "the first row of an id is kept";
    // Any other sort key orders by creation time, the direction applying within each group alone.
    const Json timed = Json::array({presetLibraryRow("late", "A", false, 9), presetLibraryRow("early", "B", false, 1),
                                    presetLibraryRow("level", "C", true, 0)});
    EXPECT_EQ(presetLibraryIds(mergeAndPaginate(timed.get<std::vector<Json>>(), 0, 10, "createdAt", true).items),
              (Names{"early", "late", "level"}));
}

TEST_F(PresetLibraryAccess, OnePerEntryTimeOutFailsTheCallOnceTheOthersAnswered)
{
    PresetEntryTimers timers;
    setTimeoutTickSource([&timers] { return timers.source(); });
    transport.held = {"GetPresetsByEquipment"};
    auto future = fetchPresetsPaginatedDataConnect(
        50, 0, PresetFilters{.equipment = {"Bands", "Rings", "Dumbbells"}}, true, "name");
    ASSERT_EQ(transport.pending.size(), 3u);
    for (const size_t answered : {0u, 2u}) {
        transport.pending[answered].addResult(Json{{"presets", Json::array({presetLibraryRow("a", "A")})}});
        transport.pending[answered].finish();
    }
    EXPECT_FALSE(movara::test_support::waitFor(future, 20));
    timers.advance(29'999);
    EXPECT_FALSE(future.isFinished());
    timers.advance(1);
    const auto failure = failureOf<std::runtime_error>(future);
    EXPECT_STREQ(failure.what(), "Query timed out");
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_NE(severes[0].find("Error fetching paginated presets from Data Connect"), std::string::npos);
    const Names sent = transport.names();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ListPresets"), 0) << "no fallback";
}

TEST_F(PresetLibraryAccess, AWholeLibraryCountTimeOutAnswersFromTheOrganisationList)
{
    transport.answers["ListPresetsPaginated"] = {{"presets", Json::array({presetLibraryRow("x", "Only on the page")})}};
    transport.answers["ListPresets"] = {{"presets", Json::array({presetLibraryRow("l", "Level", true), presetLibraryRow("b", "Beta"),
                                                                 presetLibraryRow("a", "Alpha")})}};
    transport.held = {"CountPresets"};
    auto future = fetchPresetsPaginatedDataConnect(2, 0, PresetFilters::empty(), true, "name");
    EXPECT_FALSE(movara::test_support::waitFor(future, 20));
    clock->advance(30'000);
    const auto page = settled(future);
    EXPECT_EQ(presetLibraryIds(page.items), (Names{"a", "b"}));
    EXPECT_EQ(page.totalCount, 3);
    EXPECT_TRUE(page.hasMore);
    EXPECT_TRUE(printed("Fetching presets: limit=2, offset=0, sortKey=name, asc=true"));
    EXPECT_TRUE(printed("Presets fetched: 1 items"));
    EXPECT_TRUE(printed("Paginated query failed: Count query timed out"));
    EXPECT_TRUE(printed("Falling back to ListPresets..."));
    EXPECT_TRUE(printed("ListPresets succeeded with 3 items"));
    EXPECT_EQ(transport.sent.back().variables, Json({{"organizationId", "org1"}}));
    EXPECT_TRUE(severes.empty());
}

struct PresetKeyCase {
    const char *query;
    const char *searchQuery;
    const char *searchKeyQuery;
};

class PresetSearchPatterns : public PresetLibraryAccess, public ::testing::WithParamInterface<PresetKeyCase> {};

TEST_P(PresetSearchPatterns, TheKeyKeepsOnlyLowerCaseLettersAndDigits)
{
    settled(searchPresetsPaginatedDataConnect(GetParam().query, 50, 0));
    ASSERT_FALSE(transport.sent.empty());
    for (const auto &sent : transport.sent) {
        EXPECT_EQ(sent.variables.value("searchQuery", Json()), GetParam().searchQuery) << sent.operation;
        EXPECT_EQ(sent.variables.value("searchKeyQuery", Json()), GetParam().searchKeyQuery) << sent.operation;
    }
}

INSTANTIATE_TEST_SUITE_P(, PresetSearchPatterns,
                         ::testing::Values(PresetKeyCase{"Push-Up 2", "%Push-Up 2%", "%pushup2%"},
                                           PresetKeyCase{"!!", "%!!%", "%"}, PresetKeyCase{"  ", "%  %", "%"},
                                           PresetKeyCase{"Übung", "%Übung%", "%bung%"}));

TEST_F(PresetLibraryAccess, TheSearchFallbackPrintsTheOperationErrorAndMatchesNamesOnly)
{
    embedding::EncodableList details{
        embedding::EncodableValue(embedding::EncodableMap{{embedding::EncodableValue(std::string("message")),
                                                           embedding::EncodableValue(std::string("bad key"))},
                                                          {embedding::EncodableValue(std::string("path")),
                                                           embedding::EncodableValue(std::string("searchKeyQuery"))}}),
        embedding::EncodableValue(embedding::EncodableMap{{embedding::EncodableValue(std::string("message")),
                                                           embedding::EncodableValue(std::string("no index"))},
                                                          {embedding::EncodableValue(std::string("path")),
                                                           embedding::EncodableValue(std::string("presets"))}})};
    transport.failures["SearchPresetsPaginated"] = std::make_exception_ptr(
        OperationError("invalid-argument", "search refused", embedding::EncodableValue(details)));
    // The rows of the organisation list carry no description: only names can match.
    transport.answers["ListPresets"] = {{"presets", Json::array({presetLibraryRow("q", "Pushing Sled", true),
                                                                 presetLibraryRow("d", "Plank"), presetLibraryRow("p", "push-up")})}};
    const auto page = settled(searchPresetsPaginatedDataConnect("PUSH", 50, 0));
    EXPECT_EQ(presetLibraryIds(page.items), (Names{"p", "q"}));
    EXPECT_EQ(page.totalCount, 2);
    EXPECT_TRUE(printed("Paginated search failed, falling back to ListPresets: search refused"));
    EXPECT_TRUE(printed("Search error message: search refused"));
    EXPECT_TRUE(printed("Search error detail: bad key (path=searchKeyQuery)"));
    EXPECT_TRUE(printed("Search error detail: no index (path=presets)"));
}

TEST_F(PresetLibraryAccess, UnderTheTestHarnessNothingIsSent)
{
    qputenv("MOVARA_TEST_HARNESS", "1");
    for (const auto &page : {settled(fetchPresetsPaginatedDataConnect(50, 0, PresetFilters{.noEquipment = true}, true, "name")),
                             settled(searchPresetsPaginatedDataConnect("a", 20, 0))}) {
        EXPECT_TRUE(page.items.empty());
        EXPECT_EQ(page.totalCount, 0);
        EXPECT_FALSE(page.hasMore);
    }
    EXPECT_TRUE(transport.sent.empty());
}

} // namespace
} // namespace movara::dataconnect
