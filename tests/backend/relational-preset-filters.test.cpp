#include "relational-store-fixture.h"

#include "backend/dataconnect/operation-catalog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace movara::backend::test_support {
namespace {

/// A catalogue of 40 presets, one second apart in this order. bob's presets of org1 a1 to a9 and a12, with a9
/// private and assigned to alice; the public a11 of nobody's organisation; carol's a10 of org2; and 28
/// kettlebell fillers of org1 that no other filter selects. "erin" is a member of org1 whom nothing is
/// assigned to.
class PresetFilters : public RelationalStoreTest {
protected:
    struct Seed {
        const char *id;
        const char *name;
        Json muscleGroups;
        Json equipment; // null: the key is not sent
        Json isMobility; // null: the key is not sent
        Json extra = Json::object();
        const char *creator = "bob";
    };

    void SetUp() override
    {
        RelationalStoreTest::SetUp();
        const Json org1{{"organizationId", "org1"}, {"availability", "organization"}};
        const auto in = [](Json base, const Json &more) {
            base.update(more);
            return base;
        };
        const std::vector<Seed> seeds{
            {"a1", "Bench Press", {"chest", "triceps"}, {"bar"}, false, org1},
            {"a2", "Push-Up", {"chest"}, nullptr, nullptr, in(org1, {{"nameDe", "Liegestütz"}})},
            {"a3", "Push-Up 50% Tempo", {"chest"}, Json::array(), false, in(org1, {{"isProgression", true}})},
            {"a4", "Band Fly", {"chest"}, {"band"}, false, org1},
            {"a5", "Chest Stretch", {"chest"}, nullptr, true, org1},
            {"a6", "Hip Opener", {"legs"}, nullptr, true, in(org1, {{"isProgression", true}})},
            {"a7", "Banded Hip_Flow", {"legs"}, {"band", "bar"}, true, in(org1, {{"progressions", {{{"level", 1}}}}})},
            {"a8", "Squat", {"legs"}, {"bar"}, false, in(org1, {{"primaryStretchedMuscleGroups", {"chest"}}})},
            {"a9", "Private Press", {"chest"}, {"bar"}, false, in(org1, {{"availability", "private"}})},
            {"a10", "Foreign Press", {"chest"}, {"bar"}, false, {{"organizationId", "org2"}}, "carol"},
            {"a11", "Pull-Up", {"back"}, {"bar"}, false, Json::object(), "dave"},
            {"a12", "Cat Cow", {"back"}, nullptr, true, org1},
        };
        for (const Seed &seed : seeds)
            write(seed);
        for (int i = 1; i <= 28; ++i) {
            const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
            write({("f" + number).c_str(), ("Filler " + number).c_str(), {"core"}, {"kettlebell"}, false, org1});
        }
        run("bob", "AssignUserToPreset", {{"presetId", "a9"}, {"userId", "alice"}, {"organizationId", "org1"}});
    }

    void write(const Seed &seed)
    {
        Json extra = seed.extra;
        extra["muscleGroups"] = seed.muscleGroups;
        if (!seed.equipment.is_null())
            extra["equipment"] = seed.equipment;
        if (!seed.isMobility.is_null())
            extra["isMobility"] = seed.isMobility;
        if (!extra.contains("isProgression"))
            extra["isProgression"] = false;
        upsertPreset(seed.creator, seed.id, seed.name, extra);
        now += 1000;
    }

    static dataconnect::RelationalCaller erin() { return {.uid = "erin", .organizationId = "org1"}; }

    std::vector<std::string> ids(const Json &data)
    {
        std::vector<std::string> result;
        for (const Json &row : data.at("presets"))
            result.push_back(row.at("id").get<std::string>());
        return result;
    }
    std::vector<std::string> listed(const std::string &uid, const std::string &operation, const Json &variables)
    {
        return ids(run(uid, operation, variables));
    }
    int64_t counted(const std::string &uid, const std::string &operation, const Json &variables)
    {
        return run(uid, operation, variables).at("presets").at(0).at("_count").get<int64_t>();
    }
};

using Ids = std::vector<std::string>;

/// A page of the first ten in the library's default order.
Json page(Json variables)
{
    variables.update({{"limit", 10}, {"offset", 0}, {"orderByIsProgression", "ASC"}, {"orderByName", "ASC"}});
    return variables;
}

/// The variables of an equipment list, which takes its window as sent.
Json window(Json variables)
{
    variables.update({{"limit", 10000}, {"offset", 0}, {"orderByIsProgression", "ASC"}, {"orderByName", "ASC"}});
    return variables;
}

TEST_F(PresetFilters, EachFilterListsAndCountsItsPresetsInTheLibraryOrder)
{
    struct Case {
        const char *list;
        const char *count; // "" for an equipment list, which has none
        Json filter;
        Ids expected;
    };
    const Json chest{{"muscleGroup", "chest"}}, legs{{"muscleGroup", "legs"}};
    const std::vector<Case> cases{
        // Absent and empty equipment are both none; progressions come after the others, each part by name.
        {"ListPresetsNoEquipment", "CountPresetsNoEquipment", Json::object(), {"a12", "a5", "a2", "a6", "a3"}},
        // Only the primary muscle groups count: a8 stretches the chest but trains the legs.
        {"GetPresetsByMuscleGroup", "CountPresetsByMuscleGroup", chest, {"a4", "a1", "a5", "a9", "a2", "a3"}},
        {"GetPresetsByMuscleGroupNoEquipment", "CountPresetsByMuscleGroupNoEquipment", chest, {"a5", "a2", "a3"}},
        {"ListPresetsByMobility", "CountPresetsByMobility", {{"isMobility", true}}, {"a7", "a12", "a5", "a6"}},
        {"ListPresetsByMobilityNoEquipment", "CountPresetsByMobilityNoEquipment", {{"isMobility", true}},
         {"a12", "a5", "a6"}},
        {"GetPresetsByMuscleGroupAndMobility", "CountPresetsByMuscleGroupAndMobility",
         {{"muscleGroup", "legs"}, {"isMobility", true}}, {"a7", "a6"}},
        {"GetPresetsByMuscleGroupNoEquipmentAndMobility", "CountPresetsByMuscleGroupNoEquipmentAndMobility",
         {{"muscleGroup", "legs"}, {"isMobility", true}}, {"a6"}},
        // An absent mobility flag counts as false.
        {"GetPresetsByMuscleGroupAndMobility", "CountPresetsByMuscleGroupAndMobility",
         {{"muscleGroup", "chest"}, {"isMobility", false}}, {"a4", "a1", "a9", "a2", "a3"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(listed("alice", c.list, page(c.filter)), c.expected) << c.list << " " << c.filter.dump();
        EXPECT_EQ(counted("alice", c.count, c.filter), int64_t(c.expected.size())) << c.count << " " << c.filter.dump();
    }
    EXPECT_EQ(counted("alice", "CountPresetsByMobility", {{"isMobility", false}}), 35);

    const std::vector<Case> equipment{
        {"GetPresetsByEquipment", "", {{"equipment", "bar"}}, {"a7", "a1", "a9", "a11", "a8"}},
        {"GetPresetsByMuscleGroupAndEquipment", "", {{"muscleGroup", "chest"}, {"equipment", "bar"}}, {"a1", "a9"}},
        {"GetPresetsByEquipmentAndMobility", "", {{"equipment", "band"}, {"isMobility", true}}, {"a7"}},
        {"GetPresetsByMuscleGroupAndEquipmentAndMobility", "",
         {{"muscleGroup", "legs"}, {"equipment", "bar"}, {"isMobility", false}}, {"a8"}},
    };
    for (const Case &c : equipment)
        EXPECT_EQ(listed("alice", c.list, window(c.filter)), c.expected) << c.list;
    EXPECT_EQ(listed("alice", "GetPresetsByEquipment", window({{"equipment", "kettlebell"}})).size(), 28u);
}

TEST_F(PresetFilters, TheOrdersApplyInTheirPrecedenceAndPagesDoNotOverlap)
{
    const auto noEquipment = [this](Json order) {
        order.update({{"limit", 10}, {"offset", 0}});
        return listed("alice", "ListPresetsNoEquipment", order);
    };
    EXPECT_EQ(noEquipment({{"orderByName", "DESC"}}), (Ids{"a3", "a2", "a6", "a5", "a12"}));
    EXPECT_EQ(noEquipment({{"orderByCreatedAt", "DESC"}}), (Ids{"a12", "a6", "a5", "a3", "a2"}));
    EXPECT_EQ(noEquipment({{"orderByIsProgression", "ASC"}, {"orderByCreatedAt", "DESC"}}),
              (Ids{"a12", "a5", "a2", "a6", "a3"}));
    // Without an order the id decides, so that paging stays stable.
    EXPECT_EQ(noEquipment(Json::object()), (Ids{"a12", "a2", "a3", "a5", "a6"}));

    Ids pages;
    for (int offset = 0; offset < 6; offset += 2) {
        const Ids part = listed("alice", "ListPresetsNoEquipment",
                                {{"limit", 2}, {"offset", offset}, {"orderByIsProgression", "ASC"}, {"orderByName", "ASC"}});
        pages.insert(pages.end(), part.begin(), part.end());
    }
    EXPECT_EQ(pages, (Ids{"a12", "a5", "a2", "a6", "a3"}));
}

TEST_F(PresetFilters, SearchesMatchNamesInEveryLanguageAndTheSearchKeyWithinTheirFilter)
{
    struct Case {
        const char *list;
        const char *count;
        Json variables;
        Ids expected;
    };
    const auto typed = [](const char *query, const char *key, Json filter = Json::object()) {
        filter.update({{"searchQuery", query}, {"searchKeyQuery", key}});
        return filter;
    };
    const std::vector<Case> cases{
        // Case is ignored; "pushup" is found through the key of "Push-Up".
        {"SearchPresetsNoEquipment", "CountSearchPresetsNoEquipment", typed("%push%", "%push%"), {"a2", "a3"}},
        {"SearchPresetsByMuscleGroup", "CountSearchPresetsByMuscleGroup", typed("%pushup%", "%pushup%", {{"muscleGroup", "chest"}}),
         {"a2", "a3"}},
        {"SearchPresetsByMuscleGroup", "CountSearchPresetsByMuscleGroup", typed("%Liegest%", "%liegest%", {{"muscleGroup", "chest"}}),
         {"a2"}},
        {"SearchPresetsByMuscleGroupNoEquipment", "CountSearchPresetsByMuscleGroupNoEquipment",
         typed("%Stretch%", "%stretch%", {{"muscleGroup", "chest"}}), {"a5"}},
        {"SearchPresetsByMobility", "CountSearchPresetsByMobility", typed("%hip%", "%hip%", {{"isMobility", true}}),
         {"a7", "a6"}},
        {"SearchPresetsByMobilityNoEquipment", "CountSearchPresetsByMobilityNoEquipment",
         typed("%e%", "%", {{"isMobility", true}}), {"a5", "a6"}},
        {"SearchPresetsByMuscleGroupAndMobility", "CountSearchPresetsByMuscleGroupAndMobility",
         typed("%flow%", "%flow%", {{"muscleGroup", "legs"}, {"isMobility", true}}), {"a7"}},
        {"SearchPresetsByMuscleGroupNoEquipmentAndMobility", "CountSearchPresetsByMuscleGroupNoEquipmentAndMobility",
         typed("%open%", "%open%", {{"muscleGroup", "legs"}, {"isMobility", true}}), {"a6"}},
        // A key of "%" alone matches nothing by itself: only the names decide.
        {"SearchPresetsNoEquipment", "CountSearchPresetsNoEquipment", typed("%xyz%", "%"), {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(listed("alice", c.list, page(c.variables)), c.expected) << c.list << " " << c.variables.dump();
        EXPECT_EQ(counted("alice", c.count, c.variables), int64_t(c.expected.size())) << c.count;
    }
    EXPECT_EQ(listed("alice", "SearchPresetsByEquipment", window(typed("%press%", "%press%", {{"equipment", "bar"}}))),
              (Ids{"a1", "a9"}));
    EXPECT_EQ(listed("alice", "SearchPresetsByMuscleGroupAndEquipment",
                     window(typed("%band%", "%band%", {{"muscleGroup", "chest"}, {"equipment", "band"}}))),
              (Ids{"a4"}));
    EXPECT_EQ(listed("alice", "SearchPresetsByEquipmentAndMobility",
                     window(typed("%hip%", "%hip%", {{"equipment", "bar"}, {"isMobility", true}}))),
              (Ids{"a7"}));
    EXPECT_EQ(listed("alice", "SearchPresetsByMuscleGroupAndEquipmentAndMobility",
                     window(typed("%squat%", "%squat%", {{"muscleGroup", "legs"}, {"equipment", "bar"}, {"isMobility", false}}))),
              (Ids{"a8"}));
}

TEST_F(PresetFilters, PercentUnderscoreAndBackslashTypedByTheUserMatchThemselves)
{
    const auto search = [this](const char *query) {
        return listed("alice", "SearchPresetsNoEquipment",
                      page({{"searchQuery", query}, {"searchKeyQuery", "%"}}));
    };
    // As wildcards, "%" would match every preset and "_" the blank of "Hip Opener".
    EXPECT_EQ(search("%%%"), (Ids{"a3"}));
    EXPECT_EQ(search("%50%%"), (Ids{"a3"}));
    EXPECT_EQ(listed("alice", "SearchPresetsByMobility",
                     page({{"isMobility", true}, {"searchQuery", "%Hip_%"}, {"searchKeyQuery", "%"}})),
              (Ids{"a7"}));
    EXPECT_EQ(search("%\\%"), Ids{});
    EXPECT_EQ(counted("alice", "CountSearchPresetsByMobility", {{"isMobility", true}, {"searchQuery", "%_%"}, {"searchKeyQuery", "%"}}),
              1);
}

TEST_F(PresetFilters, PrivateAndForeignPresetsReachOnlyThoseWhoMayReadThem)
{
    const Json pressSearch = page({{"searchQuery", "%press%"}, {"searchKeyQuery", "%press%"}, {"muscleGroup", "chest"}});
    // bob made a9, alice is assigned to it, the coach coaches its organisation; erin has no part in it.
    for (const char *uid : {"alice", "bob", "coach"})
        EXPECT_EQ(listed(uid, "SearchPresetsByMuscleGroup", pressSearch), (Ids{"a1", "a9"})) << uid;
    EXPECT_EQ(listed("admin", "SearchPresetsByMuscleGroup", pressSearch), (Ids{"a1", "a10", "a9"}));
    const auto asErin = [this](const std::string &operation, const Json &variables) {
        return ids(store->execute(erin(), operation, variables));
    };
    EXPECT_EQ(asErin("SearchPresetsByMuscleGroup", pressSearch), (Ids{"a1"}));
    EXPECT_EQ(asErin("GetPresetsByEquipment", window({{"equipment", "bar"}})), (Ids{"a7", "a1", "a11", "a8"}));
    EXPECT_EQ(store->execute(erin(), "CountPresetsByMuscleGroup", {{"muscleGroup", "chest"}})["presets"][0]["_count"], 5);
    // Another organisation sees its own preset and the public one, nothing of org1; nobody else sees a10.
    EXPECT_EQ(listed("carol", "GetPresetsByEquipment", window({{"equipment", "bar"}})), (Ids{"a10", "a11"}));
    EXPECT_EQ(listed("dave", "GetPresetsByEquipment", window({{"equipment", "bar"}})), (Ids{"a11"}));
    EXPECT_EQ(counted("dave", "CountPresetsByMuscleGroup", {{"muscleGroup", "chest"}}), 0);
}

TEST_F(PresetFilters, NoOperationShowsAPrivateOrForeignPresetToAnUnrelatedCaller)
{
    // Twins of a9 and a10 without equipment, so that the no-equipment filters can select one of each too.
    write({"a13", "Private Floor Press", {"chest"}, nullptr, false,
           {{"organizationId", "org1"}, {"availability", "private"}}});
    write({"a14", "Foreign Floor Press", {"chest"}, nullptr, nullptr, {{"organizationId", "org2"}}, "carol"});
    run("bob", "AssignUserToPreset", {{"presetId", "a13"}, {"userId", "alice"}, {"organizationId", "org1"}});
    const Ids privateIds{"a9", "a13"}, foreignIds{"a10", "a14"};

    // Every filter value selects the four; each operation takes the values it declares.
    const Json everyFilter{{"muscleGroup", "chest"}, {"equipment", "bar"},       {"isMobility", false},
                           {"searchQuery", "%press%"}, {"searchKeyQuery", "%press%"}, {"limit", 10000},
                           {"offset", 0}};
    const auto variablesOf = [&](const std::string &operation) {
        Json variables = Json::object();
        for (const auto &field : dataconnect::findOperation(operation)->variables)
            if (everyFilter.contains(field.name))
                variables[field.name] = everyFilter[field.name];
        return variables;
    };
    const auto among = [](const Ids &found, const Ids &some) {
        return std::any_of(some.begin(), some.end(),
                           [&](const std::string &id) { return std::find(found.begin(), found.end(), id) != found.end(); });
    };

    struct Case {
        const char *list;
        const char *count; // "" for an equipment list, which has none
    };
    const std::vector<Case> cases{
        {"ListPresetsNoEquipment", "CountPresetsNoEquipment"},
        {"GetPresetsByMuscleGroup", "CountPresetsByMuscleGroup"},
        {"GetPresetsByMuscleGroupNoEquipment", "CountPresetsByMuscleGroupNoEquipment"},
        {"ListPresetsByMobility", "CountPresetsByMobility"},
        {"ListPresetsByMobilityNoEquipment", "CountPresetsByMobilityNoEquipment"},
        {"GetPresetsByMuscleGroupAndMobility", "CountPresetsByMuscleGroupAndMobility"},
        {"GetPresetsByMuscleGroupNoEquipmentAndMobility", "CountPresetsByMuscleGroupNoEquipmentAndMobility"},
        {"GetPresetsByEquipment", ""},
        {"GetPresetsByMuscleGroupAndEquipment", ""},
        {"GetPresetsByEquipmentAndMobility", ""},
        {"GetPresetsByMuscleGroupAndEquipmentAndMobility", ""},
        {"SearchPresetsNoEquipment", "CountSearchPresetsNoEquipment"},
        {"SearchPresetsByMuscleGroup", "CountSearchPresetsByMuscleGroup"},
        {"SearchPresetsByMuscleGroupNoEquipment", "CountSearchPresetsByMuscleGroupNoEquipment"},
        {"SearchPresetsByMobility", "CountSearchPresetsByMobility"},
        {"SearchPresetsByMobilityNoEquipment", "CountSearchPresetsByMobilityNoEquipment"},
        {"SearchPresetsByMuscleGroupAndMobility", "CountSearchPresetsByMuscleGroupAndMobility"},
        {"SearchPresetsByMuscleGroupNoEquipmentAndMobility", "CountSearchPresetsByMuscleGroupNoEquipmentAndMobility"},
        {"SearchPresetsByEquipment", ""},
        {"SearchPresetsByMuscleGroupAndEquipment", ""},
        {"SearchPresetsByEquipmentAndMobility", ""},
        {"SearchPresetsByMuscleGroupAndEquipmentAndMobility", ""},
    };
    struct Reader {
        dataconnect::RelationalCaller caller;
        bool seesPrivate;
        bool seesForeign;
    };
    // bob made the private ones; erin belongs to their organisation and is neither their creator, assigned to
    // them nor a coach; dave belongs to no organisation; carol is the foreign ones' organisation.
    const std::vector<Reader> readers{
        {caller("bob"), true, false}, {erin(), false, false}, {caller("dave"), false, false}, {caller("carol"), false, true}};
    size_t operations = 0;
    for (const Case &c : cases) {
        operations += *c.count ? 2 : 1;
        for (const Reader &reader : readers) {
            const std::string label = std::string(c.list) + " as " + reader.caller.uid;
            const Ids found = ids(store->execute(reader.caller, c.list, variablesOf(c.list)));
            EXPECT_EQ(among(found, privateIds), reader.seesPrivate) << label;
            EXPECT_EQ(among(found, foreignIds), reader.seesForeign) << label;
            if (*c.count)
                EXPECT_EQ(store->execute(reader.caller, c.count, variablesOf(c.count))["presets"][0]["_count"],
                          int64_t(found.size()))
                    << c.count << " as " << reader.caller.uid;
        }
    }
    EXPECT_EQ(operations, 36u);
}

TEST_F(PresetFilters, IdentityVariablesMustBeTheCallersAndNothingUnknownRuns)
{
    const Json mobility = page({{"isMobility", true}});
    Json asBob = mobility;
    asBob["userId"] = "bob";
    EXPECT_EQ(refusal("alice", "ListPresetsByMobility", asBob), "permission-denied");
    EXPECT_EQ(refusal("alice", "CountSearchPresetsByMobility",
                      {{"userId", "bob"}, {"isMobility", true}, {"searchQuery", "%"}, {"searchKeyQuery", "%"}}),
              "permission-denied");
    Json asAlice = mobility;
    asAlice.update({{"userId", "alice"}, {"organizationId", "org1"}});
    EXPECT_EQ(listed("alice", "ListPresetsByMobility", asAlice), (Ids{"a7", "a12", "a5", "a6"}));
    EXPECT_EQ(refusal("carol", "CountPresetsNoEquipment", {{"organizationId", "org1"}}), "permission-denied");
    EXPECT_EQ(refusal("", "CountPresetsNoEquipment", Json::object()), "permission-denied");
    // A direction is one of two words, and an operation one of those the back end knows.
    EXPECT_EQ(refusal("alice", "ListPresetsNoEquipment", {{"limit", 5}, {"offset", 0}, {"orderByName", "name; DROP"}}),
              "invalid-argument");
    EXPECT_EQ(refusal("alice", "CountPresetsByColour", Json::object()), "invalid-argument");
    EXPECT_EQ(refusal("alice", "GetPresetsByEquipment", {{"equipment", "bar"}, {"limit", 10001}, {"offset", 0}}),
              "invalid-argument");
}

TEST_F(PresetFilters, MobilityRowsCarryTheirProgressionsAndAssignments)
{
    Json everyone = page({{"isMobility", false}, {"userId", "bob"}});
    everyone["limit"] = 100;
    const Json rows = run("bob", "ListPresetsByMobility", everyone)["presets"];
    ASSERT_EQ(rows.size(), 35u);
    const auto row = std::find_if(rows.begin(), rows.end(), [](const Json &r) { return r["id"] == "a9"; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ((*row)["presetAssignments_on_preset"], Json::parse(R"([{"userId": "alice"}])"));
    const Json flow = run("bob", "SearchPresetsByMobility",
                          page({{"isMobility", true}, {"searchQuery", "%flow%"}, {"searchKeyQuery", "%flow%"}}))["presets"];
    ASSERT_EQ(flow.size(), 1u);
    EXPECT_EQ(flow[0]["progressions"], Json::parse(R"([{"level": 1}])"));
    EXPECT_EQ(flow[0]["presetAssignments_on_preset"], Json::array());
    // The other lists' rows have neither.
    const Json plain = run("bob", "GetPresetsByEquipment", window({{"equipment", "band"}}))["presets"];
    ASSERT_FALSE(plain.empty());
    EXPECT_FALSE(plain[0].contains("progressions"));
    EXPECT_FALSE(plain[0].contains("presetAssignments_on_preset"));
}

} // namespace
} // namespace movara::backend::test_support
